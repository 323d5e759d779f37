#pragma once

#include "model/records/Mapping.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane::Demo
{

/** A recording and the keys that play it. */
struct Zone
{
    juce::String name;
    juce::AudioBuffer<float> audio;
    Mapping mapping;
    bool isVocal = false;
};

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
