/*
 * Finds the rise in resident memory by resetting the peak that Linux keeps for the process and
 * reading it again later; if the reset or either reading fails, there is no result.
 */
#include "PeakMemory.h"

#include <fstream>
#include <string>

#ifdef __GLIBC__
    #include <malloc.h>
#endif

namespace Orvane::Benchmarks
{
namespace
{

bool resetPeak()
{
#ifdef __GLIBC__
    malloc_trim (0);
#endif

    constexpr int resetPeakCommand = 5;
    std::ofstream commands ("/proc/self/clear_refs");
    return (commands << resetPeakCommand << std::flush).good();
}

std::optional<double> readPeak()
{
    std::ifstream status ("/proc/self/status");
    auto kibibytes = 0.0;

    // The system gives this value in units of 1024 bytes, so 2048 becomes 2,097,152.
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> kibibytes)
            return 1024.0 * kibibytes;

    return {};
}

} // namespace

PeakMemory::PeakMemory() : bytesAtStart (resetPeak() ? readPeak() : std::nullopt) {}

std::optional<double> PeakMemory::getRiseInBytes() const
{
    const auto peak = readPeak();
    return peak && bytesAtStart ? std::optional (*peak - *bytesAtStart) : std::nullopt;
}

} // namespace Orvane::Benchmarks
