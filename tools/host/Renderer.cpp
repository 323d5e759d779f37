/*
 * Renders a MIDI file offline in one pass: read the sequence, prepare the plug-in, render
 * everything into memory, then encode and write it. Each step that fails ends the work with its
 * own message.
 */
#include "host/Renderer.h"

#include "model/files/AudioEncoding.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeMidi.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Orvane::Host
{
namespace
{

bool writeWav (const juce::AudioBuffer<float>& audio, double sampleRate, const juce::File& file)
{
    constexpr int bitsPerSample = 24;
    juce::WavAudioFormat wav;
    const auto bytes = AudioEncoding::encode (wav, audio, sampleRate, bitsPerSample);
    // Nothing is written when the encoding fails.
    return bytes && SafeFiles::writeBytes (file, bytes->getData(), bytes->getSize());
}

} // namespace

juce::Result renderToFile (juce::AudioPluginInstance& plugin, const juce::File& midiFile, const juce::File& wavFile)
{
    constexpr auto longestSeconds = 3600.0;
    const auto sequence = SafeMidi::read (midiFile);

    if (! sequence)
        return juce::Result::fail ("Cannot read " + midiFile.getFullPathName() + " as a MIDI file");

    // The whole output is held in memory at once, so the length has to be bounded before
    // rendering.
    if (sequence->getEndTime() > longestSeconds)
        return juce::Result::fail (midiFile.getFullPathName() + " is longer than an hour");

    const AudioFormat format;
    // Set before prepare, so that the plug-in already knows when it sets itself up.
    plugin.setNonRealtime (true);

    if (! prepare (plugin, format))
        return juce::Result::fail ("The plug-in has no stereo output");

    if (! writeWav (render (plugin, *sequence, sequence->getEndTime() + plugin.getTailLengthSeconds()),
                    format.sampleRate, wavFile))
        return juce::Result::fail ("Cannot write " + wavFile.getFullPathName());

    return juce::Result::ok();
}

} // namespace Orvane::Host
