/*
 * Runs a timed listening pass and keeps its suggestion until it is taken. The status goes from
 * idle to started, listening and complete, and processListening ignores audio in any other state
 * than started or listening. A pass that fits in one block goes straight from started to complete.
 */
#include "engine/mix/MixAnalyser.h"

#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

namespace Orvane
{

void MixAnalyser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = SampleRate::accept (spec.sampleRate, sampleRate);
    analyser.prepare (spec);
    reset();
}

void MixAnalyser::reset() noexcept
{
    cancelListening();
    analyser.reset();
    result.reset();
}

void MixAnalyser::startListening (float amount)
{
    constexpr auto listeningSeconds = 3.0;

    compressorAmount = limit (0.0f, 1.0f, amount);
    // At least 1, because the progress is divided by the total. At 48 kHz it is 144000 samples.
    samplesRemaining = samplesTotal = std::max (1, juce::roundToInt (sampleRate * listeningSeconds));
    analyser.startListening();
    result.reset();

    progress = 0.0f;
    // Set last, since it is what lets processListening in.
    status = Status::started;
}

// A result that has not been taken yet survives this; reset and startListening drop it.
void MixAnalyser::cancelListening() noexcept
{
    analyser.stopListening();
    progress = 0.0f;
    status = Status::idle;
}

void MixAnalyser::processListening (const juce::AudioBuffer<float>& buffer)
{
    if (! isListening())
        return;

    analyser.process (buffer);
    // Blocks rarely end exactly on time: 144000 samples take 282 blocks of 512, and the last one
    // overshoots.
    samplesRemaining = std::max (0, samplesRemaining - buffer.getNumSamples());

    if (samplesRemaining == 0)
    {
        analyser.stopListening();
        result = analyser.suggestSettings (compressorAmount);
    }

    framesHeard = analyser.getFrameCount();
    progress = 1.0f - static_cast<float> (samplesRemaining) / static_cast<float> (samplesTotal);
    status = samplesRemaining == 0 ? Status::complete : Status::listening;
}

bool MixAnalyser::takeResult (MixSettings& settings) noexcept
{
    // The exchange empties the result, so a second call returns false and leaves the settings as
    // they were. The status remains complete.
    const auto taken = std::exchange (result, std::nullopt);
    settings = taken.value_or (settings);
    return taken.has_value();
}

bool MixAnalyser::isListening() const noexcept
{
    const auto now = status.load();
    return now == Status::started || now == Status::listening;
}

juce::String MixAnalyser::getStatusText() const
{
    switch (status.load())
    {
        case Status::started: return "Listening to audio...";
        case Status::listening: return "Listening to audio... (" + juce::String (framesHeard.load()) + " frames)";
        case Status::complete: return "Process complete";
        case Status::idle: break;
    }

    return {};
}

} // namespace Orvane
