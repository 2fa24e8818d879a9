#pragma once
// The Active Accessibility objects a window hands to screen readers and
// automation clients: one for the window's client area (the host) and one
// per control, whose children mirror the control tree. Clients may keep an
// object after what it describes is gone: its link is weak, cut by the
// control's or the host's destruction, and every call then answers
// CO_E_OBJNOTCONNECTED.
#include <vector>
#include <windows.h>
#include <oleacc.h>
#include "SarvUI/CString.h"

namespace SarvUI {

class MControl;
class PaintManager;

// IAccessible's interface id, defined here: some import libraries carry a
// wrong one.
extern const IID kIIDAccessible;

class AccessibleNode : public IAccessible {
public:
    // New objects with one reference, owned by the caller.
    static AccessibleNode* ForHost(PaintManager* host);
    static AccessibleNode* ForControl(MControl* control);
    // Cuts the weak link; the object answers "disconnected" from then on.
    void Disconnect();

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IDispatch: no type information; clients call IAccessible directly.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    STDMETHODIMP get_accParent(IDispatch** parent) override;
    STDMETHODIMP get_accChildCount(long* count) override;
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** object) override;
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override;
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override;
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override;
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override;
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override;
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override;
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    STDMETHODIMP get_accFocus(VARIANT* focus) override;
    STDMETHODIMP get_accSelection(VARIANT* selection) override;
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override;
    STDMETHODIMP accSelect(long flags, VARIANT child) override;
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override;
    STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override;
    STDMETHODIMP accDoDefaultAction(VARIANT child) override;
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override;
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

private:
    AccessibleNode(PaintManager* host, MControl* control);
    virtual ~AccessibleNode() = default;

    // What a child id names, seen from this object: this object itself, a
    // part (item) of this object's control, or a control of the subtree.
    struct Element {
        MControl* control = nullptr; // null: the host's client area
        int item = -1;               // index of a part of control, -1 for none
    };
    bool Connected() const;
    PaintManager* Host() const;
    HRESULT Resolve(const VARIANT& child, Element& element) const;
    // Fills a VARIANT with the object of a control, or with a child id.
    HRESULT Answer(MControl* control, int item, VARIANT* out) const;

    LONG m_refs;
    PaintManager* m_host; // set for the client-area object only
    MControl* m_control;  // set for a control's object only
};

// What the control's record holds; the control owns it.
struct AccessibleData {
    long childId = 0;
    long role = 0;
    bool hasName = false;
    CString name;
    CString description;
    AccessibleNode* node = nullptr; // one reference, released with the control
};

// The object of a control, made on first use; borrowed (no added reference).
AccessibleNode* AccessibleNodeOf(MControl* control);

} // namespace SarvUI
