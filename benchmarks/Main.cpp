#include "Ratio.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>

namespace Orvane::Benchmarks
{
namespace
{

std::vector<Ratio>& getRatios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

/** Keeps each benchmark's best repeat: a busy machine can only ever add to a time. */
class RatioReporter final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context&) override { return true; }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            if (run.run_type != Run::RT_Iteration)
                continue;

            const auto microseconds = 1.0e6 * run.cpu_accumulated_time / (double) run.iterations;
            auto& minimum = minima.try_emplace (run.run_name.function_name, microseconds).first->second;
            minimum = std::min (minimum, microseconds);
        }
    }

    void Finalize() override
    {
        for (const auto& [name, microseconds] : minima)
            std::printf ("%-44s %9.2f us of CPU time\n", name.c_str(), microseconds);

        std::printf ("\n");

        for (const auto& row : getRatios())
            if (minima.contains (row.benchmark) && minima.contains (row.baseline))
                print (row, minima[row.benchmark] / minima[row.baseline]);
    }

private:
    static void print (const Ratio& row, double multiple)
    {
        std::printf ("%-44s %9.3f x %-18s", row.label.c_str(), multiple, row.baseline.c_str());

        if (row.goal)
            std::printf (" goal %.2f: %s", *row.goal, multiple <= *row.goal ? "met" : "MISSED");

        std::printf ("\n");
    }

    std::map<std::string, double> minima;
};

} // namespace

bool addRatios (const std::vector<Ratio>& rows)
{
    getRatios().insert (getRatios().end(), rows.begin(), rows.end());
    return true;
}

} // namespace Orvane::Benchmarks

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const juce::ScopedJuceInitialiser_GUI juce;
    Orvane::Benchmarks::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
}
