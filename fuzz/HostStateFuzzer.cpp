/*
 * Feeds host states to one processor that lives through all inputs. An input without the magic is
 * wrapped first, so that the mutator can work on bare XML. If the processor takes a new sound, it
 * is played and its own saved state is read back.
 */
#include "Instrument.h"

namespace Orvane::Testing
{
namespace
{

constexpr std::string_view stateMagic = "VC2!";

juce::MemoryBlock wrapInStateBlock (const juce::MemoryBlock& xml)
{
    juce::MemoryOutputStream state;
    state.write (stateMagic.data(), stateMagic.size());
    // Four bytes, little-endian: with the magic they make up the 8 bytes that requireReadableState
    // skips.
    state.writeInt ((int) xml.getSize());
    state << xml;
    return state.getMemoryBlock();
}

/** An input is a host state, or the XML in one. */
class HostStateFuzzer final : public Fuzzer
{
public:
    HostStateFuzzer() { processor.prepareToPlay (sampleRate, blockSize); }

    std::vector<juce::MemoryBlock> makeSeeds() override
    {
        auto state = Instrument::makeDescription();
        state.getChildWithName (Id::Parameters).setProperty ("hostPresetIndex", 1, nullptr);
        // A ValueTree is a shared handle, so without the copy the first seed would lose its layout
        // too.
        auto withoutLayout = state.createCopy();
        withoutLayout.getChildWithName (Id::UILayout).removeAllChildren (nullptr);

        return { toBytes (state), wrapInStateBlock (toBytes (withoutLayout)) };
    }

    void run (const juce::MemoryBlock& input) override
    {
        const auto state = startsWith (input, stateMagic) ? input : wrapInStateBlock (input);

        if (! loads (processor, [&] { processor.setStateInformation (state.getData(), (int) state.getSize()); }))
            return;

        play (processor);
        requireReadableState (processor);
    }

private:
    Instrument instrument;
    // Declared after the instrument, whose module path it takes.
    OrvaneProcessor processor { instrument.module };
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<HostStateFuzzer>();
}

} // namespace Orvane::Testing
