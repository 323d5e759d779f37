/*
 * Adds reverb and echoes to the dry signal. Each effect copies the block into the shared wet
 * buffer, processes it there, ducks it by the input level and blends it back, so the two must run
 * one after the other. resizeDelayLines needs the final sampleRate and comes before
 * updateSpaceEffects, which limits the delay times to the room the lines have. The ducking relies
 * on followInput having seen the block.
 */
#include "engine/mix/VocalTemplateChain.h"

#include "engine/dsp/Biquad.h"
#include "engine/dsp/Buffers.h"
#include "model/records/Numbers.h"

namespace Orvane::VocalTemplateEngine
{
namespace
{

constexpr auto longestPredelaySeconds = 0.1, longestDelaySeconds = 2.5;
// About -60 dB. Below this share an effect returns early, and its lines and filters keep the state
// they had.
constexpr auto leastWetShare = 0.001f;
constexpr auto echoWidth = 0.82f;

} // namespace

void Chain::resizeDelayLines (size_t numChannels)
{
    const auto resize = [&] (DelayLines& lines, double seconds)
    {
        lines.resize (numChannels);

        for (auto& line : lines)
        {
            // One mono line per channel, which is why samples are pushed and popped at channel 0
            // throughout.
            line.prepare ({ sampleRate, 1, 1 });
            line.setMaximumDelayInSamples (static_cast<int> (seconds * sampleRate));
        }
    };

    resize (predelays, longestPredelaySeconds);
    resize (delays, longestDelaySeconds);
}

void Chain::updateSpaceEffects() noexcept
{
    juce::Reverb::Parameters room;
    room.roomSize = limit (0.0f, 1.0f, 0.25f + 0.63f * settings.reverbSize);
    room.damping = limit (0.0f, 1.0f, 0.2f + 0.65f * settings.reverbDamping);
    // Only the wet sound comes out of the reverb, because blend brings the dry signal in later. A
    // dry level here would add it twice.
    room.wetLevel = 1.0f;
    room.dryLevel = 0.0f;
    reverb.setParameters (room);

    const auto setDelay = [this] (DelayLines& lines, float milliseconds)
    {
        for (auto& line : lines)
            line.setDelay (static_cast<float> (
                limitToInt (1, line.getMaximumDelayInSamples(), milliseconds * sampleRate / 1000.0)));
    };

    setDelay (predelays, settings.predelayMs);
    setDelay (delays, settings.delayTimeMs);

    constexpr auto q = 0.707;
    const auto highPass = [&] (double hz)
    { return Biquad::Design::makeHighPass (sampleRate, belowNyquist (hz, sampleRate), q); };
    const auto lowPass = [&] (double hz)
    { return Biquad::Design::makeLowPass (sampleRate, belowNyquist (hz, sampleRate), q); };

    setCoefficients (allFilters[reverbHighPass], highPass (180.0));
    setCoefficients (allFilters[reverbLowPass], lowPass (9000.0));
    setCoefficients (allFilters[delayHighPass], highPass (250.0));
    setCoefficients (allFilters[delayLowPass], lowPass (7500.0));
    setCoefficients (allFilters[feedbackLowPass], lowPass (4200.0));
}

void Chain::processReverb (juce::AudioBuffer<float>& buffer)
{
    // The send and the mix add up: 0.522 and 0.126 give 0.167 + 0.044 = 0.211. The sum is capped
    // at 0.4.
    const auto wetShare = limit (0.0f, 0.4f, 0.32f * settings.reverbAmount + 0.35f * settings.reverbMix);

    if (wetShare < leastWetShare)
        return;

    copyToWet (buffer);

    for (int channel = 0; channel < wet.getNumChannels(); ++channel)
    {
        auto& line = predelays[static_cast<size_t> (channel)];

        for (auto& sample : samplesOf (wet, channel))
        {
            line.pushSample (0, sample);
            sample = line.popSample (0);
        }
    }

    reverberate (reverb, wet);
    runFilters (allFilters[reverbHighPass], wet);
    runFilters (allFilters[reverbLowPass], wet);
    // Ducks the finished reverb, not its input, so a loud voice also pushes down the tail of
    // earlier words.
    wet.applyGain (getDuckingGain());
    blend (buffer, wet, wetShare);
    smoothMeter (meters.ducking, -juce::Decibels::gainToDecibels (getDuckingGain()));
}

void Chain::processDelay (juce::AudioBuffer<float>& buffer)
{
    const auto wetShare = limit (0.0f, 0.35f, 0.28f * settings.delayAmount + 0.3f * settings.delayMix);
    // Staying below 1 makes the repeats die away. At 0.34 the second repeat has at most about 0.12
    // of the first one's feedback-free level, before the filters take more.
    const auto feedback = limit (0.0f, 0.75f, settings.delayFeedback);

    if (wetShare < leastWetShare)
        return;

    copyToWet (buffer);

    for (size_t channel = 0; channel < static_cast<size_t> (wet.getNumChannels()); ++channel)
    {
        const auto filter = [&] (size_t which, float x) { return processFilterSample (allFilters[which][channel], x); };

        for (auto& sample : samplesOf (wet, static_cast<int> (channel)))
        {
            const auto echo = filter (delayLowPass, filter (delayHighPass, delays[channel].popSample (0)));
            // The filtered echo goes back into the line, so a repeat passes all three filters
            // again and gets duller each time round. The filters hold state and must run once per
            // sample, hence the stored echo.
            delays[channel].pushSample (0, sample + feedback * filter (feedbackLowPass, echo));
            sample = echo;
        }
    }

    wet.applyGain (getDuckingGain());
    scaleSideSignal (wet, echoWidth);
    blend (buffer, wet, wetShare);
}

void Chain::copyToWet (const juce::AudioBuffer<float>& buffer)
{
    // There are as many predelays as delays, so this limit keeps the channel index within both.
    const auto numChannels = std::min (buffer.getNumChannels(), static_cast<int> (delays.size()));
    wet.setSize (numChannels, buffer.getNumSamples(), false, false, true);

    for (int channel = 0; channel < numChannels; ++channel)
        wet.copyFrom (channel, 0, buffer, channel, 0, buffer.getNumSamples());
}

} // namespace Orvane::VocalTemplateEngine
