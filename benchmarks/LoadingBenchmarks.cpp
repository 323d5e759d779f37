#include "Bundle.h"
#include "engine/processor/OrvaneProcessor.h"
#include "model/files/SafeFolders.h"
#include "PeakMemory.h"
#include "Ratio.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

constexpr double megabyte = 1.0e6;

/** One preset, with a copy of the workload's sample on each key until they come to 500 MB. The files have just been
    written, so the system reads them from its cache: a disk would only bring the two times closer.
*/
struct LargeBundle : Bundle
{
    LargeBundle() : Bundle ("Large")
    {
        std::vector<Mapping> zones;

        for (auto key = lowestKey; numBytes < 500 * megabyte; ++key)
        {
            zones.push_back ({ .sampleId = addSample (getSample()), .rootNote = key });
            numBytes += getSample().getNumChannels() * getSample().getNumSamples() * (double) sizeof (float);
        }

        addPreset ("Large", zones);
    }

    double numBytes = 0.0;
};

const LargeBundle& getLargeBundle()
{
    static const LargeBundle bundle;
    return bundle;
}

/** The yardstick: the same files into memory, and nothing done with them. */
void readLargeFiles (benchmark::State& state)
{
    const auto files = SafeFolders::listFiles (getLargeBundle().getSamplesFolder());
    std::vector<juce::HeapBlock<char>> contents;
    const PeakMemory sameStartAsTheLoad;

    for ([[maybe_unused]] auto iteration : state)
    {
        for (const auto& file : files)
        {
            const auto size = (int) file.getSize();
            require (juce::FileInputStream (file).read (contents.emplace_back (size), size) == size,
                     "A sample could not be read");
        }
    }
}

void loadLargePreset (benchmark::State& state)
{
    const auto& bundle = getLargeBundle();
    OrvaneProcessor processor (bundle.folder);
    const PeakMemory memory;

    for ([[maybe_unused]] auto iteration : state)
        processor.loadProgram (0);

    if (const auto peak = memory.getRiseInBytes())
    {
        addFigure ("peakMemory", *peak / megabyte, "MB");
        addFigure ("decodedAudio", bundle.numBytes / megabyte, "MB");
    }

    require (processor.getCurrentPresetIndex() == 0 && processor.loadBundleSampleFilesOnce() == 0,
             "The preset did not load whole");
}

BENCHMARK (readLargeFiles)->Iterations (1)->Repetitions (3);
BENCHMARK (loadLargePreset)->Iterations (1)->Repetitions (3);

// The voices play a mono copy of each stereo sample, which is half as much memory again.
[[maybe_unused]] const auto reported = addRatios ({
    { "Loading a preset of 500 MB", "loadLargePreset", 2.0, "readLargeFiles" },
    { "Peak memory during that load", "peakMemory", 1.75, "decodedAudio" },
});

} // namespace
} // namespace Orvane::Benchmarks
