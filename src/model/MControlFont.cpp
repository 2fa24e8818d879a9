/*
 * Adds text and a skin image to the basic control: title, alignment, font, colour and the cells of
 * a picture. The GDI+ brush, the font family and the GDI font belong to the control and are freed
 * with it, while the image is borrowed from the manager. The GDI font is built on first use and
 * kept until ClearGDIFont. Image and font family lookups need a manager, so they fail before
 * SetManager. Title, alignment and image setters request a redraw; font and colour setters just
 * store.
 */
#include "SarvUI/model/MControlFont.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/runtime/Manager.h"
#include <cwchar>

namespace SarvUI {

namespace {

const int kDefaultCellCount = 4;
const unsigned kDefaultVAlignment = 4; // vertical centre
const LONG kBoldWeightIncrease = 700;

// A brush of the colour, or null when GDI+ cannot make one.
Gdiplus::SolidBrush* MakeBrush(Gdiplus::Color color)
{
    auto* brush = new Gdiplus::SolidBrush(color);
    // A failed GDI+ constructor still leaves an object behind; its status is what tells.
    if (brush->GetLastStatus() != Gdiplus::Ok) {
        delete brush;
        return nullptr;
    }
    return brush;
}

// Copies name into a LOGFONT face buffer, cut to what the buffer holds.
void CopyFaceName(wchar_t (&face)[LF_FACESIZE], const CString& name)
{
    std::wcsncpy(face, name.GetString(), LF_FACESIZE - 1);
    // wcsncpy writes no terminator when the name fills the count; with 32 places, a name of 40
    // characters is cut to 31.
    face[LF_FACESIZE - 1] = L'\0';
}

} // namespace

MControlFont::MControlFont(MObject* parent, unsigned id, CRect rect, const wchar_t* text, int visible, int enabled,
                           int response)
    : MControl(parent, id, rect, visible, enabled, response), m_strTitle(text), m_strFont(Manager::GetFontName()),
      m_nFontWidth(Manager::m_fontwidth), m_clrText(0xFFFFFFFF), m_pTextBrush(nullptr),
      m_nFontStyle(Gdiplus::FontStyleRegular), m_pFontFamily(nullptr), m_uAlignment(0),
      m_uVAlignment(kDefaultVAlignment), m_nTextHint(Gdiplus::TextRenderingHintClearTypeGridFit),
      m_hGDIFont(nullptr), m_pImage(nullptr), m_nImageWidth(0), m_nImageHeight(0),
      m_nImageCount(kDefaultCellCount)
{
    m_pTextBrush = MakeBrush(m_clrText);
}

MControlFont::~MControlFont()
{
    // m_pImage is not freed here, because TakeImage merely copied the pointer from the manager's
    // record.
    ClearGDIFont();
    delete m_pTextBrush;
    delete m_pFontFamily;
}

void MControlFont::RequestRedraw() { UpdateControl(1); }

// --- title -------------------------------------------------------------------

void MControlFont::SetTitle(const wchar_t* text)
{
    // Makes the next GetGDIFont build the font from the current size and style.
    ClearGDIFont();
    SetControlTitle(text);
    // Raised after the text is stored, so a client that asks for the name in response gets the new
    // title.
    NotifyAccessibleEvent(EVENT_OBJECT_NAMECHANGE);
    RequestRedraw();
}

void MControlFont::SetControlTitle(const wchar_t* text) { m_strTitle = text; }

CString MControlFont::GetControlTitle() { return m_strTitle; }

// --- alignment ---------------------------------------------------------------

void MControlFont::SetAlignment(unsigned horizontal)
{
    if (horizontal == m_uAlignment)
        return;
    m_uAlignment = horizontal;
    RequestRedraw();
}

void MControlFont::SetVAlignment(unsigned vertical)
{
    if (vertical == m_uVAlignment)
        return;
    m_uVAlignment = vertical;
    RequestRedraw();
}

void MControlFont::SetAlignment(unsigned horizontal, unsigned vertical)
{
    // Changing both values here costs one redraw, where the two single setters would request two.
    if (horizontal == m_uAlignment && vertical == m_uVAlignment)
        return;
    m_uAlignment = horizontal;
    m_uVAlignment = vertical;
    RequestRedraw();
}

void MControlFont::GetAlignment(unsigned& horizontal, unsigned& vertical) const
{
    horizontal = m_uAlignment;
    vertical = m_uVAlignment;
}

// --- font and colour ---------------------------------------------------------

void MControlFont::SetFont(const wchar_t* face, int size, Gdiplus::FontStyle style)
{
    m_strFont = face;
    m_nFontWidth = size;
    m_nFontStyle = style;
}

void MControlFont::SetTextFont(CString face) { m_strFont = face; }

void MControlFont::SetTextColor(Gdiplus::Color color)
{
    m_clrText = color;
    // A brush pointer obtained before this call is dead afterwards, and the new one may be null.
    delete m_pTextBrush;
    m_pTextBrush = MakeBrush(color);
}

// Returns a clone that the control owns; the manager keeps the shared family. With a manager set,
// each call deletes the previous clone, so an earlier result must not be kept. An unknown face or
// a failed clone gives null.
Gdiplus::FontFamily* MControlFont::GetFontFamily(const wchar_t* face)
{
    if (!m_pManager)
        return nullptr;
    Gdiplus::FontFamily* shared = m_pManager->FindTempFont(face);
    Gdiplus::FontFamily* clone = shared ? shared->Clone() : nullptr;
    if (clone && clone->GetLastStatus() != Gdiplus::Ok) {
        delete clone;
        clone = nullptr;
    }
    delete m_pFontFamily;
    m_pFontFamily = clone;
    return m_pFontFamily;
}

// The returned handle stays the control's own: callers must not delete it, nor use it after
// ClearGDIFont.
HFONT MControlFont::GetGDIFont()
{
    if (m_hGDIFont)
        return m_hGDIFont;
    LOGFONTW lf = {};
    if (!::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf))
        return nullptr;
    CopyFaceName(lf.lfFaceName, Manager::GetFontName());
    // A negative height asks for the character height: size 12 becomes -12, whereas +12 would mean
    // the cell height with internal leading.
    lf.lfHeight = -m_nFontWidth;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (m_nFontStyle & Gdiplus::FontStyleBold)
        lf.lfWeight += kBoldWeightIncrease;
    if (m_nFontStyle & Gdiplus::FontStyleItalic)
        lf.lfItalic = TRUE;
    if (m_nFontStyle & Gdiplus::FontStyleUnderline)
        lf.lfUnderline = TRUE;
    m_hGDIFont = ::CreateFontIndirectW(&lf);
    return m_hGDIFont;
}

void MControlFont::ClearGDIFont()
{
    // The font must not be selected into a DC at this point, since GDI objects have to be
    // deselected before deletion.
    if (m_hGDIFont)
        ::DeleteObject(m_hGDIFont);
    m_hGDIFont = nullptr;
}

// --- skin image --------------------------------------------------------------

int MControlFont::SetImage(const wchar_t* file, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(file, count);
    // When the manager has no record to give, the present image stays in place.
    if (!record)
        return 0;
    TakeImage(*record, count);
    return 1;
}

int MControlFont::SetImage(unsigned id, CString type, int count)
{
    if (!m_pManager)
        return 0;
    ImgResInfo* record = m_pManager->AddImgResInfo(id, type, count, 1);
    if (!record)
        return 0;
    TakeImage(*record, count);
    return 1;
}

void MControlFont::TakeImage(const ImgResInfo& record, int count)
{
    // The cell count is kept at 1 or more: 0 and -3 are both stored as 1.
    m_nImageCount = count < 1 ? 1 : count;
    m_pImage = record.image;
    m_nImageWidth = record.cellWidth;
    m_nImageHeight = record.height;
    RequestRedraw();
}

} // namespace SarvUI
