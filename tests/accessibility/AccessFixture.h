#pragma once
// A real frame window with controls, seen the way a screen reader sees it:
// through AccessibleObjectFromWindow and the IAccessible calls of the
// platform, in the window's own thread.
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>
#include <oleacc.h>
#include <gtest/gtest.h>
#include "TestHost.h"

namespace accesstest {

using namespace sarvtest;

// IAccessible's interface id (an import library may carry a wrong one).
extern const IID kIAccessible;

// Owns one COM reference.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : m_p(p) {}
    ~Ref() { Reset(); }
    Ref(const Ref& o) : m_p(o.m_p) { if (m_p) m_p->AddRef(); }
    Ref& operator=(const Ref& o)
    {
        if (o.m_p)
            o.m_p->AddRef();
        Reset();
        m_p = o.m_p;
        return *this;
    }
    void Reset()
    {
        if (m_p)
            m_p->Release();
        m_p = nullptr;
    }
    T** Out() { Reset(); return &m_p; }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

using Acc = Ref<IAccessible>;

VARIANT Child(long id);
// The object of a VARIANT answer (VT_DISPATCH), or none.
Acc FromVariant(VARIANT& v);
// Whether two references name the same COM object.
bool Same(IUnknown* a, IUnknown* b);

// Reads of one element (an object and a child id), as text for messages.
long RoleOf(IAccessible* acc, long child = CHILDID_SELF);
std::wstring NameOf(IAccessible* acc, long child = CHILDID_SELF);
std::wstring ValueOf(IAccessible* acc, long child = CHILDID_SELF);
DWORD StateOf(IAccessible* acc, long child = CHILDID_SELF);
RECT LocationOf(IAccessible* acc, long child = CHILDID_SELF);
long ChildCountOf(IAccessible* acc);
// The child object get_accChild gives for a 1-based index or an id.
Acc ChildObject(IAccessible* acc, long child);

// A frame window that logs its notifications in order.
class LogDialog : public TestDialog {
public:
    long OnMessage(UINT id, UINT code, UINT wParam, long lParam) override;
    std::vector<std::pair<UINT, UINT>> codes; // (id, code)
    // Runs inside every notification, after it is logged.
    std::function<void(UINT id, UINT code)> onCode;
    std::vector<UINT> CodesOf(UINT id) const;
};

class AccessTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    PaintManager& host() { return dlg.Host(); }
    MControl* Make(const wchar_t* className, UINT id, CRect rect, const wchar_t* caption = L"")
    {
        return dlg.CreateControl(className, id, rect, caption, 1, 1);
    }
    // The client-area object of the window, as a client gets it.
    Acc Root();
    // A client rectangle of the window in screen coordinates.
    RECT ScreenRect(CRect client);
    POINT ScreenPoint(int x, int y);

    LogDialog dlg;
    HWND hwnd = nullptr;
};

} // namespace accesstest
