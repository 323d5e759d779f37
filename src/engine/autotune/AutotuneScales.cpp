/*
 * Snaps notes to a scale, converts them to and from hertz, and supplies the texts and codes behind
 * the key, scale and mode choices. Snapping and the membership test both read one constant table
 * of semitone offsets through getScaleIntervals, so an unknown index falls back the same way in
 * both. Nothing here keeps state between calls, so they may come in any order.
 */
#include "engine/autotune/AutotuneScales.h"

#include "model/records/Numbers.h"

namespace Orvane::AutotuneScales
{
namespace
{

constexpr int octave = 12;
constexpr int highestNote = 127;
constexpr auto concertPitchNote = 69.0f, concertPitchHertz = 440.0f;

using Intervals = std::array<int, octave>;

// The -1 padding can never equal a degree from 0 to 11, so a search needs no separate length.
constexpr Intervals padded (std::initializer_list<int> degrees)
{
    Intervals intervals {};
    std::fill (std::copy (degrees.begin(), degrees.end(), intervals.begin()), intervals.end(), -1);
    return intervals;
}

// The position is the scale's code: chromatic, major and minor must stay at 0, 1 and 2.
constexpr std::array scales {
    padded ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }), // chromatic
    padded ({ 0, 2, 4, 5, 7, 9, 11 }),                 // major
    padded ({ 0, 2, 3, 5, 7, 8, 10 }),                 // natural minor
    padded ({ 0, 2, 3, 5, 7, 8, 11 }),                 // harmonic minor
    padded ({ 0, 2, 3, 5, 7, 9, 11 }),                 // melodic minor
    padded ({ 0, 2, 4, 7, 9 }),                        // major pentatonic
    padded ({ 0, 3, 5, 7, 10 }),                       // minor pentatonic
    padded ({ 0, 3, 5, 6, 7, 10 }),                    // blues
    padded ({ 0, 2, 3, 5, 7, 9, 10 }),                 // dorian
    padded ({ 0, 1, 3, 5, 7, 8, 10 }),                 // phrygian
    padded ({ 0, 2, 4, 6, 7, 9, 11 }),                 // lydian
    padded ({ 0, 2, 4, 5, 7, 9, 10 }),                 // mixolydian
};

/** Far beyond any note, and safe to calculate with as an int. */
constexpr int farOutNote = 1000000;

int nearestMidiNote (float note) noexcept
{
    return limitToInt (0, highestNote, std::round (note));
}

} // namespace

juce::StringArray getKeyNames()
{
    return { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
}

juce::StringArray getScaleNames()
{
    return { "Major", "Minor" };
}

juce::StringArray getModeNames()
{
    return { "Hard", "Harmony" };
}

int modeToChoiceIndex (int mode) noexcept
{
    // Harmony's code 4 becomes choice 1, which choiceIndexToMode turns back into 4.
    return std::clamp (mode, 0, 1);
}

int choiceIndexToMode (int choiceIndex) noexcept
{
    return choiceIndex == 1 ? AutotuneMode::harmony : AutotuneMode::hard;
}

const Intervals& getScaleIntervals (int index) noexcept
{
    return scales[static_cast<size_t> (juce::isPositiveAndBelow (index, scales.size()) ? index : chromatic)];
}

int nearestScaleNote (float note, int key, int scale) noexcept
{
    if (scale == chromatic)
        return limitToInt (-farOutNote, farOutNote, std::round (note));

    // The limit keeps the root arithmetic below within an int.
    const auto ownOctave = limitToInt (-farOutNote, farOutNote, std::floor (note / octave));
    // This stands if no candidate lies within 0 to 127, as for a note far outside that range.
    auto nearest = nearestMidiNote (note);
    auto smallestDistance = std::numeric_limits<float>::max();

    // The neighbouring octaves matter near a root. For note 60 in B major (key 11) the roots are
    // 59, 71 and 83, and only the lowest reaches the neighbours 59 and 61; both are 1 away, and
    // 59, met first, stays.
    for (auto root = key + octave * (ownOctave - 1); root <= key + octave * (ownOctave + 1); root += octave)
    {
        for (const auto degree : getScaleIntervals (scale))
        {
            const auto candidate = root + degree;
            const auto distance = std::abs (note - static_cast<float> (candidate));

            if (degree >= 0 && candidate >= 0 && candidate <= highestNote && distance < smallestDistance)
            {
                nearest = candidate;
                smallestDistance = distance;
            }
        }
    }

    return nearest;
}

bool isNoteInScale (int note, int key, int scale) noexcept
{
    const auto& intervals = getScaleIntervals (scale);
    // Note 60 in key 11 gives 0 - 11 = -11, which wraps to degree 1.
    const auto degree = juce::negativeAwareModulo (note % octave - key % octave, octave);
    return std::find (intervals.begin(), intervals.end(), degree) != intervals.end();
}

float midiNoteToFrequency (float note) noexcept
{
    return concertPitchHertz * std::exp2 ((note - concertPitchNote) / octave);
}

float frequencyToMidiNote (float hertz) noexcept
{
    // NaN fails the comparison too and gives 0.
    return hertz > 0.0f ? octave * std::log2 (hertz / concertPitchHertz) + concertPitchNote : 0.0f;
}

juce::String getNoteName (float note)
{
    const auto rounded = nearestMidiNote (note);
    // Rounding has limited the note to 0 to 127, so the index is valid; 60 / 12 - 1 gives octave
    // 4.
    return getKeyNames()[rounded % octave] + juce::String (rounded / octave - 1);
}

} // namespace Orvane::AutotuneScales
