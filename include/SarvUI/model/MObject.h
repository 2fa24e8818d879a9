#pragma once
#include "../Export.h"
#include "../Types.h"

namespace SarvUI {

class MControl;

// Root interface of everything that owns controls or is one. An owner is
// told about its children's events through OnBaseMessage and about their
// repaint needs through OnControlUpdate.
class SARVUI_API MObject {
public:
    virtual ~MObject() = default;
    // 1 when name equals GetClassNameW() exactly, else 0.
    virtual int IsClass(const wchar_t* name);
    virtual const wchar_t* GetClassNameW() const { return nullptr; }
    virtual const wchar_t* GetObjectClass() { return nullptr; }
    virtual const wchar_t* BaseObjectClassName() { return nullptr; }
    virtual long OnBaseMessage(UINT id, UINT code, UINT wParam, long lParam);
    virtual long OnControlUpdate(CRect rect, int update, MControl* control);
};

} // namespace SarvUI
