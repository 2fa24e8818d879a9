/*
 * Shows a column of fixed colour buttons and sends on the colour of the checked one with message
 * code 27. InitControl creates the buttons, PlaceSwatches lays them out from m_rcControl, and a
 * button press arriving in OnMessage becomes a colour message. The selection is not stored here:
 * it is the check state of the buttons, which GetColorIndex reads afresh. Slots in m_pSwatches may
 * be null, so code that uses them tests them first.
 */
#include "SarvUI/color/CColorSelect.h"
#include "model/AccessibleColour.h"
#include "SarvUI/controls/buttons/CColorButton.h"

namespace SarvUI {

namespace {
// Red is the low byte of a COLORREF, so 0x000000FF is red. The order must match kSwatchNames,
// because InitControl uses one index for both.
const COLORREF kSwatchColors[CColorSelect::SWATCH_COUNT] = {
    0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF, 0x00FFFF00, 0x00FFFFFF,
};
// What a screen reader calls each swatch.
const wchar_t* const kSwatchNames[CColorSelect::SWATCH_COUNT] = {
    L"Red", L"Green", L"Blue", L"Yellow", L"Magenta", L"Cyan", L"White",
};
const int kWhite = 6;
const int kTopInset = 5;
const UINT kLastNotifyingId = 638;
const UINT kCodePressed = 1;
const UINT kCodeColour = 27;
const wchar_t kGroup[] = L"clr_palette_group";
} // namespace

CColorSelect::CColorSelect(MObject* parent, UINT id, CRect rect, int visible)
    : MPanel(parent, id, rect, visible), m_pSwatches()
{
}

void CColorSelect::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    for (int k = 0; k < SWATCH_COUNT; ++k) {
        // A filled slot is kept, so a repeated call creates only the missing buttons.
        if (m_pSwatches[k])
            continue;
        auto* swatch = dynamic_cast<CColorButton*>(
            CreateControl(L"CColorButton", FIRST_SWATCH_ID + k, CRect(), L"", 1, 1));
        // A null result leaves the slot empty, and the next call tries it again.
        if (!swatch)
            continue;
        m_pSwatches[k] = swatch;
        swatch->SetColor(kSwatchColors[k]);
        swatch->SetAccessibleName(kSwatchNames[k]);
        swatch->SetGroupName(kGroup);
        if (k == kWhite)
            swatch->SetVisibleBorder(true);
    }
    PlaceSwatches();
}

// Empties the slot of a removed button so that later layout and selection calls do not use a stale
// pointer.
void CColorSelect::OnChildRemoved(MControl* child)
{
    MPanel::OnChildRemoved(child);
    for (CColorButton*& swatch : m_pSwatches)
        if (swatch && static_cast<MControl*>(swatch) == child)
            swatch = nullptr;
}

CColorButton* CColorSelect::GetSwatch(int index) const
{
    // Out-of-range indexes give null, so the -1 from GetColorIndex can be passed straight in.
    return index >= 0 && index < SWATCH_COUNT ? m_pSwatches[index] : nullptr;
}

void CColorSelect::PlaceSwatches()
{
    for (int k = 0; k < SWATCH_COUNT; ++k) {
        if (!m_pSwatches[k])
            continue;
        const int top = m_rcControl.top + kTopInset + SWATCH_PITCH * k;
        m_pSwatches[k]->SetControlRect(
            CRect(m_rcControl.left, top, m_rcControl.left + SWATCH_SIZE, top + SWATCH_SIZE));
    }
}

void CColorSelect::SetControlRect(CRect rect)
{
    MPanel::SetControlRect(rect);
    PlaceSwatches();
    UpdateControl(1);
}

void CColorSelect::SetControlEnabled(int enabled) { MPanel::SetControlEnabled(enabled); }

void CColorSelect::SetColorIndex(int index)
{
    // -1 clears the selection; other out-of-range values change nothing.
    if (index == -1) {
        for (CColorButton* swatch : m_pSwatches)
            if (swatch && swatch->GetCheck())
                swatch->SetControlCheck(0);
        return;
    }
    if (CColorButton* swatch = GetSwatch(index))
        swatch->SetCheck(1);
}

int CColorSelect::GetColorIndex() const
{
    // The lowest checked index wins if several buttons are checked.
    for (int k = 0; k < SWATCH_COUNT; ++k)
        if (m_pSwatches[k] && m_pSwatches[k]->GetCheck())
            return k;
    return -1;
}

void CColorSelect::SetSelItemColor(unsigned long color) { SendMessageW(kCodeColour, 0, static_cast<long>(color)); }

long CColorSelect::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    // The id only filters the message. The colour comes from the checked button, so the check must
    // be set before this message arrives.
    if (id >= FIRST_SWATCH_ID && id <= kLastNotifyingId && code == kCodePressed) {
        const int position = GetColorIndex();
        if (position >= 0) {
            const COLORREF color = m_pSwatches[position]->GetColor();
            // Black, value 0, is not reported.
            if (color != 0)
                SendMessageW(kCodeColour, static_cast<UINT>(position), static_cast<long>(color));
        }
    }
    return MPanel::OnMessage(id, code, wParam, lParam);
}

void CColorSelect::DrawControl(HDC& dc, CRect paint) { MPanel::DrawControl(dc, paint); }

int CColorSelect::OnControlMouseMove(UINT, CPoint) { return m_bEnabled ? 1 : 0; }
int CColorSelect::OnControlLButtonDown(UINT, CPoint) { return m_bEnabled ? 1 : 0; }
int CColorSelect::OnControlLButtonUp(UINT, CPoint) { return m_bEnabled ? 1 : 0; }
int CColorSelect::OnControlScroll(int, UINT, CPoint) { return 1; }

CString CColorSelect::GetAccessibleValue()
{
    const CColorButton* checked = GetSwatch(GetColorIndex());
    return checked ? AccessibleColourText(checked->GetColor()) : CString();
}

} // namespace SarvUI
