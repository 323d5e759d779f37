/*
 * Translates a mix into parameter values, limited to fixed ranges. The settings are adjusted for
 * the profile once, then written to a tree for the controls that the layout has, with the delay
 * handled as a group. The host route fills a temporary tree the same way and passes on what landed
 * in it.
 */
#include "engine/mix/MixAnalyser.h"

#include "engine/dsp/DelayDivisions.h"
#include "model/layout/UiLayout.h"
#include "model/records/Numbers.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{
namespace
{

float getSaturation (const MixSettings& mix, int profile) noexcept
{
    if (static_cast<ProcessProfile> (profile) == ProcessProfile::voice)
        return limit (0.0f, 0.28f, 0.06f - 0.04f * mix.harshCutDb);

    return limit (0.0f, 1.0f, 0.12f - 0.08f * mix.harshCutDb);
}

} // namespace

bool MixAnalyser::layoutHasControlFor (const UiLayout& layout, const juce::Identifier& parameterId)
{
    const auto controlsIt = [&] (const Widget& widget)
    {
        return widget.paramId == parameterId.toString()
            && (widget.type == WidgetType::Knob || widget.type == WidgetType::ComboBox
                || widget.type == WidgetType::Slider);
    };

    return std::any_of (layout.widgets.begin(), layout.widgets.end(), controlsIt);
}

void MixAnalyser::applySettingsToParameters (juce::ValueTree& parameters, const UiLayout& layout,
                                             const MixSettings& settings, int profile)
{
    // Pass settings that have not been adjusted yet, because the profiles add and multiply, and a
    // second round would compound.
    const auto mix = adjustSettingsForProfile (settings, profile);

    // A compressor amount of 0.5 gives a threshold of -21 dB and a ratio of 5. A presence of 0.4
    // gives a width of 50, which is neutral. The volume stops at 1, so an output gain above 0 dB
    // raises only the makeup gain, by a quarter of its decibels.
    const std::pair<juce::Identifier, float> values[] {
        { ParamId::highPassFreq, limit (20.0f, 20000.0f, mix.hpfHz) },
        { ParamId::eqLow, limit (-12.0f, 12.0f, mix.mudCutDb * 0.55f) },
        { ParamId::eqMid, limit (-12.0f, 12.0f, (mix.harshCutDb + mix.boxCutDb) * 0.45f) },
        { ParamId::eqHigh, limit (-12.0f, 12.0f, (mix.airBoostDb + mix.presenceBoostDb) * 0.42f) },
        { ParamId::reverbMix, limit (0.0f, 1.0f, mix.reverbAmount * mix.reverbMix) },
        { ParamId::reverbSize, limit (0.0f, 1.0f, mix.reverbSize) },
        { ParamId::compThreshold, limit (-60.0f, 0.0f, -10.0f - mix.compressor * 22.0f) },
        { ParamId::compRatio, limit (1.0f, 20.0f, mix.compressor * 6.0f + 2.0f) },
        { ParamId::compMakeup, limit (-12.0f, 24.0f, mix.outputGainDb * 0.25f) },
        { ParamId::compMix, limit (0.0f, 1.0f, mix.compressor) },
        { ParamId::limiterThresh, limit (-30.0f, 0.0f, mix.peakLimitThresh) },
        { ParamId::masterVolume, limit (0.0f, 1.0f, juce::Decibels::decibelsToGain (mix.outputGainDb)) },
        { ParamId::saturation, getSaturation (mix, profile) },
        { ParamId::stereoWidth, limit (0.0f, 100.0f, mix.presence * 10.0f + 46.0f) },
    };

    for (const auto& [id, value] : values)
        if (layoutHasControlFor (layout, id))
            parameters.setProperty (id, value, nullptr);

    applyDelaySettings (parameters, layout, mix);
}

// Expects settings already adjusted for the profile, as it makes no adjustment itself.
void MixAnalyser::applyDelaySettings (juce::ValueTree& parameters, const UiLayout& layout, const MixSettings& settings)
{
    constexpr auto leastAudibleMix = 0.02f;

    const auto set = [&] (const juce::Identifier& id, const juce::var& value)
    { parameters.setProperty (id, value, nullptr); };

    const auto hasDivision = layoutHasControlFor (layout, ParamId::delaySyncDiv);
    const auto hasTime = layoutHasControlFor (layout, ParamId::delayTime);

    // One delay control is enough for the mix and feedback to be written, even where those two
    // have no control of their own.
    if (! (hasDivision || hasTime || layoutHasControlFor (layout, ParamId::delayMix)
           || layoutHasControlFor (layout, ParamId::delayFeedback)))
        return;

    const auto delayMix = limit (0.0f, 1.0f, settings.delayAmount * settings.delayMix);
    set (ParamId::delayMix, delayMix);
    set (ParamId::delayFeedback, limit (0.0f, 0.95f, settings.delayFeedback));

    // A division control wins over a time control and turns sync on. With a time control alone
    // sync goes off, and with neither it keeps its value.
    if (hasDivision || hasTime)
        set (ParamId::delaySync, hasDivision);

    if (hasDivision)
        set (ParamId::delaySyncDiv, nearestDelayDivision (settings.delayTimeMs, DelayDivisions::fallbackBpm));

    if (hasTime)
        set (ParamId::delayTime,
             limit (DelayDivisions::shortestSeconds, DelayDivisions::longestSeconds, settings.delayTimeMs / 1000.0f));

    // Only ever lifts the bypass. A mix of 0.02 or less leaves it as it is.
    if (delayMix > leastAudibleMix)
        set (ParamId::bypassDelay, false);
}

int MixAnalyser::nearestDelayDivision (float milliseconds, float bpm) noexcept
{
    // Times under 40 ms count as 40, and the tempo is held to the slowest that the divisions
    // allow.
    const auto target = std::max (milliseconds, 40.0f);
    const auto tempo = std::max (bpm, DelayDivisions::slowestBpm);
    const auto distance = [&] (int index)
    { return std::abs (DelayDivisions::getSeconds (index, tempo) * 1000.0f - target); };

    auto nearest = 0;

    for (int index = 1; index < DelayDivisions::count; ++index)
        if (distance (index) < distance (nearest))
            nearest = index;

    return nearest;
}

void MixAnalyser::applySettingsToHostParameters (juce::AudioProcessorValueTreeState& state, const UiLayout& layout,
                                                 const MixSettings& settings, int profile)
{
    // Starts empty, so the host is notified only of the parameters that this call wrote.
    juce::ValueTree values ("Parameters");
    applySettingsToParameters (values, layout, settings, profile);

    for (int i = 0; i < values.getNumProperties(); ++i)
    {
        const auto id = values.getPropertyName (i);

        // The host takes values from 0 to 1, so each is converted from its own range. Ids without
        // a host parameter are skipped.
        if (auto* parameter = state.getParameter (id))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (values[id]));
    }
}

} // namespace Orvane
