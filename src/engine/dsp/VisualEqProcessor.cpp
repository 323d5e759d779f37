/*
 * Filters audio through the active bands in series and can report their combined response. Each
 * slot keeps the band that its coefficients were made from, so setBands redesigns just the slots
 * that changed.
 */
#include "engine/dsp/VisualEqProcessor.h"

#include "engine/dsp/SampleRate.h"
#include "model/records/EqBandModel.h"

namespace Orvane
{

void VisualEqProcessor::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);

    // The coefficients depend on the rate, and setBands would not renew them for bands that stay
    // the same.
    for (auto& slot : slots)
        updateCoefficients (slot);

    reset();
}

void VisualEqProcessor::reset() noexcept
{
    for (auto& slot : slots)
        slot.filter.reset();
}

void VisualEqProcessor::setBands (const VisualEqBandState* newBands, int count) noexcept
{
    // Reads every slot whatever the count. Slots beyond it keep their coefficients up to date too,
    // so raising the count later only has to switch them on.
    for (int index = 0; index < maxVisualEqBands; ++index)
    {
        auto& slot = slots[static_cast<size_t> (index)];
        const auto& band = newBands[index];
        slot.isActive = index < count && EqBandModel::isBandActive (band);

        if (slot.band != band)
        {
            slot.band = band;
            updateCoefficients (slot);
        }
    }
}

void VisualEqProcessor::process (juce::AudioBuffer<float>& buffer, Bus bus) noexcept
{
    for (auto& slot : slots)
        if (slot.isActive)
            slot.filter.process (buffer, bus);
}

float VisualEqProcessor::getMagnitudeDb (float frequency) const noexcept
{
    // Gains in series multiply: 2 and 0.5 give 1, which is 0 dB, as does having no active band.
    auto magnitude = 1.0;

    for (const auto& slot : slots)
        if (slot.isActive)
            magnitude *= EqBandModel::getBandMagnitude (sampleRate, slot.band, frequency);

    return juce::Decibels::gainToDecibels (static_cast<float> (magnitude), EqBandModel::silenceDb);
}

void VisualEqProcessor::updateCoefficients (Slot& slot) const noexcept
{
    if (const auto coefficients = EqBandModel::makeBandCoefficientArray (sampleRate, slot.band))
        slot.filter.setCoefficients (*coefficients);
}

} // namespace Orvane
