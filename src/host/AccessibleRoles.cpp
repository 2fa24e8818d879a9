/*
 * Maps class names to Active Accessibility roles by linear search in two constant tables, one for
 * controls and one for windows. The name searched first is the object's dynamic C++ class, which
 * DynamicClassName cuts out of the typeid text in either of two spellings; the name the object
 * itself answers is the fallback. A control that matches no row yields null, while a window that
 * matches none still gets the plain client role. AccessibleActionFor is separate from the tables
 * and works from a role and a state alone. Nothing here keeps mutable state, and the row pointers
 * returned refer to static data that callers must not free.
 */
#include "AccessibleRoles.h"
#include <cctype>
#include <cstring>
#include <cwchar>
#include <typeinfo>
#include <oleacc.h>
#include "SarvUI/model/MObject.h"
#include "SarvUI/runtime/MWindow.h"

namespace SarvUI {

namespace {

// Class names as the factories and GetClassNameW know them. Classes whose
// GetClassNameW answers something else ("RadioButton", "IconButton") are
// listed under both names.
const AccessibleRoleEntry kRoles[] = {
    // push buttons
    {L"MButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"CImageButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"CTextButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"UpgradeButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"DownloadButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"CIconButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"IconButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"CTimerButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    {L"CHelpButton", ROLE_SYSTEM_PUSHBUTTON, 1},
    // two-state buttons; a switch is a check button
    {L"CCheckButton", ROLE_SYSTEM_CHECKBUTTON, 1},
    {L"CSwitchButton", ROLE_SYSTEM_CHECKBUTTON, 1},
    {L"CRadioButton", ROLE_SYSTEM_RADIOBUTTON, 1},
    {L"RadioButton", ROLE_SYSTEM_RADIOBUTTON, 1},
    {L"CColorButton", ROLE_SYSTEM_RADIOBUTTON, 1},
    {L"ColorButton", ROLE_SYSTEM_RADIOBUTTON, 1},
    // text and pictures
    {L"MText", ROLE_SYSTEM_STATICTEXT, 0},
    {L"CTextArea", ROLE_SYSTEM_STATICTEXT, 0},
    {L"CArea", ROLE_SYSTEM_GRAPHIC, 0},
    {L"MPicture", ROLE_SYSTEM_GRAPHIC, 0},
    {L"CPhotoFrame", ROLE_SYSTEM_GRAPHIC, 0},
    {L"CSliderPicture", ROLE_SYSTEM_GRAPHIC, 0},
    {L"CGifPicture", ROLE_SYSTEM_ANIMATION, 0},
    // values
    {L"MProgress", ROLE_SYSTEM_PROGRESSBAR, 0},
    {L"MLevelCtrl", ROLE_SYSTEM_PROGRESSBAR, 0},
    {L"BatteryCtrl", ROLE_SYSTEM_PROGRESSBAR, 0},
    {L"MSlider", ROLE_SYSTEM_SLIDER, 1},
    // scrolling, tabs and containers
    {L"MScroll", ROLE_SYSTEM_SCROLLBAR, 0},
    {L"CScrollVertical", ROLE_SYSTEM_SCROLLBAR, 0},
    {L"CScrollHorizontal", ROLE_SYSTEM_SCROLLBAR, 0},
    {L"MTabCtrl", ROLE_SYSTEM_PAGETABLIST, 1},
    {L"MTabLayout", ROLE_SYSTEM_PROPERTYPAGE, 0},
    {L"MPanel", ROLE_SYSTEM_PANE, 0},
    // text input
    {L"MEdit", ROLE_SYSTEM_TEXT, 1},
    {L"MRichEdit", ROLE_SYSTEM_TEXT, 1},
    {L"MEditEx", ROLE_SYSTEM_TEXT, 1},
    {L"CLogonEdit", ROLE_SYSTEM_TEXT, 1},
    {L"MSpinButton", ROLE_SYSTEM_SPINBUTTON, 1},
    {L"CSpinButton", ROLE_SYSTEM_SPINBUTTON, 1},
    // lists, combo boxes and menus
    {L"MListBox", ROLE_SYSTEM_LIST, 1},
    {L"DListBox", ROLE_SYSTEM_LIST, 1},
    {L"CRecordList", ROLE_SYSTEM_LIST, 1},
    {L"CComboBoxList", ROLE_SYSTEM_LIST, 1},
    {L"CDeviceCtrl", ROLE_SYSTEM_LIST, 1},
    {L"KeyFuncControl", ROLE_SYSTEM_LIST, 1},
    {L"MComboBox", ROLE_SYSTEM_COMBOBOX, 1},
    {L"CColorCombo", ROLE_SYSTEM_COMBOBOX, 1},
    {L"MenuItem", ROLE_SYSTEM_MENUITEM, 1},
    // colour selection
    {L"MPalette", ROLE_SYSTEM_GRAPHIC, 1},
    {L"CirclePalette", ROLE_SYSTEM_DIAL, 1},
    {L"CColorPalette", ROLE_SYSTEM_GROUPING, 0},
    {L"CColorSelect", ROLE_SYSTEM_GROUPING, 0},
    // device panels
    {L"KeyboardCtrl", ROLE_SYSTEM_DIAGRAM, 1},
    {L"DPIControl", ROLE_SYSTEM_GROUPING, 0},
};

// Window objects, for the role of their client area.
const AccessibleRoleEntry kWindowRoles[] = {
    {L"MDialog", ROLE_SYSTEM_DIALOG, 1},
    {L"MenuWnd", ROLE_SYSTEM_MENUPOPUP, 1},
    {L"MPopupWnd", ROLE_SYSTEM_WINDOW, 1},
};

// Compares whole names, case-sensitively, and returns the first matching row, so a second row with
// the same name would never be reached.
const AccessibleRoleEntry* FindIn(const AccessibleRoleEntry* rows, size_t count, const wchar_t* name)
{
    // An empty name is what DynamicClassName returns when it can't parse the type, so it has to
    // count as no match, just as null does.
    if (!name || !*name)
        return nullptr;
    for (size_t i = 0; i < count; ++i)
        if (std::wcscmp(rows[i].className, name) == 0)
            return &rows[i];
    return nullptr;
}

// Reads the length-prefixed names of an Itanium mangled class name
// ("7MButton", "N6SarvUI7MButtonE") and keeps the last one.
std::string LastMangledName(const char* raw)
{
    std::string last;
    // A leading N marks a nested name and carries no length, so it is stepped over before the
    // first digit.
    const char* p = raw + (*raw == 'N' ? 1 : 0);
    // For "N6SarvUI7MButtonE" the first pass reads 6 and keeps "SarvUI", the second reads 7 and
    // replaces it with "MButton", and the E ends the loop.
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        size_t length = 0;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            length = length * 10 + static_cast<size_t>(*p++ - '0');
        // A length that runs past the end of the string would make assign read beyond the
        // terminator; the last complete name is kept instead.
        if (std::strlen(p) < length)
            break;
        last.assign(p, length);
        p += length;
    }
    return last;
}

// "class SarvUI::MButton" as some compilers spell it: the part after the
// last scope.
std::string LastQualifiedName(const char* raw)
{
    // "class SarvUI::MButton" loses "class " at the last space and then "SarvUI::" at the last
    // scope, leaving "MButton". A name with neither passes through unchanged.
    std::string name(raw);
    size_t space = name.rfind(' ');
    if (space != std::string::npos)
        name.erase(0, space + 1);
    size_t scope = name.rfind("::");
    if (scope != std::string::npos)
        name.erase(0, scope + 2);
    return name;
}

} // namespace

std::wstring DynamicClassName(const std::type_info& type)
{
    const char* raw = type.name();
    if (!raw)
        return std::wstring();
    // A digit or N at the start selects the mangled reading; anything else is taken as a readable,
    // qualified name.
    std::string name = (*raw == 'N' || std::isdigit(static_cast<unsigned char>(*raw))) ? LastMangledName(raw)
                                                                                        : LastQualifiedName(raw);
    // Widens char by char without a code page conversion, which suits the plain ASCII names in the
    // tables.
    return std::wstring(name.begin(), name.end());
}

const AccessibleRoleEntry* FindAccessibleRole(const wchar_t* className)
{
    return FindIn(kRoles, sizeof(kRoles) / sizeof(kRoles[0]), className);
}

const AccessibleRoleEntry* AccessibleRoleOf(MControl& control)
{
    // typeid on a reference to a polymorphic object gives the most derived class, so a derived
    // class without a row of its own is not found here under its base's name. The temporary string
    // lives until the lookup has finished, and the row returned doesn't point into it.
    if (const AccessibleRoleEntry* entry = FindAccessibleRole(DynamicClassName(typeid(control)).c_str()))
        return entry;
    return FindAccessibleRole(control.GetClassNameW());
}

long AccessibleWindowRole(MWindow* window)
{
    // The null test must come before typeid(*window), which throws std::bad_typeid for a null
    // pointer.
    if (!window)
        return ROLE_SYSTEM_CLIENT;
    const size_t count = sizeof(kWindowRoles) / sizeof(kWindowRoles[0]);
    if (const AccessibleRoleEntry* entry = FindIn(kWindowRoles, count, DynamicClassName(typeid(*window)).c_str()))
        return entry->role;
    // A host program's own window class answers its base's name.
    if (MObject* object = dynamic_cast<MObject*>(window))
        if (const AccessibleRoleEntry* entry = FindIn(kWindowRoles, count, object->GetClassNameW()))
            return entry->role;
    return ROLE_SYSTEM_CLIENT;
}

// Returns string literals, so the caller must not free them. The state matters only for check
// buttons, whose action names what the next press will do: with STATE_SYSTEM_CHECKED set it is
// "Uncheck", otherwise "Check".
const wchar_t* AccessibleActionFor(long role, DWORD state)
{
    switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON:
    case ROLE_SYSTEM_SPINBUTTON:
        return L"Press";
    case ROLE_SYSTEM_CHECKBUTTON:
        return (state & STATE_SYSTEM_CHECKED) ? L"Uncheck" : L"Check";
    case ROLE_SYSTEM_RADIOBUTTON:
        return L"Check";
    case ROLE_SYSTEM_PAGETAB:
        return L"Switch";
    case ROLE_SYSTEM_MENUITEM:
        return L"Execute";
    case ROLE_SYSTEM_LISTITEM:
        return L"Select";
    case ROLE_SYSTEM_COMBOBOX:
        return L"Open";
    default:
        return nullptr;
    }
}

} // namespace SarvUI
