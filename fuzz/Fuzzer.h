#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <vector>

namespace Orvane::Testing
{

/** Feeds one kind of file to the code that reads it, and then uses whatever that code accepted.
    It lives in a sandbox for as long as its program runs, on the message thread.
*/
class Fuzzer
{
public:
    static constexpr double sampleRate = 22050.0;
    static constexpr int blockSize = 32;

    /** Each program defines this for its own kind of file. */
    static std::unique_ptr<Fuzzer> create();

    virtual ~Fuzzer() = default;

    /** Sound inputs, from which the others are bred. */
    virtual std::vector<juce::MemoryBlock> makeSeeds() = 0;

    virtual void run (const juce::MemoryBlock& input) = 0;
};

/** Ends the program unless the promise is kept, which makes libFuzzer save the input. */
void require (bool isKept, const char* promise);
void requireFinite (const juce::AudioBuffer<float>& audio);

bool startsWith (const juce::MemoryBlock& bytes, std::string_view prefix);
juce::MemoryBlock toBytes (const juce::String& text);
juce::MemoryBlock toBytes (const juce::File& file);

/** XML with one element on each line, as mutateXml likes it. */
juce::MemoryBlock toBytes (const juce::ValueTree& tree);

/** Writes an input that starts like a blob as it is, and wraps any other in a blob, so that XML is bred unscrambled. */
void writeAsBlob (const juce::File& file, const juce::MemoryBlock& input);

} // namespace Orvane::Testing
