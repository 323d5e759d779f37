/*
 * Runs the registered benchmarks and prints their lowest times, followed by the ratios between
 * them. The rows are added while constants are initialised, before main starts. Times and other
 * figures arrive during the run, and the reporter joins them to the rows by name once it has
 * finished.
 */
#include "Ratio.h"
#include "support/Sandbox.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>

namespace Orvane::Benchmarks
{
namespace
{

// Constants in other source files add rows during static initialisation, whose order between files
// is not fixed. A static inside the function exists from the first call on.
std::vector<Ratio>& getRatios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

struct Figure
{
    double value;
    std::string unit;
};

std::map<std::string, Figure> minima;

/** Keeps each benchmark's best repeat: a busy machine can only ever add to a time. */
class RatioReporter final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                addFigure (run.run_name.function_name, 1.0e6 * run.cpu_accumulated_time / (double) run.iterations,
                           "us of CPU time");
    }

    void Finalize() override
    {
        for (const auto& [name, figure] : minima)
            std::printf ("%-44s %9.2f %s\n", name.c_str(), figure.value, figure.unit.c_str());

        std::printf ("\n");

        for (const auto& row : getRatios())
            if (minima.contains (row.benchmark) && minima.contains (row.baseline))
                print (row, minima[row.benchmark].value / minima[row.baseline].value);
    }

private:
    static void print (const Ratio& row, double multiple)
    {
        std::printf ("%-44s %9.3f x %-22s", row.label.c_str(), multiple, row.baseline.c_str());

        if (row.goal)
            std::printf (" goal %.2f: %s", *row.goal, multiple <= *row.goal ? "met" : "MISSED");

        std::printf ("\n");
    }
};

} // namespace

bool addRatios (const std::vector<Ratio>& rows)
{
    getRatios().insert (getRatios().end(), rows.begin(), rows.end());
    return true;
}

void addFigure (const std::string& name, double value, const std::string& unit)
{
    // A new name starts with this value, while a known one keeps its first unit.
    auto& minimum = minima.try_emplace (name, Figure { value, unit }).first->second;
    minimum.value = std::min (minimum.value, value);
}

} // namespace Orvane::Benchmarks

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    try
    {
        // Declared first, so that the sandbox outlives JUCE and the reporter.
        const Orvane::Testing::Sandbox sandbox;
        const juce::ScopedJuceInitialiser_GUI juce;
        Orvane::Benchmarks::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks (&reporter);
        benchmark::Shutdown();
    }
    catch (const std::exception& failure)
    {
        std::fprintf (stderr, "%s\n", failure.what());
        return 1;
    }
}
