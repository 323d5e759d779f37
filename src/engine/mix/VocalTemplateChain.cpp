/*
 * Runs the vocal template's effects in a fixed order on each block and designs its EQ filters. New
 * settings are only stored and flagged; the next block recalculates everything that depends on
 * them before any sound is processed. Preparing sizes the state kept for each channel and raises
 * the same flag, so it has to come before processing. The tone bands and the filters of the space
 * effects share one array and the same helpers.
 */
#include "engine/mix/VocalTemplateChain.h"

#include "engine/dsp/Biquad.h"
#include "engine/dsp/Buffers.h"
#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

namespace Orvane::VocalTemplateEngine
{
namespace
{

/** Far beyond any parameter's range. It keeps an absurd gain in a file from making the output infinite. */
constexpr auto mostGainDb = 60.0f;

// Limits frequency, q and gain before the design, since band values can come from a stored
// project.
std::array<double, 6> designFilter (const ToneBand& band, double sampleRate) noexcept
{
    using Design = Biquad::Design;

    const auto freq = belowNyquist (limit (20.0f, 20000.0f, band.freq), sampleRate);
    const double q = limit (0.35f, 8.0f, band.q);
    const auto gain = juce::Decibels::decibelsToGain<double> (limitOr (-mostGainDb, mostGainDb, band.gainDb, 0.0f));

    switch (band.type)
    {
        case ToneBand::bell: return Design::makePeakFilter (sampleRate, freq, q, gain);
        case ToneBand::lowShelf: return Design::makeLowShelf (sampleRate, freq, q, gain);
        case ToneBand::highShelf: return Design::makeHighShelf (sampleRate, freq, q, gain);
        case ToneBand::highPass: return Design::makeHighPass (sampleRate, freq, q);
        case ToneBand::lowPass: return Design::makeLowPass (sampleRate, freq, q);
        // Bands that are off get an all-pass of the second order, so every design yields the same
        // number of coefficients.
        default: return Design::makeAllPass (sampleRate, belowNyquist (1000.0, sampleRate));
    }
}

float measureLevel (const juce::AudioBuffer<float>& buffer) noexcept
{
    return juce::Decibels::gainToDecibels (Chain::getBlockPeak (buffer), Chain::meterFloorDb);
}

} // namespace

void Chain::prepare (const juce::dsp::ProcessSpec& spec)
{
    // Comes first, because the filters, the reverb and the timing below are all worked out from
    // the sample rate.
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    resizeFilters (spec.numChannels);
    resizeDelayLines (spec.numChannels);
    compressorDetectors.resize (spec.numChannels);
    limiterGains.resize (spec.numChannels);
    wet.setSize (static_cast<int> (spec.numChannels), static_cast<int> (spec.maximumBlockSize));
    reverb.setSampleRate (sampleRate);
    inputTiming = { getDecayPerSample (0.0012), getDecayPerSample (0.18) };

    reset();
    // A new sample rate makes the old coefficients wrong even if the settings stay equal, which
    // setSettings would not notice.
    needsUpdate = true;
}

void Chain::resizeFilters (size_t numChannels)
{
    // Second order from the start: a filter reallocates its state when its order changes.
    for (auto& filters : allFilters)
    {
        filters.resize (numChannels);
        // A default band is off, so this sets the all-pass. The tone bands get their real
        // coefficients with the next processed block.
        setCoefficients (filters, designFilter ({}, sampleRate));
    }
}

void Chain::reset() noexcept
{
    for (auto& filters : allFilters)
        for (auto& filter : filters)
            filter.reset();

    for (auto* lines : { &predelays, &delays })
        for (auto& line : *lines)
            line.reset();

    reverb.reset();
    std::fill (compressorDetectors.begin(), compressorDetectors.end(), 0.0f);
    // A limiter gain of 1 means no reduction, so it starts at 1 where the detectors start at 0.
    std::fill (limiterGains.begin(), limiterGains.end(), 1.0f);
    inputEnvelope = meters.compressor = meters.limiter = 0.0f;
}

void Chain::setSettings (const Settings& newSettings) noexcept
{
    // Keeps a flag that is already up: setting the same new values twice before a block must not
    // cancel the update. The comparison has to come before the assignment.
    needsUpdate = needsUpdate || newSettings != settings;
    settings = newSettings;
}

void Chain::process (juce::AudioBuffer<float>& buffer)
{
    meters.input = measureLevel (buffer);

    // Reads and lowers the flag in one step, so the filters are designed once per change and not
    // for every block.
    if (std::exchange (needsUpdate, false))
    {
        updateEqFilters();
        updateSpaceEffects();
        updateCompressorTiming();
        updateLimiterTiming();
    }

    // Must come before the EQ, so that the envelope follows the voice as it came in.
    followInput (buffer);
    processEq (buffer);
    processCompressor (buffer);
    processLimiter (buffer);
    processReverb (buffer);
    processDelay (buffer);
    buffer.applyGain (juce::Decibels::decibelsToGain (limitOr (-100.0f, mostGainDb, settings.outputGainDb, 0.0f)));

    meters.output = measureLevel (buffer);
}

void Chain::processMeterOnly (const juce::AudioBuffer<float>& buffer) noexcept
{
    // Leaves the audio and the reduction meters alone; input and output read the same because
    // nothing is processed.
    meters.input = meters.output = measureLevel (buffer);
}

float Chain::getBlockPeak (const juce::AudioBuffer<float>& buffer) noexcept
{
    return buffer.getMagnitude (0, buffer.getNumSamples());
}

ToneBand Chain::getEffectiveBand (int index) const noexcept
{
    // These match the order of vocalCurve. The macros go by index, not by shape, so in a preset
    // they lift whatever band stands there: in "Dark", presence acts on the bell at 5800 Hz.
    constexpr int presenceBand = 4, airBand = 5, sheenBand = 6;

    auto band =
        juce::isPositiveAndBelow (index, numToneBands) ? settings.bands[static_cast<size_t> (index)] : ToneBand();

    switch (index)
    {
        // At a presence of 0.5, the default curve's 3.5 dB becomes 8 dB.
        case presenceBand: band.gainDb += 9.0f * settings.presence; break;
        case airBand: band.gainDb += 12.0f * settings.air; break;
        case sheenBand: band.gainDb += 8.0f * settings.air; break;
        default: break;
    }

    return band;
}

void Chain::updateEqFilters() noexcept
{
    for (size_t band = 0; band < numToneBands; ++band)
        setCoefficients (allFilters[band], designFilter (getEffectiveBand (static_cast<int> (band)), sampleRate));
}

void Chain::processEq (juce::AudioBuffer<float>& buffer) noexcept
{
    // Skips bands that are off, whose all-pass would still shift the phase. The stored type is
    // enough here, because the macros change only the gain.
    for (size_t band = 0; band < numToneBands; ++band)
        if (settings.bands[band].type != ToneBand::off)
            runFilters (allFilters[band], buffer);
}

void Chain::setCoefficients (Filters& filters, const std::array<double, 6>& coefficients) noexcept
{
    // Writes into the coefficients object that the filter already holds, so its state carries on
    // through a change of settings.
    for (auto& filter : filters)
        *filter.coefficients = coefficients;
}

void Chain::runFilters (Filters& filters, juce::AudioBuffer<float>& buffer) noexcept
{
    // Channels beyond those prepared pass through unfiltered.
    for (int channel = 0; channel < std::min (buffer.getNumChannels(), static_cast<int> (filters.size())); ++channel)
    {
        auto& filter = filters[static_cast<size_t> (channel)];

        for (auto& sample : samplesOf (buffer, channel))
            sample = processFilterSample (filter, sample);

        // Clears vanishingly small state values, which can slow the processor badly. Processing
        // sample by sample does not do this by itself, so it is done once after each block.
        filter.snapToZero();
    }
}

float Chain::processFilterSample (Filter& filter, float sample) noexcept
{
    // The filter calculates in double precision, which low cutoff frequencies need, and only its
    // result is rounded to float.
    return static_cast<float> (filter.processSample (sample));
}

} // namespace Orvane::VocalTemplateEngine
