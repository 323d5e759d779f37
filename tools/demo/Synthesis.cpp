/*
 * Renders signals, which are functions of time, into mono buffers at the fixed sample rate. Both
 * public renderers end in record, which asks for the samples in order and scales them to a peak. A
 * loop reads its waveform from a table summed once per note, and noise keeps its state inside the
 * signal itself.
 */
#include "Synthesis.h"

namespace Orvane::Demo
{
namespace
{

juce::AudioBuffer<float> record (const Signal& signal, int numSamples, float peak)
{
    juce::AudioBuffer<float> audio (1, numSamples);

    for (int i = 0; i < numSamples; ++i)
        audio.setSample (0, i, static_cast<float> (signal (i / sampleRate)));

    // Scales by the loudest sample found, so the signal must not be silent throughout.
    audio.applyGain (peak / audio.getMagnitude (0, numSamples));
    return audio;
}

/** One cycle of a band-limited waveform. */
class Wavetable
{
public:
    Wavetable (const Spectrum& spectrum, double hz)
    {
        // Leaves room to play the sample half an octave higher without aliasing.
        constexpr auto highestHz = 14000.0;

        // The number of harmonics depends on the note: 254 at 55 Hz, but 7 at 1760 Hz.
        for (int harmonic = 1; harmonic * hz < highestHz; ++harmonic)
        {
            const auto level = spectrum (harmonic, harmonic * hz);

            // Fills one entry beyond the cycle, equal to the first, so that at() can interpolate
            // past the last one without wrapping.
            for (size_t i = 0; i <= size; ++i)
                table[i] += level * std::sin (twoPi * harmonic * static_cast<double> (i) / size);
        }
    }

    double at (double cycles) const
    {
        // Subtracting the floor also wraps negative phases: -0.25 becomes 0.75, which is position
        // 3072.
        const auto position = (cycles - std::floor (cycles)) * size;
        // A tiny negative phase can round up to a whole cycle, and the limit then keeps index + 1
        // inside the table.
        const auto index = std::min (static_cast<size_t> (position), size - 1);
        return std::lerp (table[index], table[index + 1], position - static_cast<double> (index));
    }

private:
    static constexpr size_t size = 4096;
    std::array<double, size + 1> table {};
};

double centsToFraction (double cents)
{
    return std::exp2 (cents / 1200.0) - 1.0;
}

} // namespace

juce::AudioBuffer<float> renderOneShot (const Signal& signal, double seconds, float peak)
{
    const auto numSamples = juce::roundToInt (seconds * sampleRate);
    // The fade takes the last quarter.
    const auto fadeLength = numSamples / 4;

    auto audio = record (signal, numSamples, peak);
    audio.applyGainRamp (numSamples - fadeLength, fadeLength, 1.0f, 0.0f);
    return audio;
}

juce::AudioBuffer<float> renderLoop (const Timbre& timbre, int note, float peak)
{
    constexpr auto vibratoCycles = 11.0;

    const auto hz = juce::MidiMessage::getMidiNoteInHertz (note);
    // A whole number of cycles closes the loop: 880 for A at 440 Hz, in 88200 samples.
    const auto cycles = std::round (2.0 * hz);
    const auto numSamples = juce::roundToInt (cycles / hz * sampleRate);
    // Rounds up to whole cycles, so that detuned oscillators close too and differ even on low
    // notes: 5 cents of 880 cycles is 2.5, which becomes 3.
    const auto detuneCycles = std::ceil (cycles * centsToFraction (timbre.detuneCents));
    // Dividing by the vibrato's angular speed turns the wanted frequency swing into a phase swing.
    const auto vibratoDepth = cycles * centsToFraction (timbre.vibratoCents) / (twoPi * vibratoCycles);
    const Wavetable wave (timbre.spectrum, hz);

    const auto signal = [&] (double time)
    {
        // Runs from 0 to 1 over the rounded length, so that rounding leaves no seam.
        const auto throughLoop = time * sampleRate / numSamples;
        const auto vibrato = vibratoDepth * std::sin (twoPi * vibratoCycles * throughLoop);
        auto sum = 0.0;

        // The outer oscillators are quieter, and their phases scattered so that they never all line up.
        for (int i = -timbre.numOscillators / 2; i <= timbre.numOscillators / 2; ++i)
            sum += wave.at ((cycles + i * detuneCycles) * throughLoop + vibrato + 0.382 * i * i) / (1 + std::abs (i));

        return sum;
    };

    return record (signal, numSamples, peak);
}

Signal makeNoise (double centreHz, double q)
{
    juce::SingleThreadedIIRFilter filter;
    filter.setCoefficients (juce::IIRCoefficients::makeBandPass (sampleRate, centreHz, q));

    // The time is ignored: each call advances the generator and the filter, so samples must be
    // asked for once each and in order.
    return [filter, random = juce::Random (1)] (double) mutable
    { return filter.processSingleSampleRaw (2.0f * random.nextFloat() - 1.0f); };
}

} // namespace Orvane::Demo
