/*
 * Paints a battery gauge from an outline image, a fill image cut to the charge level, and either a
 * charging icon or a percentage text. The setters store state and request an update only when a
 * value changes, while loading images clears m_bUpdate to mark the cached picture as stale.
 * DrawControl passes RenderGauge to DrawThroughCache, which supplies the cache DC and its size.
 * The control owns its three images and frees them on reload and destruction.
 */
#include "SarvUI/device/BatteryCtrl.h"
#include <string>
#include "../controls/range/LabelPaint.h"
#include "SarvUI/host/PaintManager.h"
#include "SarvUI/render/MRender.h"
#include "SarvUI/runtime/Manager.h"

namespace SarvUI {

namespace {
const int kFontSize = 14;
const int kIconGap = 5; // between the outline and the charging icon

// A null or empty name gives no image, so Reload can also be used to clear a field.
Gdiplus::Image* LoadSkin(const wchar_t* file)
{
    if (!file || !*file)
        return nullptr;
    return MRender::LoadImageFromFile(Manager::GetSkinPath(file));
}

// Replaces an owned image with the one in file; false when it did not load
// (the field is then empty).
bool Reload(const wchar_t* file, Gdiplus::Image*& image, int& width, int& height)
{
    delete image;
    image = LoadSkin(file);
    width = image ? static_cast<int>(image->GetWidth()) : 0;
    height = image ? static_cast<int>(image->GetHeight()) : 0;
    return image != nullptr;
}

// Levels are stored as given and limited on use: 130 counts as 100 and -5 as 0.
int Percent(int level) { return std::max(0, std::min(level, 100)); }

// Source and target sizes are equal, so a smaller width cuts the image instead of squeezing it. An
// 80-pixel fill at 25 percent shows its left 20 pixels.
void DrawAtOwnSize(Gdiplus::Graphics& graphics, Gdiplus::Image* image, int x, int y, int width, int height)
{
    if (image && width > 0 && height > 0)
        graphics.DrawImage(image, Gdiplus::Rect(x, y, width, height), 0, 0, width, height, Gdiplus::UnitPixel);
}
} // namespace

BatteryCtrl::BatteryCtrl(MObject* parent, unsigned id, CRect rect, int visible, int enabled)
    : MControlFont(parent, id, rect, L"", visible, enabled, 1), m_pFillImage(nullptr), m_nFillWidth(0),
      m_nFillHeight(0), m_pChargingIcon(nullptr), m_nIconWidth(0), m_nIconHeight(0), m_nLevel(100), m_nCharging(0),
      m_nChargingLevel(0)
{
    m_nFontWidth = kFontSize;
    m_nImageCount = 1;
    m_bRunTimer = 1;
    m_bRun = 1;
}

BatteryCtrl::~BatteryCtrl()
{
    delete m_pImage;
    delete m_pFillImage;
    delete m_pChargingIcon;
}

void BatteryCtrl::InitControl(PaintManager* manager)
{
    if (!manager)
        return;
    manager->DeleteOnduTimer(this); // one registration however often the host is set
    manager->AddMTimer(this);
}

// --- images and state --------------------------------------------------------

int BatteryCtrl::SetImage(const wchar_t* file, int)
{
    const bool loaded = Reload(file, m_pImage, m_nImageWidth, m_nImageHeight);
    m_bUpdate = 0;
    return loaded ? 1 : 0;
}

int BatteryCtrl::SetBatteryIcon(const wchar_t* fillFile, const wchar_t* chargingFile)
{
    // Both loads run before the results are combined, so a failed fill does not keep the icon from
    // loading.
    const bool fill = Reload(fillFile, m_pFillImage, m_nFillWidth, m_nFillHeight);
    const bool icon = Reload(chargingFile, m_pChargingIcon, m_nIconWidth, m_nIconHeight);
    m_bUpdate = 0;
    return fill && icon ? 1 : 0;
}

void BatteryCtrl::SetBatteryInfo(int level, int charging)
{
    if (level == m_nLevel && charging == m_nCharging)
        return;
    m_nLevel = level;
    m_nCharging = charging;
    UpdateControl(1);
}

void BatteryCtrl::SetChargingLevel(int level)
{
    if (level == m_nChargingLevel)
        return;
    m_nChargingLevel = level;
    // Outside charging the value is only stored, as the fill then follows m_nLevel.
    if (m_nCharging == 1)
        UpdateControl(1);
}

int BatteryCtrl::GetFillWidth() const
{
    const int level = Percent(m_nCharging == 1 ? m_nChargingLevel : m_nLevel);
    // Multiplying first keeps the precision, and long long keeps the product from overflowing. A
    // level of 45 with a 50-pixel fill gives 2250 / 100 = 22.
    return static_cast<int>(static_cast<long long>(level) * m_nFillWidth / 100);
}

// --- painting ----------------------------------------------------------------

void BatteryCtrl::RenderGauge(HDC cache, int width, int height)
{
    Gdiplus::Graphics graphics(cache);
    DrawAtOwnSize(graphics, m_pImage, 0, 0, m_nImageWidth, m_nImageHeight);
    DrawAtOwnSize(graphics, m_pFillImage, 0, 0, GetFillWidth(), m_nFillHeight);
    if (m_nCharging == 1) {
        // A 16-pixel icon in a height of 40 starts at y = 12.
        const int y = static_cast<int>((height - m_nIconHeight) * 0.5);
        DrawAtOwnSize(graphics, m_pChargingIcon, m_nImageWidth + kIconGap, y, m_nIconWidth, m_nIconHeight);
        return;
    }
    if (Percent(m_nLevel) == 0)
        return;
    m_strTitle = CString(std::to_wstring(Percent(m_nLevel)) + L"%");
    // The text is centred on the outline, or on the full width when no outline is loaded.
    const int box = m_nImageWidth > 0 ? m_nImageWidth : width;
    labelpaint::DrawCentred(graphics, *this, m_strTitle,
                            Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(box), static_cast<Gdiplus::REAL>(height)),
                            m_clrText, m_nTextHint);
}

void BatteryCtrl::DrawControl(HDC& dc, CRect)
{
    DrawThroughCache(dc, [this](HDC cache, int width, int height) { RenderGauge(cache, width, height); });
}

CString BatteryCtrl::GetAccessibleValue()
{
    // The same 0 to 100 limits apply as for the painted text.
    return labelpaint::Compose(CString(), m_nLevel < 0 ? 0 : (m_nLevel > 100 ? 100 : m_nLevel), L"%");
}

} // namespace SarvUI
