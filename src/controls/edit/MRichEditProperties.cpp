// The rich edit field's properties, colour, font, icon and drop target.
#include "SarvUI/controls/edit/MRichEdit.h"
#include "CTxtWinHost.h"
#include "RichEditFont.h"
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

// --- properties ----------------------------------------------------------------------------

void MRichEdit::SetMultiLine(int multiLine)
{
    // Changes the stored style only. InitControl hands it to the engine and LayoutTextArea reads
    // it to place the vertical bar, so call this before InitControl.
    m_dwStyle = multiLine ? (m_dwStyle | ES_MULTILINE) : (m_dwStyle & ~static_cast<DWORD>(ES_MULTILINE));
}

void MRichEdit::SetRich(int rich)
{
    m_bRich = rich ? 1 : 0;
    if (!m_pTextHost)
        return;
    // The host gets the bit before the engine is told, because the engine may ask the host for it
    // during the notification.
    m_pTextHost->SetBit(CTxtWinHost::BIT_RICH, m_bRich != 0);
    PropertyBitsChanged(TXTBIT_RICHTEXT, m_bRich ? TXTBIT_RICHTEXT : 0);
}

void MRichEdit::SetReadOnly(int readOnly)
{
    m_bReadOnly = readOnly ? 1 : 0;
    if (!m_pTextHost)
        return;
    // Host, property bit and message are all brought to the same value, so the engine finds one
    // answer whichever way it looks.
    m_pTextHost->SetStyleBit(ES_READONLY, m_bReadOnly != 0);
    PropertyBitsChanged(TXTBIT_READONLY, m_bReadOnly ? TXTBIT_READONLY : 0);
    Send(EM_SETREADONLY, m_bReadOnly, 0);
}

void MRichEdit::SetWordWrap(int wrap)
{
    m_bWordWrap = wrap ? 1 : 0;
    if (!m_pTextHost)
        return;
    m_pTextHost->SetBit(CTxtWinHost::BIT_WORD_WRAP, m_bWordWrap != 0);
    PropertyBitsChanged(TXTBIT_WORDWRAP, m_bWordWrap ? TXTBIT_WORDWRAP : 0);
}

void MRichEdit::SetPassword(int password)
{
    m_bPassword = password ? 1 : 0;
    // The flag and the style bit are kept equal, so an engine created later starts with the same
    // setting.
    m_dwStyle = m_bPassword ? (m_dwStyle | ES_PASSWORD) : (m_dwStyle & ~static_cast<DWORD>(ES_PASSWORD));
    if (!m_pTextHost)
        return;
    m_pTextHost->SetStyleBit(ES_PASSWORD, m_bPassword != 0);
    PropertyBitsChanged(TXTBIT_USEPASSWORD, m_bPassword ? TXTBIT_USEPASSWORD : 0);
    UpdateControl(1);
}

void MRichEdit::SetPassWordChar(wchar_t ch)
{
    m_chPassword = ch;
    if (!m_pTextHost)
        return;
    m_pTextHost->SetPasswordChar(ch);
    Send(EM_SETPASSWORDCHAR, ch, 0);
    // Engines that ignore the message read the character again with the
    // password bit.
    if (m_bPassword)
        PropertyBitsChanged(TXTBIT_USEPASSWORD, TXTBIT_USEPASSWORD);
    UpdateControl(1);
}

void MRichEdit::SetLimitText(int limit)
{
    m_nLimitText = limit;
    if (!m_pTextHost)
        return;
    // Any limit of 0 or less becomes 32767. The host and the engine must receive the same number,
    // hence the shared local.
    const DWORD length = limit > 0 ? static_cast<DWORD>(limit) : 0x7FFF;
    m_pTextHost->SetMaxLength(length);
    PropertyBitsChanged(TXTBIT_MAXLENGTHCHANGE, TXTBIT_MAXLENGTHCHANGE);
    Send(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(length));
}

// --- colour and font -------------------------------------------------------------------------

void MRichEdit::SetTextColor(Gdiplus::Color color)
{
    MControlFont::SetTextColor(color);
    // GDI+ and COLORREF order the bytes differently and the alpha is dropped: 0xFF102030 is stored
    // as 0x00302010.
    m_clrTextRef = RGB(color.GetR(), color.GetG(), color.GetB());
    if (!m_pTextHost)
        return;
    // EngineTextColor decides, so a disabled field keeps its disabled colour while the new one
    // waits in m_clrTextRef.
    m_pTextHost->CharFormat().crTextColor = EngineTextColor();
    ApplyCharFormat(CFM_COLOR);
}

void MRichEdit::SetTextFont(CString face)
{
    MControlFont::SetTextFont(face);
    SetFont();
}

void MRichEdit::SetFont()
{
    const int style = m_nFontStyle;
    // The style holds GDI+ bits: 1 bold, 2 italic, 4 underline. The arguments go bold, underline,
    // italic, hence the order 1, 4, 2; a style of 5 means bold and underlined.
    SetFont(m_strFont, m_nFontWidth, style & 1, style & 4, style & 2);
}

void MRichEdit::SetFont(const wchar_t* face, int size, int bold, int underline, int italic)
{
    // Without an engine nothing is lost: InitControl builds the format from the stored face, size
    // and style.
    if (!m_pTextHost || !face || size <= 0)
        return;
    m_pTextHost->CharFormatFromFont(BuildLogFont(face, size, bold, underline, italic), EngineTextColor());
    ApplyCharFormat(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_COLOR);
}

HFONT MRichEdit::GetDefaultFont()
{
    const int style = m_nFontStyle;
    LOGFONTW font = BuildLogFont(m_strFont, m_nFontWidth, style & 1, style & 4, style & 2);
    // Each call creates a new font, which the caller must free with DeleteObject.
    return ::CreateFontIndirectW(&font);
}

// --- misc --------------------------------------------------------------------------------------

int MRichEdit::SetIconImage(const wchar_t* path, int states)
{
    if (!m_pManager || !path || !*path || states < 1)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(path, states);
    if (!record || !record->image)
        return 0;
    // Only the pointer is kept, and the field's destructor does not free it. The old icon stays in
    // place if any check above fails.
    m_pIconImage = record->image;
    m_nIconStateCount = states;
    m_nIconStateWidth = record->cellWidth;
    m_nIconHeight = record->height;
    UpdateControl(1);
    return 1;
}

IDropTarget* MRichEdit::GetTxDropTarget()
{
    ITextServices* services = m_pTextHost ? m_pTextHost->GetTextServices() : nullptr;
    IDropTarget* target = nullptr;
    if (!services || FAILED(services->TxGetDropTarget(&target)))
        return nullptr;
    // The engine hands out a counted reference, so the caller must Release it.
    return target;
}

} // namespace SarvUI
