/*
 * Holds the default parameter values and brings parameters from older projects and presets up to
 * the present form. The tree is either rebuilt from the defaults or replaced by a copy of a given
 * one, and the migration then changes it in place. Each migration step leaves a trace, such as the
 * stored number of play modes or the removed output gain, so running it again changes nothing
 * more.
 */
#include "model/project/ProjectStore.h"

#include "model/project/EffectSectionTable.h"
#include "model/records/Ids.h"
#include "model/records/Numbers.h"
#include "model/records/ParameterIds.h"

#include <cmath>

namespace Orvane
{
namespace
{

constexpr int numPlayModes = 4;
// Legato is mode 3 now that there are four modes, but was mode 2 among three; the stored number of
// modes tells which numbering applies.
constexpr int legatoMode = 3;
constexpr int legatoAmongThreeModes = 2;

/** What "masterVolume" defaulted to while "outputGain" was a parameter of its own. */
constexpr double formerMasterVolume = 0.8;

// Converting text without a number gives 0, which would look like a real setting and mute the
// sound. So a value needs at least one digit to count: "loud", an absent property and an infinite
// number all give the fallback.
double readNumber (const juce::var& value, double fallback)
{
    const auto number = static_cast<double> (value);
    return std::isfinite (number) && value.toString().containsAnyOf ("0123456789") ? number : fallback;
}

void rebindOutputGainWidgets (UiLayout& layout)
{
    for (auto& widget : layout.widgets)
    {
        if (widget.paramId != ParamId::outputGain.toString())
            continue;

        widget.paramId = ParamId::masterVolume.toString();

        // Only an empty label or "Gain", in any case, is replaced; a label with other words stays.
        if (widget.label.isEmpty() || widget.label.equalsIgnoreCase ("Gain"))
            widget.label = "Output";
    }
}

} // namespace

juce::ValueTree ProjectStore::createDefaultParameters()
{
    // Fractions are floats, as the host's parameters are, so that a trip through the host leaves them unchanged.
    const std::initializer_list<juce::NamedValueSet::NamedValue> values {
        { ParamId::masterVolume, 0.7f },
        { ParamId::masterPan, 0.0 },
        { ParamId::attack, 0.001f },
        { ParamId::decay, 5.0 },
        { ParamId::sustain, 1.0 },
        { ParamId::release, 0.001f },
        { ParamId::tune, 0.0 },
        { ParamId::lowPassFreq, 20000.0 },
        { ParamId::highPassFreq, 20.0 },
        { ParamId::resonance, 0.0 },
        { ParamId::reverbMix, 0.0 },
        { ParamId::reverbSize, 0.5 },
        { ParamId::delayMix, 0.0 },
        { ParamId::delayTime, 0.5 },
        { ParamId::delayFeedback, 0.3f },
        { ParamId::delaySync, false },
        { ParamId::delaySyncDiv, 4 },
        { ParamId::projectBpm, 120.0 },
        { ParamId::chorusMix, 0.0 },
        { ParamId::chorusRate, 1.0 },
        { ParamId::phaserMix, 0.0 },
        { ParamId::phaserRate, 0.5 },
        { ParamId::flangerMix, 0.0 },
        { ParamId::flangerRate, 0.3f },
        { ParamId::saturation, 0.0 },
        { ParamId::limiterThresh, -30.0 },
        { ParamId::glideTime, 0.0 },
        { ParamId::playMode, 0.0 },
        { ParamId::playModeSlots, numPlayModes },
        { ParamId::processProfile, 0.0 },
        { ParamId::eqLow, 0.0 },
        { ParamId::eqMid, 0.0 },
        { ParamId::eqHigh, 0.0 },
        { ParamId::eqLowFreq, 120.0 },
        { ParamId::eqMidFreq, 800.0 },
        { ParamId::eqHighFreq, 8000.0 },
        { ParamId::eqLowQ, 0.707f },
        { ParamId::eqMidQ, 1.0 },
        { ParamId::eqHighQ, 0.707f },
        { ParamId::compThreshold, -24.0 },
        { ParamId::compRatio, 4.0 },
        { ParamId::compAttack, 10.0 },
        { ParamId::compRelease, 120.0 },
        { ParamId::compMakeup, 0.0 },
        { ParamId::compMix, 0.0 },
        { ParamId::autotuneKey, 0 },
        { ParamId::autotuneScale, 0 },
        { ParamId::autotuneMode, 0 },
        { ParamId::autotuneAmount, 100.0 },
        { ParamId::autotuneSpeed, 100.0 },
        { ParamId::stereoWidth, 50.0 },
        { ParamId::maxVoices, 64 },
        { ParamId::timeStretch, 1.0 },
        { ParamId::presetIndex, -1.0 },
        { ParamId::expansionPresetIndex, -1.0 },
    };

    // The defaults contain playModeSlots, so normalisePlayModeSlots does not mistake a fresh tree
    // for one with three modes. The bypass properties come from the section table and are not
    // listed above.
    juce::ValueTree defaults (Id::Parameters, values);
    EffectSectionTable::addMissingBypassProperties (defaults);
    return defaults;
}

void ProjectStore::resetParameters()
{
    parameters = createDefaultParameters();
}

void ProjectStore::setPresetIndex (int index)
{
    parameters.setProperty (ParamId::presetIndex, static_cast<double> (index), nullptr);
}

// An invalid source leaves the present parameters as they are. Properties that the source lacks
// are not filled in from the defaults here.
void ProjectStore::replaceParameters (const juce::ValueTree& source)
{
    if (! source.isValid())
        return;

    // An old preset's tree may be of any type, but a saved state is searched for this one.
    juce::ValueTree copy (Id::Parameters);
    // This is a deep copy, so later changes to the parameters do not reach the source.
    copy.copyPropertiesAndChildrenFrom (source, nullptr);
    parameters = copy;
}

void ProjectStore::migrateLegacyParameters()
{
    // These two steps come before the early return, as the vocal template needs them too.
    EffectSectionTable::addMissingBypassProperties (parameters);
    normalisePlayModeSlots();

    // The vocal template still has an output gain of its own.
    if (static_cast<double> (parameters[ParamId::processTemplate]) > 0.5)
        return;

    foldOutputGainIntoMasterVolume();
    // Widgets follow the parameter: once the output gain is gone, one bound to it would control
    // nothing.
    rebindOutputGainWidgets (uiLayout);
}

void ProjectStore::normalisePlayModeSlots()
{
    // The range is one wider than the valid modes at either end, so that a value outside them
    // still differs from the clamped mode and gets written back. For example, 9 becomes 4 here,
    // then 3, and -5 becomes -1, then 0.
    const auto stored = limitToInt (-1, numPlayModes, parameters[ParamId::playMode]);
    auto mode = std::clamp (stored, 0, numPlayModes - 1);

    // A stored 2 without a number of modes becomes 3. With that number present, 2 is a mode of its
    // own and stays.
    if (mode == legatoAmongThreeModes && ! parameters.hasProperty (ParamId::playModeSlots))
        mode = legatoMode;

    if (mode != stored)
        parameters.setProperty (ParamId::playMode, static_cast<double> (mode), nullptr);

    // Without this mark the next run would take a genuine 2 for the old legato and move it to 3.
    parameters.setProperty (ParamId::playModeSlots, numPlayModes, nullptr);
}

void ProjectStore::foldOutputGainIntoMasterVolume()
{
    if (! parameters.hasProperty (ParamId::outputGain))
        return;

    const auto gain = readNumber (parameters[ParamId::outputGain], 1.0);
    // A missing volume stands for the former default of 0.8, not for today's 0.7.
    const auto volume = readNumber (parameters[ParamId::masterVolume], formerMasterVolume);

    parameters.setProperty (ParamId::masterVolume, limit (0.0, 1.0, gain * volume), nullptr);
    // Removing the property keeps a second migration from multiplying the gain in again.
    parameters.removeProperty (ParamId::outputGain, nullptr);
}

} // namespace Orvane
