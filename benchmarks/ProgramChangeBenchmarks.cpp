#include "Bundle.h"
#include "engine/processor/OrvaneProcessor.h"
#include "Ratio.h"
#include "Workload.h"

#include <chrono>
#include <thread>

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

constexpr int numChanges = 4, blocksPerProgram = 40, keysPerBlock = 8;

/** Plays the workload's keys over and over on a thread of its own. Blocks are timed by the clock, since waiting for a
    lock takes no CPU time, so these figures need a quiet machine more than any others.
*/
class AudioThread
{
public:
    explicit AudioThread (OrvaneProcessor& processorToPlay) : processor (processorToPlay) {}

    void waitForSoundingBlocks (int count) const
    {
        for (const auto target = numSounding + count; numSounding < target;)
            juce::Thread::sleep (1);
    }

    /** The median is that of the blocks that sounded: those during a load are silent, and cost nothing. */
    void stopAndReport (const std::string& suffix)
    {
        shouldStop = true;
        thread.join();

        std::sort (soundingTimes.begin(), soundingTimes.end());
        addFigure ("slowestBlock" + suffix, slowestTime, "us by the clock");
        addFigure ("medianBlock" + suffix, soundingTimes[soundingTimes.size() / 2], "us by the clock");
    }

private:
    void run()
    {
        for (int block = 0; ! shouldStop; ++block)
        {
            midi.clear();

            for (int i = 0; i < keysPerBlock; ++i)
                midi.addEvent (juce::MidiMessage::noteOn (1, lowestKey + (block * keysPerBlock + i) % numVoices, 0.8f),
                               0);

            timeBlock();

            // As a host does: blocks that followed each other at once would never let a load have the lock.
            std::this_thread::sleep_for (std::chrono::microseconds (100));
        }
    }

    void timeBlock()
    {
        const auto start = std::chrono::steady_clock::now();
        processor.processBlock (buffer, midi);
        const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
        slowestTime = std::max (slowestTime, time.count());

        if (buffer.getMagnitude (0, blockSize) > 0.0f)
        {
            soundingTimes.push_back (time.count());
            ++numSounding;
        }
    }

    OrvaneProcessor& processor;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    std::vector<double> soundingTimes;
    double slowestTime = 0.0;
    std::atomic<int> numSounding { 0 };
    std::atomic<bool> shouldStop { false };
    std::thread thread { [this] { run(); } };
};

Bundle writeTwoPrograms()
{
    const Bundle bundle ("Two programs");

    for (const auto* name : { "First", "Second" })
        bundle.addPreset (name, { { .sampleId = bundle.addSample (getSample()), .rootNote = rootKey } });

    return bundle;
}

void measureBlocks (benchmark::State& state, bool programsChange)
{
    static const auto bundle = writeTwoPrograms();
    OrvaneProcessor processor (bundle.folder);
    processor.prepareToPlay (hostRate, blockSize);
    const Process process = [&] (auto& buffer, auto& midi) { processor.processBlock (buffer, midi); };
    require (warmUp (process, pressKeys()) > 0.0f, "The instrument is silent");

    AudioThread audio (processor);
    auto program = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        if (programsChange)
            processor.selectProgram (++program % processor.getNumPrograms());

        audio.waitForSoundingBlocks (blocksPerProgram);
    }

    audio.stopAndReport (programsChange ? "Changing" : "Steady");
}

void programsChanging (benchmark::State& state)
{
    measureBlocks (state, true);
}

/** Shows how much of the difference is the machine's own. */
void programSteady (benchmark::State& state)
{
    measureBlocks (state, false);
}

BENCHMARK (programsChanging)->Iterations (numChanges);
BENCHMARK (programSteady)->Iterations (numChanges);

[[maybe_unused]] const auto reported = addRatios ({
    { "The slowest block while programs change", "slowestBlockChanging", {}, "medianBlockChanging" },
    { "The slowest block while they do not", "slowestBlockSteady", {}, "medianBlockSteady" },
});

} // namespace
} // namespace Orvane::Benchmarks
