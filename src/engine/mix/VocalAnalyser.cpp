/*
 * Follows the level of a signal and, while listening, the shape of its spectrum. Samples are mixed
 * to mono and gathered into frames, each frame's features are smoothed into a running set, and
 * each block that is not silent adds that set to sums and its peak to a history. The suggestion is
 * then made from the means and percentiles of those blocks. The history's length is the divisor
 * for all means, so sums and history must grow and be cleared together.
 */
#include "engine/mix/VocalAnalyser.h"

#include "engine/dsp/Buffers.h"
#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

#include <span>

namespace Orvane
{
namespace
{

constexpr auto floorDb = -60.0f;
constexpr auto leastEnergy = 1.0e-9f;

void smooth (float& value, float input) noexcept
{
    // One step per call, whatever time has passed, so the blocks' size sets the speed of the level
    // followers. A constant input of 1 brings a value of 0 to 0.12, then to 0.2256.
    value = 0.88f * value + 0.12f * input;
}

// Averages the power of the channels, not their levels: RMS values of 0.2 and 0 give 0.141. At
// least one channel is needed, which process checks.
float measureRms (const juce::AudioBuffer<float>& buffer) noexcept
{
    auto meanSquare = 0.0f;

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        meanSquare += juce::square (buffer.getRMSLevel (channel, 0, buffer.getNumSamples()));

    return std::sqrt (meanSquare / static_cast<float> (buffer.getNumChannels()));
}

float& getBand (VocalFeatures& features, float hz) noexcept
{
    constexpr std::pair<float, float VocalFeatures::*> upperEdges[] {
        { 280.0f, &VocalFeatures::low },       { 550.0f, &VocalFeatures::mud },        { 2800.0f, &VocalFeatures::mid },
        { 6500.0f, &VocalFeatures::presence }, { 11000.0f, &VocalFeatures::band6500 },
    };

    // The first edge above the frequency wins, so the edges must rise. A frequency on an edge
    // belongs to the band above: 280 Hz counts as mud.
    for (const auto& [edge, band] : upperEdges)
        if (hz < edge)
            return features.*band;

    return features.air;
}

/** All features but the dynamics; nothing for a frame that is silent or not finite. */
std::optional<VocalFeatures> measureSpectrum (std::span<const float> magnitudes, float hzPerBin) noexcept
{
    // Zeroes the fields whose defaults are not zero, since they would otherwise count as energy.
    // Only the dynamics keep theirs, which analyseFrame replaces.
    VocalFeatures energies { .mid = 0.0f, .presence = 0.0f, .air = 0.0f, .brightness = 0.0f };
    auto total = 0.0f;

    // Bin 0 is the constant offset of the signal, not sound, and is left out.
    for (size_t bin = 1; bin < magnitudes.size(); ++bin)
    {
        const auto hz = static_cast<float> (bin) * hzPerBin;
        const auto energy = juce::square (magnitudes[bin]);

        total += energy;
        getBand (energies, hz) += energy;
        energies.brightness += hz * energy;
        energies.sibilance += hz >= 5500.0f && hz <= 10500.0f ? energy : 0.0f;
    }

    if (! std::isfinite (total) || total < leastEnergy)
        return {};

    VocalFeatures measured;

    // Dividing by the total turns band energies into shares, and the sum of frequency times energy
    // into the centroid in Hz.
    for (const auto feature : allVocalFeatures)
        measured.*feature = energies.*feature / total;

    // A centroid of 2600 Hz gives 0.5.
    measured.brightness = limit (0.0f, 1.0f, (measured.brightness - 1100.0f) / 3000.0f);
    // The energy from 5500 to 6500 Hz counts above the line but not below it, so this can exceed
    // 1. The small addend avoids dividing by zero when there is nothing above 6500 Hz.
    measured.sibilance = energies.sibilance / (energies.band6500 + energies.air + leastEnergy);
    return measured;
}

} // namespace

void VocalAnalyser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    reset();
}

void VocalAnalyser::reset() noexcept
{
    // The samples in the frame need no clearing, because the next ones overwrite them from the
    // start.
    frameFill = 0;
    features = {};
    rmsSmoothed = 0.0f;
    peakSmoothed = 0.0f;
    crestSmoothed = 3.0f;
    forgetBlocks();
}

void VocalAnalyser::startListening()
{
    constexpr size_t blocksInALongPass = 4096;

    listening = true;
    forgetBlocks();
    // Reserved here so that process need not allocate until 4096 blocks have been kept, about 44
    // seconds of blocks of 512 samples at 48 kHz. Clearing the history keeps this room.
    peakHistory.reserve (blocksInALongPass);
}

void VocalAnalyser::forgetBlocks() noexcept
{
    // The sums start at the features' defaults, which so weigh in like one more block.
    featureSums = {};
    rmsSum = 0.0f;
    peakHistory.clear();
}

void VocalAnalyser::process (const juce::AudioBuffer<float>& buffer)
{
    if (buffer.getNumChannels() == 0 || buffer.getNumSamples() == 0)
        return;

    const auto rms = measureRms (buffer);
    smooth (rmsSmoothed, rms);
    smooth (peakSmoothed, buffer.getMagnitude (0, buffer.getNumSamples()));

    if (! listening)
        return;

    // Near silence the quotient would mean nothing, so the crest factor keeps its last value.
    if (rmsSmoothed > 1.0e-6f)
        smooth (crestSmoothed, peakSmoothed / rmsSmoothed);

    collectFrames (buffer);

    // Tests the block's own level, because the smoothed one is still falling when a pause begins.
    if (rms > silenceRms)
        accumulateBlock();
}

void VocalAnalyser::collectFrames (const juce::AudioBuffer<float>& buffer) noexcept
{
    for (int start = 0; start < buffer.getNumSamples();)
    {
        // Takes what the frame still has room for, so blocks and frames may differ in size. From
        // an empty frame, a block of 3000 samples fills one frame of 2048 and leaves 952 for the
        // next.
        const auto count = std::min (buffer.getNumSamples() - start, static_cast<int> (frameSize - frameFill));
        mixToMono (buffer, start, count, frame.data() + frameFill);
        frameFill += static_cast<size_t> (count);
        start += count;

        if (frameFill == frameSize)
            analyseFrame();
    }
}

void VocalAnalyser::analyseFrame() noexcept
{
    frameFill = 0;
    window.multiplyWithWindowingTable (frame.data(), frameSize);
    // Works in place: the magnitudes replace the samples, so successive frames cannot overlap.
    fft.performFrequencyOnlyForwardTransform (frame.data());

    auto measured = measureSpectrum ({ frame.data(), frameSize / 2 }, static_cast<float> (sampleRate / frameSize));

    if (! measured)
        return;

    // A crest factor of 5.25 gives 0.5.
    measured->dynamics = limit (0.0f, 1.0f, (crestSmoothed - 2.5f) / 5.5f);

    for (const auto feature : allVocalFeatures)
        smooth (features.*feature, (*measured).*feature);
}

void VocalAnalyser::accumulateBlock()
{
    // Adds the running features even if no frame was completed in this block, so the means are
    // weighted by blocks, not by frames.
    for (const auto feature : allVocalFeatures)
        featureSums.*feature += features.*feature;

    rmsSum += rmsSmoothed;
    peakHistory.push_back (peakSmoothed);
}

VocalFeatures VocalAnalyser::getMeanFeatures() const noexcept
{
    if (peakHistory.empty())
        return features;

    auto means = featureSums;

    for (const auto feature : allVocalFeatures)
        means.*feature /= static_cast<float> (getFrameCount());

    return means;
}

MixSettings VocalAnalyser::suggestSettings (float compressorAmount) const
{
    const VocalLevels levels { getAverageRmsDb(), getPeakDb(), getPeakPercentileDb (0.8f),
                               getPeakPercentileDb (0.92f) };
    return suggestMixSettings (getMeanFeatures(), levels, compressorAmount);
}

float VocalAnalyser::getPeakDb() const noexcept
{
    const auto highest = std::max_element (peakHistory.begin(), peakHistory.end());
    return highest == peakHistory.end() ? floorDb : juce::Decibels::gainToDecibels (*highest, floorDb);
}

float VocalAnalyser::getAverageRmsDb() const noexcept
{
    // With no blocks the sum is 0 and the divisor 1, which gives the floor instead of a division
    // by zero.
    return juce::Decibels::gainToDecibels (rmsSum / static_cast<float> (std::max (getFrameCount(), 1)), floorDb);
}

float VocalAnalyser::getPeakPercentileDb (float proportion) const
{
    if (peakHistory.empty())
        return floorDb;

    // A copy, because nth_element reorders its range and this method is const.
    auto peaks = peakHistory;
    // Rounds down: for 0.8 and 11 blocks the rank is 8, the ninth lowest peak.
    const auto rank = static_cast<int> (static_cast<float> (getFrameCount() - 1) * limit (0.0f, 1.0f, proportion));

    std::nth_element (peaks.begin(), peaks.begin() + rank, peaks.end());
    return juce::Decibels::gainToDecibels (peaks[static_cast<size_t> (rank)], floorDb);
}

} // namespace Orvane
