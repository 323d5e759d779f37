/*
 * Holds what the fuzz programs share: checks that abort the program, conversions of seeds to
 * bytes, and the wrapping of inputs into blobs. Seeds made from a tree stay plain XML for the
 * mutator, and writeAsBlob scrambles them as it writes the file.
 */
#include "Fuzzer.h"

#include "model/files/PayloadScramble.h"
#include "support/Sandbox.h"

#include <algorithm>
#include <iostream>

namespace Orvane::Testing
{

void require (bool isKept, const char* promise)
{
    if (isKept)
        return;

    std::cerr << "Broken promise: " << promise << std::endl;
    std::abort();
}

void requireFinite (const juce::AudioBuffer<float>& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* values = audio.getReadPointer (channel);
        // Infinity and NaN both fail; an empty channel passes.
        require (std::all_of (values, values + audio.getNumSamples(), [] (float x) { return std::isfinite (x); }),
                 "the output is finite");
    }
}

bool startsWith (const juce::MemoryBlock& bytes, std::string_view prefix)
{
    return std::string_view (bytes.begin(), bytes.getSize()).starts_with (prefix);
}

juce::MemoryBlock toBytes (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

juce::MemoryBlock toBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    require (file.loadFileAsData (bytes), "a seed can be read");
    return bytes;
}

juce::MemoryBlock toBytes (const juce::ValueTree& tree)
{
    juce::XmlElement::TextFormat format;
    // Otherwise JUCE would break long elements into several lines.
    format.lineWrapLength = std::numeric_limits<int>::max();
    format.newLineChars = "\n";
    return toBytes (tree.toXmlString (format));
}

void writeAsBlob (const juce::File& file, const juce::MemoryBlock& input)
{
    auto bytes = input;

    // Compares four of the header's five bytes, so an input with another fifth byte is still
    // written as it is.
    if (constexpr std::string_view header = "ORVB\1"; ! startsWith (input, header.substr (0, 4)))
    {
        // Scrambles before the header goes in front, as that stays plain.
        PayloadScramble::apply (bytes.getData(), bytes.getSize());
        bytes.insert (header.data(), header.size(), 0);
    }

    writeBinaryFile (file, bytes);
}

} // namespace Orvane::Testing
