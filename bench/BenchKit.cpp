/*
 * Measures work with the performance counter, collects the timings and turns them into text
 * tables. Repeat drives a body that reports its own microseconds, usually through TimeMicros, and
 * returns the Samples that the Format functions turn into cells. A Report owns the tables and
 * writes them to the console or appends them to a Markdown file. Times are in microseconds inside
 * Samples, while the limits of a Plan are in milliseconds.
 */
#include "BenchKit.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sarvbench {

double Now()
{
    // The counter's frequency is fixed while the system runs, so it is asked for once.
    static const double frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / frequency;
}

double Samples::Quantile(double q) const
{
    if (m_values.empty())
        return 0.0;
    // Sorting a copy leaves the samples in the order they were taken.
    std::vector<double> sorted(m_values);
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest value with at least q of the samples at or below it.
    size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    // A q of 0 would give rank 0, and the subtraction below would wrap around. With 5 samples and
    // q = 0.9 the rank is ceil(4.5) = 5, which is index 4.
    rank = std::max<size_t>(rank, 1);
    return sorted[std::min(rank, sorted.size()) - 1];
}

double Samples::Min() const { return m_values.empty() ? 0.0 : *std::min_element(m_values.begin(), m_values.end()); }
double Samples::Max() const { return m_values.empty() ? 0.0 : *std::max_element(m_values.begin(), m_values.end()); }
double Samples::P90() const { return Quantile(0.9); }

double Samples::Median() const
{
    if (m_values.empty())
        return 0.0;
    std::vector<double> sorted(m_values);
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    // An even count has no middle value, so the two around the middle are averaged: 1, 2, 4, 9
    // gives 3.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

Samples Repeat(const Plan& plan, const std::function<double(bool measured)>& body)
{
    for (int i = 0; i < plan.warmup; ++i)
        body(false);
    Samples samples;
    double spent = 0.0;
    // The upper limits are tested first and win over the minimums. With at least 20 repetitions
    // asked for and a 10 s cap, a body of 4 s stops after the third: 12 s are spent and three are
    // done.
    auto more = [&] {
        int done = static_cast<int>(samples.Count());
        if (done >= plan.maxReps || (done >= 3 && spent >= plan.maxMillis * 1000.0))
            return false;
        return done < plan.minReps || spent < plan.minMillis * 1000.0;
    };
    while (more()) {
        double micros = body(true);
        samples.Add(micros);
        // Only the time the body reports counts towards the limits; set-up it leaves out can make
        // the real run longer.
        spent += micros;
    }
    return samples;
}

double TimeMicros(const std::function<void()>& work)
{
    double start = Now();
    work();
    return (Now() - start) * 1e6;
}

namespace {
std::string Printf(const char* format, double value)
{
    // The format must hold exactly one conversion for a double. Longer text would be cut to 63
    // characters.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}
} // namespace

std::string FormatTime(double micros)
{
    // The decimals shrink as the number grows: 4.567 gives "4.57 us", 45.67 gives "45.7 us", and
    // 4567 moves on to "4.57 ms".
    if (micros < 1000.0)
        return Printf(micros < 10.0 ? "%.2f us" : "%.1f us", micros);
    if (micros < 1e6)
        return Printf(micros < 10000.0 ? "%.2f ms" : "%.1f ms", micros / 1000.0);
    return Printf("%.2f s", micros / 1e6);
}

std::string FormatRatio(double ratio) { return Printf(ratio < 10.0 ? "x%.2f" : "x%.1f", ratio); }

std::string FormatCount(double value, int decimals)
{
    char format[16];
    // Builds the format at run time: the doubled percent sign leaves a single one, so 2 decimals
    // give "%.2f".
    std::snprintf(format, sizeof(format), "%%.%df", decimals);
    return Printf(format, value);
}

std::string FormatSpread(const Samples& s)
{
    if (s.Empty())
        return "-";
    return FormatTime(s.Min()) + " / " + FormatTime(s.Median()) + " / " + FormatTime(s.P90());
}

Table::Table(std::string title, std::vector<std::string> header) : m_title(std::move(title)), m_header(std::move(header)) {}

void Table::AddRow(std::vector<std::string> cells)
{
    // Every row gets exactly as many cells as the header, short ones padded and long ones cut.
    // ToText relies on this when it indexes the widths by cell.
    cells.resize(m_header.size());
    m_rows.push_back(std::move(cells));
}

std::string Table::ToText() const
{
    std::vector<size_t> widths(m_header.size(), 0);
    auto measure = [&](const std::vector<std::string>& row) {
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    };
    measure(m_header);
    for (const auto& row : m_rows)
        measure(row);
    auto line = [&](const std::vector<std::string>& row) {
        std::string out;
        for (size_t i = 0; i < row.size(); ++i) {
            out += row[i];
            // Cells are padded to the column width plus two spaces, except the last, so lines
            // carry no trailing padding.
            if (i + 1 < row.size())
                out += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        return out + "\n";
    };
    std::string out = "== " + m_title + " ==\n" + line(m_header);
    size_t total = 0;
    for (size_t w : widths)
        total += w + 2;
    out += std::string(total, '-') + "\n";
    for (const auto& row : m_rows)
        out += line(row);
    for (const auto& note : m_notes)
        out += "  * " + note + "\n";
    return out + "\n";
}

std::string Table::ToMarkdown() const
{
    auto line = [](const std::vector<std::string>& row) {
        std::string out = "|";
        for (const auto& cell : row)
            out += " " + cell + " |";
        return out + "\n";
    };
    std::string out = "### " + m_title + "\n\n" + line(m_header) + "|";
    // The first column holds labels and keeps the default alignment; the others are right-aligned
    // by the colon.
    for (size_t i = 0; i < m_header.size(); ++i)
        out += i == 0 ? "---|" : "---:|";
    out += "\n";
    for (const auto& row : m_rows)
        out += line(row);
    if (!m_notes.empty()) {
        out += "\n";
        for (const auto& note : m_notes)
            out += "- " + note + "\n";
    }
    return out + "\n";
}

Table& Report::Add(Table table)
{
    m_tables.push_back(std::move(table));
    return m_tables.back();
}

void Report::Print() const
{
    for (const auto& table : m_tables)
        std::fputs(table.ToText().c_str(), stdout);
    std::fflush(stdout);
}

bool Report::AppendMarkdown(const std::wstring& path) const
{
    // Binary mode keeps "\n" as one byte, and the byte counts compared below match what is
    // written.
    FILE* file = _wfopen(path.c_str(), L"ab");
    if (!file)
        return false;
    bool ok = true;
    for (const auto& table : m_tables) {
        std::string text = table.ToMarkdown();
        // After one failed write the remaining tables are skipped, because ok is tested before
        // fwrite is called.
        ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    }
    // The file is closed whatever happened before. Closing flushes the buffer, so a failure that
    // shows up only then is reported too.
    return std::fclose(file) == 0 && ok;
}

void Pump()
{
    MSG msg;
    // Runs until the queue is empty, which includes messages posted by the handlers it dispatches
    // to.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

} // namespace sarvbench
