#pragma once

#include "engine/sampler/Adsr.h"

namespace Orvane
{

/** An exponential ADSR envelope. Audio thread.

    In a moving stage every sample shrinks the distance to the stage's target by a constant factor, until the level is
    close enough to snap to it. That is a geometric series, so a run of samples is worked out at once.
*/
class VoiceEnvelope
{
public:
    VoiceEnvelope() noexcept;

    void setSampleRate (double newRate) noexcept;
    void setAdsr (const Adsr& newAdsr) noexcept;

    /** Attacks from silence. */
    void start() noexcept;
    void release() noexcept;
    void reset() noexcept;
    void jumpToSustain() noexcept;

    /** Carries a sounding note on at the sustain level, and starts a silent one. */
    void legato() noexcept;

    bool isIdle() const noexcept { return stage == Stage::idle; }

    /** Moves on by a run of samples and shapes them, or the gain they will be mixed with if the level holds still.
        Returns how many of them came before the end of the release.
    */
    int apply (float* samples, int count, float& gain) noexcept;

private:
    enum class Stage
    {
        idle,
        attack,
        decay,
        sustain,
        release
    };

    struct Approach
    {
        double target = 0.0, snapDistance = 0.0;
        double factor = 0.0, logFactor = 0.0; // per sample
        Stage next = Stage::idle;
    };

    void updateApproaches() noexcept;
    const Approach& getApproach() const noexcept;
    int applyApproach (const Approach& approach, float* samples, int count) noexcept;

    Adsr adsr;
    double sampleRate = 44100.0;
    Approach attacking, decaying, releasing;
    Stage stage = Stage::idle;
    double level = 0.0; // a float would stall short of a slow stage's target
};

} // namespace Orvane
