#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane::Demo
{

/** What becomes one demo MIDI file. */
struct Phrase
{
    juce::String name;
    juce::MidiFile midi;
};

/** Four bars each, at one tempo and over the same chords, so that they can be layered in a host. */
std::vector<Phrase> makePhrases();

} // namespace Orvane::Demo
