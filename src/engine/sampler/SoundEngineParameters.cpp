#include "engine/sampler/SoundEngine.h"
#include "model/project/EffectSectionTable.h"
#include "model/records/Numbers.h"
#include "model/records/ParameterIds.h"

namespace Orvane
{
namespace
{

/** Where a parameter's value is looked for: the host's parameter if there is one, else the tree. */
struct ParameterSource
{
    float readFloatParameter (const juce::Identifier& id, float fallback) const
    {
        if (const auto* parameter = state != nullptr ? state->getParameter (id) : nullptr)
            return parameter->convertFrom0to1 (parameter->getValue());

        return static_cast<float> (tree.getProperty (id, fallback));
    }

    int readIntParameter (const juce::Identifier& id, int fallback) const
    {
        constexpr int beyondEveryChoice = 1000;
        return limitToInt (0, beyondEveryChoice, readFloatParameter (id, static_cast<float> (fallback)));
    }

    AutotuneControls readAutotuneControls() const
    {
        const AutotuneControls defaults;

        return { readIntParameter (ParamId::autotuneKey, defaults.key),
                 readIntParameter (ParamId::autotuneScale, defaults.scale),
                 readIntParameter (ParamId::autotuneMode, defaults.mode),
                 readFloatParameter (ParamId::autotuneAmount, defaults.amount),
                 readFloatParameter (ParamId::autotuneSpeed, defaults.speed) };
    }

    const juce::AudioProcessorValueTreeState* state;
    const juce::ValueTree& tree;
};

} // namespace

void SoundEngine::setAutotuneControls (const AutotuneControls& controls) noexcept
{
    constexpr float slowestMs = 30.0f, fastestMs = 1.5f;
    const auto toShare = [] (float percent) { return limitOr (0.0f, 1.0f, percent / 100.0f, 1.0f); };

    // The record carries the switch that is in force, which the block keeps up to date: the order of the two calls does
    // not matter.
    AutotuneParameters parameters;
    parameters.bypassed = ! autotuneRunning;
    parameters.key = std::clamp (controls.key, 0, 11);
    parameters.scale = controls.scale > 0 ? AutotuneScales::minor : AutotuneScales::major;
    parameters.amount = toShare (controls.amount);
    parameters.correctionTime = juce::jmap (toShare (controls.speed), slowestMs, fastestMs);
    parameters.mode = AutotuneScales::choiceIndexToMode (AutotuneScales::modeToChoiceIndex (controls.mode));
    autotune.setParameters (parameters);
}

/** Takes effect in the next block, at once if nothing sounds that the change of latency would cut. */
void SoundEngine::setAutotuneBypassed (bool bypassed) noexcept
{
    autotuneBypassed = bypassed;
}

/** At the start of a piece. Without sound to cut, the change is made at once; else the old latency fades out. */
void SoundEngine::followAutotuneSwitch() noexcept
{
    const auto shouldRun = ! autotuneBypassed;

    if (shouldRun == autotuneRunning)
    {
        if (latencyFade.isFadingOut())
            latencyFade.fadeInAfter (0);
    }
    else if (! holdsDelayableSound())
    {
        switchAutotune (shouldRun);
        latencyFade.reset();
    }
    else
    {
        latencyFade.fadeOut();
    }
}

/** At the end of a piece. Once the old latency has faded out, the new one fades in after the silence that it begins
    with.
*/
void SoundEngine::finishAutotuneSwitch() noexcept
{
    if (latencyFade.hasFadedOut() && autotuneRunning == autotuneBypassed)
    {
        switchAutotune (! autotuneBypassed);
        latencyFade.fadeInAfter (mainDelay.getDelay());
    }
}

void SoundEngine::switchAutotune (bool shouldRun) noexcept
{
    autotuneRunning = shouldRun;
    autotune.setBypassed (! shouldRun);
    mainDelay.setDelay (shouldRun ? autotune.getLatencySamples() : 0);
}

/** Makes a change that waits at once, for a moment when nothing sounds anyway. */
void SoundEngine::settleAutotuneSwitch() noexcept
{
    switchAutotune (! autotuneBypassed);
    mainDelay.reset();
    latencyFade.reset();
}

/** Sound from before a change of latency, whether still in a delay or still coming from the voices. */
bool SoundEngine::holdsDelayableSound() const noexcept
{
    return mainDelay.holdsSound (latencyFade.getFadeLength()) || autotune.holdsSound();
}

void SoundEngine::updateAutotuneParameters (const juce::AudioProcessorValueTreeState& state,
                                            const juce::ValueTree& parameters)
{
    setAutotuneControls (ParameterSource { &state, parameters }.readAutotuneControls());
}

void SoundEngine::updateAutotuneParametersFromTree (const juce::ValueTree& parameters)
{
    setAutotuneControls (ParameterSource { nullptr, parameters }.readAutotuneControls());
}

void SoundEngine::setSectionBypassed (unsigned sectionIndex, bool bypassed) noexcept
{
    using Section = EffectSectionTable::Section;

    switch (sectionIndex)
    {
        case Section::adsr: return setAdsrBypassed (bypassed);
        case Section::output: return setOutputBypassed (bypassed);
        case Section::reverb: return effects.setReverbBypassed (bypassed);
        case Section::delay: return effects.setDelayBypassed (bypassed);
        case Section::chorus: return effects.setChorusBypassed (bypassed);
        case Section::phaser: return effects.setPhaserBypassed (bypassed);
        case Section::flanger: return effects.setFlangerBypassed (bypassed);
        case Section::saturation: return effects.setSaturationBypassed (bypassed);
        case Section::filter: return setFilterBypassed (bypassed);
        case Section::eq: return setEqBypassed (bypassed);
        case Section::compressor: return setCompressorBypassed (bypassed);
        case Section::autotune: return setAutotuneBypassed (bypassed);
        case Section::stereo: return setStereoBypassed (bypassed);
        case Section::portamento: return setPortamentoBypassed (bypassed);
        default: jassertfalse;
    }
}

/** The engine's own switches first, then those of the effects rack. */
void EffectSectionTable::applyBypassToEngine (SoundEngine& engine, const juce::ValueTree& parameters)
{
    constexpr Section order[] { adsr,       output, filter, eq,     compressor, autotune, stereo,
                                portamento, reverb, delay,  chorus, phaser,     flanger,  saturation };
    static_assert (std::size (order) == numSections);

    for (const auto section : order)
        engine.setSectionBypassed (section, readSectionBypass (parameters, section));
}

} // namespace Orvane
