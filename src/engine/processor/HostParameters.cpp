/*
 * Wraps the parameters of a JUCE parameter state so that they can be read, set and saved in real
 * units. Setting a value that changes the normalised state only raises a flag; announce later
 * lowers it and calls the listeners. HostParameters builds one wrapper for each row of the
 * parameter table and finds them by ID, and its bulk methods go through the same set and announce.
 */
#include "engine/processor/HostParameters.h"

#include "engine/processor/ParameterTable.h"
#include "model/project/EffectSectionTable.h"
#include "model/records/Numbers.h"

#include <bit>

namespace Orvane
{

// The cast leaves asFloat null for choices and switches, and the other methods use that to tell
// them from continuous parameters.
HostParameter::HostParameter (juce::RangedAudioParameter& parameterToUse)
    : parameter (parameterToUse),
      asFloat (dynamic_cast<juce::AudioParameterFloat*> (&parameterToUse)),
      id (parameterToUse.paramID),
      defaultValue (parameterToUse.convertFrom0to1 (parameterToUse.getDefaultValue()))
{
}

float HostParameter::get() const noexcept
{
    const auto normalised = parameter.getValue();
    return std::isnan (normalised) ? defaultValue : parameter.convertFrom0to1 (normalised);
}

float HostParameter::getForStorage() const noexcept
{
    // A float parameter is asked for the real value that it holds, which avoids one conversion
    // from the normalised one.
    const auto held = asFloat != nullptr ? asFloat->get() : get();
    return parameter.convertFrom0to1 (findNormalised (std::isnan (held) ? defaultValue : held));
}

void HostParameter::set (double value) noexcept
{
    const auto& range = parameter.getNormalisableRange();
    const auto limited = limitOr<double> (range.start, range.end, value, defaultValue);
    // Comparing bits rather than floats lets a NaN equal itself. Setting a choice that is at 2 to
    // 2.7 gives 2 again and marks nothing.
    const auto before = std::bit_cast<juce::uint32> (parameter.getValue());

    // A choice takes the whole part.
    parameter.setValue (findNormalised (static_cast<float> (asFloat != nullptr ? limited : std::trunc (limited))));

    if (std::bit_cast<juce::uint32> (parameter.getValue()) != before)
        markUnannounced();
}

void HostParameter::announce()
{
    // The flag is cleared before the call, so a change made meanwhile marks it again for the next
    // round, and of two threads only one announces.
    if (unannounced.exchange (false))
        parameter.sendValueChangedMessageToListeners (parameter.getValue());
}

/** Converting a float there and back can miss it by a bit, and would move it again with every save. So this searches
    for the first normalised value that reaches the real one. Positive floats are ordered as their bits are.
*/
float HostParameter::findNormalised (float value) const noexcept
{
    if (asFloat == nullptr)
        return parameter.convertTo0to1 (value);

    // The search covers the bits of 0 to 1, some 1.07 thousand million patterns, so it ends within
    // 30 halvings.
    juce::uint32 low = 0, high = std::bit_cast<juce::uint32> (1.0f);

    // Whatever lies below low converts to less than the value. This relies on a conversion that
    // never falls as its input rises. A value at the start of the range ends at 0, and one that
    // nothing reaches ends at 1.
    while (low < high)
    {
        const auto middle = low + (high - low) / 2;

        if (parameter.convertFrom0to1 (std::bit_cast<float> (middle)) < value)
            low = middle + 1;
        else
            high = middle;
    }

    return std::bit_cast<float> (low);
}

HostParameters::HostParameters (juce::AudioProcessorValueTreeState& state)
{
    // The deque builds each wrapper in place and never moves it, so references to the elements
    // remain valid as more are added.
    for (const auto& row : ParameterTable::rows)
        all.emplace_back (*state.getParameter (row.id.toString()));
}

const HostParameter& HostParameters::operator[] (const juce::Identifier& id) const noexcept
{
    return all[indexOf (id)];
}

HostParameter& HostParameters::operator[] (const juce::Identifier& id) noexcept
{
    return all[indexOf (id)];
}

bool HostParameters::contains (const juce::Identifier& id) const noexcept
{
    return indexOf (id) < all.size();
}

size_t HostParameters::indexOf (const juce::Identifier& id) const noexcept
{
    const auto found = std::find_if (all.begin(), all.end(), [&id] (const auto& one) { return one.getId() == id; });
    // An ID that is not found gives all.size(), which is what contains tests for and is no valid
    // index.
    return static_cast<size_t> (found - all.begin());
}

void HostParameters::setFromTree (const juce::ValueTree& tree, bool includePresetIndex)
{
    for (auto& parameter : all)
    {
        const auto& id = parameter.getId();

        if (! tree.hasProperty (id) || (id == ParamId::presetIndex && ! includePresetIndex))
            continue;

        // The stored code of the autotune's harmony lies beyond the last choice, which is the harmony.
        if (EffectSectionTable::isBypassParameterId (id.toString()))
            parameter.set (EffectSectionTable::readBoolParameter (tree, id) ? 1.0 : 0.0);
        else
            parameter.set (tree[id]);
    }
}

void HostParameters::writeSwitches (juce::ValueTree& tree) const
{
    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
    {
        const auto& id = EffectSectionTable::getBypassKey (section);
        // The null undo manager keeps this write out of any undo history.
        tree.setProperty (id, (*this)[id].isOn(), nullptr);
    }
}

void HostParameters::markAllUnannounced() noexcept
{
    for (auto& parameter : all)
        parameter.markUnannounced();
}

void HostParameters::announceChanges()
{
    for (auto& parameter : all)
        parameter.announce();
}

} // namespace Orvane
