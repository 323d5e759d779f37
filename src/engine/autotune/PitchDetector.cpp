#include "engine/autotune/PitchDetector.h"

#include "engine/autotune/AutotuneScales.h"
#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

#include <juce_dsp/juce_dsp.h>

#include <numeric>

namespace Orvane
{
namespace
{

constexpr auto windowSeconds = 0.018;
constexpr int shortestWindow = 512, longestWindow = 2048;
constexpr auto lowestHertz = 65.0, highestHertz = 1400.0;
constexpr auto silentRms = 5.0e-5f;

/** The highest rate analysed as it comes, and how far below half the analysed rate the decimation filter cuts. */
constexpr auto highestAnalysedRate = 96000.0, antiAliasingShare = 0.4;

/** A normalised difference below the first is taken for the period; from the second upwards there is no pitch. */
constexpr auto clearDip = 0.08f, noDip = 0.58f;

/** As many sums as fit into the vector registers. */
constexpr int lagsPerPass = 32;

/** For consecutive lags, how much the first samples differ from those a lag later.

    A compiler may not reorder one long sum of floats, but it can vectorise many sums that advance side by side.
*/
std::array<float, lagsPerPass> sumSquaredDifferences (const float* samples, int count, int firstLag) noexcept
{
    std::array<float, lagsPerPass> sums {};

    for (int i = 0; i < count; ++i)
    {
        const auto* later = samples + i + firstLag;

        for (size_t lag = 0; lag < sums.size(); ++lag)
            sums[lag] += juce::square (samples[i] - later[lag]);
    }

    return sums;
}

float foldTowards (float previousNote, float note) noexcept
{
    auto nearest = note;

    for (const auto offset : { -24.0f, -12.0f, 12.0f, 24.0f })
    {
        const auto candidate = note + offset;
        const auto isSingable = candidate >= 36.0f && candidate <= 96.0f;

        if (isSingable && std::abs (candidate - previousNote) < std::abs (nearest - previousNote))
            nearest = candidate;
    }

    return nearest;
}

} // namespace

void PitchDetector::prepare (double newSampleRate)
{
    sampleRate = SampleRate::accept (newSampleRate, sampleRate);
    decimation = static_cast<int> (std::ceil (sampleRate / highestAnalysedRate));
    analysisRate = sampleRate / decimation;

    const auto design =
        juce::dsp::IIR::ArrayCoefficients<double>::makeLowPass (sampleRate, antiAliasingShare * 0.5 * analysisRate);
    antiAliasing = { design[0] / design[3], design[1] / design[3], design[2] / design[3], design[4] / design[3],
                     design[5] / design[3] };

    windowLength = limitToInt (shortestWindow, longestWindow, windowSeconds * analysisRate);
    maxLag = limitToInt (2, windowLength / 2 - 1, analysisRate / lowestHertz);
    minLag = limitToInt (2, maxLag, analysisRate / highestHertz);
    ensureWindow (longestWindow);
    reset();
}

void PitchDetector::reset() noexcept
{
    std::fill (window.begin(), window.end(), 0.0f);
    numCollected = numUnanalysed = samplesUntilKept = 0;
    antiAliasingState = {};
    frequency = confidence = rms = 0.0f;
    note = initialNote;
}

void PitchDetector::ensureWindow (int length)
{
    // The last pass runs on beyond the longest lag.
    if (length + lagsPerPass > std::ssize (window))
    {
        window.resize (static_cast<size_t> (length) + lagsPerPass);
        differences.resize (static_cast<size_t> (length) / 2 + lagsPerPass);
    }
}

void PitchDetector::detect (const float* samples, int count) noexcept
{
    if (count < 1 || sampleRate <= 0.0)
        return;

    // Nothing to do once prepared, so a block allocates nothing.
    ensureWindow (windowLength);
    rms = std::sqrt (std::inner_product (samples, samples + count, samples, 0.0f) / static_cast<float> (count));

    if (rms < silentRms || ! std::isfinite (rms))
    {
        confidence *= 0.9f;
        return;
    }

    numUnanalysed += listen (samples, count);

    // At no more than 96 kHz, once a block.
    if (numCollected >= std::max (256, windowLength / 5) && numUnanalysed >= count)
    {
        numUnanalysed = 0;
        analyseWindow();
    }
}

/** Returns how many samples the window took. */
int PitchDetector::listen (const float* samples, int count) noexcept
{
    if (decimation > 1)
        return listenDecimated (samples, count);

    slideWindow (samples, count);
    return count;
}

int PitchDetector::listenDecimated (const float* samples, int count) noexcept
{
    std::array<float, 256> kept;
    auto numKept = 0, total = 0;

    for (int i = 0; i < count; ++i)
    {
        const auto filtered = lowPass (samples[i]);

        if (--samplesUntilKept > 0)
            continue;

        samplesUntilKept = decimation;
        kept[static_cast<size_t> (numKept++)] = filtered;

        if (numKept == std::ssize (kept))
        {
            slideWindow (kept.data(), numKept);
            total += std::exchange (numKept, 0);
        }
    }

    if (numKept > 0)
        slideWindow (kept.data(), numKept);

    return total + numKept;
}

/** Transposed direct form II, in double precision. */
float PitchDetector::lowPass (float sample) noexcept
{
    const auto [b0, b1, b2, a1, a2] = antiAliasing;
    auto& [first, second] = antiAliasingState;
    const auto input = static_cast<double> (sample);
    const auto output = b0 * input + first;
    first = b1 * input - a1 * output + second;
    second = b2 * input - a2 * output;
    return static_cast<float> (output);
}

void PitchDetector::slideWindow (const float* samples, int count) noexcept
{
    const auto numNew = std::min (count, windowLength);
    const auto afterOld = std::copy (window.begin() + numNew, window.begin() + windowLength, window.begin());
    std::copy_n (samples + count - numNew, numNew, afterOld);
    numCollected = std::min (numCollected + numNew, windowLength);
}

void PitchDetector::analyseWindow() noexcept
{
    measureDifferences();
    const auto lag = chooseLag();
    const auto depth = differenceAt (lag);

    if (depth >= noDip)
    {
        confidence *= 0.88f;
        return;
    }

    const auto period = refineLag (lag);
    frequency = period > 0.0f ? static_cast<float> (analysisRate / period) : 0.0f;
    confidence = limit (0.0f, 1.0f, (1.0f - depth * 0.85f) * std::min (rms * 80.0f, 1.0f));
    follow (AutotuneScales::frequencyToMidiNote (frequency));
}

void PitchDetector::measureDifferences() noexcept
{
    for (int lag = 1; lag <= maxLag; lag += lagsPerPass)
    {
        const auto sums = sumSquaredDifferences (window.data(), windowLength / 2, lag);
        std::copy (sums.begin(), sums.end(), differences.begin() + lag);
    }

    // Each is then set against the mean of those up to it, so that short lags are not taken for the period.
    auto total = 0.0f;

    for (int lag = 1; lag <= maxLag; ++lag)
    {
        auto& difference = differences[static_cast<size_t> (lag)];
        total += difference;
        difference = total > 0.0f ? static_cast<float> (lag) * difference / total : 1.0f;
    }
}

int PitchDetector::chooseLag() const noexcept
{
    auto best = minLag;

    for (auto lag = minLag + 1; lag <= maxLag; ++lag)
    {
        if (differenceAt (lag) < differenceAt (best))
            best = lag;
        else if (differenceAt (best) < clearDip)
            break; // past the bottom of the first clear dip
    }

    return best;
}

float PitchDetector::refineLag (int lag) const noexcept
{
    const auto before = differenceAt (lag - 1), after = differenceAt (std::min (lag + 1, maxLag));
    const auto curvature = before - 2.0f * differenceAt (lag) + after;
    return static_cast<float> (lag) + (std::abs (curvature) > 0.0f ? (before - after) / (2.0f * curvature) : 0.0f);
}

void PitchDetector::follow (float rawNote) noexcept
{
    if (note > 20.0f)
        rawNote = foldTowards (note, rawNote);

    const auto speed = std::clamp (rms * 120.0f, 0.18f, 0.45f);
    note = note > 1.0f ? note + (rawNote - note) * speed : rawNote;
}

} // namespace Orvane
