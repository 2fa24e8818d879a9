// The keyboard map: keys, selection, band, tips and lighting.
#include "SarvUI/device/KeyboardCtrl.h"
#include <algorithm>
#include <cstdlib>
#include "SarvUI/device/CKeyboardTips.h"
#include "KeyOutlineCache.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
// In COLORREF order this is red 255, green 225, blue 0.
const COLORREF kDefaultKeyColor = 0x0000E1FF;
const int kBandStep = 20;    // a band follows the pointer in steps of this many pixels
const int kBandMinimum = 6;  // a thinner band selects nothing
const UINT kNoIndex = 0xFFFFFFFF;

// Turns the internal -1 for "no key" into kNoIndex. Going through UINT keeps the value at 32 bits,
// where a plain -1 would widen to 64 set bits in a 64-bit WPARAM.
UINT IndexParam(int index) { return index < 0 ? kNoIndex : static_cast<UINT>(index); }
} // namespace

KEY_INFO::KEY_INFO()
    : index(0), keyValue(0), checked(0), color(kDefaultKeyColor), icon(nullptr), iconWidth(0), iconHeight(0)
{
}

// The key owns its icon; a key without one holds null, which delete accepts.
KEY_INFO::~KEY_INFO() { delete icon; }

KeyboardCtrl::KeyboardCtrl(MObject* parent, UINT id, CRect rect, int visible)
    : MPanel(parent, id, rect, visible), m_nCurKeyValue(0), m_clrCustom(0x000000FF), m_bTips(false), m_nHover(-1),
      m_nSelected(-1), m_pKeyboardImage(nullptr), m_nMode(MODE_NONE), m_nXOffset(6), m_nYOffset(6),
      m_nImageWidth(0), m_nImageHeight(0), m_dScale(1.0), m_nCurFrame(0), m_nFrameCount(0),
      m_nMusicBrightness(255), m_nTicks(0), m_nTicksPerFrame(0), m_bFrameSelect(0), m_bBand(0),
      m_pFormat(new Gdiplus::StringFormat), m_pLabelBrush(new Gdiplus::SolidBrush(Gdiplus::Color(0xFFFFFFFF))),
      m_pShadowBrush(new Gdiplus::SolidBrush(Gdiplus::Color(0xFF505050))), m_pTips(nullptr),
      m_pOutlines(new KeyOutlineCache)
{
    m_pFormat->SetAlignment(Gdiplus::StringAlignmentCenter);
    m_pFormat->SetLineAlignment(Gdiplus::StringAlignmentCenter);
    m_bRunTimer = 1;
}

KeyboardCtrl::~KeyboardCtrl()
{
    // No tick may reach the map once its state starts to go.
    if (m_pManager)
        m_pManager->DeleteOnduTimer(this);
    delete m_pTips; // destroys its window first
    // ClearItem below still tests this pointer, so it must not be left pointing at the deleted
    // tip.
    m_pTips = nullptr;
    ClearItem();
    delete m_pKeyboardImage;
    delete m_pLabelBrush;
    delete m_pShadowBrush;
    delete m_pFormat;
    delete m_pOutlines;
}

void KeyboardCtrl::InitControl(PaintManager* manager)
{
    MPanel::InitControl(manager);
    if (manager) {
        manager->DeleteOnduTimer(this); // registered once, also when moved to another host
        manager->AddMTimer(this);
    }
    // Feeds the current rectangle back in, so that the picture offsets are worked out and a
    // repaint is requested under the new host.
    SetControlRect(m_rcControl);
}

// Notifications are passed to the parent; a map without a parent answers 0.
long KeyboardCtrl::OnMessage(UINT id, UINT code, WPARAM wParam, LPARAM lParam)
{
    return m_pParent ? m_pParent->OnBaseMessage(id, code, static_cast<UINT>(wParam), static_cast<long>(lParam)) : 0;
}

int KeyboardCtrl::OnControlKeyDown(UINT key, UINT repeat, UINT mods) { return MControl::OnControlKeyDown(key, repeat, mods); }

// --- layout ----------------------------------------------------------------------

void KeyboardCtrl::SetKeyboardImage(CString file)
{
    // An empty name removes the picture. Without one, the modes that show the picture paint
    // neither it nor the key outlines.
    Gdiplus::Image* image = file.IsEmpty() ? nullptr : MRender::LoadImageFromFile(Manager::GetSkinPath(file.GetString()));
    delete m_pKeyboardImage;
    m_pKeyboardImage = image;
    RepaintAll(1);
}

void KeyboardCtrl::SetWidthAndHeight(int width, int height)
{
    m_nImageWidth = width;
    m_nImageHeight = height;
    // The same centring as in SetControlRect, so size and rectangle may arrive in either order. A
    // control 1000 wide with a picture 800 wide gets an offset of 100; a picture wider than the
    // control gets a negative offset and is cut equally on both sides.
    if (!m_rcControl.IsRectEmpty()) {
        m_dScale = 1.0;
        m_nYOffset = 0;
        m_nXOffset = (m_rcControl.Width() - width) / 2;
    }
    RepaintAll(1);
}

void KeyboardCtrl::SetControlRect(CRect rect)
{
    MPanel::SetControlRect(rect);
    // Until both a rectangle and a picture size are known, the offsets keep their previous values.
    if (!rect.IsRectEmpty() && m_nImageWidth && m_nImageHeight) {
        m_dScale = 1.0;
        m_nYOffset = 0;
        m_nXOffset = (rect.Width() - m_nImageWidth) / 2;
    }
    if (m_bVisible)
        RepaintAll(1);
}

CRect KeyboardCtrl::KeyRectOf(const KEY_INFO* key) const
{
    // Key rectangles are stored relative to the picture. With a key at x 30, an offset of 100 and
    // the control at x 50, the key lies at 180 in the window.
    CRect rc = key->rect;
    rc.OffsetRect(m_rcControl.left + m_nXOffset, m_rcControl.top + m_nYOffset);
    return rc;
}

// Accepts any index, including the -1 used for "no hover" and "no selection", and answers null
// outside the list. It takes no lock: the caller holds m_csKeys for as long as it uses the
// pointer.
KEY_INFO* KeyboardCtrl::KeyAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_vecKeys.size()) ? m_vecKeys[static_cast<size_t>(index)] : nullptr;
}

// Linear search in which the first key with the value wins, so a later duplicate is never reached
// through it. The caller holds m_csKeys; the -1 for an unknown value can go straight into KeyAt.
int KeyboardCtrl::FindKey(unsigned long keyValue) const
{
    for (size_t i = 0; i < m_vecKeys.size(); ++i)
        if (m_vecKeys[i]->keyValue == keyValue)
            return static_cast<int>(i);
    return -1;
}

int KeyboardCtrl::HitTest(CPoint point)
{
    // Where keys overlap, the one added first gets the pointer.
    ScopedLock lock(m_csKeys);
    for (size_t i = 0; i < m_vecKeys.size(); ++i)
        if (KeyRectOf(m_vecKeys[i]).PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

CRect KeyboardCtrl::GetKeyScreenRect(int index)
{
    // Returns a copy that stays usable after the lock is released, and an empty rectangle for an
    // index outside the list, which RepaintKey relies on.
    ScopedLock lock(m_csKeys);
    KEY_INFO* key = KeyAt(index);
    return key ? KeyRectOf(key) : CRect();
}

// --- repaint requests --------------------------------------------------------------

void KeyboardCtrl::RepaintAll(int update)
{
    // Callers pass update as 1 when the static layer changes (picture, caps, layout or mode) and 0
    // when only outlines do.
    if (m_bVisible && m_pParent)
        m_pParent->OnControlUpdate(m_rcControl, update, this);
}

// Only the key's own rectangle: the static layer stays as it is.
void KeyboardCtrl::RepaintKey(int index)
{
    // The key lock is already released when the parent is called below. An index of -1 gives an
    // empty rectangle and ends here, so callers pass old and new indices unchecked.
    CRect rc = GetKeyScreenRect(index);
    if (rc.IsRectEmpty() || !m_bVisible || !m_pParent)
        return;
    rc.InflateRect(2, 2); // the outline's pen reaches outside the key
    m_pParent->OnControlUpdate(rc.Intersect(m_rcControl), 0, this);
}

// True once the timer has ticked and there are frames to play. The pointer handlers then skip
// their own key repaints, because the next frame repaints the whole map anyway.
bool KeyboardCtrl::AnimatesByTimer() const { return m_bRun && m_nMode == MODE_LIGHT && m_nFrameCount > 0; }

// --- keys ------------------------------------------------------------------------

int KeyboardCtrl::AddKeyItem(const wchar_t* name, const wchar_t* desc, unsigned long keyValue, CRect rect,
                             CString iconFile)
{
    // The key is filled and its icon loaded before the lock is taken, so painting waits only for
    // the append.
    KEY_INFO* key = new KEY_INFO;
    key->name = name ? name : L"";
    key->desc = desc ? desc : L"";
    key->keyValue = keyValue;
    key->rect = rect;
    if (!iconFile.IsEmpty()) {
        key->icon = MRender::LoadImageFromFile(Manager::GetSkinPath(iconFile.GetString()));
        if (key->icon) {
            key->iconWidth = static_cast<int>(key->icon->GetWidth());
            key->iconHeight = static_cast<int>(key->icon->GetHeight());
        }
    }
    int position;
    {
        ScopedLock lock(m_csKeys);
        // The list grows only at its end and is emptied only as a whole, so this index stays equal
        // to the key's position.
        key->index = static_cast<int>(m_vecKeys.size());
        m_vecKeys.push_back(key);
        position = static_cast<int>(m_vecKeys.size()) - 1;
    }
    RepaintAll(1);
    return position;
}

void KeyboardCtrl::ClearItem()
{
    // The list is detached under the lock and the keys are deleted after it. A painter holding the
    // lock finishes first, and the next one finds an empty list. Pointers handed out by
    // GetKeyItems dangle from here on.
    std::vector<KEY_INFO*> keys;
    {
        ScopedLock lock(m_csKeys);
        keys.swap(m_vecKeys);
        // Indices into the list are gone with it.
        m_nHover = -1;
        m_nSelected = -1;
    }
    for (KEY_INFO* key : keys)
        delete key;
    // The tip may still describe a key that has just been deleted.
    if (m_pTips)
        m_pTips->ShowWindow(SW_HIDE);
    RepaintAll(1);
}

std::vector<KEY_INFO*> KeyboardCtrl::GetKeyItems()
{
    ScopedLock lock(m_csKeys);
    // Copies the list, not the keys: the map still owns them, and the pointers last only until
    // ClearItem.
    return m_vecKeys;
}

int KeyboardCtrl::GetKeyCount()
{
    ScopedLock lock(m_csKeys);
    return static_cast<int>(m_vecKeys.size());
}

// Replaces the caption and the description together; an unknown value changes nothing. No repaint
// is requested here, nor in SetKeyColor or SetKeyCheck, so a caller can change many keys and
// repaint once.
void KeyboardCtrl::SetKeyDesc(unsigned long keyValue, CString text)
{
    ScopedLock lock(m_csKeys);
    if (KEY_INFO* key = KeyAt(FindKey(keyValue))) {
        key->name = text;
        key->desc = text;
    }
}

void KeyboardCtrl::SetTipKey(unsigned long keyValue, CString tipText, CString tipDetail)
{
    // These texts take precedence in SetTips; while both are empty, the tip falls back to the
    // map's title and the key's description.
    ScopedLock lock(m_csKeys);
    if (KEY_INFO* key = KeyAt(FindKey(keyValue))) {
        key->tipText = tipText;
        key->tipDetail = tipDetail;
    }
}

void KeyboardCtrl::ResetTipKey()
{
    ScopedLock lock(m_csKeys);
    for (KEY_INFO* key : m_vecKeys) {
        key->tipText = CString();
        key->tipDetail = CString();
    }
}

void KeyboardCtrl::SetKeyColor(unsigned long keyValue, unsigned long color)
{
    ScopedLock lock(m_csKeys);
    if (KEY_INFO* key = KeyAt(FindKey(keyValue)))
        key->color = color;
}

unsigned long KeyboardCtrl::GetKeyColor(unsigned long keyValue)
{
    ScopedLock lock(m_csKeys);
    KEY_INFO* key = KeyAt(FindKey(keyValue));
    // An unknown key also gives 0, which cannot be told from a key set to black.
    return key ? key->color : 0;
}

void KeyboardCtrl::ResetAllItemsColor(unsigned long color)
{
    {
        // The inner block ends the lock before RepaintAll calls into the parent; the other bulk
        // setters do the same.
        ScopedLock lock(m_csKeys);
        for (KEY_INFO* key : m_vecKeys)
            key->color = color;
    }
    RepaintAll(0);
}

void KeyboardCtrl::SetAllSelectColor(unsigned long color)
{
    {
        ScopedLock lock(m_csKeys);
        // The selected key counts even when it is not checked.
        for (size_t i = 0; i < m_vecKeys.size(); ++i)
            if (m_vecKeys[i]->checked || static_cast<int>(i) == m_nSelected)
                m_vecKeys[i]->color = color;
    }
    RepaintAll(0);
}

void KeyboardCtrl::SetLightModeColor(int white, unsigned long color)
{
    {
        ScopedLock lock(m_csKeys);
        // A nonzero white overrides the colour passed in.
        for (KEY_INFO* key : m_vecKeys)
            key->color = white ? 0x00FFFFFF : color;
    }
    RepaintAll(0);
}

void KeyboardCtrl::SetKeyCheck(unsigned long keyValue, int checked)
{
    ScopedLock lock(m_csKeys);
    if (KEY_INFO* key = KeyAt(FindKey(keyValue)))
        key->checked = checked;
}

void KeyboardCtrl::ResetAllItemCheck() { ResetAllItemCheck(0); }

void KeyboardCtrl::ResetAllItemCheck(int checked)
{
    {
        ScopedLock lock(m_csKeys);
        for (KEY_INFO* key : m_vecKeys)
            key->checked = checked;
        // The selection is dropped even when the call checks the keys rather than clearing them.
        m_nSelected = -1;
    }
    RepaintAll(0);
}

int KeyboardCtrl::GetCheckItemCount()
{
    ScopedLock lock(m_csKeys);
    return static_cast<int>(std::count_if(m_vecKeys.begin(), m_vecKeys.end(), [](KEY_INFO* k) { return k->checked != 0; }));
}

int KeyboardCtrl::IsKeyChecked(unsigned long keyValue)
{
    ScopedLock lock(m_csKeys);
    KEY_INFO* key = KeyAt(FindKey(keyValue));
    return key && key->checked ? 1 : 0;
}

void KeyboardCtrl::SetSelectItem(int index)
{
    ScopedLock lock(m_csKeys);
    // An index outside the list means no selection. The change shows at the next repaint, which
    // the caller has to bring about.
    m_nSelected = index >= 0 && index < static_cast<int>(m_vecKeys.size()) ? index : -1;
}

// --- modes and lighting ------------------------------------------------------------

void KeyboardCtrl::SetKeyboardCtrlMode(int mode)
{
    m_nMode = mode;
    RepaintAll(1);
}

// Takes one brightness byte per key and frame, frame after frame: 300 bytes for 100 keys make 3
// frames. The bytes are copied, so the caller keeps its buffer. Add the keys first, since the
// frame count is worked out here and not when keys are added later. With fewer bytes than keys
// there are no frames, and the timer stays idle.
void KeyboardCtrl::SetLightModeData(const unsigned char* data, int length)
{
    {
        ScopedLock lock(m_csKeys);
        m_vecLight.clear();
        const int keys = static_cast<int>(m_vecKeys.size());
        if (data && length > 0)
            m_vecLight.assign(data, data + length);
        // Without keys there is nothing to divide the data among.
        m_nFrameCount = keys > 0 && length > 0 && data ? length / keys : 0;
        m_nCurFrame = 0;
        m_nTicks = 0;
    }
    RepaintAll(0);
}

void KeyboardCtrl::SetLightSpeed(int speed)
{
    static const int kTicks[] = {5, 4, 3, 2};
    // Speeds 0 to 3 hold a frame for 5, 4, 3 or 2 timer ticks; any other value moves on at every
    // tick.
    m_nTicksPerFrame = speed >= 0 && speed <= 3 ? kTicks[speed] : 1;
}

void KeyboardCtrl::SetMusicBrightness(int brightness)
{
    // An unchanged value returns early, so repeated calls do not wipe key colours that were set in
    // between.
    if (brightness == m_nMusicBrightness)
        return;
    {
        ScopedLock lock(m_csKeys);
        // Cyan in COLORREF order: red 0, green and blue 255.
        for (KEY_INFO* key : m_vecKeys)
            key->color = 0x00FFFF00;
        m_nMusicBrightness = brightness;
    }
    RepaintAll(0);
}

int KeyboardCtrl::OnControlTimer()
{
    // Set before the tests, so that AnimatesByTimer knows the timer works even if the map is
    // hidden or in another mode at the time.
    m_bRun = 1;
    if (!m_bVisible || m_nMode != MODE_LIGHT)
        return 0;
    bool advanced = false;
    {
        ScopedLock lock(m_csKeys);
        if (m_nFrameCount <= 0)
            return 0;
        // With 5 ticks per frame, four ticks only count and the fifth moves on. Three frames play
        // as 0, 1, 2, 0.
        if (++m_nTicks >= m_nTicksPerFrame) {
            m_nCurFrame = m_nCurFrame + 1 >= m_nFrameCount ? 0 : m_nCurFrame + 1;
            m_nTicks = 0;
            advanced = true;
        }
    }
    if (advanced)
        RepaintAll(0); // the outlines change, the picture stays
    return advanced ? 1 : 0;
}

// --- tips ----------------------------------------------------------------------------

void KeyboardCtrl::SetTips(KEY_INFO* key, CRect keyRect, bool show)
{
    if (!m_bTips)
        return;
    HWND host = m_pManager ? m_pManager->GetPaintWnd() : nullptr;
    // The tip window is made on first use, because it needs the host's window, which may not exist
    // when the map is constructed.
    if (!m_pTips && host) {
        m_pTips = new CKeyboardTips;
        m_pTips->Create(host, L"KeyboardTip Window", 0x96000080, 0, CRect(), nullptr);
        m_pTips->LoadBKImage(CString(L"img_tip_bk.png"));
    }
    if (!m_pTips)
        return;
    if (!show || !key) {
        m_pTips->ShowWindow(SW_HIDE);
        return;
    }
    // The tip is anchored to the middle of the key's top edge: a key at x 100 that is 40 wide
    // gives 120. The tip window is placed in screen coordinates, hence the conversion.
    POINT anchor = {keyRect.left + keyRect.Width() / 2, keyRect.top};
    if (host)
        ::ClientToScreen(host, &anchor);
    // The texts are copied under the lock and handed over after it, so no window call runs while
    // painting waits for the keys.
    CString heading, second, third;
    {
        ScopedLock lock(m_csKeys);
        heading = key->desc;
        if (!key->tipText.IsEmpty() || !key->tipDetail.IsEmpty()) {
            second = key->tipText;
            third = key->tipDetail;
        } else {
            second = m_strTitle;
            third = key->desc;
        }
    }
    m_pTips->SetAirBladderMsg(heading.GetString(), second.GetString(), third.GetString(), anchor);
    // Shown without taking the activation from the window under the pointer.
    m_pTips->ShowWindow(SW_SHOWNOACTIVATE);
}

// --- pointer --------------------------------------------------------------------------

void KeyboardCtrl::ResetBand()
{
    // Ends the band but leaves the keys' check marks, which are its result.
    m_bBand = 0;
    m_ptBandStart = CPoint();
    m_ptBandCorner = CPoint();
}

int KeyboardCtrl::OnControlMouseMove(UINT flags, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    const bool inside = m_rcControl.PtInRect(point) != 0;
    if (m_bFrameSelect && (flags & (MK_LBUTTON | MK_RBUTTON))) {
        // Distance is measured from the last accepted corner, not from the start. With the corner
        // at x 100, a move to 120 is ignored and one to 121 moves it. This limits how often the
        // keys are checked again and the whole map repainted.
        if (inside && (std::abs(point.x - m_ptBandCorner.x) > kBandStep ||
                       std::abs(point.y - m_ptBandCorner.y) > kBandStep)) {
            m_ptBandCorner = point;
            m_bBand = 1;
            CalFrameSelect();
            RepaintAll(0);
        }
        return 1;
    }
    const int old = m_nHover;
    if (inside) {
        // While the pointer stays on the hovered key, only its tip is refreshed; the search
        // through the keys and the repaint are skipped.
        KEY_INFO* hovered = nullptr;
        CRect hoveredRect;
        {
            ScopedLock lock(m_csKeys);
            if (KEY_INFO* key = KeyAt(m_nHover)) {
                hoveredRect = KeyRectOf(key);
                if (hoveredRect.PtInRect(point))
                    hovered = key;
            }
        }
        if (hovered) {
            SetTips(hovered, hoveredRect, true);
            return 1;
        }
        m_nHover = -1;
        SetTips(nullptr, CRect(), false);
        m_nHover = HitTest(point);
    } else {
        m_nHover = -1;
        SetTips(nullptr, CRect(), false);
    }
    // A running animation repaints the outlines itself, so the new hover appears with the next
    // frame.
    if (m_nHover == old || AnimatesByTimer())
        return 0;
    // The old key must lose its outline as well as the new one gain it; an index of -1 is ignored.
    RepaintKey(old);
    RepaintKey(m_nHover);
    return 1;
}

int KeyboardCtrl::OnControlLButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    if (m_bBand) {
        m_bBand = 0;
        RepaintAll(0);
    }
    const int old = m_nSelected;
    if (m_rcControl.PtInRect(point)) {
        m_ptBandStart = m_ptBandCorner = point;
        // Selects the key found by the last mouse move instead of searching again. A click between
        // keys finds no hover and clears the selection.
        m_nSelected = m_nHover;
    } else {
        ResetBand();
    }
    if (m_nSelected != old && !AnimatesByTimer()) {
        RepaintKey(old);
        RepaintKey(m_nSelected);
    }
    return 1;
}

int KeyboardCtrl::OnControlLButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // A band drawn with the left button ends without message 24, which only the right button
    // sends; the click below is still reported.
    if (m_bBand) {
        ResetBand();
        RepaintAll(0);
    }
    if (!m_rcControl.PtInRect(point))
        return 1;
    m_nCurKeyValue = 0;
    bool toggled = false;
    {
        ScopedLock lock(m_csKeys);
        if (KEY_INFO* key = KeyAt(m_nSelected)) {
            // In this mode a click switches the key: a lit one goes to 0, a dark one takes the
            // custom colour.
            if (m_nMode == MODE_USER_LIGHT) {
                key->color = key->color ? 0 : m_clrCustom;
                toggled = true;
            }
            m_nCurKeyValue = static_cast<int>(key->keyValue);
        }
    }
    if (toggled)
        RepaintKey(m_nSelected);
    // Sent after the lock is released, and also when no key is selected: the index is then
    // kNoIndex and the key value 0.
    SendMessageW(2, IndexParam(m_nSelected), m_nCurKeyValue);
    return 1;
}

int KeyboardCtrl::OnControlRButtonDown(UINT, CPoint point)
{
    if (!m_bEnabled || !m_bFrameSelect)
        return 0;
    if (m_rcControl.PtInRect(point)) {
        // The band's moving corner starts here too, so that a right click
        // with a small move stays a click.
        m_ptBandStart = m_ptBandCorner = point;
    } else {
        ResetBand();
    }
    return 1;
}

int KeyboardCtrl::OnControlRButtonUp(UINT, CPoint point)
{
    if (!m_bEnabled)
        return 0;
    // Finishing a band sends message 24 in place of the right-click message 5. The check marks are
    // already in place for the receiver to read, and the selection does not change.
    if (m_bBand) {
        ResetBand();
        SendMessageW(24, 0, 0);
        RepaintAll(0);
        return 1;
    }
    if (!m_rcControl.PtInRect(point))
        return 1;
    const int old = m_nSelected;
    // A right click selects like a left one, but on release, so a right drag that became a band
    // leaves the selection alone.
    m_nSelected = m_nHover;
    {
        ScopedLock lock(m_csKeys);
        KEY_INFO* key = KeyAt(m_nSelected);
        m_nCurKeyValue = key ? static_cast<int>(key->keyValue) : 0;
    }
    SendMessageW(5, IndexParam(m_nSelected), m_nCurKeyValue);
    // Compared after the message, so a selection changed by the receiver is the one that gets
    // repainted.
    if (m_nSelected != old) {
        RepaintKey(old);
        RepaintKey(m_nSelected);
    }
    return 1;
}

void KeyboardCtrl::CalFrameSelect()
{
    // Ordering the corners allows a drag in any direction: from (200,150) to (120,90) the band is
    // 120, 90, 200, 150.
    CRect band(std::min(m_ptBandStart.x, m_ptBandCorner.x), std::min(m_ptBandStart.y, m_ptBandCorner.y),
               std::max(m_ptBandStart.x, m_ptBandCorner.x), std::max(m_ptBandStart.y, m_ptBandCorner.y));
    // One thin side is enough: a band of 80 by 5 unchecks the keys it crosses.
    const bool empty = band.Width() < kBandMinimum || band.Height() < kBandMinimum;
    ScopedLock lock(m_csKeys);
    // Every key is written, not only those touched, so keys the band has moved off lose their
    // mark, and so do marks set before the drag.
    for (KEY_INFO* key : m_vecKeys)
        key->checked = !empty && KeyRectOf(key).Intersects(band) ? 1 : 0;
}

} // namespace SarvUI
