#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orvane::Benchmarks
{

/** A row of the report: the cost of one benchmark, or a figure, as a multiple of another. */
struct Ratio
{
    std::string label;
    std::string benchmark;
    std::optional<double> goal {}; /**< The highest multiple that is good enough. */
    std::string baseline = "stockSampler";
};

/** Adds rows to the report. Any benchmark file may call it to initialise a constant. */
bool addRatios (const std::vector<Ratio>& rows);

/** Reports what a benchmark has measured besides its CPU time. Of several values under one name the lowest counts. */
void addFigure (const std::string& name, double value, const std::string& unit);

} // namespace Orvane::Benchmarks
