/*
 * Describes the host parameters as a constant table and lists which of them a preset keeps. A row
 * gives ID, name and kind, with range, default and shape where they differ from the usual, and
 * choice rows add a function that lists their names. syncEngineFromParameters walks the rows to
 * fill the project's tree, and captureParametersTree walks presetValues to fill a preset. The two
 * lists have their own orders, so a new parameter that presets should keep needs an entry in both.
 */
#pragma once

#include "engine/autotune/AutotuneScales.h"
#include "engine/mix/MixAnalyser.h"
#include "engine/sampler/PlayMode.h"
#include "model/records/ParameterIds.h"

/** The host parameters. Hosts keep automation by them, so their IDs, their order and their ranges never change. */
namespace Orvane::ParameterTable
{

// Decides which fields of a Row count: shape matters for envelopeTime and skewed, getChoices for
// choice, and a toggle row relies on the default range of 0 to 1.
enum class Kind
{
    linear,
    envelopeTime, /**< Seconds, on a scale that the row's shape, in milliseconds, divides. */
    skewed,       /**< The row's shape is the value in the middle of the control. */
    choice,
    integer,
    toggle
};

// An aggregate that the table fills mostly by position, so two swapped float members would still
// compile and silently exchange their numbers in the rows that give them.
struct Row
{
    // A reference, so the identifier has to outlive the table. It also lets the table be constexpr
    // although a juce::Identifier is built at run time.
    const juce::Identifier& id;
    const char* name;
    Kind kind;
    // Toggle rows name none of these and so run from 0 to 1, starting off. An envelopeTime row
    // must give a shape, as its scale is divided by it and 0 would not do.
    float lowest = 0.0f, highest = 1.0f, defaultValue = 0.0f, shape = 0.0f;
    // A function rather than the list itself, as a juce::StringArray allocates and cannot be part
    // of a constant. It stays null in rows of another kind than choice.
    juce::StringArray (*getChoices)() = nullptr;
};

// Hosts store a parameter as a fraction of its range, so another limit would move recorded values:
// program 10 is 10 / 255, which over 511 would come out as program 20. The program list may be
// longer, and getSelectedProgram then sorts out which one is meant.
inline constexpr int highestPresetIndex = 255;

inline juce::StringArray getPlayModeNames()
{
    return { playModeNames.data(), static_cast<int> (playModeNames.size()) };
}

// Sets only the ID, name, kind and function. The range therefore stays at 0 to 1 and does not tell
// the last choice, which follows from the number of names. The default of 0 is the first name.
constexpr Row makeChoice (const juce::Identifier& id, const char* name, juce::StringArray (*getChoices)())
{
    return { .id = id, .name = name, .kind = Kind::choice, .getChoices = getChoices };
}

// The numbers are lowest, highest, default and shape. Decay runs from 0.001 to 5 seconds, starts
// at 5 and has a shape of 2000 ms, while Glide runs from 0 to 2 with 0.25, not 1, in the middle of
// its control. delaySync and delaySyncDiv have no row, so applyMixSettings and
// captureParametersTree handle them through the project's tree.
inline constexpr Row rows[] {
    { ParamId::masterVolume, "Output", Kind::linear, 0.0f, 1.0f, 0.7f },
    { ParamId::masterPan, "Pan", Kind::linear, -1.0f, 1.0f, 0.0f },
    { ParamId::attack, "Attack", Kind::envelopeTime, 0.001f, 5.0f, 0.001f, 800.0f },
    { ParamId::decay, "Decay", Kind::envelopeTime, 0.001f, 5.0f, 5.0f, 2000.0f },
    { ParamId::sustain, "Sustain", Kind::linear, 0.0f, 1.0f, 1.0f },
    { ParamId::release, "Release", Kind::envelopeTime, 0.001f, 10.0f, 0.001f, 3000.0f },
    { ParamId::tune, "Tune", Kind::linear, -100.0f, 100.0f, 0.0f },
    { ParamId::lowPassFreq, "Low Pass", Kind::linear, 20.0f, 20000.0f, 20000.0f },
    { ParamId::highPassFreq, "High Pass", Kind::linear, 20.0f, 20000.0f, 20.0f },
    { ParamId::resonance, "Resonance", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::reverbMix, "Reverb Mix", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::reverbSize, "Reverb Size", Kind::linear, 0.0f, 1.0f, 0.5f },
    { ParamId::delayMix, "Delay Mix", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::delayTime, "Delay Time", Kind::linear, 0.01f, 4.0f, 0.5f },
    { ParamId::delayFeedback, "Delay FB", Kind::linear, 0.0f, 0.95f, 0.3f },
    { ParamId::chorusMix, "Chorus Mix", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::chorusRate, "Chorus Rate", Kind::linear, 0.1f, 10.0f, 1.0f },
    { ParamId::phaserMix, "Phaser Mix", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::phaserRate, "Phaser Rate", Kind::linear, 0.05f, 10.0f, 0.5f },
    { ParamId::flangerMix, "Flanger Mix", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::flangerRate, "Flanger Rate", Kind::linear, 0.05f, 10.0f, 0.3f },
    { ParamId::saturation, "Saturation", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::limiterThresh, "Limiter", Kind::linear, -30.0f, 0.0f, -30.0f },
    { ParamId::glideTime, "Glide", Kind::skewed, 0.0f, 2.0f, 0.0f, 0.25f },
    { ParamId::eqLow, "EQ Low", Kind::linear, -12.0f, 12.0f, 0.0f },
    { ParamId::eqMid, "EQ Mid", Kind::linear, -12.0f, 12.0f, 0.0f },
    { ParamId::eqHigh, "EQ High", Kind::linear, -12.0f, 12.0f, 0.0f },
    { ParamId::eqLowFreq, "EQ Low Freq", Kind::linear, 40.0f, 500.0f, 120.0f },
    { ParamId::eqMidFreq, "EQ Mid Freq", Kind::linear, 200.0f, 5000.0f, 800.0f },
    { ParamId::eqHighFreq, "EQ High Freq", Kind::linear, 2000.0f, 16000.0f, 8000.0f },
    { ParamId::eqLowQ, "EQ Low Q", Kind::linear, 0.3f, 5.0f, 0.707f },
    { ParamId::eqMidQ, "EQ Mid Q", Kind::linear, 0.3f, 5.0f, 1.0f },
    { ParamId::eqHighQ, "EQ High Q", Kind::linear, 0.3f, 5.0f, 0.707f },
    { ParamId::compThreshold, "Comp Threshold", Kind::linear, -60.0f, 0.0f, -24.0f },
    { ParamId::compRatio, "Comp Ratio", Kind::linear, 1.0f, 20.0f, 4.0f },
    { ParamId::compAttack, "Comp Attack", Kind::linear, 0.1f, 200.0f, 10.0f },
    { ParamId::compRelease, "Comp Release", Kind::linear, 10.0f, 2000.0f, 120.0f },
    { ParamId::compMakeup, "Comp Makeup", Kind::linear, -12.0f, 24.0f, 0.0f },
    { ParamId::compMix, "Comp Mix", Kind::linear, 0.0f, 1.0f, 0.0f },
    { ParamId::stereoWidth, "Stereo Width", Kind::linear, 0.0f, 100.0f, 50.0f },
    { ParamId::autotuneAmount, "Autotune Amount", Kind::linear, 0.0f, 100.0f, 100.0f },
    { ParamId::autotuneSpeed, "Autotune Speed", Kind::linear, 0.0f, 100.0f, 100.0f },
    makeChoice (ParamId::autotuneKey, "Autotune Key", AutotuneScales::getKeyNames),
    makeChoice (ParamId::autotuneScale, "Autotune Scale", AutotuneScales::getScaleNames),
    makeChoice (ParamId::autotuneMode, "Autotune Mode", AutotuneScales::getModeNames),
    makeChoice (ParamId::playMode, "Play Mode", getPlayModeNames),
    makeChoice (ParamId::processProfile, "Process Profile", MixAnalyser::getProfileNames),
    { ParamId::presetIndex, "Preset", Kind::integer, 0.0f, highestPresetIndex },
    { ParamId::bypassAdsr, "Bypass ADSR", Kind::toggle },
    { ParamId::bypassOutput, "Bypass Output", Kind::toggle },
    { ParamId::bypassReverb, "Bypass Reverb", Kind::toggle },
    { ParamId::bypassDelay, "Bypass Delay", Kind::toggle },
    { ParamId::bypassChorus, "Bypass Chorus", Kind::toggle },
    { ParamId::bypassPhaser, "Bypass Phaser", Kind::toggle },
    { ParamId::bypassFlanger, "Bypass Flanger", Kind::toggle },
    { ParamId::bypassSaturation, "Bypass Saturation", Kind::toggle },
    { ParamId::bypassFilter, "Bypass Filter", Kind::toggle },
    { ParamId::bypassEq, "Bypass EQ", Kind::toggle },
    { ParamId::bypassCompressor, "Bypass Compressor", Kind::toggle },
    { ParamId::bypassStereo, "Bypass Stereo", Kind::toggle },
    { ParamId::bypassPortamento, "Bypass Portamento", Kind::toggle },
    { ParamId::bypassAutotune, "Bypass Autotune", Kind::toggle },
};

/** The parameters that a preset keeps as numbers, in the order that its files list them: all but the switches, the
    mix profile and the preset's number.
*/
inline constexpr const juce::Identifier* presetValues[] {
    &ParamId::masterVolume,  &ParamId::masterPan,     &ParamId::tune,          &ParamId::attack,
    &ParamId::decay,         &ParamId::sustain,       &ParamId::release,       &ParamId::lowPassFreq,
    &ParamId::highPassFreq,  &ParamId::resonance,     &ParamId::reverbMix,     &ParamId::reverbSize,
    &ParamId::delayMix,      &ParamId::delayTime,     &ParamId::delayFeedback, &ParamId::chorusMix,
    &ParamId::chorusRate,    &ParamId::phaserMix,     &ParamId::phaserRate,    &ParamId::flangerMix,
    &ParamId::flangerRate,   &ParamId::saturation,    &ParamId::limiterThresh, &ParamId::glideTime,
    &ParamId::eqLow,         &ParamId::eqMid,         &ParamId::eqHigh,        &ParamId::eqLowFreq,
    &ParamId::eqMidFreq,     &ParamId::eqHighFreq,    &ParamId::eqLowQ,        &ParamId::eqMidQ,
    &ParamId::eqHighQ,       &ParamId::compThreshold, &ParamId::compRatio,     &ParamId::compAttack,
    &ParamId::compRelease,   &ParamId::compMakeup,    &ParamId::compMix,       &ParamId::stereoWidth,
    &ParamId::autotuneKey,   &ParamId::autotuneScale, &ParamId::autotuneMode,  &ParamId::autotuneAmount,
    &ParamId::autotuneSpeed, &ParamId::playMode,
};

} // namespace Orvane::ParameterTable
