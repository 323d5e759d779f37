/*
 * Shapes a mix for each profile by working on a copy of the settings. Voice mostly sets minimum
 * strengths and ranges, while mastering and podcast shift or scale what was found. The results are
 * not limited to parameter ranges here; that happens when they are written.
 */
#include "engine/mix/MixAnalyser.h"

namespace Orvane
{
namespace
{

void raise (float& amount, float step) noexcept
{
    amount = std::min (amount + step, 1.0f);
}

void adjustForVoice (MixSettings& mix) noexcept
{
    mix.hpfHz = std::max (mix.hpfHz, 108.0f);
    // Cuts are negative, so the minimum picks the deeper one: -1 becomes -3.2 and -5 stays.
    mix.mudCutDb = std::min (mix.mudCutDb, -3.2f);
    mix.boxCutDb = std::min (mix.boxCutDb, -2.4f);
    mix.harshCutDb = std::min (mix.harshCutDb, -2.2f);
    mix.presenceBoostDb = std::max (mix.presenceBoostDb, 5.5f);
    mix.airBoostDb = std::max (mix.airBoostDb, 6.5f);
    raise (mix.presence, 0.1f);
    raise (mix.air, 0.12f);

    mix.reverbAmount *= 0.85f;
    mix.reverbMix *= 0.82f;
    mix.reverbDamping = std::max (mix.reverbDamping, 0.58f);
    mix.reverbSize = std::clamp (mix.reverbSize * 0.92f, 0.35f, 0.65f);

    // With the mix floor below, the product is at least 0.52 * 0.11, about 0.057, which is enough
    // for applyDelaySettings to lift the bypass.
    mix.delayAmount = std::clamp (mix.delayAmount, 0.52f, 1.0f);
    mix.delayMix = std::max (mix.delayMix, 0.11f);
    mix.delayTimeMs = std::clamp (mix.delayTimeMs, 280.0f, 420.0f);
    mix.delayFeedback = std::clamp (mix.delayFeedback, 0.24f, 0.4f);

    raise (mix.compressor, 0.1f);
    mix.peakLimitThresh -= 1.5f;
}

void adjustForMastering (MixSettings& mix) noexcept
{
    mix.airBoostDb *= 0.65f;
    mix.air *= 0.7f;

    // Amount and mix are multiplied when written, so halving both leaves a quarter of the reverb.
    mix.reverbMix *= 0.5f;
    mix.reverbAmount *= 0.5f;
    mix.delayMix *= 0.35f;
    mix.delayAmount *= 0.35f;

    raise (mix.compressor, 0.12f);
    mix.peakLimitThresh -= 2.0f;
}

void adjustForPodcast (MixSettings& mix) noexcept
{
    mix.mudCutDb -= 0.5f;
    mix.boxCutDb -= 1.0f;
    mix.presenceBoostDb += 1.5f;
    raise (mix.presence, 0.08f);

    mix.reverbMix *= 0.22f;
    mix.reverbAmount *= 0.25f;
    // Together these leave 0.018 of the delay, so an amount and mix of 1 stay under the level that
    // lifts the bypass.
    mix.delayMix *= 0.12f;
    mix.delayAmount *= 0.15f;

    raise (mix.compressor, 0.22f);
}

} // namespace

juce::StringArray MixAnalyser::getProfileNames()
{
    return { "Voice", "Mastering", "Podcast" };
}

int MixAnalyser::clampProfileIndex (int index) noexcept
{
    // Podcast is the upper bound, so a profile numbered above it could not get through.
    return std::clamp (index, 0, static_cast<int> (ProcessProfile::podcast));
}

MixSettings MixAnalyser::adjustSettingsForProfile (MixSettings settings, int profile) noexcept
{
    switch (static_cast<ProcessProfile> (profile))
    {
        case ProcessProfile::voice: adjustForVoice (settings); break;
        case ProcessProfile::mastering: adjustForMastering (settings); break;
        case ProcessProfile::podcast: adjustForPodcast (settings); break;
    }

    return settings;
}

} // namespace Orvane
