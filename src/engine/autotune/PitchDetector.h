#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Orvane
{

/** Follows the pitch of a mono signal between about 65 and 1400 Hz, by the YIN method. Audio thread.

    Above 96 kHz it listens to a copy decimated to 96 kHz or below, and analyses it no more often a second than at
    that rate: it hears the same range for the same cost.
*/
class PitchDetector
{
public:
    /** The note until a pitch is found. */
    static constexpr float initialNote = 69.0f;

    void prepare (double newSampleRate);
    void reset() noexcept;

    /** Takes the next block and analyses the last 18 ms. */
    void detect (const float* samples, int count) noexcept;

    /** Makes room for a window of this many samples. Preparing makes room for the longest that is ever used. */
    void ensureWindow (int length);

    /** The smoothed MIDI note, folded into the octave nearest to the note before. It holds while there is no pitch. */
    float getNote() const noexcept { return note; }

    /** The last frequency found, in Hz, neither smoothed nor folded. */
    float getFrequency() const noexcept { return frequency; }

    /** 0 to 1. */
    float getConfidence() const noexcept { return confidence; }

    /** The level of the last block. */
    float getRms() const noexcept { return rms; }

private:
    int listen (const float* samples, int count) noexcept;
    int listenDecimated (const float* samples, int count) noexcept;
    float lowPass (float sample) noexcept;
    void slideWindow (const float* samples, int count) noexcept;
    void analyseWindow() noexcept;
    void measureDifferences() noexcept;
    float differenceAt (int lag) const noexcept { return differences[static_cast<std::size_t> (lag)]; }
    int chooseLag() const noexcept;
    float refineLag (int lag) const noexcept;
    void follow (float rawNote) noexcept;

    double sampleRate = 0.0, analysisRate = 0.0;
    int windowLength = 0, minLag = 0, maxLag = 0;

    // Above 96 kHz: every decimation-th sample of the signal through a low-pass, b0 b1 b2 a1 a2 and the state.
    int decimation = 1, samplesUntilKept = 0;
    std::array<double, 5> antiAliasing {};
    std::array<double, 2> antiAliasingState {};

    std::vector<float> window, differences;
    int numCollected = 0, numUnanalysed = 0;

    float frequency = 0.0f;
    float note = initialNote;
    float confidence = 0.0f;
    float rms = 0.0f;
};

} // namespace Orvane
