/*
 * Draws an on/off switch from two image strips, one for each value of m_nCheck, with m_nState
 * picking the cell. A press inside sets m_bPressedInside, and the release toggles if that flag is
 * set and the pointer is still inside. Toggling raises the accessibility event, sends kCodeToggle
 * with the new value and then repaints.
 */
#include "SarvUI/controls/buttons/CSwitchButton.h"
#include <oleacc.h>
#include "ButtonPaint.h"
#include "PushLogic.h"

namespace SarvUI {

namespace {
// The switch has no pressed look: it shows hover while pressed.
const int kNormal = PushLogic::kNormal;
const int kHover = PushLogic::kHover;
const int kDisabled = PushLogic::kDisabled;
const UINT kCodeToggle = 2;
} // namespace

CSwitchButton::CSwitchButton(MObject* parent, UINT id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, nullptr, visible, enabled, 1), m_nState(kNormal), m_nOnWidth(0),
      m_nOnHeight(0), m_nOffWidth(0), m_nOffHeight(0), m_nCheck(0), m_bPressedInside(0)
{
    QuietWindowMessages(typeid(CSwitchButton));
    m_bTabStop = 1;
    m_uVAlignment = ButtonPaint::kVAlignCentre;
}

CSwitchButton::~CSwitchButton() = default;

void CSwitchButton::DrawControl(HDC& dc, CRect)
{
    ButtonPaint::PaintCells(*this, dc, ButtonPaint::kPushLooks, m_nState,
                            [this](Gdiplus::Graphics& graphics, int width, int height) {
        // The cache holds the strip of the current check only.
        Gdiplus::Image* strip = m_nCheck ? m_pOnImage.get() : m_pOffImage.get();
        int cellWidth = m_nCheck ? m_nOnWidth : m_nOffWidth;
        int stripHeight = m_nCheck ? m_nOnHeight : m_nOffHeight;
        // A missing strip leaves the cells without an image. The strip is centred in height: 24
        // pixels in a control 40 high start at (40 - 24) / 2 = 8.
        for (int i = 0; i < ButtonPaint::kPushLooks && strip; ++i)
            ButtonPaint::DrawNatural(graphics, strip, i * width, (height - stripHeight) / 2, i * cellWidth,
                                     cellWidth, stripHeight);
    });
}

void CSwitchButton::SetControlEnabled(int enabled)
{
    PushLogic::Enable(*this, m_bEnabled, m_nState, enabled);
}

// Moves are ignored between press and release, so the hover look stays even when the pointer is
// dragged outside.
int CSwitchButton::OnControlMouseMove(UINT, CPoint point)
{
    if (!m_bEnabled || m_bPressedInside)
        return 0;
    return PushLogic::Change(*this, m_nState, m_rcControl.PtInRect(point) ? kHover : kNormal);
}

// The result tells whether the look changed: a press on a switch already in the hover look is
// recorded but returns 0.
int CSwitchButton::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_rcControl.PtInRect(point))
        return 0;
    m_bPressedInside = 1;
    if (m_nState == kHover)
        return 0;
    m_nState = kHover;
    UpdateControl(1);
    return 1;
}

int CSwitchButton::OnControlLButtonUp(UINT, CPoint point)
{
    int pressed = m_bPressedInside;
    // Cleared before the enabled test, so a press begun before the switch was disabled cannot
    // toggle it once it is enabled again.
    m_bPressedInside = 0;
    if (!m_bEnabled)
        return 0;
    int oldState = m_nState;
    bool toggled = false;
    if (!m_rcControl.PtInRect(point)) {
        m_nState = kNormal;
    } else if (pressed) {
        // Flipped before the event and the message, so their handlers read the new value.
        m_nCheck = m_nCheck ? 0 : 1;
        toggled = true;
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
        SendMessageW(kCodeToggle, 0, m_nCheck);
    }
    if (toggled) {
        UpdateControl(1);
        return 1;
    }
    if (m_nState != oldState) {
        UpdateControl(0);
        return 1;
    }
    return 0;
}

int CSwitchButton::OnControlKeyDown(UINT, UINT, UINT) { return 0; }

// Works on a disabled switch too and sends no kCodeToggle. Values are compared as they are, so
// going from 1 to 2 counts as a change.
int CSwitchButton::SetCheck(int check)
{
    bool changed = check != m_nCheck;
    m_nCheck = check;
    // A disabled switch keeps its disabled look.
    m_nState = m_bEnabled ? kNormal : kDisabled;
    if (changed) {
        NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE);
        UpdateControl(1);
    }
    return m_nCheck;
}

int CSwitchButton::SetImage(const wchar_t* onFile, const wchar_t* offFile, int count)
{
    if (count < 1)
        return 0;
    // The sizes go through locals and are stored after a successful load. A failed load still
    // drops the old strip.
    int width = m_nOnWidth;
    int height = m_nOnHeight;
    m_pOnImage.reset(ButtonPaint::LoadSkinStrip(onFile, count, width, height));
    if (m_pOnImage) {
        m_nOnWidth = width;
        m_nOnHeight = height;
    }
    width = m_nOffWidth;
    height = m_nOffHeight;
    m_pOffImage.reset(ButtonPaint::LoadSkinStrip(offFile, count, width, height));
    if (m_pOffImage) {
        m_nOffWidth = width;
        m_nOffHeight = height;
    }
    m_nImageCount = count;
    // A strip that loaded is kept even if the other one failed, but the result is then 0.
    return m_pOnImage && m_pOffImage ? 1 : 0;
}

DWORD CSwitchButton::GetAccessibleState()
{
    return MControlFont::GetAccessibleState() | (m_nCheck ? STATE_SYSTEM_CHECKED : 0);
}

} // namespace SarvUI
