#include "engine/sampler/DemoMidiPlayer.h"
#include "Instrument.h"
#include "support/EngineRig.h"

namespace Orvane::Testing
{
namespace
{

/** Two tracks: a tempo, a text and a system-exclusive message; notes, the pedal and the wheel in running status. */
juce::MemoryBlock makeMidiFile (const juce::String& timeFormat)
{
    juce::MemoryBlock bytes;
    bytes.loadFromHexString ("4d546864 00000006 0001 0002" + timeFormat
                             + "4d54726b 00000016 00ff510307a120 00ff01026869 10f0027ef7 60ff2f00"
                               "4d54726b 0000001c 00903c64 104064 103c00 00b0407f 8100e00050 10804000 20ff2f00");
    return bytes;
}

/** An input is a MIDI file. */
class DemoMidiFuzzer final : public Fuzzer
{
public:
    DemoMidiFuzzer()
    {
        rig.addZone (Instrument::makeAudio (1));
        player.setLooping (true);
    }

    std::vector<juce::MemoryBlock> makeSeeds() override
    {
        return { makeMidiFile ("0060"), makeMidiFile ("e728"), toBytes (writeMidiFile (scratch ("seed.mid"))) };
    }

    void run (const juce::MemoryBlock& input) override
    {
        auto sequence = DemoMidiPlayer::readSequence (writeBinaryFile (scratch ("demo.mid"), input));
        const auto seconds = std::max (1.0, sequence.getEndTime());

        if (! player.swapSequence (sequence))
            return;

        // So fast that the last block starts the demo again.
        constexpr int numBlocks = 4;
        player.setSampleRate ((numBlocks - 2) * blockSize / seconds);
        player.start();

        for (int block = 0; block < numBlocks; ++block)
        {
            player.renderNextBlock (rig.midi, blockSize);
            requireFinite (rig.render (blockSize));
        }
    }

private:
    EngineRig rig { sampleRate, blockSize };
    DemoMidiPlayer player;
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<DemoMidiFuzzer>();
}

} // namespace Orvane::Testing
