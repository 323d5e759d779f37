/*
 * Checks the plain functions behind the tuning: snapping a note to a scale, converting between
 * notes, frequencies and names, and mapping modes to the entries of a list.
 */
#include "engine/autotune/AutotuneScales.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

using namespace AutotuneScales;

TEST (AutotuneScales, SnapsToTheNearestNoteOfTheScale)
{
    constexpr int c = 0, d = 2, b = 11, minorPentatonic = 6;

    // A tie goes down: 63 in C major becomes 62. An unknown scale acts as chromatic, so 99 keeps
    // 61, which C major lacks. Notes below zero and NaN end at 0, and a huge one at 127.
    const std::tuple<float, int, int, int> cases[] {
        { 61.4f, d, major, 61 }, { 63.5f, d, major, 64 },         { 63.0f, c, major, 62 },
        { 63.9f, c, minor, 63 }, { 60.2f, b, major, 61 },         { 61.0f, c, minorPentatonic, 60 },
        { -3.0f, c, major, 0 },  { 130.6f, c, chromatic, 131 },   { 1.0e30f, c, major, 127 },
        { 61.2f, c, 99, 61 },    { std::nanf (""), c, major, 0 },
    };

    for (const auto& [note, key, scale, expected] : cases)
    {
        EXPECT_EQ (nearestScaleNote (note, key, scale), expected) << note;
        EXPECT_TRUE (isNoteInScale (expected, key, scale)) << note;
    }

    EXPECT_FALSE (isNoteInScale (60, d, major));
}

TEST (AutotuneScales, ConvertsNotesAndModes)
{
    EXPECT_FLOAT_EQ (midiNoteToFrequency (57.0f), 220.0f);
    EXPECT_FLOAT_EQ (frequencyToMidiNote (880.0f), 81.0f);
    EXPECT_EQ (frequencyToMidiNote (-1.0f), 0.0f);
    EXPECT_EQ (getNoteName (60.6f), "C#4");
    EXPECT_EQ (getNoteName (-5.0f), "C-1");

    // List order is not mode order: mode 4 is entry 1. An unknown mode or entry falls back to mode
    // 0, "Hard".
    EXPECT_EQ (getModeNames()[modeToChoiceIndex (4)], "Harmony");
    EXPECT_EQ (getModeNames()[modeToChoiceIndex (-1)], "Hard");
    EXPECT_EQ (choiceIndexToMode (1), 4);
    EXPECT_EQ (choiceIndexToMode (4), 0);
}

} // namespace Orvane::Testing
