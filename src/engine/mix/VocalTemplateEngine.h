#pragma once

#include "engine/mix/ToneCurve.h"
#include "engine/mix/VocalAnalyser.h"

#include <bit>

namespace Orvane::VocalTemplateEngine
{

using Analyser = VocalAnalyser;

/** The mix that the template uses when it has not listened. */
constexpr MixSettings getDefaultSettings() noexcept
{
    return { .hpfHz = 100.0f,
             .mudCutDb = -3.5f,
             .boxCutDb = -2.0f,
             .harshCutDb = -3.0f,
             .presenceBoostDb = 4.5f,
             .airBoostDb = 5.0f,
             .reverbMix = 0.126f,
             .reverbSize = 0.6f,
             .reverbDamping = 0.5f,
             .reverbPredelayMs = 30.0f,
             .delayMix = 0.081f,
             .delayTimeMs = 340.0f,
             .delayFeedback = 0.34f,
             .presence = 0.75f,
             .air = 0.72f,
             .reverbAmount = 0.522f,
             .delayAmount = 0.432f,
             .compressor = 0.75f,
             .peakLimitThresh = -14.0f,
             .peakLimitCeil = -6.0f,
             .outputGainDb = 9.0f };
}

/** What the chain plays. */
struct Settings
{
    ToneCurve bands {};

    // The macros, from 0 to 1
    float presence = 0.72f;
    float air = 0.68f;
    float reverbAmount = 0.55f;
    float delayAmount = 0.45f;
    float compressor = 0.7f;

    float outputGainDb = 0.0f;

    float reverbMix = 0.12f;
    float reverbSize = 0.58f;
    float reverbDamping = 0.52f;
    float predelayMs = 28.0f;

    float delayMix = 0.07f;
    float delayTimeMs = 320.0f;
    float delayFeedback = 0.32f;

    float limitThresholdDb = -14.0f;
    float limitCeilingDb = -7.5f;

    /** Bit for bit, so that a NaN does not count as a change in every block. */
    bool operator== (const Settings& other) const noexcept
    {
        using Bytes = std::array<std::byte, sizeof (Settings)>;
        return std::bit_cast<Bytes> (*this) == std::bit_cast<Bytes> (other);
    }
};

} // namespace Orvane::VocalTemplateEngine
