#include "host/HostedPlugin.h"
#include "model/files/SafeFiles.h"
#include "model/files/SampleFileCodec.h"
#include "model/project/FolderNames.h"
#include "model/project/ProjectStore.h"
#include "model/records/Ids.h"
#include "Ratio.h"
#include "Workload.h"

namespace Orvane::Benchmarks
{
namespace
{

using namespace Workload;

/** The built module in a bundle of its own, whose one preset plays the workload's sample. A layout without widgets
    bypasses every section.
*/
class WorkloadBundle
{
public:
    WorkloadBundle()
    {
        const juce::File module (ORVANE_MODULE_FILE);
        const auto platformFolder = folder.getChildFile ("Contents/" + module.getParentDirectory().getFileName());

        require (platformFolder.createDirectory()
                     && SafeFiles::copy (module, platformFolder.getChildFile (module.getFileName()))
                     && writeInstrument (folder.getChildFile ("Contents/Resources")),
                 "The bundle could not be written");
    }

    ~WorkloadBundle() { folder.getParentDirectory().deleteRecursively(); }

    const juce::File folder = juce::File::createTempFile ("").getChildFile ("Orvane.vst3");

private:
    static bool writeInstrument (const juce::File& resources)
    {
        Sample sample;
        sample.sampleRate = fileRate;
        sample.numChannels = getSample().getNumChannels();
        sample.length = getSample().getNumSamples();

        Preset preset;
        preset.parameters = ProjectStore::createDefaultParameters();
        preset.mappings = { Id::Mappings,
                            {},
                            { Mapping::toValueTree ({ .sampleId = sample.id, .rootNote = rootKey }) } };

        const auto sampleFile = resources.getChildFile (FolderNames::samples)
                                    .getChildFile (sample.id.toString() + SampleFileCodec::fileExtension);

        return SampleFileCodec::writeSampleFile (sample, getSample(), sampleFile)
            && PresetLibrary::savePreset (preset, resources.getChildFile ("Presets/Workload.orvanepreset"))
            && SafeFiles::writeXml (resources.getChildFile (ProjectStore::bundleXmlFileName),
                                    juce::XmlElement (Id::Instrument));
    }
};

/** The times include what a VST3 host and the wrapper spend on a block. */
void measureModule (benchmark::State& state, int numKeys)
{
    static const WorkloadBundle bundle;

    juce::String error;
    const auto plugin = Host::loadPlugin (bundle.folder, error);
    require (plugin != nullptr && Host::prepare (*plugin, { hostRate, blockSize, 2 }), "The module did not load");

    auto level = 0.0f;
    const Process process = [&] (auto& buffer, auto& midi) { plugin->processBlock (buffer, midi); };
    warmUp (process, pressKeys (numKeys));
    timeBlocks (state, process);

    warmUp (
        [&] (auto& buffer, auto& midi)
        {
            process (buffer, midi);
            level = buffer.getMagnitude (0, blockSize);
        },
        {});
    require ((level > 0.0f) == (numKeys > 0), "The module fell silent");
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
