/*
 * Ties each effect section to its bypass parameter and to the parameters whose controls show that
 * it is in use. From this table and a layout's widgets, getBypassRules works out whether a section
 * runs, is bypassed or obeys its parameter, and applyLayoutBypass writes the outcome into the
 * parameter tree. The remaining functions look up names and ids, or read and tidy bypass
 * properties that may be stored as numbers or text. The table is constant and there is no other
 * state here.
 */
#include "model/project/EffectSectionTable.h"

#include "model/layout/UiLayout.h"
#include "model/records/ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <vector>

namespace Orvane::EffectSectionTable
{
namespace
{

struct EffectSection
{
    const char* name;
    juce::Identifier bypassParameterId;

    /** A control for any of these makes the section used. */
    std::vector<juce::Identifier> memberParameterIds;
};

// The rows must stand in the order of the Section enum, since they are found by index alone. A new
// section needs its enumerator and its row at the same place; with a row too few the code would
// still compile, and the last section would have a null name.
const std::array<EffectSection, numSections> sections { {
    { "ADSR", ParamId::bypassAdsr, { ParamId::attack, ParamId::decay, ParamId::sustain, ParamId::release } },
    { "Output", ParamId::bypassOutput, { ParamId::masterVolume, ParamId::masterPan } },
    { "Reverb", ParamId::bypassReverb, { ParamId::reverbMix, ParamId::reverbSize } },
    { "Delay",
      ParamId::bypassDelay,
      { ParamId::delayMix, ParamId::delayTime, ParamId::delayFeedback, ParamId::delaySync, ParamId::delaySyncDiv } },
    { "Chorus", ParamId::bypassChorus, { ParamId::chorusMix, ParamId::chorusRate } },
    { "Phaser", ParamId::bypassPhaser, { ParamId::phaserMix, ParamId::phaserRate } },
    { "Flanger", ParamId::bypassFlanger, { ParamId::flangerMix, ParamId::flangerRate } },
    { "Saturation", ParamId::bypassSaturation, { ParamId::saturation } },
    { "Filter", ParamId::bypassFilter, { ParamId::lowPassFreq, ParamId::highPassFreq, ParamId::resonance } },
    { "EQ",
      ParamId::bypassEq,
      { ParamId::eqLow, ParamId::eqMid, ParamId::eqHigh, ParamId::eqLowFreq, ParamId::eqMidFreq, ParamId::eqHighFreq,
        ParamId::eqLowQ, ParamId::eqMidQ, ParamId::eqHighQ } },
    { "Compressor",
      ParamId::bypassCompressor,
      { ParamId::compThreshold, ParamId::compRatio, ParamId::compAttack, ParamId::compRelease, ParamId::compMakeup,
        ParamId::compMix } },
    { "Autotune",
      ParamId::bypassAutotune,
      { ParamId::autotuneAmount, ParamId::autotuneSpeed, ParamId::autotuneKey, ParamId::autotuneScale,
        ParamId::autotuneMode } },
    { "Stereo", ParamId::bypassStereo, { ParamId::stereoWidth } },
    { "Portamento", ParamId::bypassPortamento, { ParamId::glideTime } },
} };

const EffectSection& getSection (unsigned index) noexcept
{
    // With 14 sections, an index of 14 or more, or a negative int turned unsigned, gives the
    // filter's row at 8, so the reference is valid for any input.
    return sections[index < numSections ? index : filter];
}

bool isBypassButtonFor (const Widget& widget, const juce::String& id) noexcept
{
    return widget.type == WidgetType::BypassButton && widget.paramId == id;
}

// The index goes straight into the table without the fallback of getSection, so callers must check
// it first.
bool usesSection (const Widget& widget, unsigned index) noexcept
{
    const auto& section = sections[index];
    const auto& members = section.memberParameterIds;

    // These three types count by the parameter they control: a knob for ParamId::reverbMix uses
    // the reverb. They never count through the bypass id, which is left to the button test below.
    if (widget.type == WidgetType::Knob || widget.type == WidgetType::ComboBox || widget.type == WidgetType::Slider)
        return std::any_of (members.begin(), members.end(),
                            [&] (const auto& id) { return id.toString() == widget.paramId; });

    // The visual EQ counts for the EQ section whatever its paramId is.
    return isBypassButtonFor (widget, section.bypassParameterId.toString())
        || (widget.type == WidgetType::VisualEq && index == eq);
}

BypassRule getBypassRule (const UiLayout& layout, unsigned index)
{
    // The button is looked for first because it outweighs the other controls: with it the
    // parameter decides. Without it the parameter has no say. A layout whose one widget is a
    // reverb mix knob gives alwaysRunning for the reverb and alwaysBypassed for every other
    // section.
    if (hasBypassButtonFor (layout, getBypassKey (index).toString()))
        return BypassRule::followsParameter;

    return isSectionUsedByLayout (layout, static_cast<int> (index)) ? BypassRule::alwaysRunning
                                                                    : BypassRule::alwaysBypassed;
}

const juce::AudioParameterBool* findHostSwitch (juce::AudioProcessorValueTreeState* state, const juce::Identifier& id)
{
    // Null also when the state has no such parameter or it is not a bool, so that the caller falls
    // back on the tree's value.
    return state != nullptr ? dynamic_cast<juce::AudioParameterBool*> (state->getParameter (id)) : nullptr;
}

} // namespace

const char* getSectionName (unsigned index) noexcept
{
    return getSection (index).name;
}

const char* getBypassParameterId (unsigned index) noexcept
{
    // The text belongs to the table's own identifier, so the pointer stays valid after the call.
    return getBypassKey (index).toString().toRawUTF8();
}

juce::String getBypassParameterName (unsigned index)
{
    return juce::String (getSectionName (index)) + " Bypass";
}

bool isBypassParameterId (const juce::String& id) noexcept
{
    // An unknown id is simply false here; the fallback to the filter applies to indices, not to
    // ids.
    return std::any_of (sections.begin(), sections.end(),
                        [&] (const auto& section) { return section.bypassParameterId.toString() == id; });
}

const juce::Identifier& getBypassKey (unsigned index) noexcept
{
    return getSection (index).bypassParameterId;
}

bool readBoolParameter (const juce::ValueTree& tree, const juce::Identifier& id)
{
    // A missing property gives a void value, which passes none of the type tests and ends as
    // false, meaning not bypassed.
    const auto& value = tree[id];

    if (value.isBool() || value.isInt() || value.isInt64())
        return static_cast<bool> (value);

    if (value.isDouble())
        return static_cast<double> (value) > 0.5;

    if (! value.isString())
        return false;

    // Text is compared after trimming and without regard to case, so " On " is true. Other texts
    // are false, even "1.0", although the double 1.0 is true.
    const auto text = value.toString().trim();
    return text == "1" || text.equalsIgnoreCase ("true") || text.equalsIgnoreCase ("on");
}

bool readSectionBypass (const juce::ValueTree& tree, unsigned index)
{
    return readBoolParameter (tree, getBypassKey (index));
}

void addMissingBypassProperties (juce::ValueTree& parameters)
{
    // Properties that exist keep their value and type; normaliseBypassParameters is the one that
    // converts them. The null undo manager keeps the change out of any undo history.
    for (const auto& section : sections)
        if (parameters.isValid() && ! parameters.hasProperty (section.bypassParameterId))
            parameters.setProperty (section.bypassParameterId, false, nullptr);
}

void normaliseBypassParameters (juce::ValueTree& parameters)
{
    if (! parameters.isValid())
        return;

    // Each value is read by the tolerant rules and written back as a bool: the text "on" and the
    // double 0.7 become true, a missing property false.
    for (unsigned index = 0; index < numSections; ++index)
        parameters.setProperty (getBypassKey (index), readSectionBypass (parameters, index), nullptr);
}

bool isSectionUsedByLayout (const UiLayout& layout, int index)
{
    // The range check has to come first, since usesSection does not check its index. An index of
    // -1 is thus false and does not stand for the filter.
    return juce::isPositiveAndBelow (index, static_cast<int> (numSections))
        && std::any_of (layout.widgets.begin(), layout.widgets.end(),
                        [index] (const auto& widget) { return usesSection (widget, static_cast<unsigned> (index)); });
}

bool hasBypassButtonFor (const UiLayout& layout, const juce::String& id)
{
    // Without this test an empty id would match a bypass button that has no parameter assigned.
    return id.isNotEmpty()
        && std::any_of (layout.widgets.begin(), layout.widgets.end(),
                        [&] (const auto& widget) { return isBypassButtonFor (widget, id); });
}

BypassRules getBypassRules (const UiLayout& layout)
{
    BypassRules rules {};

    for (unsigned index = 0; index < numSections; ++index)
        rules[index] = getBypassRule (layout, index);

    return rules;
}

void applyLayoutBypass (const UiLayout& layout, juce::ValueTree& parameters, juce::AudioProcessorValueTreeState* state)
{
    if (! parameters.isValid())
        return;

    // Done before the loop, so that a section which follows its parameter has a value even when
    // neither the tree nor the host supplies one.
    addMissingBypassProperties (parameters);
    const auto rules = getBypassRules (layout);

    for (unsigned index = 0; index < numSections; ++index)
    {
        const auto& key = getBypassKey (index);

        // A fixed rule overwrites whatever the tree held: with a delay time knob but no delay
        // button, the delay's bypass becomes false; with no delay control at all it becomes true.
        // The host's parameters are read but not changed.
        if (rules[index] != BypassRule::followsParameter)
            parameters.setProperty (key, rules[index] == BypassRule::alwaysBypassed, nullptr);
        else if (const auto* hostSwitch = findHostSwitch (state, key))
            parameters.setProperty (key, hostSwitch->get(), nullptr);
    }
}

} // namespace Orvane::EffectSectionTable
