#pragma once

#include <optional>

namespace Orvane::Benchmarks
{

/** Watches how far the process's resident memory rises above what it was at the start. */
class PeakMemory
{
public:
    /** Gives freed memory back to the system first, so that what is measured cannot reuse it. */
    PeakMemory();

    /** Nothing where the system does not tell, which is anywhere but on Linux. */
    std::optional<double> getRiseInBytes() const;

private:
    std::optional<double> bytesAtStart;
};

} // namespace Orvane::Benchmarks
