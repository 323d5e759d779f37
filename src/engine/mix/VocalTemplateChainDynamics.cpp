/*
 * Turns signal levels into gains: an input envelope that ducks the reverb and the echoes, a
 * compressor and a limiter. followInput has to run before getDuckingGain is asked for the same
 * block, because that gain comes from inputEnvelope alone. Detectors and limiter gains live on
 * between blocks, so block borders leave no jumps in them. The decay factors depend on sampleRate
 * and must be computed again when it changes.
 */
#include "engine/mix/VocalTemplateChain.h"

#include "engine/dsp/Buffers.h"
#include "model/records/Numbers.h"

namespace Orvane::VocalTemplateEngine
{
namespace
{

using juce::Decibels;

constexpr auto detectorFloorDb = -80.0f;

/** How far a level counts as above the threshold. The knee opens 6 dB below it. */
float softKnee (float dbAboveThreshold) noexcept
{
    constexpr auto kneeDb = 6.0f;

    if (dbAboveThreshold > 0.0f)
        return dbAboveThreshold + kneeDb / 2.0f;

    // A quadratic that meets the straight part with the same value, 3 dB, and the same slope at
    // the threshold. At -3 dB it gives 3 * 0.5 * 0.5 = 0.75 dB, and from -6 dB down it gives 0.
    return kneeDb / 2.0f * juce::square (std::max (0.0f, 1.0f + dbAboveThreshold / kneeDb));
}

/** Channels beyond those that were prepared share the last one's state. */
float& stateOf (std::vector<float>& states, int channel) noexcept
{
    // The states must not be empty: size() - 1 would wrap round and the index would be out of
    // range. Both callers check this first.
    return states[std::min (static_cast<size_t> (channel), states.size() - 1)];
}

} // namespace

float Chain::getDecayPerSample (double seconds) const noexcept
{
    // The share of an old value that is left after one sample. After the given time about 37 %
    // remains; 0.05 s at 44100 Hz is 2205 samples, a factor of about 0.99955.
    return static_cast<float> (std::exp (-1.0 / (seconds * sampleRate)));
}

void Chain::updateCompressorTiming() noexcept
{
    compressorTiming = { getDecayPerSample (0.0012), getDecayPerSample (0.09) };
}

void Chain::updateLimiterTiming() noexcept
{
    limiterRelease = getDecayPerSample (0.05);
}

float Chain::updateDetector (float& detector, float sample, Timing timing) noexcept
{
    const auto level = std::abs (sample);
    const auto kept = level > detector ? timing.attack : timing.release;
    detector = kept * detector + (1.0f - kept) * level;
    return detector;
}

void Chain::followInput (const juce::AudioBuffer<float>& buffer)
{
    // Borrows wet as a mono scratch buffer. copyToWet overwrites it later, so only inputEnvelope
    // outlasts this call.
    wet.setSize (1, buffer.getNumSamples(), false, false, true);
    mixToMono (buffer, 0, buffer.getNumSamples(), wet.getWritePointer (0));

    for (const auto sample : samplesOf (wet, 0))
        updateDetector (inputEnvelope, sample, inputTiming);
}

float Chain::getDuckingGain() const noexcept
{
    constexpr auto fromDb = -42.0f, fullyAtDb = -12.0f, depthDb = 14.0f;

    const auto levelDb = Decibels::gainToDecibels (inputEnvelope, detectorFloorDb);
    // The gain falls in a straight line in decibels: -42 dB or less gives no ducking, -27 dB gives
    // -7 dB, and -12 dB or more gives the full -14 dB.
    return Decibels::decibelsToGain (-depthDb * limit (0.0f, 1.0f, (levelDb - fromDb) / (fullyAtDb - fromDb)));
}

void Chain::processCompressor (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto amount = limit (0.0f, 1.0f, settings.compressor);

    if (amount < 0.01f || compressorDetectors.empty())
        return;

    const auto thresholdDb = -6.0f - 18.0f * amount;
    const auto ratio = 2.0f + 4.0f * amount;
    const auto makeupDb = 2.0f + 7.5f * amount;
    auto deepestDb = 0.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        for (auto& sample : samplesOf (buffer, channel))
        {
            const auto level = updateDetector (stateOf (compressorDetectors, channel), sample, compressorTiming);
            const auto overDb = softKnee (Decibels::gainToDecibels (level, detectorFloorDb) - thresholdDb);
            // With the amount at 0.75 the threshold is -19.5 dB and the ratio 5. A level of -9.5
            // dB counts as 13 dB over, so it is reduced by 10.4 dB before the makeup of 7.625 dB.
            const auto reductionDb = overDb * (1.0f - 1.0f / ratio);
            sample *= Decibels::decibelsToGain (makeupDb - reductionDb);
            deepestDb = std::max (deepestDb, reductionDb);
        }
    }

    smoothMeter (meters.compressor, deepestDb);
}

void Chain::processLimiter (juce::AudioBuffer<float>& buffer) noexcept
{
    if (limiterGains.empty())
        return;

    const auto threshold = Decibels::decibelsToGain (settings.limitThresholdDb);
    const auto ceiling = Decibels::decibelsToGain (settings.limitCeilingDb);
    auto lowestGain = 1.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        auto& gain = stateOf (limiterGains, channel);

        for (auto& sample : samplesOf (buffer, channel))
        {
            const auto level = std::abs (sample);
            const auto allowed = level > ceiling ? ceiling : threshold;
            const auto target = level > std::max (allowed, 1.0e-9f) ? allowed / level : 1.0f;

            // Drops to the target at once but climbs back by the release, so the gain is not above
            // the target after this line.
            gain = gain > target ? target : (1.0f - limiterRelease) * target + limiterRelease * gain;
            sample = std::clamp (sample * gain, -ceiling, ceiling);
            lowestGain = std::min (lowestGain, gain);
        }
    }

    // The release creeps towards 1, so gains within about 0.009 dB of it read as no reduction.
    smoothMeter (meters.limiter, lowestGain < 0.999f ? -Decibels::gainToDecibels (lowestGain, meterFloorDb) : 0.0f,
                 0.15f);
}

void Chain::smoothMeter (float& meter, float reading, float speed) noexcept
{
    // Covers a fixed share of the distance per call, whatever the block length: at 0.15, a reading
    // of 10 takes the meter from 0 to 1.5 and then to 2.775.
    meter += speed * (reading - meter);
}

} // namespace Orvane::VocalTemplateEngine
