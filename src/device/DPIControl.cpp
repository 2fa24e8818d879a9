/*
 * Draws a card with a title and a DPI value, and hosts an enable box on its left and a colour
 * swatch on its right. InitControl creates the two children, PlaceChildren keeps them at the
 * card's edges, and OnMessage reports their events to the parent under the card's own id. A press
 * checks the card and unchecks the others of its group. Painting prepares an unchecked and a
 * checked look side by side, and m_nCheck picks which one is used.
 */
#include "SarvUI/device/DPIControl.h"
#include <oleacc.h>
#include <cstdio>
#include "SarvUI/controls/buttons/CCheckButton.h"
#include "SarvUI/controls/buttons/CColorButton.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/render/SkinNames.h"
#include "controls/buttons/GroupSiblings.h"
#include "controls/buttons/LookCells.h"

namespace SarvUI {

namespace {
const int kLooks = 2;
const int kSideInset = 22;    // value box from the left and right edges
const int kBoxTop = 35;
const int kBoxBottomInset = 5;
const int kFrameBorder = 4;
const int kTitleTop = 10;
const int kTextHeight = 20;
const int kTitleShrink = 2;   // the texts are this much smaller than the font
const Gdiplus::ARGB kActiveValueColor = 0xFECA5180;
const int kBoxWidth = 24;     // the enable box at the left edge
const int kBoxDrop = 30;
const int kSwatchWidth = 20;  // the swatch at the right edge
const int kSwatchTop = 35;
const int kSwatchBottomInset = 5;
const long kFromEnableBox = 1;
const long kFromSwatch = 2;
} // namespace

DPIControl::DPIControl(MObject* parent, UINT id, CRect rect, int visible)
    : MPanel(parent, id, rect, visible), m_pEnableBox(nullptr), m_pSwatch(nullptr), m_nCheck(0), m_nDPIValue(500),
      m_clrColor(0x000000FF), m_strGroup(L"DPIControl")
{
}

void DPIControl::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    // The null tests let InitControl run again without creating a second pair of children.
    if (!m_pEnableBox) {
        // The cast gives null if no such control was created, which is why each later use tests
        // the pointer.
        m_pEnableBox = dynamic_cast<CCheckButton*>(CreateControl(L"CCheckButton", ENABLE_BOX_ID, CRect(), L"", 1, 1));
        if (m_pEnableBox) {
            m_pEnableBox->SetImage(Skins::kCheckBox, Skins::kCheckBoxCells);
            m_pEnableBox->SetCheck(1);
            // Neither child has a caption; screen readers need to tell them apart.
            m_pEnableBox->SetAccessibleName(L"Enabled");
        }
    }
    if (!m_pSwatch) {
        // The swatch shows the stage colour itself: a skin would cover it.
        m_pSwatch = dynamic_cast<CColorButton*>(CreateControl(L"CColorButton", SWATCH_ID, CRect(), L"", 1, 1));
        if (m_pSwatch) {
            // Hands over a colour that SetColor may have stored before the swatch existed.
            m_pSwatch->SetColor(m_clrColor);
            m_pSwatch->SetCheck(1);
            m_pSwatch->SetAccessibleName(L"Stage colour");
        }
    }
    // The children were created with empty rectangles and get their real place only here.
    SetControlRect(m_rcControl);
}

void DPIControl::OnChildRemoved(MControl* child)
{
    MPanel::OnChildRemoved(child);
    // The pointers are cleared so that PlaceChildren and SetColor cannot reach a child that has
    // gone.
    if (child && child == static_cast<MControl*>(m_pEnableBox))
        m_pEnableBox = nullptr;
    if (child && child == static_cast<MControl*>(m_pSwatch))
        m_pSwatch = nullptr;
}

void DPIControl::SetControlRect(CRect rect)
{
    // The base call comes first because PlaceChildren works from m_rcControl.
    MPanel::SetControlRect(rect);
    PlaceChildren();
}

void DPIControl::PlaceChildren()
{
    const CRect& r = m_rcControl;
    // On a card 200 wide and 100 high at (0, 0), the box covers (0, 30) to (24, 100) and the
    // swatch (180, 35) to (200, 95).
    if (m_pEnableBox)
        m_pEnableBox->SetRect(CRect(r.left, r.top + kBoxDrop, r.left + kBoxWidth, r.bottom));
    if (m_pSwatch)
        m_pSwatch->SetRect(CRect(r.right - kSwatchWidth, r.top + kSwatchTop, r.right, r.bottom - kSwatchBottomInset));
}

void DPIControl::SetDPIValue(int value)
{
    if (value == m_nDPIValue)
        return;
    m_nDPIValue = value;
    UpdateControl(1);
}

void DPIControl::SetColor(unsigned long color)
{
    // The colour is kept even without a swatch. The comparison spares the swatch a colour that it
    // already has.
    m_clrColor = color;
    if (m_pSwatch && m_pSwatch->GetColor() != color)
        m_pSwatch->SetColor(color);
}

int DPIControl::SetCheck(int check)
{
    // Changes this card alone. Making the check exclusive within the group is the work of
    // ResetGroupCheck.
    if (check != m_nCheck) {
        m_nCheck = check;
        UpdateControl(1);
    }
    return 1;
}

int DPIControl::ResetGroupCheck()
{
    const CString group = m_strGroup;
    GroupSiblings::ForEach(*this, L"DPIControl", [&group](MControl& sibling) {
        auto* card = dynamic_cast<DPIControl*>(&sibling);
        // Only checked cards with the same group name are touched, so cards that were unchecked
        // are not repainted.
        if (card && card->m_strGroup == group && card->m_nCheck)
            card->SetCheck(0);
    });
    return GetParantObject() ? 1 : 0;
}

long DPIControl::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    if (!m_pParent)
        return 0;
    // A message from either child goes up twice: first under the card's id, with 1 for the box or
    // 2 for the swatch as the last argument, then unchanged. The result is that of the second
    // call.
    if (id == ENABLE_BOX_ID || id == SWATCH_ID)
        m_pParent->OnBaseMessage(m_uID, code, 0, id == ENABLE_BOX_ID ? kFromEnableBox : kFromSwatch);
    return m_pParent->OnBaseMessage(id, code, static_cast<UINT>(wParam), static_cast<long>(lParam));
}

int DPIControl::OnControlMouseMove(UINT, CPoint) { return 0; }

int DPIControl::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    // Returns 0 even after a hit, so the result does not tell whether the card was pressed.
    m_nCheck = 1;
    ResetGroupCheck();
    UpdateControl(1);
    return 0;
}

int DPIControl::OnControlLButtonUp(UINT, CPoint) { return 0; }

void DPIControl::DrawControl(HDC& dc, CRect)
{
    LookCells::Paint(*this, dc, kLooks, m_nCheck ? 1 : 0, [this](Gdiplus::Graphics& graphics, int width, int height) {
        // Look i starts at i * width. With a width of 200, the frame of look 1 runs from x = 222
        // to 378.
        for (int i = 0; i < kLooks; ++i) {
            // If the image has a single frame, the checked look gets no frame but still gets its
            // texts.
            if (m_pImage && i < m_nImageCount)
                MRender::DrawImageFrame(graphics, m_pImage,
                                        CRect(kSideInset + i * width, kBoxTop, width - kSideInset + i * width,
                                              height - kBoxBottomInset),
                                        i * m_nImageWidth, 0, m_nImageWidth, m_nImageHeight, kFrameBorder);
        }
        if (m_strTitle.IsEmpty())
            return;
        std::unique_ptr<Gdiplus::Font> font = LookCells::MakeFont(*this, m_nFontWidth - kTitleShrink);
        if (!font)
            return;
        graphics.SetTextRenderingHint(m_nTextHint);
        auto format = LookCells::CentredFormat();
        // Sixteen characters hold any 32-bit value: the longest, -2147483648, takes 11 and the
        // terminator.
        wchar_t value[16];
        std::swprintf(value, 16, L"%d", m_nDPIValue);
        for (int i = 0; i < kLooks; ++i) {
            LookCells::DrawLabel(graphics, m_strTitle, *font, LookCells::Box(i * width, kTitleTop, width, kTextHeight),
                                *format, m_clrText);
            // Only the value changes colour when the card is checked. The title keeps the text
            // colour in both looks.
            const Gdiplus::Color valueColor = i == 0 ? m_clrText : Gdiplus::Color(kActiveValueColor);
            LookCells::DrawLabel(graphics, value, *font,
                                LookCells::Box(kSideInset + i * width, kBoxTop, width - 2 * kSideInset, kTextHeight),
                                *format, valueColor);
        }
    });
}

CString DPIControl::GetAccessibleValue()
{
    CString value;
    value.Format(L"%d DPI", m_nDPIValue);
    return value;
}

DWORD DPIControl::GetAccessibleState()
{
    return MPanel::GetAccessibleState() | (m_nCheck ? STATE_SYSTEM_SELECTED : 0);
}

} // namespace SarvUI
