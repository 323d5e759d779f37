#pragma once

#include "model/records/Mapping.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane::Demo
{

/** A recording and the keys that play it. */
struct Zone
{
    juce::String name;
    juce::AudioBuffer<float> audio; /**< Any number of channels up to 64: they play as their average. */
    Mapping mapping;
    bool isVocal = false;

    /** The audio's own, in Hz; the demo synthesises at this one. A key plays at its pitch whatever the rate. */
    double sampleRate = 44100.0;
};

/** A zone with the audio, the rate and the channels of a WAV, AIFF or FLAC file, named like the file.
    Throws a std::runtime_error that says why when the file cannot be read.
*/
Zone readRecording (const juce::File& file, const Mapping& mapping);

/** What becomes one preset. */
struct Sound
{
    juce::String name;
    std::vector<Zone> zones;
    juce::NamedValueSet parameters; /**< Those that differ from the defaults. */
};

/** The drums that have a pad on the instrument's face, by their General MIDI notes. */
namespace DrumNote
{
inline constexpr int kick = 36, snare = 38, clap = 39, closedHat = 42, openHat = 46, tom = 50;
}

std::vector<Sound> makeFactorySounds();
std::vector<Sound> makePackSounds();

} // namespace Orvane::Demo
