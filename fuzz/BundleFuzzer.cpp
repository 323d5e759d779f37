#include "Instrument.h"
#include "model/files/AppFolders.h"

namespace Orvane::Testing
{
namespace
{

/** An input is a blob or its payload. It is the description that a new processor finds in its bundle. */
class BundleFuzzer final : public Fuzzer
{
public:
    /** With no description to fall back on, and no preset to take the place of the description's own sound. */
    BundleFuzzer()
    {
        instrument.folder.getChildFile (ProjectStore::bundleXmlFileName).deleteFile();
        writeTextFile (instrument.folder.getChildFile ("Presets/Sine.orvanepreset"),
                       R"(<Preset category="User"><Parameters/></Preset>)");
    }

    std::vector<juce::MemoryBlock> makeSeeds() override { return { toBytes (Instrument::makeDescription()) }; }

    void run (const juce::MemoryBlock& input) override
    {
        writeAsBlob (instrument.folder.getChildFile (ProjectStore::bundleBlobFileName), input);

        // Making a processor takes far longer than finding that there is nothing for it to load.
        if (! ProjectStore::readBundleDescription (instrument.folder).isValid())
            return;

        OrvaneProcessor processor (instrument.module);
        processor.prepareToPlay (sampleRate, blockSize);
        processor.loadMidiDemo (0);
        play (processor);
        requireReadableState (processor);

        require (processor.getUserPresetsFolder().isAChildOf (userData)
                     && processor.getPluginExpansionsFolder().isAChildOf (userData),
                 "an instrument's name leads nowhere else");
    }

private:
    Instrument instrument;
    const juce::File userData = AppFolders::getUserData();
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<BundleFuzzer>();
}

} // namespace Orvane::Testing
