#include "model/files/AudioEncoding.h"

namespace Orvane::AudioEncoding
{
namespace
{

/** A writer that owns the stream, or null with the stream left to the caller. */
std::unique_ptr<juce::AudioFormatWriter> createWriter (juce::AudioFormat& format,
                                                       std::unique_ptr<juce::OutputStream>& stream, double sampleRate,
                                                       int numChannels, int bitsPerSample)
{
#if JUCE_VERSION >= 0x080009 // which brought the writer's options and deprecated the list of arguments
    return format.createWriterFor (stream, juce::AudioFormatWriterOptions()
                                               .withSampleRate (sampleRate)
                                               .withNumChannels (numChannels)
                                               .withBitsPerSample (bitsPerSample));
#else
    std::unique_ptr<juce::AudioFormatWriter> writer (
        format.createWriterFor (stream.get(), sampleRate, static_cast<unsigned> (numChannels), bitsPerSample, {}, 0));

    if (writer != nullptr)
        juce::ignoreUnused (stream.release());

    return writer;
#endif
}

} // namespace

std::optional<juce::MemoryBlock> encode (juce::AudioFormat& format, const juce::AudioBuffer<float>& audio,
                                         double sampleRate, int bitsPerSample)
{
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    auto writer = createWriter (format, stream, sampleRate, audio.getNumChannels(), bitsPerSample);

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
        return std::nullopt;

    writer.reset(); // which finishes the file's header
    return bytes;
}

} // namespace Orvane::AudioEncoding
