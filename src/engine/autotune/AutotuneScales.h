#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The codes of the autotune's modes, as projects store them. The mode parameter offers hard and harmony. */
namespace Orvane::AutotuneMode
{

constexpr int hard = 0;
constexpr int octaveUp = 1;
constexpr int octaveDown = 2;
constexpr int keyNote = 3;
constexpr int harmony = 4;
constexpr int randomOctave = 5;

} // namespace Orvane::AutotuneMode

/** Keys, scales and snapping. Notes are MIDI notes, a key is a pitch class from 0 (C) to 11. Any thread. */
namespace Orvane::AutotuneScales
{

/** Scale tables. Tables 3 to 11 hold further scales, which the scale parameter does not offer. */
constexpr int chromatic = 0;
constexpr int major = 1;
constexpr int minor = 2;

/** The choices of the key, scale and mode parameters. */
juce::StringArray getKeyNames();
juce::StringArray getScaleNames();
juce::StringArray getModeNames();

int modeToChoiceIndex (int mode) noexcept;
int choiceIndexToMode (int choiceIndex) noexcept;

/** The scale's semitones above the key, ascending and padded with -1. An unknown index gives the chromatic scale. */
const std::array<int, 12>& getScaleIntervals (int index) noexcept;

/** On a tie the lower note wins. */
int nearestScaleNote (float note, int key, int scale) noexcept;

bool isNoteInScale (int note, int key, int scale) noexcept;

float midiNoteToFrequency (float note) noexcept;

/** 0 for a frequency that is not positive. */
float frequencyToMidiNote (float hertz) noexcept;

/** Note 60 is "C4". */
juce::String getNoteName (float note);

} // namespace Orvane::AutotuneScales
