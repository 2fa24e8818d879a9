// What screen readers and automation clients see of the text fields and
// spin boxes.
#include <cwchar>
#include <oleacc.h>
#include "SarvUI/controls/edit/CSpinButton.h"
#include "SarvUI/controls/edit/MEdit.h"
#include "SarvUI/controls/edit/MRichEdit.h"
#include "SarvUI/controls/edit/MSpinButton.h"
#include "../../host/AccessibleObject.h"
#include "../../host/AccessibleTree.h"

namespace SarvUI {

namespace {

// A text field's caption is its text, which must not double as its name
// (it changes as the user types, and a password's would be read out).
CString TextFieldName(MControl* field, const CString& hint)
{
    AccessibleData* data = field->GetAccessibleData(0);
    if (data && data->hasName)
        return data->name;
    CString tooltip = field->GetTooltip();
    if (!tooltip.IsEmpty())
        return tooltip;
    CString label = AccessibleLabelOf(field);
    if (!label.IsEmpty())
        return label;
    return hint;
}

DWORD TextFieldState(DWORD state, int readOnly, int password)
{
    if (readOnly)
        state |= STATE_SYSTEM_READONLY;
    if (password)
        state |= STATE_SYSTEM_PROTECTED;
    return state;
}

CString NumberText(int value)
{
    wchar_t text[16];
    std::swprintf(text, 16, L"%d", value);
    return CString(text);
}

} // namespace

CString MEdit::GetAccessibleName() { return TextFieldName(this, m_strHint); }

CString MEdit::GetAccessibleValue() { return m_bPassword ? CString() : GetEditText(); }

DWORD MEdit::GetAccessibleState()
{
    return TextFieldState(MControlFont::GetAccessibleState(), m_bReadOnly, m_bPassword);
}

CString MRichEdit::GetAccessibleName() { return TextFieldName(this, m_strHint); }

CString MRichEdit::GetAccessibleValue() { return m_bPassword ? CString() : GetControlTitle(); }

DWORD MRichEdit::GetAccessibleState()
{
    return TextFieldState(MPanel::GetAccessibleState(), m_bReadOnly, m_bPassword);
}

CString MSpinButton::GetAccessibleValue() { return NumberText(m_nValue); }

CString CSpinButton::GetAccessibleValue() { return NumberText(m_nValue); }

} // namespace SarvUI
