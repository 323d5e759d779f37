/*
 * Mutates XML as text, without parsing it, so that the result mostly keeps its structure while its
 * values turn awkward. At least one attribute value is replaced, then perhaps more, and one time
 * in four a whole line is dropped or repeated.
 */
#include "XmlMutator.h"

#include <vector>

namespace Orvane::Testing
{
namespace
{

constexpr int mostChangedValues = 8;

// clang-format off
constexpr const char* awkwardValues[] {
    "", "0", "1", "2", "3", "7", "-1", "0.5", "60", "127", "128", "20000", "true",
    "2147483647", "-2147483648", "4294967296", "9223372036854775807", "-9223372036854775808",
    "nan", "inf", "-inf", "1e-45", "1e-320", "1e9", "3e38", "-3e38", "1e308", "-1e308",
    ".", "..", "../../escaped", "/", "~", "a\\b", "*", "&#0;", "&#10;", "&#xd800;", "&#x7fffffff;", "\xc3\xa9",
};
// clang-format on

size_t pickBelow (size_t count, juce::Random& random)
{
    // The count must be above zero, so callers first make sure that there is something to pick.
    return (size_t) random.nextInt ((int) count);
}

/** Where each occurrence of the mark ends. */
std::vector<size_t> findEndsOf (std::string_view mark, const std::string& text)
{
    std::vector<size_t> ends;

    for (auto start = text.find (mark); start != std::string::npos; start = text.find (mark, start + 1))
        ends.push_back (start + mark.size());

    return ends;
}

bool changeValue (std::string& text, juce::Random& random)
{
    const auto starts = findEndsOf ("=\"", text);

    if (starts.empty())
        return false;

    const auto start = starts[pickBelow (starts.size(), random)];
    // In a="12" the value starts at 3 and its closing quote is at 5, so two characters go. Without
    // a closing quote, everything to the end of the text is replaced.
    text.replace (start, text.find ('"', start) - start, awkwardValues[pickBelow (std::size (awkwardValues), random)]);
    return true;
}

void dropOrRepeatLine (std::string& text, juce::Random& random)
{
    const auto starts = findEndsOf ("\n", text);

    if (starts.size() < 2)
        return;

    // A line here lies between two line breaks, so the first line and whatever follows the last
    // break are not picked.
    const auto line = pickBelow (starts.size() - 1, random);
    const auto length = starts[line + 1] - starts[line];

    if (random.nextBool())
        text.erase (starts[line], length);
    else
        text.insert (starts[pickBelow (starts.size(), random)], text.substr (starts[line], length));
}

} // namespace

bool mutateXml (std::string& text, juce::Random& random)
{
    if (! changeValue (text, random))
        return false;

    // Adds none to seven further changes, which may hit the same attribute again.
    for (auto count = random.nextInt (mostChangedValues); count > 0; --count)
        changeValue (text, random);

    if (random.nextInt (4) == 0)
        dropOrRepeatLine (text, random);

    return true;
}

} // namespace Orvane::Testing
