#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <array>

namespace juce
{
class AudioProcessorValueTreeState;
}

namespace Orvane
{
class SoundEngine;
class UiLayout;
} // namespace Orvane

/** The sections of the sound path that can be switched off, and the rule by which the layout decides which run.
    An index beyond the table stands for the filter.
*/
namespace Orvane::EffectSectionTable
{

/** The indices of the table. */
enum Section : unsigned
{
    adsr,
    output,
    reverb,
    delay,
    chorus,
    phaser,
    flanger,
    saturation,
    filter,
    eq,
    compressor,
    autotune,
    stereo,
    portamento
};

inline constexpr unsigned numSections = portamento + 1;

const char* getSectionName (unsigned index) noexcept;
const char* getBypassParameterId (unsigned index) noexcept;
juce::String getBypassParameterName (unsigned index);
bool isBypassParameterId (const juce::String& id) noexcept;

/** The bypass ID as a key of the "Parameters" tree. Any thread. */
const juce::Identifier& getBypassKey (unsigned index) noexcept;

/** True for true, an integer but 0, a double above 0.5, and the texts "true", "on" and "1".
    Allocates nothing unless the value is a text.
*/
bool readBoolParameter (const juce::ValueTree& tree, const juce::Identifier& id);
bool readSectionBypass (const juce::ValueTree& tree, unsigned index);

void addMissingBypassProperties (juce::ValueTree& parameters);

/** Makes all bypass properties present, and bools. */
void normaliseBypassParameters (juce::ValueTree& parameters);

/** Whether the layout has a control for one of the section's parameters, or its bypass button. */
bool isSectionUsedByLayout (const UiLayout& layout, int index);
bool hasBypassButtonFor (const UiLayout& layout, const juce::String& id);

/** What a layout makes of a section. */
enum class BypassRule
{
    alwaysBypassed,
    alwaysRunning,
    followsParameter
};

using BypassRules = std::array<BypassRule, numSections>;

/** The rule of each section, by index. It holds for as long as the layout's widgets stay the same. */
BypassRules getBypassRules (const UiLayout& layout);

constexpr bool isBypassed (BypassRule rule, bool bypassParameter) noexcept
{
    return rule == BypassRule::followsParameter ? bypassParameter : rule == BypassRule::alwaysBypassed;
}

/** Writes the layout's rules into the bypass properties. A section that follows its parameter takes the host's
    value when there is a state, and otherwise keeps the tree's.
*/
void applyLayoutBypass (const UiLayout& layout, juce::ValueTree& parameters,
                        juce::AudioProcessorValueTreeState* state = nullptr);

/** Hands the tree's bypass flags to the engine. Defined beside the engine. */
void applyBypassToEngine (SoundEngine& engine, const juce::ValueTree& parameters);

} // namespace Orvane::EffectSectionTable
