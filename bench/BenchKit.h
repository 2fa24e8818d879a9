#pragma once
// Timing, statistics and result tables shared by the benchmarks.
#include <windows.h>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sarvbench {

// Seconds from QueryPerformanceCounter.
double Now();

// Timings of one measurement, in microseconds, one value per repetition.
class Samples {
public:
    void Add(double micros) { m_values.push_back(micros); }
    size_t Count() const { return m_values.size(); }
    bool Empty() const { return m_values.empty(); }
    double Min() const;
    double Median() const;
    // Nearest-rank 90th percentile.
    double P90() const;
    double Max() const;

private:
    double Quantile(double q) const;
    std::vector<double> m_values;
};

// How often a measurement repeats: at least minReps times and for at least
// minMillis in total, never more than maxReps times, and no longer than
// maxMillis once three repetitions are done (slow cases stay bounded).
struct Plan {
    int warmup;
    int minReps;
    int maxReps;
    double minMillis;
    double maxMillis = 20000.0;
};

// Runs body as the plan says; body returns the microseconds of one
// repetition (so that it can leave set-up and checks out of the time).
// Warm-up repetitions are run with measured = false and not kept; a body
// that records further figures of its own keeps only measured ones.
Samples Repeat(const Plan& plan, const std::function<double(bool measured)>& body);

// Times one call of work in microseconds.
double TimeMicros(const std::function<void()>& work);

// "12.3 us", "4.56 ms", "1.23 s".
std::string FormatTime(double micros);
std::string FormatRatio(double ratio);
std::string FormatCount(double value, int decimals = 0);
// "min / median / p90" in one cell.
std::string FormatSpread(const Samples& s);

// A titled table of text cells, printed aligned on the console and written
// as Markdown.
class Table {
public:
    Table(std::string title, std::vector<std::string> header);
    void AddRow(std::vector<std::string> cells);
    void AddNote(std::string note) { m_notes.push_back(std::move(note)); }
    std::string ToText() const;
    std::string ToMarkdown() const;
    const std::string& Title() const { return m_title; }

private:
    std::string m_title;
    std::vector<std::string> m_header;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<std::string> m_notes;
};

// The tables of one run, in the order the benchmarks produced them.
class Report {
public:
    Table& Add(Table table);
    void Print() const;
    // Appends every table to the file as Markdown; false when it cannot be written.
    bool AppendMarkdown(const std::wstring& path) const;

private:
    std::deque<Table> m_tables; // references handed out stay valid
};

// Delivers every queued message of this thread.
void Pump();

} // namespace sarvbench
