#pragma once

#include "engine/mix/VocalFeatures.h"

#include <juce_dsp/juce_dsp.h>

namespace Orvane
{

/** Listens to a signal and suggests a mix for it: the ears of both the mix analyser and the vocal template.
    The level is followed in every block, the spectrum only while listening. One thread at a time.
*/
class VocalAnalyser
{
public:
    /** A block whose RMS is no higher counts as silence. */
    static constexpr float silenceRms = 0.0001f;

    void prepare (const juce::dsp::ProcessSpec& spec);

    /** Forgets all that was heard, but goes on listening if it was. */
    void reset() noexcept;

    void process (const juce::AudioBuffer<float>& buffer);

    void startListening();
    void stopListening() noexcept { listening = false; }
    bool isListening() const noexcept { return listening; }

    /** From the blocks heard since startListening; from the current features when all were silent. */
    MixSettings suggestSettings (float compressorAmount) const;

    /** The blocks heard since startListening that were not silent. */
    int getFrameCount() const noexcept { return static_cast<int> (peakHistory.size()); }

    float getSmoothedRms() const noexcept { return rmsSmoothed; }

    // The levels of those blocks, never below -60 dB.
    float getPeakDb() const noexcept;
    float getAverageRmsDb() const noexcept;
    float getPeakPercentileDb (float proportion) const;

private:
    static constexpr int fftOrder = 11;
    static constexpr size_t frameSize = 1 << fftOrder;

    void forgetBlocks() noexcept;
    void collectFrames (const juce::AudioBuffer<float>& buffer) noexcept;
    void analyseFrame() noexcept;
    void accumulateBlock();
    VocalFeatures getMeanFeatures() const noexcept;

    juce::dsp::FFT fft { fftOrder };
    juce::dsp::WindowingFunction<float> window { frameSize, juce::dsp::WindowingFunction<float>::hann };
    std::array<float, 2 * frameSize> frame {}; // the transform needs twice the room of its input
    size_t frameFill = 0;

    double sampleRate = 44100.0;
    bool listening = false;

    VocalFeatures features;
    float rmsSmoothed = 0.0f;
    float peakSmoothed = 0.0f;
    float crestSmoothed = 3.0f;

    VocalFeatures featureSums;
    float rmsSum = 0.0f;
    std::vector<float> peakHistory;
};

} // namespace Orvane
