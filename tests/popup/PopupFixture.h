#pragma once
// Popup windows over the shared owner window. A popup that was activated
// takes about two seconds to destroy under Wine, so the tests open few.
#include "NoteWindow.h"

namespace popuptest {

using namespace SarvUI;
using namespace sarvtest;

// A control that records what its popups tell it through OnMessage.
class OwnerProbe : public MControl {
public:
    OwnerProbe(MObject* parent, UINT id, CRect rect) : MControl(parent, id, rect, 1, 1, 1) {}
    void DrawControl(HDC&, CRect) override {}
    long OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam) override
    {
        got.push_back(Note{id, code, static_cast<UINT>(wParam), static_cast<long>(lParam)});
        return 5;
    }
    std::vector<Note> got;
};

class TestPopup : public MPopupWnd {
public:
    int destroyed = 0;
    int sizes = 0;
    int OnDestroy() override
    {
        ++destroyed;
        return 0;
    }
    void UISize(CRect) override { ++sizes; }
    void Round(int diameter) { SetupRegion(diameter); }
};

// Makes the owner window the active one, as a click on it would.
inline void ActivateOwner(HWND owner)
{
    ::SetForegroundWindow(owner);
    ::SetActiveWindow(owner);
    Pump();
}

// Pumps until the window is gone (or about three seconds passed).
inline bool WaitGone(HWND hwnd)
{
    for (int i = 0; i < 300 && ::IsWindow(hwnd); ++i) {
        Pump();
        ::Sleep(10);
    }
    return !::IsWindow(hwnd);
}

} // namespace popuptest
