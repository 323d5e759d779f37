/*
 * Times three jobs at two sizes, one ten times the other: starting notes among zones, loading a
 * preset and listing programs. Dividing the larger time by the smaller shows whether the cost
 * grows faster than the size. The size is a template argument, which gives each size its own
 * benchmark name and, where files are needed, its own bundle on disk.
 */
#include "Bundle.h"
#include "engine/processor/OrvaneProcessor.h"
#include "packs/ExpansionPackArchive.h"
#include "Ratio.h"
#include "support/EngineRig.h"
#include "support/PackFixture.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

constexpr int numMappedKeys = 100, presetsPerPack = 20;

/** Velocity layers on each key, every one with a short sample of its own. */
template <typename AddSample>
std::vector<Mapping> makeLayeredZones (int numZones, AddSample&& addSample)
{
    std::vector<Mapping> zones;

    for (int index = 0; index < numZones; ++index)
    {
        const auto key = index % numMappedKeys;
        const auto [low, high] = ZoneMap::velocityLayerRange (numZones / numMappedKeys, index / numMappedKeys);
        zones.push_back ({ addSample (Testing::noise (blockSize, 0.1)), key, key, key, low, high });
    }

    return zones;
}

template <int numZones>
void noteOnAmongZones (benchmark::State& state)
{
    Testing::EngineRig rig (hostRate, blockSize);
    const auto addSample = [&] (auto audio) { return rig.pool.addSample ({}, {}, std::move (audio), fileRate); };
    rig.zones.fromValueTree (makeMappings (makeLayeredZones (numZones, addSample)));
    // A fixed seed gives both sizes the same series of random numbers.
    juce::Random random (1);

    for ([[maybe_unused]] auto iteration : state)
        rig.engine.handleMidiEvent (
            juce::MidiMessage::noteOn (1, random.nextInt (numMappedKeys), (juce::uint8) (1 + random.nextInt (127))));

    require (rig.engine.countActiveVoices() >= numVoices, "The notes found no zones");
}

Bundle writeZones (int numZones)
{
    const Bundle bundle (juce::String (numZones) + " zones");
    bundle.addPreset ("Layers", makeLayeredZones (numZones, [&] (auto audio) { return bundle.addSample (audio); }));
    return bundle;
}

template <int numZones>
void loadZones (benchmark::State& state)
{
    // Written once for each size, outside the timing, and shared by all the repetitions.
    static const auto bundle = writeZones (numZones);
    OrvaneProcessor processor (bundle.folder);

    for ([[maybe_unused]] auto iteration : state)
        processor.loadProgram (0);

    require (processor.loadBundleSampleFilesOnce() == 0, "The preset did not load whole");
}

// With 20 presets a pack, 100 presets make 5 packs and 1,000 make 50. The numbering runs on from
// pack to pack, so "Pack 20" holds presets 20 to 39. The count must be a multiple of 20, or the
// last pack would hold too many. The bundle gets no preset of its own, so the total stays exact.
Bundle installPresets (int numPresets)
{
    const auto instrumentName = juce::String (numPresets) + " presets";

    for (int first = 0; first < numPresets; first += presetsPerPack)
    {
        const auto packName = "Pack " + juce::String (first);
        Testing::PackFixture pack (packName, instrumentName);

        for (auto index = first; index < first + presetsPerPack; ++index)
            pack.addPreset ("Preset " + juce::String (index));

        pack.writeFolder (ExpansionPackArchive::getExpansionsFolder (instrumentName).getChildFile (packName));
    }

    return Bundle (instrumentName);
}

/** Finds the programs, and asks for each one's name as a host does. */
template <int numPresets>
void listPrograms (benchmark::State& state)
{
    static const auto bundle = installPresets (numPresets);
    OrvaneProcessor processor (bundle.folder);
    // Loads the project ahead of the loop, which leaves just the listing to be timed.
    processor.ensureProjectLoaded();

    for ([[maybe_unused]] auto iteration : state)
    {
        processor.markProgramListDirty();

        for (int index = 0; index < processor.getNumPrograms(); ++index)
            benchmark::DoNotOptimize (processor.getProgramName (index));
    }

    require (processor.getNumPrograms() == numPresets, "The list lacks programs");
}

BENCHMARK (noteOnAmongZones<200>)->Iterations (2000);
BENCHMARK (noteOnAmongZones<2000>)->Iterations (2000);
BENCHMARK (loadZones<200>)->Iterations (1)->Repetitions (10);
BENCHMARK (loadZones<2000>)->Iterations (1)->Repetitions (10);
// Twenty lists of 100 and two of 1,000 both come to 2,000 names. The reported time is per
// iteration, so the ratio still compares one list with one list.
BENCHMARK (listPrograms<100>)->Iterations (20);
BENCHMARK (listPrograms<1000>)->Iterations (2);

/** Ten times the cost for ten times the size, and a tenth for the caches that it outgrows. */
constexpr double linearGrowth = 11.0;

[[maybe_unused]] const auto reported = addRatios ({
    { "A note-on among 2,000 zones", "noteOnAmongZones<2000>", linearGrowth, "noteOnAmongZones<200>" },
    { "Loading a preset of 2,000 zones", "loadZones<2000>", linearGrowth, "loadZones<200>" },
    { "Listing 1,000 presets in 50 packs", "listPrograms<1000>", linearGrowth, "listPrograms<100>" },
});

} // namespace
} // namespace Orvane::Benchmarks
