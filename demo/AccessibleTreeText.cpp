/*
 * Turns the accessible tree of a window into indented text through Microsoft Active Accessibility.
 * DumpAccessibleTree fetches the root object for the client area and hands it to DumpObject, which
 * writes the object's own line and then goes through its children, calling itself for those that
 * are objects. DumpElement builds a line from name, role, state and value, and the text is
 * appended to one string passed down by reference. Interfaces, strings and variants received on
 * the way are released here.
 */
#include "AccessibleTreeText.h"
#include <oleacc.h>
#include <vector>

namespace demo {

namespace {

// {618736E0-3C3D-11CF-810C-00AA00389B71}; some import libraries carry a wrong one.
const IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Accessibility calls name their target by a VARIANT holding a number: CHILDID_SELF for the object
// itself, a positive number for a simple child.
VARIANT Id(long child)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

// Takes over the BSTR and frees it in every case; SysFreeString accepts null. Only S_OK counts as
// an answer, since S_FALSE means that the element has no such text.
std::wstring TakeText(HRESULT hr, BSTR text)
{
    std::wstring out = hr == S_OK && text ? std::wstring(text) : std::wstring();
    ::SysFreeString(text);
    return out;
}

std::wstring RoleText(IAccessible* acc, long child)
{
    VARIANT role;
    ::VariantInit(&role);
    // A server may answer a role as a string instead of a number. That is shown as a question
    // mark, and VariantClear frees the string.
    if (FAILED(acc->get_accRole(Id(child), &role)) || role.vt != VT_I4) {
        ::VariantClear(&role);
        return L"?";
    }
    wchar_t text[64] = {};
    ::GetRoleTextW(static_cast<DWORD>(role.lVal), text, 64);
    return text;
}

std::wstring StateText(IAccessible* acc, long child)
{
    VARIANT state;
    ::VariantInit(&state);
    if (FAILED(acc->get_accState(Id(child), &state)) || state.vt != VT_I4) {
        ::VariantClear(&state);
        return L"";
    }
    std::wstring out;
    // GetStateTextW describes one bit at a time, so the set bits are visited singly: 0x4 and
    // 0x100000 give "focused, focusable" on an English system. The test for zero ends the loop
    // should the bit be shifted out at the top.
    for (DWORD bit = 1; bit != 0 && bit <= STATE_SYSTEM_VALID; bit <<= 1) {
        if (!(static_cast<DWORD>(state.lVal) & bit))
            continue;
        wchar_t text[64] = {};
        ::GetStateTextW(bit, text, 64);
        if (!out.empty())
            out += L", ";
        out += text;
    }
    return out;
}

void DumpElement(IAccessible* acc, long child, int depth, std::wstring& out)
{
    BSTR name = nullptr, value = nullptr;
    const HRESULT named = acc->get_accName(Id(child), &name);
    const std::wstring nameText = TakeText(named, name);
    const HRESULT valued = acc->get_accValue(Id(child), &value);
    const std::wstring valueText = TakeText(valued, value);
    // Two spaces per level, so an element at depth 3 is indented by six.
    out.append(static_cast<size_t>(depth) * 2, L' ');
    out += RoleText(acc, child) + L" \"" + nameText + L"\"";
    const std::wstring state = StateText(acc, child);
    if (!state.empty())
        out += L" [" + state + L"]";
    if (!valueText.empty())
        out += L" value=" + valueText;
    out += L"\n";
}

void DumpObject(IAccessible* acc, int depth, std::wstring& out)
{
    DumpElement(acc, CHILDID_SELF, depth, out);
    long count = 0;
    if (FAILED(acc->get_accChildCount(&count)) || count <= 0)
        return;
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long got = 0;
    if (FAILED(::AccessibleChildren(acc, 0, count, children.data(), &got)))
        return;
    // Fewer children may arrive than were announced, so the loop runs to the number received.
    for (long i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<size_t>(i)];
        // A child with an object of its own is walked recursively. QueryInterface adds a reference
        // that is released after the walk, while VariantClear gives back the one held by the
        // variant.
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* object = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(kIAccessible, reinterpret_cast<void**>(&object)))) {
                DumpObject(object, depth + 1, out);
                object->Release();
            }
        } else if (child.vt == VT_I4) {
            // A simple child has no object; its parent answers for it under the child's number,
            // and it cannot have children of its own.
            DumpElement(acc, child.lVal, depth + 1, out);
        }
        ::VariantClear(&child);
    }
}

} // namespace

std::wstring DumpAccessibleTree(HWND hwnd)
{
    IAccessible* root = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                            reinterpret_cast<void**>(&root))) ||
        !root)
        return std::wstring();
    std::wstring out;
    DumpObject(root, 0, out);
    root->Release();
    return out;
}

} // namespace demo
