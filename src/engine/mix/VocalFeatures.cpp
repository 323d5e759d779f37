/*
 * Turns measured features and levels into a complete set of mix settings by fixed formulas. The
 * features are first reduced to how far they lie past a threshold, and tone and space are worked
 * out from those distances. The limiter's threshold comes mainly from the levels. The output gain
 * must come last, because it reads the tone, send and compressor amounts already written to the
 * mix.
 */
#include "engine/mix/VocalFeatures.h"

#include <algorithm>

namespace Orvane
{
namespace
{

using std::clamp;

/** How far a signal is from a balanced vocal, each from 0 to 1. */
struct Needs
{
    // A feature on the good side of its threshold gives 0: a presence of 0.3 lacks 0.12, while one
    // of 0.5 lacks nothing.
    explicit Needs (const VocalFeatures& heard)
        : presenceLack (clamp (0.42f - heard.presence, 0.0f, 1.0f)),
          airLack (clamp (0.38f - heard.air, 0.0f, 1.0f)),
          dullness (std::max (airLack, clamp (0.55f - heard.brightness, 0.0f, 1.0f))),
          lowExcess (clamp (heard.low - 0.22f, 0.0f, 1.0f)),
          mudExcess (clamp (heard.mud - 0.18f, 0.0f, 1.0f)),
          harshness (clamp (heard.band6500 - 0.2f + 0.5f * heard.sibilance, 0.0f, 1.0f)),
          space (clamp (0.5f - 0.3f * heard.mid, 0.0f, 1.0f))
    {
    }

    // Members are initialised in this order, so airLack must stay ahead of dullness, which reads
    // it.
    float presenceLack, airLack, dullness, lowExcess, mudExcess, harshness, space;
};

void suggestTone (MixSettings& mix, const VocalFeatures& heard, const Needs& needs)
{
    mix.hpfHz = 85.0f + 40.0f * needs.lowExcess;
    // The mud cut follows the excess below 280 Hz, and the box cut the excess from 280 to 550 Hz.
    // A low share of 0.42 is 0.2 too much and gives a cut of -2.4 dB.
    mix.mudCutDb = clamp (-1.5f - 4.5f * needs.lowExcess, -7.0f, -0.5f);
    mix.boxCutDb = clamp (-1.0f - 3.8f * needs.mudExcess, -6.0f, -0.5f);
    mix.harshCutDb = clamp (-0.5f - 4.2f * needs.harshness, -6.5f, 0.0f);
    mix.presenceBoostDb = clamp (2.0f + 6.5f * needs.presenceLack, 1.0f, 9.0f);
    mix.airBoostDb = clamp (2.0f + 6.0f * needs.dullness, 1.0f, 10.0f);
    mix.presence = clamp (0.6f + 0.38f * needs.presenceLack, 0.55f, 1.0f);
    mix.air = clamp (0.58f + 0.4f * needs.dullness, 0.55f, 1.0f);

    // Lifting the top of a sibilant voice would lift its esses most.
    if (heard.sibilance > 0.45f && needs.airLack > 0.3f)
    {
        mix.harshCutDb -= 1.2f;
        mix.airBoostDb = std::max (mix.airBoostDb - 1.0f, 2.0f);
    }
}

void suggestSpace (MixSettings& mix, const VocalFeatures& heard, const Needs& needs)
{
    // Applied after the clamps, so the limits written below for mixes and amounts are scaled too.
    // With a mid share of 0.5 the space is 0.35, and reverbMix becomes 0.9 * 0.138, or about
    // 0.124.
    constexpr auto sendTrim = 0.9f;

    mix.reverbSize = clamp (0.55f + 0.15f * needs.space - 0.08f * heard.dynamics, 0.4f, 0.75f);
    mix.reverbDamping = clamp (0.45f + 0.15f * needs.lowExcess, 0.38f, 0.68f);
    mix.reverbPredelayMs = clamp (30.0f + 8.0f * needs.space, 22.0f, 48.0f);
    mix.reverbMix = sendTrim * clamp (0.11f + 0.08f * needs.space, 0.08f, 0.22f);
    mix.reverbAmount = sendTrim * clamp (0.5f + 0.3f * needs.space, 0.4f, 0.85f);

    mix.delayTimeMs = clamp (320.0f + 60.0f * needs.space, 260.0f, 460.0f);
    mix.delayFeedback = clamp (0.28f + 0.1f * heard.brightness, 0.22f, 0.42f);
    mix.delayMix = sendTrim * clamp (0.07f + 0.05f * needs.space, 0.05f, 0.14f);
    mix.delayAmount = sendTrim * clamp (0.4f + 0.28f * needs.space, 0.3f, 0.75f);
}

float suggestLimiterThreshold (const VocalFeatures& heard, const VocalLevels& levels)
{
    // The two checks that follow can only lower this. With rms -22, peak -4, peak80 -10, peak92 -8
    // and dynamics of 1, it starts at -8, drops to -8.8 for the rare high peaks, and then to -10
    // for the wide distance between peak and RMS.
    auto threshold = std::max (levels.peak80 - 1.0f, levels.rms + 9.0f + 5.0f * heard.dynamics);

    if (levels.peak - levels.peak92 > 2.5f)
        threshold = std::min (threshold, levels.peak92 - 0.8f);

    if (levels.peak - levels.rms > 16.0f)
        threshold = std::min (threshold, levels.rms + 12.0f);

    return clamp (threshold, -30.0f, -9.0f);
}

/** Estimates the peak after the rest of the mix, and brings that to between -9 and -6 dB. */
float suggestOutputGain (const MixSettings& mix, const VocalLevels& levels)
{
    const auto makeUp = 2.0f + 7.0f * mix.compressor;
    const auto toneLift = 0.1f * mix.airBoostDb + 0.12f * mix.presenceBoostDb + 2.0f * mix.presence + 1.8f * mix.air;
    const auto sends = mix.reverbAmount * mix.reverbMix + mix.delayAmount * mix.delayMix;

    auto peak = levels.peak + makeUp + 0.35f * toneLift + 3.0f * sends;

    // For very quiet material the peak is estimated from the RMS instead, taking 12 dB between the
    // two.
    if (peak < -50.0f)
        peak = levels.rms + 12.0f + makeUp;

    // The larger of two gains: one that brings the estimated loudness to -15 dB, and one that
    // brings the estimated peak to -8 dB.
    const auto wanted = std::max (-15.0f - (0.6f * makeUp + levels.rms + 0.12f * toneLift), -8.0f - peak);
    // The outer limits win over the peak's window: an estimated peak of -30 dB asks for at least
    // 21 dB and gets 18.
    const auto gain = clamp (clamp (wanted, -9.0f - peak, -6.0f - peak), -6.0f, 18.0f);
    // An RMS of -30 dB adds 2.8 dB; from -22 dB upwards nothing is added.
    const auto liftForQuietMaterial = clamp (0.35f * (-22.0f - levels.rms), 0.0f, 6.0f);

    return std::min (gain + liftForQuietMaterial, 18.0f);
}

} // namespace

MixSettings suggestMixSettings (const VocalFeatures& features, const VocalLevels& levels, float compressorAmount)
{
    const Needs needs (features);

    MixSettings mix;
    suggestTone (mix, features, needs);
    suggestSpace (mix, features, needs);
    mix.compressor = compressorAmount;
    mix.peakLimitThresh = suggestLimiterThreshold (features, levels);
    mix.peakLimitCeil = -6.0f;
    mix.outputGainDb = suggestOutputGain (mix, levels);
    return mix;
}

} // namespace Orvane
