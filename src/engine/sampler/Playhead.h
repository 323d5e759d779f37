#pragma once

#include "engine/sampler/Interpolation.h"
#include "engine/sampler/VoicePitch.h"
#include "model/records/Mapping.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Orvane
{

/** A voice's place in one channel of a sample, with the loop that it keeps to. Audio thread. */
class Playhead
{
public:
    /** Borrows the audio, which is not empty. The position stays as it is. */
    void setSource (const juce::AudioBuffer<float>& audio, const Mapping& zone, bool shouldLoop) noexcept;

    void moveToStart() noexcept;

    /** Skips the sample's onset, for a note that carries on from another. */
    void moveToLegatoStart() noexcept { position = legatoStart; }

    /** Brings the position back into the loop, or onto the last frame of a sample that does not loop. */
    void moveInside() noexcept;

    /** Writes the next samples, and moves the pitch on with them. Returns fewer than asked for at the sample's end. */
    int read (VoicePitch& pitch, float* output, int count) noexcept;

    /** The value at a place before the end. After the last frame comes the loop's first, or the last again. */
    float interpolate (Interpolation::Phase phase) const noexcept;

private:
    int readSteady (double ratio, float* output, int count) noexcept;
    int readGliding (GlideCurve curve, float* output, int count) noexcept;

    /** False at the end of a sample that does not loop. */
    bool wrap() noexcept;

    const float* frames = nullptr;
    Interpolation::Phase start = 0, end = 0; // of the loop region, else of the sample
    Interpolation::Phase position = 0, legatoStart = 0;
    bool looping = false;
};

} // namespace Orvane
