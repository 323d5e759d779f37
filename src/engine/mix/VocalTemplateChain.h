#pragma once

#include "engine/mix/VocalTemplateEngine.h"

namespace Orvane::VocalTemplateEngine
{

/** The vocal template's sound: EQ, compressor, limiter, ducked reverb, ducked delay and gain. One thread at a time. */
class Chain
{
public:
    static constexpr float meterFloorDb = -60.0f;

    /** In dB. The last three are reductions, and so positive. */
    struct Meters
    {
        float input = meterFloorDb, output = meterFloorDb;
        float compressor = 0.0f, limiter = 0.0f, ducking = 0.0f;
    };

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    /** They take effect with the next block. */
    void setSettings (const Settings& newSettings) noexcept;

    void process (juce::AudioBuffer<float>& buffer);
    void processMeterOnly (const juce::AudioBuffer<float>& buffer) noexcept;

    const Meters& getMeters() const noexcept { return meters; }

    /** A band of the curve, with what the presence and air macros add to its gain. */
    ToneBand getEffectiveBand (int index) const noexcept;

    /** How far the reverb and the echoes step back for the voice: by 14 dB at most. */
    float getDuckingGain() const noexcept;

    static float getBlockPeak (const juce::AudioBuffer<float>& buffer) noexcept;

private:
    using Filter = juce::dsp::IIR::Filter<double>;
    using Filters = std::vector<Filter>; // one for each channel, like everything else that is kept in a vector
    using DelayLines = std::vector<juce::dsp::DelayLine<float>>;

    /** The places in allFilters that follow those of the tone bands. */
    enum : size_t
    {
        reverbHighPass = numToneBands,
        reverbLowPass,
        delayHighPass,
        delayLowPass,
        feedbackLowPass,
        numFilters
    };

    /** The share of its value that a detector keeps from one sample to the next. */
    struct Timing
    {
        float attack = 0.0f, release = 0.0f;
    };

    // VocalTemplateChain.cpp
    void resizeFilters (size_t numChannels);
    void updateEqFilters() noexcept;
    void processEq (juce::AudioBuffer<float>& buffer) noexcept;
    static void setCoefficients (Filters& filters, const std::array<double, 6>& coefficients) noexcept;
    static void runFilters (Filters& filters, juce::AudioBuffer<float>& buffer) noexcept;
    static float processFilterSample (Filter& filter, float sample) noexcept;

    // VocalTemplateChainDynamics.cpp
    float getDecayPerSample (double seconds) const noexcept;
    void updateCompressorTiming() noexcept;
    void updateLimiterTiming() noexcept;
    static float updateDetector (float& detector, float sample, Timing timing) noexcept;
    void followInput (const juce::AudioBuffer<float>& buffer);
    void processCompressor (juce::AudioBuffer<float>& buffer) noexcept;
    void processLimiter (juce::AudioBuffer<float>& buffer) noexcept;
    static void smoothMeter (float& meter, float reading, float speed = 0.12f) noexcept;

    // VocalTemplateChainSpace.cpp
    void resizeDelayLines (size_t numChannels);
    void updateSpaceEffects() noexcept;
    void processReverb (juce::AudioBuffer<float>& buffer);
    void processDelay (juce::AudioBuffer<float>& buffer);
    void copyToWet (const juce::AudioBuffer<float>& buffer);

    Settings settings;
    bool needsUpdate = true;
    double sampleRate = 44100.0;
    Meters meters;

    std::array<Filters, numFilters> allFilters;

    float inputEnvelope = 0.0f;
    std::vector<float> compressorDetectors, limiterGains;
    Timing inputTiming, compressorTiming;
    float limiterRelease = 0.0f;

    DelayLines predelays, delays;
    juce::Reverb reverb;
    juce::AudioBuffer<float> wet;
};

} // namespace Orvane::VocalTemplateEngine
