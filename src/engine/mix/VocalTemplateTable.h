#pragma once

#include "engine/mix/VocalTemplateEngine.h"
#include "model/records/ParameterIds.h"

/** The vocal template's float parameters, in the host's order, and the fields that they stand for. */
namespace Orvane::VocalTemplateTable
{

using Mix = MixSettings;
using Played = VocalTemplateEngine::Settings;

struct Row
{
    const juce::Identifier& id;
    const char* name;
    float lowest, highest, defaultValue;
    float Mix::*inMix;
    float Played::*inChain = nullptr; /**< Null for those that reach the chain through the tone curve. */
};

// clang-format off

/** What a layout has knobs for. */
inline constexpr Row macros[] {
    { ParamId::presence,     "Vocal Presence",   0,  1, 0, &Mix::presence,     &Played::presence },
    { ParamId::air,          "Air",              0,  1, 0, &Mix::air,          &Played::air },
    { ParamId::reverbAmount, "Reverb Amount",    0,  1, 0, &Mix::reverbAmount, &Played::reverbAmount },
    { ParamId::delayAmount,  "Delay Amount",     0,  1, 0, &Mix::delayAmount,  &Played::delayAmount },
    { ParamId::compressor,   "Compressor",       0,  1, 0, &Mix::compressor,   &Played::compressor },
    { ParamId::ktOutputGain, "Output Gain",    -24, 24, 0, &Mix::outputGainDb, &Played::outputGainDb },
};

/** What only the template itself sets. */
inline constexpr Row details[] {
    { ParamId::hpfHz,              "HPF",                60, 200,   100,   &Mix::hpfHz },
    { ParamId::mudCutDb,           "Mud",               -12, 0,     -2.5f, &Mix::mudCutDb },
    { ParamId::boxCutDb,           "Box",               -10, 0,     -1.5f, &Mix::boxCutDb },
    { ParamId::harshCutDb,         "Harsh",             -10, 0,     -2,    &Mix::harshCutDb },
    { ParamId::presenceBoostDb,    "Presence Boost",      0, 12,    3.5f,  &Mix::presenceBoostDb },
    { ParamId::airBoostDb,         "Air Boost",           0, 12,    4,     &Mix::airBoostDb },
    { ParamId::ktReverbMix,        "KT Reverb Mix",       0, 0.35f, 0.12f, &Mix::reverbMix,        &Played::reverbMix },
    { ParamId::ktReverbSize,       "KT Reverb Size",      0, 1,     0.58f, &Mix::reverbSize,       &Played::reverbSize },
    { ParamId::ktReverbDamping,    "KT Reverb Damp",      0, 1,     0.52f, &Mix::reverbDamping,    &Played::reverbDamping },
    { ParamId::ktReverbPredelayMs, "KT Rev Pre",          0, 80,    28,    &Mix::reverbPredelayMs, &Played::predelayMs },
    { ParamId::ktDelayMix,         "KT Delay Mix",        0, 0.25f, 0.07f, &Mix::delayMix,         &Played::delayMix },
    { ParamId::ktDelayTimeMs,      "KT Delay Time",      50, 800,   320,   &Mix::delayTimeMs,      &Played::delayTimeMs },
    { ParamId::ktDelayFeedback,    "KT Delay FB",         0, 0.85f, 0.32f, &Mix::delayFeedback,    &Played::delayFeedback },
    { ParamId::peakLimitThresh,    "Peak Limit Thresh", -36, -6,    -14,   &Mix::peakLimitThresh,  &Played::limitThresholdDb },
    { ParamId::peakLimitCeil,      "Peak Limit Ceil",   -12, -3,    -7.5f, &Mix::peakLimitCeil,    &Played::limitCeilingDb },
};

// clang-format on

/** The ID of a tone band's "Freq", "Gain", "Q" or "Type". The bands come last. */
inline juce::Identifier bandId (size_t band, const char* field)
{
    return "eq" + juce::String (band) + field;
}

} // namespace Orvane::VocalTemplateTable
