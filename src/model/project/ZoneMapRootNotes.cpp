/*
 * Finds the root note in a sample's name by trying the likeliest reading first. parseRootNote
 * looks for a note name at the end, then at the start of the whole name, and last takes the digits
 * as a key number. Whatever is read must lie within the map's keys, or it counts as not found.
 */
#include "model/project/ZoneMap.h"

#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr auto digits = "0123456789";
constexpr int semitonesPerOctave = 12;
// With this as the origin, C-2 is key 0 and C3 is (3 + 2) * 12 = 60.
constexpr int lowestOctave = -2;

/** The integer at the start of a text, if there is one. Longer numbers than any note needs are cut down. */
std::optional<int> readLeadingInteger (const juce::String& text)
{
    constexpr int bound = 1000;
    const auto isNegative = text.startsWithChar ('-');
    const auto number = text.substring (isNegative ? 1 : 0).initialSectionContainingOnly (digits);

    if (number.isEmpty())
        return {};

    // The text is read as a double, so a long run of digits cannot overflow an integer before it
    // is limited.
    return limitToInt (0, bound, number.getDoubleValue()) * (isNegative ? -1 : 1);
}

std::optional<int> ifKey (std::optional<int> note)
{
    return note && *note >= 0 && *note <= ZoneMap::highestKey ? note : std::nullopt;
}

int getAccidental (juce::juce_wchar sign) noexcept
{
    if (sign == '#')
        return 1;

    return sign == 'b' || sign == 'B' ? -1 : 0;
}

} // namespace

std::optional<int> ZoneMap::parseRootNote (const juce::String& name)
{
    // The whole name is tried too because a minus sign also separates: "C-1" yields the token "1",
    // which is no note, but read whole it gives 12.
    for (const auto& token : { extractNoteToken (name), name.trim() })
        if (const auto note = parseNoteName (token))
            return note;

    // Digits are joined across the name, so "Kick 2 v4" gives 24.
    return ifKey (readLeadingInteger (name.retainCharacters (digits)));
}

juce::String ZoneMap::extractNoteToken (const juce::String& name)
{
    const auto trimmed = name.trim();

    if (const auto separator = trimmed.lastIndexOfAnyOf (" -._"); separator >= 0)
        return trimmed.substring (separator + 1).trim();

    // A name of digits alone is kept, as trimming would leave nothing. "01Db2" becomes "Db2".
    return trimmed.containsOnly (digits) ? trimmed : trimmed.trimCharactersAtStart (digits).trim();
}

std::optional<int> ZoneMap::parseNoteName (const juce::String& token)
{
    if (token.length() < 2 || getPitchClass (token[0]) < 0)
        return {};

    // A "b" in second place is a flat, so "Bb2" is 11 - 1 + 4 * 12 = 58.
    const auto accidental = getAccidental (token[1]);
    const auto octave = readLeadingInteger (token.substring (accidental != 0 ? 2 : 1).trim());

    if (! octave)
        return {};

    const auto pitchClass = juce::negativeAwareModulo (getPitchClass (token[0]) + accidental, semitonesPerOctave);
    return ifKey (pitchClass + (*octave - lowestOctave) * semitonesPerOctave);
}

int ZoneMap::getPitchClass (juce::juce_wchar letter) noexcept
{
    // Octaves start at C, so A and B have the highest values.
    constexpr int pitchClassesFromA[] { 9, 11, 0, 2, 4, 5, 7 };
    const auto capital = juce::CharacterFunctions::toUpperCase (letter);

    return capital >= 'A' && capital <= 'G' ? pitchClassesFromA[capital - 'A'] : -1;
}

} // namespace Orvane
