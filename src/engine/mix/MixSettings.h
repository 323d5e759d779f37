#pragma once

namespace Orvane
{

/** A finished vocal mix, described apart from any parameter. Amounts and send levels run from 0 to 1.
    The default values are where the Process button starts from.
*/
struct MixSettings
{
    float hpfHz = 112.0f;
    float mudCutDb = -4.0f;
    float boxCutDb = -2.8f;
    float harshCutDb = -2.8f;
    float presenceBoostDb = 5.8f;
    float airBoostDb = 6.8f;

    float reverbMix = 0.1f;
    float reverbSize = 0.52f;
    float reverbDamping = 0.62f;
    float reverbPredelayMs = 22.0f;

    float delayMix = 0.13f;
    float delayTimeMs = 360.0f;
    float delayFeedback = 0.32f;

    float presence = 0.82f;
    float air = 0.85f;
    float reverbAmount = 0.48f;
    float delayAmount = 0.58f;
    float compressor = 0.78f;

    float peakLimitThresh = -14.0f; // dB
    float peakLimitCeil = -6.0f;    // dB
    float outputGainDb = 9.0f;
};

/** What the mix is for. The numbers are the choices of the "processProfile" parameter. */
enum class ProcessProfile
{
    voice,
    mastering,
    podcast
};

} // namespace Orvane
