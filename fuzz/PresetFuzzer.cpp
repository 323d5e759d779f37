#include "Instrument.h"

namespace Orvane::Testing
{
namespace
{

/** An input is a blob or its payload. It is loaded as the first preset of the bundle. */
class PresetFuzzer final : public Fuzzer
{
public:
    PresetFuzzer()
    {
        instrument.addSectionSwitches();
        writeAsBlob (file, toBytes (Instrument::makePreset()));
        processor.prepareToPlay (sampleRate, blockSize);
    }

    std::vector<juce::MemoryBlock> makeSeeds() override
    {
        return { toBytes (Instrument::makePreset()), toBytes (file),
                 toBytes (juce::String (R"(<Preset category="User"><Old playMode="2" outputGain="2"/></Preset>)")) };
    }

    void run (const juce::MemoryBlock& input) override
    {
        writeAsBlob (file, input);

        if (loads (processor, [&] { processor.loadProgram (0); }))
            play (processor);
    }

private:
    Instrument instrument;
    const juce::File file = instrument.folder.getChildFile ("Presets/First.opst");
    OrvaneProcessor processor { instrument.module };
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<PresetFuzzer>();
}

} // namespace Orvane::Testing
