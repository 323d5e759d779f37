#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <complex>

/** Test signals, and measurements of what comes out. A measurement reads the first channel: see channelOf. */
namespace Orvane::Testing
{

using Audio = juce::AudioBuffer<float>;

/** Every channel holds valueAt (sample index). */
template <typename Function>
Audio generate (int numSamples, int numChannels, Function&& valueAt)
{
    Audio audio (numChannels, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto value = static_cast<float> (valueAt (i));

        for (int channel = 0; channel < numChannels; ++channel)
            audio.setSample (channel, i, value);
    }

    return audio;
}

inline Audio sine (double hertz, double sampleRate, int numSamples, double amplitude = 0.5, int numChannels = 2)
{
    const auto step = juce::MathConstants<double>::twoPi * hertz / sampleRate;
    return generate (numSamples, numChannels, [&] (int i) { return amplitude * std::sin (step * i); });
}

inline Audio constant (double value, int numSamples, int numChannels = 2)
{
    return generate (numSamples, numChannels, [&] (int) { return value; });
}

inline Audio impulse (int numSamples, double amplitude = 1.0, int numChannels = 2)
{
    return generate (numSamples, numChannels, [&] (int i) { return i == 0 ? amplitude : 0.0; });
}

/** White noise, the same on every call. */
inline Audio noise (int numSamples, double amplitude = 0.5, int numChannels = 2)
{
    juce::Random random (1);
    return generate (numSamples, numChannels, [&] (int) { return amplitude * (2.0 * random.nextDouble() - 1.0); });
}

inline Audio slice (const Audio& audio, int start, int numSamples)
{
    Audio part (audio.getNumChannels(), numSamples);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        part.copyFrom (channel, 0, audio, channel, start, numSamples);

    return part;
}

/** What is left when filters and envelopes have settled. */
inline Audio secondHalf (const Audio& audio)
{
    return slice (audio, audio.getNumSamples() / 2, audio.getNumSamples() / 2);
}

inline Audio channelOf (const Audio& audio, int channel)
{
    return generate (audio.getNumSamples(), 1, [&] (int i) { return audio.getSample (channel, i); });
}

/** Hands the audio to process (Audio&) block by block, and returns what that made of it. */
template <typename Process>
Audio processInBlocks (Audio audio, int blockSize, Process&& process)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                     std::min (blockSize, audio.getNumSamples() - start));
        process (block);
    }

    return audio;
}

/** The same for anything with a process (Audio&) member. */
template <typename Section>
Audio runThrough (Section& section, Audio audio, int blockSize = 512)
{
    return processInBlocks (std::move (audio), blockSize, [&] (Audio& block) { section.process (block); });
}

inline double rms (const Audio& audio)
{
    return audio.getRMSLevel (0, 0, audio.getNumSamples());
}

/** Over all channels. Infinite when a sample is not finite, or when the sizes differ. */
inline double maxDifference (const Audio& a, const Audio& b)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return infinity;

    auto largest = 0.0;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const double difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            largest = std::isnan (difference) ? infinity : std::max (largest, difference);
        }
    }

    return largest;
}

/** Over all channels. Infinite when a sample is not finite. */
inline double peak (const Audio& audio)
{
    return maxDifference (audio, constant (0.0, audio.getNumSamples(), audio.getNumChannels()));
}

inline double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}

inline double noteToHertz (double note)
{
    return 440.0 * std::exp2 ((note - 69.0) / 12.0);
}

inline double centsBetween (double hertz, double referenceHertz)
{
    return 1200.0 * std::log2 (hertz / referenceHertz);
}

/** The amplitude of the partial at a frequency, seen through a Hann window. */
inline double amplitudeAt (const Audio& audio, double hertz, double sampleRate)
{
    constexpr auto twoPi = juce::MathConstants<double>::twoPi;
    const auto length = audio.getNumSamples();
    std::complex<double> sum;

    for (int i = 0; i < length; ++i)
        sum += std::polar (1.0 - std::cos (twoPi * i / length), twoPi * hertz * i / sampleRate)
             * static_cast<double> (audio.getSample (0, i));

    return 2.0 * std::abs (sum) / length;
}

/** The settled gain, in dB, that a prepared section gives a sine. */
template <typename Section>
double gainDbAt (Section& section, double hertz, double sampleRate, double amplitude = 0.1)
{
    const auto output = runThrough (section, sine (hertz, sampleRate, static_cast<int> (sampleRate), amplitude));
    return decibels (amplitudeAt (secondHalf (output), hertz, sampleRate) / amplitude);
}

/** The frequency of a plain tone, from its rising zero crossings. 0 when there are fewer than two. */
inline double measurePitch (const Audio& audio, double sampleRate)
{
    std::vector<double> crossings;

    for (int i = 1; i < audio.getNumSamples(); ++i)
    {
        const double before = audio.getSample (0, i - 1), after = audio.getSample (0, i);

        if (before < 0.0 && after >= 0.0)
            crossings.push_back (i - after / (after - before));
    }

    if (crossings.size() < 2)
        return 0.0;

    return sampleRate * static_cast<double> (crossings.size() - 1) / (crossings.back() - crossings.front());
}

} // namespace Orvane::Testing
