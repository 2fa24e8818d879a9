/*
 * Builds controls from class names. CreateFromRows searches the table it is given, the host's or
 * the container's, and then the classes the program registered at run time. Each row pairs a name
 * with a small template function that fits the common argument list to the constructor of its
 * class. The registered classes live in one map behind a lock, shared by registering,
 * unregistering, lookup and enumeration. RecordByKind files a finished control in one of the
 * caller's two lists.
 */
#include "ControlFactory.h"
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include "SarvUI/Lock.h"
#include "SarvUI/controls/display/CArea.h"
#include "SarvUI/controls/display/MText.h"
#include "SarvUI/color/CColorPalette.h"
#include "SarvUI/color/CColorSelect.h"
#include "SarvUI/color/CirclePalette.h"
#include "SarvUI/color/MPalette.h"
#include "SarvUI/controls/buttons/CCheckButton.h"
#include "SarvUI/controls/buttons/CColorButton.h"
#include "SarvUI/controls/buttons/CHelpButton.h"
#include "SarvUI/controls/buttons/CIconButton.h"
#include "SarvUI/controls/buttons/CTimerButton.h"
#include "SarvUI/controls/buttons/CImageButton.h"
#include "SarvUI/controls/buttons/CRadioButton.h"
#include "SarvUI/controls/buttons/CSwitchButton.h"
#include "SarvUI/controls/buttons/CTextButton.h"
#include "SarvUI/controls/buttons/DownloadButton.h"
#include "SarvUI/controls/buttons/MButton.h"
#include "SarvUI/controls/buttons/UpgradeButton.h"
#include "SarvUI/controls/edit/MEdit.h"
#include "SarvUI/controls/list/CComboBoxList.h"
#include "SarvUI/controls/list/CRecordList.h"
#include "SarvUI/controls/list/MComboBox.h"
#include "SarvUI/popups/MenuItem.h"
#include "SarvUI/controls/list/DListBox.h"
#include "SarvUI/controls/list/MListBox.h"
#include "SarvUI/controls/scroll/MTabCtrl.h"
#include "SarvUI/controls/scroll/MTabLayout.h"
#include "SarvUI/controls/display/CGifPicture.h"
#include "SarvUI/controls/display/CPhotoFrame.h"
#include "SarvUI/controls/display/CSliderPicture.h"
#include "SarvUI/controls/display/MPicture.h"
#include "SarvUI/controls/range/MLevelCtrl.h"
#include "SarvUI/controls/range/MProgress.h"
#include "SarvUI/controls/range/MSlider.h"
#include "SarvUI/device/BatteryCtrl.h"
#include "SarvUI/device/CDeviceCtrl.h"
#include "SarvUI/device/DPIControl.h"
#include "SarvUI/controls/edit/CSpinButton.h"
#include "SarvUI/controls/edit/MEditEx.h"
#include "SarvUI/controls/edit/MRichEdit.h"
#include "SarvUI/controls/edit/MSpinButton.h"
#include "SarvUI/device/KeyFuncControl.h"
#include "SarvUI/device/KeyboardCtrl.h"

namespace SarvUI {

namespace {

// Classes the host program registered, by name.
struct Registered {
    // Guards classes; hold it for every read and write of the map.
    CriticalSection lock;
    std::map<std::wstring, ControlCreator> classes;
};

// The object is made on first use, so a class can be registered even from another file's static
// initializer, whatever the order in which those run.
Registered& TheRegistered()
{
    static Registered registered;
    return registered;
}

// Returns the creator itself, not an iterator, so the lock is gone before the creator runs. A
// creator may therefore register classes or build further controls.
ControlCreator FindRegistered(const wchar_t* name)
{
    Registered& r = TheRegistered();
    ScopedLock lock(r.lock);
    auto it = r.classes.find(name);
    return it == r.classes.end() ? nullptr : it->second;
}

// The constructor shapes of the tables: what follows parent, id and rect.
template <class T>
MControl* TextAB(MObject* p, UINT id, CRect r, const wchar_t* t, int a, int b) { return new T(p, id, r, t, a, b); }
// The caller's b is dropped and the constructor gets 1 in its place: a = 5, b = 7 arrives as 5, 1.
template <class T>
MControl* TextAOne(MObject* p, UINT id, CRect r, const wchar_t* t, int a, int) { return new T(p, id, r, t, a, 1); }
// For constructors that end after a; b is ignored.
template <class T>
MControl* TextA(MObject* p, UINT id, CRect r, const wchar_t* t, int a, int) { return new T(p, id, r, t, a); }
// For classes built without text; whatever text the caller passes is ignored.
template <class T>
MControl* AB(MObject* p, UINT id, CRect r, const wchar_t*, int a, int b) { return new T(p, id, r, a, b); }
// Ignores both the text and b, and passes 1 as the last argument.
template <class T>
MControl* AOne(MObject* p, UINT id, CRect r, const wchar_t*, int a, int) { return new T(p, id, r, a, 1); }
// The shortest shape: of text, a and b only a reaches the constructor. A class whose constructor
// has none of these shapes needs a new template before it can have a row.
template <class T>
MControl* A(MObject* p, UINT id, CRect r, const wchar_t*, int a, int) { return new T(p, id, r, a); }

// The rows, in the order in which names are compared. Classes join the
// tables as they are built.
const FactoryRow kHostRows[] = {
    {L"CArea", AOne<CArea>},
    {L"MText", TextA<MText>},
    {L"MPicture", AB<MPicture>},
    {L"CPhotoFrame", AB<CPhotoFrame>},
    {L"CSliderPicture", AB<CSliderPicture>},
    {L"CGifPicture", AB<CGifPicture>},
    {L"MProgress", AB<MProgress>},
    {L"MSlider", AB<MSlider>},
    {L"MLevelCtrl", AB<MLevelCtrl>},
    {L"MButton", TextAB<MButton>},
    {L"CImageButton", TextAB<CImageButton>},
    {L"CTextButton", TextAB<CTextButton>},
    {L"CCheckButton", TextAB<CCheckButton>},
    {L"CRadioButton", TextAB<CRadioButton>},
    {L"CColorButton", AB<CColorButton>},
    {L"CSwitchButton", AB<CSwitchButton>},
    {L"CIconButton", TextAB<CIconButton>},
    {L"CTimerButton", TextAB<CTimerButton>},
    {L"CHelpButton", TextAB<CHelpButton>},
    {L"MSpinButton", AB<MSpinButton>},
    {L"CSpinButton", AB<CSpinButton>},
    {L"MRichEdit", TextAB<MRichEdit>},
    {L"MEditEx", TextAB<MEditEx>},
    {L"MTabCtrl", AB<MTabCtrl>},
    {L"MTabLayout", A<MTabLayout>},
    {L"CDeviceCtrl", AOne<CDeviceCtrl>},
    {L"BatteryCtrl", AOne<BatteryCtrl>},
    {L"MPalette", A<MPalette>},
    {L"CColorPalette", A<CColorPalette>},
    {L"CColorSelect", A<CColorSelect>},
    {L"CirclePalette", AOne<CirclePalette>},
    {L"DPIControl", A<DPIControl>},
    {L"MEdit", TextAB<MEdit>},
    {L"MComboBox", AB<MComboBox>},
    {L"MListBox", A<MListBox>},
    {L"CComboBoxList", AOne<CComboBoxList>},
    {L"MenuItem", TextAOne<MenuItem>},
    {L"KeyboardCtrl", A<KeyboardCtrl>},
};

// The container's table: the host's rows without the host-only classes,
// and rows of its own.
const FactoryRow kContainerRows[] = {
    {L"CArea", AOne<CArea>},
    {L"MText", TextA<MText>},
    {L"MPicture", AB<MPicture>},
    {L"CPhotoFrame", AB<CPhotoFrame>},
    {L"CSliderPicture", AB<CSliderPicture>},
    {L"CGifPicture", AB<CGifPicture>},
    {L"MProgress", AB<MProgress>},
    {L"MSlider", AB<MSlider>},
    {L"MLevelCtrl", AB<MLevelCtrl>},
    {L"MButton", TextAB<MButton>},
    {L"CImageButton", TextAB<CImageButton>},
    {L"CTextButton", TextAB<CTextButton>},
    {L"CCheckButton", TextAB<CCheckButton>},
    {L"CRadioButton", TextAB<CRadioButton>},
    {L"CColorButton", AB<CColorButton>},
    {L"CSwitchButton", AB<CSwitchButton>},
    {L"CIconButton", TextAB<CIconButton>},
    {L"CTimerButton", TextAB<CTimerButton>},
    {L"CHelpButton", TextAB<CHelpButton>},
    {L"MSpinButton", AB<MSpinButton>},
    {L"CSpinButton", AB<CSpinButton>},
    {L"MRichEdit", TextAB<MRichEdit>},
    {L"MEditEx", TextAB<MEditEx>},
    {L"MTabCtrl", AB<MTabCtrl>},
    {L"MTabLayout", A<MTabLayout>},
    {L"CDeviceCtrl", AOne<CDeviceCtrl>},
    {L"MPalette", A<MPalette>},
    {L"CColorPalette", A<CColorPalette>},
    {L"CColorSelect", A<CColorSelect>},
    {L"CirclePalette", AOne<CirclePalette>},
    {L"DPIControl", A<DPIControl>},
    {L"MEdit", TextAB<MEdit>},
    {L"MComboBox", AB<MComboBox>},
    {L"MListBox", A<MListBox>},
    {L"MenuItem", TextAOne<MenuItem>},
    {L"DListBox", A<DListBox>},
    {L"CRecordList", A<CRecordList>},
    {L"KeyboardCtrl", A<KeyboardCtrl>},
    {L"KeyFuncControl", A<KeyFuncControl>},
    {L"UpgradeButton", TextAOne<UpgradeButton>},
    {L"DownloadButton", TextAOne<DownloadButton>},
};

} // namespace

const FactoryRow* HostFactoryRows(size_t& count)
{
    // Taken from the array itself, so a new row needs no count changed by hand. The rows are
    // static and stay valid for the whole run.
    count = sizeof(kHostRows) / sizeof(kHostRows[0]);
    return kHostRows;
}

const FactoryRow* ContainerFactoryRows(size_t& count)
{
    count = sizeof(kContainerRows) / sizeof(kContainerRows[0]);
    return kContainerRows;
}

// A table row wins over a registered class of the same name. The tables differ, though: a
// registered DListBox is never reached through the container's rows, which have that name, but is
// used with the host's rows, which do not.
MControl* CreateFromRows(const FactoryRow* rows, size_t count, MObject* parent, const wchar_t* className,
                         UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    // Must come before the string is built, since a std::wstring cannot be made from a null
    // pointer.
    if (!className || !*className)
        return nullptr;
    std::wstring name(className);
    // A row without a creator is passed over, which leaves its name open to a registered class.
    for (size_t i = 0; i < count; ++i)
        if (rows[i].create && name == rows[i].name)
            return rows[i].create(parent, id, rect, text, a, b);
    if (ControlCreator create = FindRegistered(name.c_str()))
        return create(parent, id, rect, text, a, b);
    return nullptr;
}

void RecordByKind(UINT kind, MControl* control, std::vector<MControl*>& areas, CriticalSection& areasLock,
                  std::vector<MControl*>& controls, CriticalSection& controlsLock)
{
    // At most one of the two locks is held at a time, so this function imposes no order between
    // them.
    if (kind == 0) {
        ScopedLock lock(areasLock);
        areas.push_back(control);
    } else if (kind == 1) {
        ScopedLock lock(controlsLock);
        controls.push_back(control);
    }
}

int RegisterControlClass(const wchar_t* className, ControlCreator creator)
{
    if (!className || !*className || !creator)
        return 0;
    Registered& r = TheRegistered();
    ScopedLock lock(r.lock);
    // Registering a name again replaces its creator; controls already built are not touched. A
    // null creator was refused above, so a null from FindRegistered can only mean an unknown name.
    r.classes[className] = creator;
    return 1;
}

// Returns how many names were visited, counting the one at which the visitor stopped: a visitor
// that returns false on the third name gives 3. With a null visitor it just counts the distinct
// names.
int EnumControlClassNames(ControlClassVisitor visitor, void* context)
{
    // Names with their sources, gathered first so that the visitor runs
    // with nothing locked and may register or unregister classes itself.
    std::vector<std::pair<std::wstring, unsigned>> names;
    // Keeps one entry per name and merges the sources as bits. MText is in both tables and ends
    // with the host and container bits set, while BatteryCtrl has only the host bit unless the
    // program registers that name too.
    auto add = [&names](const std::wstring& name, unsigned source) {
        for (auto& known : names)
            if (known.first == name) {
                known.second |= source;
                return;
            }
        names.emplace_back(name, source);
    };
    // The order of these three passes is the order of the visits: host rows, then names only the
    // container has, then names only registered, which the map yields sorted.
    for (const FactoryRow& row : kHostRows)
        add(row.name, CONTROL_CLASS_HOST);
    for (const FactoryRow& row : kContainerRows)
        add(row.name, CONTROL_CLASS_CONTAINER);
    {
        Registered& r = TheRegistered();
        ScopedLock lock(r.lock);
        // The names are copied into strings of their own, so they outlast a map entry that the
        // visitor removes.
        for (const auto& entry : r.classes)
            add(entry.first, CONTROL_CLASS_REGISTERED);
    }
    int visited = 0;
    for (const auto& name : names) {
        ++visited;
        if (visitor && !visitor(name.first.c_str(), name.second, context))
            break;
    }
    return visited;
}

int UnregisterControlClass(const wchar_t* className)
{
    if (!className)
        return 0;
    Registered& r = TheRegistered();
    ScopedLock lock(r.lock);
    // The map's erase returns the number of entries removed, so an unknown name gives 0. Built-in
    // rows cannot be removed this way.
    return r.classes.erase(className) ? 1 : 0;
}

} // namespace SarvUI
