/*
 * Provides the windows the benchmarks measure: a library dialog and a plain Win32 window, both
 * filled from the same grid so that their controls take the same places. ChooseMix tries out which
 * classes the factory builds, and Populate then creates controls from that mix. Opening, showing
 * and closing pump the thread's messages, so that leftovers do not land in a later measurement.
 * ProcessCounts takes a snapshot of the handles, windows and memory in use.
 */
#include "BenchWindow.h"
#include <psapi.h>
#include <algorithm>
#include <cmath>
#include "BenchButton.h"
#include "BenchKit.h"
#include "BenchSkin.h"
#include "SarvUI/model/MControlFont.h"

namespace sarvbench {

using SarvUI::CPoint;
using SarvUI::CRect;

GridLayout::GridLayout(int count, int width, int height)
{
    count = std::max(count, 1);
    double aspect = static_cast<double>(width) / static_cast<double>(height);
    // Picks the columns so that cells come out roughly square. For 100 controls in 900 x 600 the
    // aspect is 1.5 and sqrt(150) is about 12.2, so there are 13 columns and 8 rows of 69 x 75
    // cells.
    m_cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * aspect))));
    m_rows = std::max(1, (count + m_cols - 1) / m_cols);
    // Cells never go below 2 pixels, which with a gap of 1 leaves a control at least one pixel.
    // With very many controls the grid can then reach beyond the given size.
    m_cellW = std::max(2, width / m_cols);
    m_cellH = std::max(2, height / m_rows);
    m_gap = std::min(m_cellW, m_cellH) >= 12 ? 3 : 1;
}

CRect GridLayout::Control(int index) const
{
    int x = (index % m_cols) * m_cellW;
    int y = (index / m_cols) * m_cellH;
    return CRect(x, y, x + m_cellW - m_gap, y + m_cellH - m_gap);
}

// Gives a point that hits no control of the grid: the right edge of a rectangle lies just outside
// it, so right + 1 is inside a gap of 3.
CPoint GridLayout::Gap(int index) const
{
    CRect rc = Control(index);
    return CPoint(rc.right + m_gap / 2, rc.top + rc.Height() / 2);
}

std::string ControlMix::Describe() const
{
    std::string out;
    for (const auto& kind : kinds) {
        if (!out.empty())
            out += ", ";
        for (const wchar_t* c = kind.className; *c; ++c)
            out += static_cast<char>(*c);
    }
    return out + (standIn ? " (BenchButton stands in for the library's buttons, which the factory does not build yet)"
                          : "");
}

int ControlMix::ButtonAtOrAfter(int index) const
{
    // Tries as many indexes as there are kinds, starting with the given one, and falls back to the
    // given index when none is a button.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (KindOf(index + static_cast<int>(i)).isButton)
            return index + static_cast<int>(i);
    return index;
}

namespace {
bool FactoryBuilds(SarvUI::PaintManager& host, const wchar_t* className)
{
    // Kind 2 builds a control that no list records; the caller owns it.
    SarvUI::MControl* probe = host.CreateControl(2, nullptr, className, 0, CRect(0, 0, 10, 10), L"", 1, 1);
    delete probe;
    return probe != nullptr;
}
} // namespace

ControlMix ChooseMix(BenchDialog& dialog)
{
    ControlMix mix;
    SarvUI::PaintManager& host = dialog.Host();
    if (FactoryBuilds(host, L"MButton"))
        mix.kinds.push_back({L"MButton", L"Button", true, true});
    if (FactoryBuilds(host, L"CImageButton"))
        mix.kinds.push_back({L"CImageButton", L"", true, true});
    if (FactoryBuilds(host, L"MText"))
        mix.kinds.push_back({L"MText", L"Text label", false, false});
    bool hasButton = std::any_of(mix.kinds.begin(), mix.kinds.end(), [](const ControlKind& k) { return k.isButton; });
    if (!hasButton) {
        mix.kinds.insert(mix.kinds.begin(), {L"BenchButton", L"", false, true});
        mix.standIn = true;
    }
    return mix;
}

ControlMix StandInMix(const ControlMix& mix)
{
    // Buttons are replaced in place, so the other kinds keep their positions and both mixes lay
    // out alike.
    ControlMix standIn = mix;
    for (ControlKind& kind : standIn.kinds)
        if (kind.isButton)
            kind = {L"BenchButton", L"", false, true};
    return standIn;
}

// The window is destroyed here, while this class's overrides still exist; once the base destructor
// runs, messages would no longer reach them.
BenchDialog::~BenchDialog() { Close(); }

HWND BenchDialog::Open(bool layered, int x)
{
    // A popup style without border or caption makes the client area as large as the window, so the
    // grid's coordinates fit it directly.
    HWND hwnd = Create(nullptr, L"SarvUI bench", WS_POPUP, WS_EX_TOOLWINDOW,
                       CRect(x, 0, x + kWindowWidth, kWindowHeight));
    if (!hwnd)
        return nullptr;
    m_pm.SetPaintPause(0);
    m_pm.SetLayeredWindow(layered ? 1 : 0);
    ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    Pump();
    return hwnd;
}

void BenchDialog::Close()
{
    // The IsWindow test makes a second call harmless, as when the destructor follows an explicit
    // Close.
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    Pump();
}

int BenchDialog::OnPaint()
{
    ++m_nPaints;
    return 0;
}

LRESULT BenchDialog::OnWindowMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_PAINT || !m_pStandIn)
        return MDialog::OnWindowMessage(msg, wParam, lParam);
    ++m_nPaints;
    // The update rectangle has to be read before BeginPaint, which validates the window and would
    // leave it empty.
    RECT update = {};
    ::GetUpdateRect(m_hWnd, &update, FALSE);
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    if (dc)
        m_pStandIn->PaintInside(dc, update);
    ::EndPaint(m_hWnd, &ps);
    return 0;
}

int BenchDialog::Populate(const ControlMix& mix, int n)
{
    GridLayout grid(n, kWindowWidth, kWindowHeight);
    int created = 0;
    for (int i = 0; i < n; ++i) {
        const ControlKind& kind = mix.KindOf(i);
        SarvUI::MControl* c = CreateControl(kind.className, static_cast<UINT>(i + 1), grid.Control(i), kind.text, 1, 1);
        // A control that cannot be made leaves its cell empty and the loop goes on, so the result
        // can be lower than n. Ids follow the grid index: cell 0 has id 1.
        if (!c)
            continue;
        ++created;
        // The library's skinned classes carry their skin through the font-bearing base.
        if (kind.skinned)
            static_cast<SarvUI::MControlFont*>(c)->SetImage(kButtonSkin, 4);
    }
    return created;
}

SarvUI::MControl* BenchDialog::ControlAt(int index)
{
    std::vector<SarvUI::MControl*>* list = m_pm.GetControls();
    // An index outside the list gives null, including the -1 that "created - 1" yields when
    // nothing was made.
    return index >= 0 && static_cast<size_t>(index) < list->size() ? (*list)[static_cast<size_t>(index)] : nullptr;
}

int BenchDialog::ControlCount() { return static_cast<int>(m_pm.GetControls()->size()); }

void BenchDialog::RepaintAll()
{
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    ::UpdateWindow(m_hWnd);
}

namespace {
const wchar_t* const kNativeClass = L"SarvBenchNative";

ATOM RegisterNativeClass()
{
    // The class is registered on the first call only. A failure is remembered as well: the atom
    // stays 0 and each later Open returns null.
    static ATOM atom = [] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kNativeClass;
        return ::RegisterClassExW(&wc);
    }();
    return atom;
}
} // namespace

HWND NativeWindow::Open(bool show)
{
    // Opening again replaces the earlier window instead of leaving it behind.
    Close();
    if (!RegisterNativeClass())
        return nullptr;
    m_hWnd = ::CreateWindowExW(WS_EX_TOOLWINDOW, kNativeClass, L"SarvUI bench native", WS_POPUP | WS_CLIPCHILDREN, 0,
                               0, kWindowWidth, kWindowHeight, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (m_hWnd && show)
        Show();
    return m_hWnd;
}

void NativeWindow::Show()
{
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(m_hWnd);
    Pump();
}

void NativeWindow::Close()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    // Clearing the handle makes AddButtons return 0 until the next Open.
    m_hWnd = nullptr;
    Pump();
}

int NativeWindow::AddButtons(int n)
{
    if (!m_hWnd)
        return 0;
    GridLayout grid(n, kWindowWidth, kWindowHeight);
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    int created = 0;
    for (int i = 0; i < n; ++i) {
        CRect rc = grid.Control(i);
        HWND button = ::CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rc.left,
                                        rc.top, rc.Width(), rc.Height(), m_hWnd,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(i + 1)), instance, nullptr);
        // Unlike Populate this stops at the first failure, so the buttons made have the ids 1 to
        // created without holes.
        if (!button)
            break; // the process ran out of window handles
        ++created;
    }
    return created;
}

// Without RDW_INVALIDATE this paints only what is already invalid, in the window and its children.
// To time a full paint the caller has to invalidate first.
void NativeWindow::PaintAll()
{
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

namespace {
SIZE_T CommittedPrivateBytes()
{
    SYSTEM_INFO info;
    ::GetSystemInfo(&info);
    SIZE_T total = 0;
    auto* address = static_cast<BYTE*>(info.lpMinimumApplicationAddress);
    MEMORY_BASIC_INFORMATION region;
    // Walks the address space region by region. VirtualQuery returns the size it filled in, so any
    // other value ends the walk.
    while (address < info.lpMaximumApplicationAddress && ::VirtualQuery(address, &region, sizeof(region)) == sizeof(region)) {
        // Free and merely reserved ranges are left out, and so are mapped files and loaded images,
        // which have other types.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        address = static_cast<BYTE*>(region.BaseAddress) + region.RegionSize;
    }
    return total;
}

BOOL CALLBACK CountOne(HWND, LPARAM counter)
{
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
}

// EnumChildWindows visits every descendant, not only the direct children.
BOOL CALLBACK CountWithDescendants(HWND hwnd, LPARAM counter)
{
    // EnumThreadWindows reports only windows that are not children, so adding the descendants of
    // each one counts every window once. Both callbacks increase the same counter, passed through
    // the LPARAM.
    ++*reinterpret_cast<int*>(counter);
    ::EnumChildWindows(hwnd, CountOne, counter);
    return TRUE;
}

int CountThreadWindows()
{
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountWithDescendants, reinterpret_cast<LPARAM>(&count));
    return count;
}
} // namespace

// Counts the slots that answer, then counts again with one more DC alive. If 40 becomes 41 the
// method works and 40 is returned; any other difference gives -1, meaning that no count is
// available.
int CountLiveGdiObjects()
{
    // Wine accepts a handle whose upper 16 bits are 0 as naming its table
    // slot; Windows does not, and then no slot answers.
    int live = 0;
    for (UINT_PTR slot = 1; slot < 0x10000; ++slot)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0)
            ++live;
    if (live == 0)
        return -1;
    // A check that the count follows objects made and released here.
    HDC probe = ::CreateCompatibleDC(nullptr);
    int withProbe = 0;
    for (UINT_PTR slot = 1; slot < 0x10000; ++slot)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0)
            ++withProbe;
    if (probe)
        ::DeleteDC(probe);
    // A DC that could not be created also ends in -1, since the second count then does not rise.
    return withProbe == live + 1 ? live : -1;
}

ProcessCounts ProcessCounts::Take()
{
    ProcessCounts counts;
    HANDLE process = ::GetCurrentProcess();
    counts.gdi = ::GetGuiResources(process, GR_GDIOBJECTS);
    counts.user = ::GetGuiResources(process, GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    // The size must be set before the call: it tells the function that the longer structure, the
    // one with PrivateUsage, was passed.
    memory.cb = sizeof(memory);
    if (::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory))) {
        counts.privateBytes = memory.PrivateUsage;
        counts.workingSet = memory.WorkingSetSize;
    }
    // Wine answers PrivateUsage with 0: the committed private regions of
    // the address space say the same and are there on every platform.
    if (counts.privateBytes == 0)
        counts.privateBytes = CommittedPrivateBytes();
    counts.windows = CountThreadWindows();
    // The count makes and deletes a DC of its own, so it comes after the GDI figure has been read.
    counts.liveGdi = CountLiveGdiObjects();
    return counts;
}

} // namespace sarvbench
