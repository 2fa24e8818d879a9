// The benchmark program: runs the sections named on the command line (all
// when none is named), prints their tables and appends them as Markdown to
// the file given with --md.
//   sarvui_bench [--quick] [--md <file>] [paint] [layered] [creation] [routing] [resources] [animation]
//                [accessibility] [palette] [lists] [popups] [typing]
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>
#include "BenchButton.h"
#include "BenchSkin.h"
#include "Benchmarks.h"

namespace {

struct Section {
    const wchar_t* name;
    void (*run)(sarvbench::Context&);
};

// The order here is the order of a run with no section named. Names are compared exactly, so case
// matters.
const Section kSections[] = {
    {L"paint", sarvbench::RunPaintBench},       {L"layered", sarvbench::RunLayeredBench},
    {L"creation", sarvbench::RunCreationBench}, {L"routing", sarvbench::RunRoutingBench},
    {L"resources", sarvbench::RunResourceBench}, {L"animation", sarvbench::RunAnimationBench},
    {L"accessibility", sarvbench::RunAccessibilityBench}, {L"palette", sarvbench::RunPaletteBench},
    {L"lists", sarvbench::RunListBench}, {L"popups", sarvbench::RunPopupBench},
    {L"typing", sarvbench::RunTypingBench}, {L"keyboard", sarvbench::RunKeyboardBench},
};

int Run(const std::vector<const Section*>& sections, bool quick, const std::wstring& markdown)
{
    // The strip has to be on disk before RegisterBenchButton tries to load it. A failure is only
    // reported, and the run goes on.
    if (!sarvbench::WriteButtonSkin())
        std::fprintf(stderr, "bench: the skin strip could not be written\n");
    sarvbench::RegisterBenchButton();
    sarvbench::Report report;
    {
        // The probe window exists to find out which control classes the factory can build, and is
        // closed before the first section opens windows of its own.
        sarvbench::BenchDialog probe;
        sarvbench::ControlMix mix;
        if (probe.Open())
            mix = sarvbench::ChooseMix(probe);
        probe.Close();
        if (mix.kinds.empty()) {
            std::fprintf(stderr, "bench: no window could be opened\n");
            return 1;
        }
        sarvbench::Context context{report, mix, quick};
        for (const Section* section : sections)
            section->run(context);
    }
    report.Print();
    int status = 0;
    // A file that cannot be written changes the exit code only; the tables are already on the
    // console by then.
    if (!markdown.empty() && !report.AppendMarkdown(markdown)) {
        std::fprintf(stderr, "bench: %ls could not be written\n", markdown.c_str());
        status = 1;
    }
    // The skin bitmap goes here because wmain shuts GDI+ down as soon as this function returns.
    sarvbench::ReleaseBenchButtonSkin();
    return status;
}

} // namespace

// Exits with 2 for an unknown argument, before anything is started, and otherwise with the result
// of Run: 0, or 1 when no window opened or the Markdown file failed.
int wmain(int argc, wchar_t** argv)
{
    bool quick = false;
    std::wstring markdown;
    std::vector<const Section*> sections;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg == L"--quick") {
            quick = true;
        } else if (arg == L"--md" && i + 1 < argc) {
            // Takes the next argument as the path. A trailing --md has none, so it falls through
            // to the section lookup and ends as an unknown section.
            markdown = argv[++i];
        } else {
            const Section* found = nullptr;
            for (const Section& s : kSections)
                if (arg == s.name)
                    found = &s;
            if (!found) {
                std::fprintf(stderr, "bench: unknown section %ls\n", arg.c_str());
                return 2;
            }
            // Sections run in the order they were typed, and one named twice runs twice.
            sections.push_back(found);
        }
    }
    if (sections.empty())
        for (const Section& s : kSections)
            sections.push_back(&s);

    SarvUI::Manager::SetInstance(::GetModuleHandleW(nullptr));
    // GDI+ must be up before Run, which draws, saves and loads the skin strip.
    SarvUI::Manager::InitGdiplus();
    int status = Run(sections, quick, markdown);
    SarvUI::Manager::UnInitGdiplus();
    return status;
}
