/*
 * A number field with an up and a down button, built around one integer, m_nValue. Button messages
 * arrive in OnMessage and typed text in OnTxNotify; both work out a number with the limits m_nMin
 * and m_nMax, write it back through ShowValue and send CODE_VALUE. SetCurValue does not send that
 * message itself. The buttons are child controls made in InitControl; SetControlRect places them
 * and gives the room before them to the text.
 */
#include "SarvUI/controls/edit/CSpinButton.h"
#include <algorithm>
#include "CTxtWinHost.h"
#include "SarvUI/controls/buttons/CImageButton.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/render/SkinNames.h"
#include "SpinValue.h"

namespace SarvUI {

namespace {
const DWORD kSpinStyle = WS_HSCROLL | ES_NUMBER | ES_AUTOHSCROLL; // 0x00102080
const int kLineHeight = 16;
const int kButtonColumn = 15;
const int kButtonMargin = 4;
const int kTextGap = 2;
const int kStateCount = 4;
const int kFrameCorner = 4;
} // namespace

CSpinButton::CSpinButton(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MRichEdit(parent, id, rect, L"", visible, enabled), m_nValue(0), m_nMin(0), m_nMax(100), m_pUp(nullptr),
      m_pDown(nullptr), m_bTyping(0)
{
    m_dwStyle = kSpinStyle;
    MRichEdit::SetTextColor(Gdiplus::Color(0xFE050505));
}

CSpinButton::~CSpinButton() = default;

// The buttons are held as plain pointers; clearing them here keeps later layout and enabling off a
// removed child.
void CSpinButton::OnChildRemoved(MControl* child)
{
    MRichEdit::OnChildRemoved(child);
    if (child == m_pUp)
        m_pUp = nullptr;
    if (child == m_pDown)
        m_pDown = nullptr;
}

void CSpinButton::InitControl(PaintManager* manager)
{
    MRichEdit::InitControl(manager);
    // A repeated call must not make a second pair of buttons.
    if (!manager || m_pUp || m_pDown)
        return;
    m_pUp = static_cast<CImageButton*>(CreateControl(L"CImageButton", ID_UP, CRect(), L"", 1, 1));
    m_pDown = static_cast<CImageButton*>(CreateControl(L"CImageButton", ID_DOWN, CRect(), L"", 1, 1));
    // The images come before SetControlRect, which sizes each button from its image.
    if (m_pUp)
        m_pUp->SetImage(Skins::kSpinUp, Skins::kSpinCells);
    if (m_pDown)
        m_pDown->SetImage(Skins::kSpinDown, Skins::kSpinCells);
    if (!m_bEnabled) {
        if (m_pUp)
            m_pUp->SetControlEnabled(0);
        if (m_pDown)
            m_pDown->SetControlEnabled(0);
    }
    SetControlRect(m_rcControl);
    ShowValue();
}

void CSpinButton::SetControlRect(CRect rect)
{
    m_rcControl = rect;
    if (!m_pTextHost)
        return;
    // Centres a 16 pixel line: height 30 gives 15 - 8 = 7 above and below, and a height under 16
    // gives 0.
    const int vertical = std::max(0, rect.Height() / 2 - kLineHeight / 2);
    m_rcPadding.top = vertical;
    m_rcPadding.bottom = vertical;
    CRect text(rect.left + m_rcPadding.left, rect.top + vertical, rect.right - m_rcPadding.right - kButtonColumn,
               rect.bottom - vertical);
    const int mid = rect.top + rect.Height() / 2;
    const int x = text.right;
    int buttonsLeft = x;
    auto place = [&](CImageButton* button, bool up) {
        if (!button)
            return;
        const CSize size = button->GetImageSize();
        const CRect old = button->GetRect();
        // The buttons sit around the middle with a 2 pixel gap. In a control 30 high at top 0, mid
        // is 15, so an image 6 high puts up at 8 to 14 and down at 16 to 22.
        const CRect now = up ? CRect(x - size.cx - kButtonMargin, mid - size.cy - 1, x - kButtonMargin, mid - 1)
                             : CRect(x - size.cx - kButtonMargin, mid + 1, x - kButtonMargin, mid + 1 + size.cy);
        button->SetControlRect(now);
        // Covers the old place too, so no trace of the button stays there.
        button->UpdateControl(old.Union(now), 0, 1);
        buttonsLeft = std::min(buttonsLeft, static_cast<int>(now.left));
    };
    place(m_pUp, true);
    place(m_pDown, false);
    // The digits end before the buttons, so that a click on a button does
    // not also place the caret.
    text.right = std::max<LONG>(text.left, buttonsLeft - kTextGap);
    if (text.bottom < text.top)
        text.bottom = text.top;
    // The host only stores the rectangle; the property call after it tells the engine that it
    // changed.
    m_pTextHost->SetClientRect(text);
    PropertyBitsChanged(TXTBIT_VIEWINSETCHANGE | TXTBIT_CLIENTRECTCHANGE,
                        TXTBIT_VIEWINSETCHANGE | TXTBIT_CLIENTRECTCHANGE);
}

void CSpinButton::SetControlEnabled(int enabled)
{
    m_bEnabled = enabled ? 1 : 0;
    if (m_pUp)
        m_pUp->SetControlEnabled(m_bEnabled);
    if (m_pDown)
        m_pDown->SetControlEnabled(m_bEnabled);
    if (m_pUp)
        m_pUp->UpdateControl(1);
    if (m_pDown)
        m_pDown->UpdateControl(1);
}

// --- value ---------------------------------------------------------------------------

void CSpinButton::ShowValue()
{
    CString text;
    text.Format(L"%d", m_nValue);
    if (GetControlTitle() != text)
        SetControlTitle(text);
}

void CSpinButton::SetCurValue(int value)
{
    if (value == m_nValue)
        return;
    // Stored before the text changes: if that raises EN_CHANGE, OnTxNotify finds the same number
    // and sends no CODE_VALUE. The range is not checked here, so callers pass a value within it.
    m_nValue = value;
    ShowValue();
    UpdateControl(1);
}

void CSpinButton::SetRange(int minimum, int maximum)
{
    if (minimum > maximum)
        return;
    // The current value stays as it is; the new limits count from the next button press or text
    // change.
    m_nMin = minimum;
    m_nMax = maximum;
}

long CSpinButton::OnMessage(UINT id, UINT code, WPARAM, LPARAM)
{
    ApplyBarPosition(id, code);
    if (code != 2 || (id != ID_UP && id != ID_DOWN))
        return 0;
    SetCurValue(spin::Stepped(m_nValue, id == ID_UP ? 1 : -1, m_nMin, m_nMax));
    // Goes out for each accepted press, also when the value did not move.
    SendMessageW(CODE_VALUE, 0, 0);
    return 1;
}

int CSpinButton::OnTxNotify(DWORD code, void* data)
{
    MRichEdit::OnTxNotify(code, data);
    if (code != EN_CHANGE || m_bTyping)
        return 0;
    // The text is rewritten below, which changes it again.
    m_bTyping = 1;
    const CString text = GetControlTitle();
    const int typed = spin::Clamped(spin::LeadingNumber(text.IsEmpty() ? L"0" : text.GetString()), m_nMin, m_nMax);
    const bool changed = typed != m_nValue;
    m_nValue = typed;
    ShowValue();
    // Lowered before the message goes out, so a text change made in answer to it is handled as
    // usual.
    m_bTyping = 0;
    if (changed) {
        UpdateControl(1);
        SendMessageW(CODE_VALUE, 0, 0);
    }
    return 0;
}

// --- painting ------------------------------------------------------------------------------

void CSpinButton::DrawControl(HDC& dc, CRect paint)
{
    const int width = m_rcControl.Width() - kButtonColumn;
    const int height = m_rcControl.Height();
    if (m_pImage && m_nImageWidth > 0 && m_nImageHeight > 0 && width > 0 && height > 0) {
        if (!m_bUpdate) {
            UpdateMemDC(dc, width * kStateCount, height);
            if (m_hMemDC) {
                // The background goes into each cell first, so that see-through parts of the frame
                // image show it.
                for (int i = 0; i < kStateCount; ++i)
                    MRender::BitBlt(m_hMemDC, i * width, 0, width, height, dc, m_rcControl.left, m_rcControl.top);
                Gdiplus::Graphics graphics(m_hMemDC);
                for (int i = 0; i < kStateCount; ++i) {
                    // States without a picture of their own use the last one: an image of 2 cells
                    // serves the four states as 0, 1, 1, 1.
                    const int source = std::min(i, std::max(m_nImageCount, 1) - 1);
                    MRender::DrawImageFrame(graphics, m_pImage, CRect(i * width, 0, (i + 1) * width, height),
                                            source * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, kFrameCorner);
                }
            }
        }
        if (m_hMemDC) {
            // A control 100 wide has cells of 85, so state 2 is copied from x = 170.
            const int cell = std::max(0, std::min(m_nState, kStateCount - 1));
            MRender::BitBlt(dc, m_rcControl.left, m_rcControl.top, width, height, m_hMemDC, cell * width, 0);
        }
    }
    DrawEngineText(dc, paint);
}

} // namespace SarvUI
