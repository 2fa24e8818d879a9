/*
 * Wraps IAccessible calls in small readers that return plain values, and gives each test its own
 * window. A test usually starts from Root and hands it, or a ChildObject, to readers such as
 * RoleOf and NameOf. A failed call becomes a marker such as -1 or an empty string, so it shows up
 * in the test's comparison. LogDialog records each notification before passing it on.
 */
#include "AccessFixture.h"

namespace accesstest {

const IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

VARIANT Child(long id)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

Acc FromVariant(VARIANT& v)
{
    Acc out;
    // QueryInterface takes its own reference first; only then may VariantClear release the one
    // held by the variant, which is left empty for the caller.
    if (v.vt == VT_DISPATCH && v.pdispVal)
        v.pdispVal->QueryInterface(kIAccessible, reinterpret_cast<void**>(out.Out()));
    ::VariantClear(&v);
    return out;
}

bool Same(IUnknown* a, IUnknown* b)
{
    if (!a || !b)
        return false;
    // Pointers to different interfaces of one object may differ, but COM guarantees a single
    // IUnknown pointer per object, so only those are compared.
    Ref<IUnknown> ua, ub;
    a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(ua.Out()));
    b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(ub.Out()));
    return ua.get() == ub.get();
}

long RoleOf(IAccessible* acc, long child)
{
    VARIANT role;
    ::VariantInit(&role);
    if (FAILED(acc->get_accRole(Child(child), &role)) || role.vt != VT_I4)
        return -1;
    return role.lVal;
}

namespace {
std::wstring Take(HRESULT hr, BSTR text)
{
    // The text is copied before it is freed, and freed even after a failed call; SysFreeString
    // accepts null.
    std::wstring out = SUCCEEDED(hr) && text ? std::wstring(text) : std::wstring();
    ::SysFreeString(text);
    return out;
}
} // namespace

std::wstring NameOf(IAccessible* acc, long child)
{
    BSTR text = nullptr;
    HRESULT hr = acc->get_accName(Child(child), &text);
    return Take(hr, text);
}

std::wstring ValueOf(IAccessible* acc, long child)
{
    BSTR text = nullptr;
    HRESULT hr = acc->get_accValue(Child(child), &text);
    return Take(hr, text);
}

DWORD StateOf(IAccessible* acc, long child)
{
    VARIANT state;
    ::VariantInit(&state);
    if (FAILED(acc->get_accState(Child(child), &state)) || state.vt != VT_I4)
        return 0xFFFFFFFF;
    return static_cast<DWORD>(state.lVal);
}

RECT LocationOf(IAccessible* acc, long child)
{
    long l = 0, t = 0, w = 0, h = 0;
    if (FAILED(acc->accLocation(&l, &t, &w, &h, Child(child))))
        return RECT{-1, -1, -1, -1};
    // accLocation reports a width and a height: left 10, top 20, width 100, height 30 becomes {10,
    // 20, 110, 50}.
    return RECT{l, t, l + w, t + h};
}

long ChildCountOf(IAccessible* acc)
{
    long count = -1;
    if (FAILED(acc->get_accChildCount(&count)))
        return -1;
    return count;
}

Acc ChildObject(IAccessible* acc, long child)
{
    Ref<IDispatch> dispatch;
    Acc out;
    // SUCCEEDED would also let S_FALSE through, which comes without an object.
    if (acc->get_accChild(Child(child), dispatch.Out()) == S_OK && dispatch)
        dispatch->QueryInterface(kIAccessible, reinterpret_cast<void**>(out.Out()));
    return out;
}

long LogDialog::OnMessage(UINT id, UINT code, UINT wParam, long lParam)
{
    codes.emplace_back(id, code);
    if (onCode)
        onCode(id, code);
    return TestDialog::OnMessage(id, code, wParam, lParam);
}

std::vector<UINT> LogDialog::CodesOf(UINT id) const
{
    std::vector<UINT> out;
    for (const auto& c : codes)
        if (c.first == id)
            out.push_back(c.second);
    return out;
}

void AccessTest::SetUp()
{
    hwnd = dlg.Open(400, 300, 60, 70);
    ASSERT_NE(hwnd, nullptr);
}

void AccessTest::TearDown()
{
    // A test may have destroyed the window itself.
    if (hwnd && ::IsWindow(hwnd))
        ::DestroyWindow(hwnd);
    Pump();
}

Acc AccessTest::Root()
{
    Acc root;
    HRESULT hr = ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                              reinterpret_cast<void**>(root.Out()));
    EXPECT_EQ(hr, S_OK);
    return root;
}

RECT AccessTest::ScreenRect(CRect client)
{
    POINT a = {client.left, client.top};
    ::ClientToScreen(hwnd, &a);
    // Only the top-left corner is converted; the size is the same in screen coordinates.
    return RECT{a.x, a.y, a.x + client.Width(), a.y + client.Height()};
}

POINT AccessTest::ScreenPoint(int x, int y)
{
    POINT p = {x, y};
    ::ClientToScreen(hwnd, &p);
    return p;
}

} // namespace accesstest
