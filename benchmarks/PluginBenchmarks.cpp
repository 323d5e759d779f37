/*
 * Times blocks through the built plug-in, loaded as a host would load it, with all voices held and
 * with none. Both benchmarks go through measureModule, which loads the module, warms it up with
 * the keys, times it and then checks its output.
 */
#include "Bundle.h"
#include "host/HostedPlugin.h"
#include "model/files/SafeFiles.h"
#include "Ratio.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

/** The built module in a bundle of its own, whose one preset plays the workload's sample. */
Bundle writeWorkloadBundle()
{
    const Bundle bundle ("Workload");
    bundle.addPreset ("Workload", { { .sampleId = bundle.addSample (getSample()), .rootNote = rootKey } });

    const juce::File module (ORVANE_MODULE_FILE);
    // The copy keeps the relative path that the module has in the demo bundle, so both have the
    // same layout.
    const auto copy = bundle.folder.getChildFile (module.getRelativePathFrom (Bundle::getDemoFolder()));
    require (copy.getParentDirectory().createDirectory() && SafeFiles::copy (module, copy),
             "The module could not be copied");
    return bundle;
}

/** The times include what a VST3 host and the wrapper spend on a block. */
void measureModule (benchmark::State& state, int numKeys)
{
    // Both benchmarks share one bundle, but each call loads a plug-in of its own.
    static const auto bundle = writeWorkloadBundle();

    juce::String error;
    const auto plugin = Host::loadPlugin (bundle.folder, error);
    require (plugin != nullptr && Host::prepare (*plugin, { hostRate, blockSize, 2 }), "The module did not load");

    const Process process = [&] (auto& buffer, auto& midi) { plugin->processBlock (buffer, midi); };
    warmUp (process, pressKeys (numKeys));
    timeBlocks (state, process);
    // Plays on without new events: held keys must still be heard, and without keys the output must
    // be exactly zero.
    require ((warmUp (process, {}) > 0.0f) == (numKeys > 0), "The module fell silent");
}

void moduleSustained (benchmark::State& state)
{
    measureModule (state, numVoices);
}

void moduleSilent (benchmark::State& state)
{
    measureModule (state, 0);
}

ORVANE_BLOCK_BENCHMARK (moduleSustained);
ORVANE_BLOCK_BENCHMARK (moduleSilent);

[[maybe_unused]] const auto reported = addRatios ({
    { "64 sustained voices, through the module", "moduleSustained", 0.25 },
    { "No voice, through the module", "moduleSilent" },
});

} // namespace
} // namespace Orvane::Benchmarks
