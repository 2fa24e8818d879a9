// 6. Typing into the rich edit field one WM_CHAR at a time: the time per
// character near the start of 10,000 characters and near the end.
#include <algorithm>
#include <string>
#include "Benchmarks.h"

namespace sarvbench {

namespace {

const int kCharacters = 10000;
const int kWindow = 500; // characters timed at each end

struct Ends {
    Samples start;
    Samples end;
};

enum class Path { EngineAlone, Window, WindowAndPaint };

// Types kCharacters characters (a space every 8, so that lines wrap at
// words, and a new paragraph every 80, typed outside the time); each
// character is timed on its own: straight into the engine, through the
// window, or through the window with the repaint it asks for.
Ends TypeInto(Path path, bool quick)
{
    Ends ends;
    BenchDialog dialog;
    if (!dialog.Open())
        return ends;
    HWND hwnd = dialog.Hwnd();
    auto* edit = static_cast<SarvUI::MRichEdit*>(
        dialog.CreateControl(L"MRichEdit", 1, SarvUI::CRect(20, 20, 880, 580), L"", 1, 1));
    if (!edit || !edit->HasTextHost())
        return ends;
    edit->SetLimitText(kCharacters + 10);
    edit->SetTextColor(Gdiplus::Color(0xFFE8ECF2));
    dialog.Host().SetFocusControl(edit);
    dialog.RepaintAll();
    const int count = quick ? kCharacters / 4 : kCharacters;
    for (int i = 0; i < count; ++i) {
        const wchar_t ch = i % 8 == 7 ? L' ' : static_cast<wchar_t>(L'a' + i % 26);
        const double micros = TimeMicros([&] {
            if (path == Path::EngineAlone) {
                LRESULT result = 0;
                edit->TxSendMessage(WM_CHAR, ch, 1, &result);
            } else {
                ::SendMessageW(hwnd, WM_CHAR, ch, 1);
            }
            if (path == Path::WindowAndPaint)
                ::UpdateWindow(hwnd);
        });
        if (i % 80 == 79) {
            ::SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 1);
            if (path == Path::WindowAndPaint)
                ::UpdateWindow(hwnd);
        }
        if (i < kWindow)
            ends.start.Add(micros);
        else if (i >= count - kWindow)
            ends.end.Add(micros);
        if (path != Path::WindowAndPaint && i % 64 == 0)
            ::ValidateRect(hwnd, nullptr);
    }
    if (edit->GetTextLength(GTL_NUMCHARS) < count)
        ends.end = Samples(); // the text did not arrive: no figure
    dialog.Close();
    return ends;
}

} // namespace

void RunTypingBench(Context& context)
{
    Table& table = context.report.Add(Table(
        "Typing into the rich edit field (10,000 characters, one WM_CHAR each)",
        {"case", "per character, first 500 (min / median / p90)", "last 500 (min / median / p90)", "end / start (median)"}));
    const struct {
        Path path;
        const char* label;
    } cases[] = {{Path::EngineAlone, "straight to the engine (TxSendMessage, no window message)"},
                 {Path::Window, "WM_CHAR through the window and the field"},
                 {Path::WindowAndPaint, "WM_CHAR and the repaint it asks for"}};
    for (const auto& c : cases) {
        Ends ends = TypeInto(c.path, context.quick);
        const char* label = c.label;
        if (ends.start.Empty() || ends.end.Empty()) {
            table.AddRow({label, "no engine", "", ""});
            continue;
        }
        table.AddRow({label, FormatSpread(ends.start), FormatSpread(ends.end),
                      FormatRatio(ends.end.Median() / std::max(ends.start.Median(), 0.001))});
    }
    table.AddNote("The field is 860 x 560 with word wrap; the text grows to 10,000 characters in 125 paragraphs of "
                  "80. The field asks the engine only for the text's length per change; the first row skips "
                  "the window and the host's routing, which the second adds.");
}

} // namespace sarvbench
