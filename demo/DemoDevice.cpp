/*
 * Fills the devices page with sample data: a device list and two battery gauges on the left, a DPI
 * slider, a backlight level and a running sync display on the right. BuildDevices registers the
 * battery class first, then walks down each column with a running y and calls one helper per
 * block. The helpers create their control through the sink and return early if that fails, so one
 * missing control does not stop the rest. The two animated controls share the host's timer.
 */
#include "DemoDevice.h"
#include "DemoIds.h"
#include "DemoPages.h"

namespace demo {

namespace {

const int kSectionGap = 26; // from a section heading to its content

// The battery gauge is a host-only class; the page's container makes it
// through a class registered under a name of the demo's own.
const wchar_t* const kBatteryClass = L"DemoBatteryCtrl";

// Has to run before AddBattery, which creates the gauge by this name. The lambda drops the text
// and the last number it is given and passes a fixed 1 to the constructor instead.
void RegisterBatteryClass()
{
    RegisterControlClass(kBatteryClass, [](MObject* parent, UINT id, CRect rect, const wchar_t*, int visible,
                                           int) -> MControl* { return new BatteryCtrl(parent, id, rect, visible, 1); });
}

void AddSection(ControlSink& sink, int x, int y, const wchar_t* text)
{
    AddText(sink, kIdDecoration, CRect(x, y, x + kColumnWidth, y + 18), text, TextRole::Section);
}

// The host's multimedia timer drives the animations; it is started once.
void StartAnimationTimer(MControl* control)
{
    // A null control is accepted and does nothing. A timer id of 0 is taken as not started, so the
    // first control to arrive starts the timer and later ones only add themselves to it.
    PaintManager* host = control ? control->GetManager() : nullptr;
    if (host && host->GetMTimerID() == 0)
        host->SetMTimer(20);
    if (control)
        control->AddMTimer();
}

void AddDeviceList(ControlSink& sink, int x, int y)
{
    auto* list = static_cast<CDeviceCtrl*>(
        sink.Create(L"CDeviceCtrl", kIdDeviceList, CRect(x, y, x + kColumnWidth, y + 140)));
    // Without the control there is nothing to fill; the page keeps its heading and an empty space
    // below it.
    if (!list)
        return;
    list->SetImage(L"device\\dev_row.png", 2);
    list->SetFont(Manager::GetFontName(), 14, Gdiplus::FontStyleRegular);
    list->SetTextColor(Gdiplus::Color(kTextColor));
    list->AddDevice(L"K7 Keyboard", 0, 0, 1, true);
    list->AddDevice(L"M3 Wireless Mouse", 0, 0, 2, true);
    list->AddDevice(L"H1 Headset", 0, 0, 3, true);
    list->SetDeviceState(2, CDeviceCtrl::STATE_CONNECTED);
    list->SetDeviceState(1, CDeviceCtrl::STATE_CONNECTED);
}

void AddBattery(ControlSink& sink, UINT id, int x, int y, const wchar_t* device, int level, int charging)
{
    // A row is 24 high: the name takes 170, then after a gap of 10 comes a gauge 80 wide.
    AddText(sink, kIdDecoration, CRect(x, y, x + 170, y + 24), device, TextRole::Body);
    auto* battery = static_cast<BatteryCtrl*>(sink.Create(kBatteryClass, id, CRect(x + 180, y, x + 260, y + 24)));
    if (!battery)
        return;
    battery->SetImage(L"device\\bat_outline.png", 1);
    battery->SetBatteryIcon(L"device\\bat_fill.png", L"device\\bat_charging.png");
    battery->SetTextColor(Gdiplus::Color(0xFFFFFFFF));
    battery->SetFontStyle(Gdiplus::FontStyleBold);
    battery->SetFontWidth(12);
    // The same level goes into both calls, so the gauge for the headset gets 40 twice, together
    // with its charging flag of 1.
    battery->SetChargingLevel(level);
    battery->SetBatteryInfo(level, charging);
}

void AddDpiSlider(ControlSink& sink, int x, int y)
{
    auto* slider = static_cast<MSlider*>(sink.Create(L"MSlider", kIdDpiSlider, CRect(x, y, x + kColumnWidth, y + 58)));
    if (!slider)
        return;
    slider->SetImage(L"device\\slider_track.png", 1);
    slider->SetThumbImage(L"device\\slider_thumb.png");
    // Both limits are set before the value, and the starting value of 1600 lies between them.
    slider->SetMinProgress(400);
    slider->SetMaxProgress(3200);
    slider->SetProgress(1600);
    slider->SetTitle(L"DPI ");
    slider->SetFont(Manager::GetFontName(), 13, Gdiplus::FontStyleRegular);
    slider->SetTextColor(Gdiplus::Color(kTextDimColor));
}

void AddBacklightLevel(ControlSink& sink, int x, int y)
{
    auto* level = static_cast<MLevelCtrl*>(
        sink.Create(L"MLevelCtrl", kIdBacklightLevel, CRect(x, y, x + kColumnWidth, y + 34)));
    if (!level)
        return;
    // Both ends are given, 0 and 9, and the level starts at 6.
    level->SetRangeValue(0, 9);
    level->SetLevelValue(6);
    level->SetTitle(L"Level ");
    level->SetFont(Manager::GetFontName(), 13, Gdiplus::FontStyleRegular);
    level->SetTextColor(Gdiplus::Color(kTextDimColor));
}

void AddSync(ControlSink& sink, int x, int y)
{
    auto* gif = static_cast<CGifPicture*>(sink.Create(L"CGifPicture", kIdSyncAnimation, CRect(x, y, x + 96, y + 56)));
    // The animation is started only if its image could be set. The caption and the bar below do
    // not depend on it.
    if (gif && gif->SetImage(L"device\\sync.gif", 1)) {
        gif->SetRunState(1, 0);
        StartAnimationTimer(gif);
    }
    AddText(sink, kIdDecoration, CRect(x + 112, y + 6, x + kColumnWidth, y + 26), L"Syncing profiles",
            TextRole::Body);
    auto* bar = static_cast<MProgress*>(
        sink.Create(L"MProgress", kIdSyncProgress, CRect(x + 112, y + 36, x + kColumnWidth, y + 44)));
    if (!bar)
        return;
    bar->SetBackGroundImage(L"device\\progress_back.png");
    bar->SetForeGroundImage(L"device\\progress_fore.png");
    bar->SetRunTimer(1);
    bar->SetRun(1, 35);
    // Usually the picture has already started the timer and the bar only joins it; if the picture
    // failed, this call starts it.
    StartAnimationTimer(bar);
}

} // namespace

void BuildDevices(ControlSink& sink)
{
    RegisterBatteryClass();
    int y = kContentTop;
    AddSection(sink, kLeftColumn, y, L"DEVICES");
    AddDeviceList(sink, kLeftColumn, y + kSectionGap);
    // The list is 140 high and begins one section gap below its heading, so 150 leaves 10 before
    // the next heading.
    y += kSectionGap + 150;
    AddSection(sink, kLeftColumn, y, L"BATTERY");
    AddBattery(sink, kIdBatteryMouse, kLeftColumn, y + kSectionGap, L"M3 Wireless Mouse", 72, 0);
    // The second gauge is 36 lower than the first, which leaves 12 between the two rows.
    AddBattery(sink, kIdBatteryHeadset, kLeftColumn, y + kSectionGap + 36, L"H1 Headset", 40, 1);

    // Back to the top for the right column, which is laid out independently of the left one.
    y = kContentTop;
    AddSection(sink, kRightColumn, y, L"POINTER SPEED");
    AddDpiSlider(sink, kRightColumn, y + kSectionGap);
    // The slider is 58 high, so 16 remain before the next heading; the level control further down
    // is 34 high and its step of 52 leaves 18. A change of height in a helper needs the matching
    // step changed here.
    y += kSectionGap + 74;
    AddSection(sink, kRightColumn, y, L"BACKLIGHT LEVEL");
    AddBacklightLevel(sink, kRightColumn, y + kSectionGap);
    y += kSectionGap + 52;
    AddSection(sink, kRightColumn, y, L"WIRELESS SYNC");
    AddSync(sink, kRightColumn, y + kSectionGap);
}

} // namespace demo
