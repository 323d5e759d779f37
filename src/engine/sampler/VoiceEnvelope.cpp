/*
 * Shapes samples with a chain of approaches: attack towards 1, decay towards the sustain level,
 * release towards 0. Their constants are worked out when the rate or the ADSR changes, not per
 * block. apply() passes a run to applyApproach stage by stage until it is used up, holds at
 * sustain or falls idle, while stage and level carry the progress from one run to the next.
 */
#include "engine/sampler/VoiceEnvelope.h"

#include "engine/dsp/SampleRate.h"
#include "model/records/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Orvane
{
namespace
{

constexpr float shortestTime = 0.001f, longestTime = 60.0f;
constexpr double attackSnapDistance = 0.01, snapDistance = 0.001;

/** Multiplies sample i by target + distance * factor^(i + 1). The series is split into interleaved lanes that do not
    wait for each other, which compilers turn into vector code.
*/
void multiplyBySeries (float* samples, int count, double target, double distance, double factor) noexcept
{
    constexpr int numLanes = 8;
    float lanes[numLanes];
    auto power = 1.0;

    for (auto& lane : lanes)
    {
        power *= factor;
        lane = static_cast<float> (distance * power);
    }

    // power is now factor^8, so one multiplication moves a lane on by eight samples: lane 0 goes
    // from factor^1 to factor^9.
    for (; count >= numLanes; count -= numLanes, samples += numLanes)
    {
        for (int i = 0; i < numLanes; ++i)
        {
            samples[i] *= static_cast<float> (target) + lanes[i];
            lanes[i] *= static_cast<float> (power);
        }
    }

    for (int i = 0; i < count; ++i)
        samples[i] *= static_cast<float> (target) + lanes[i];
}

} // namespace

VoiceEnvelope::VoiceEnvelope() noexcept
{
    updateApproaches();
}

void VoiceEnvelope::setSampleRate (double newRate) noexcept
{
    sampleRate = SampleRate::accept (newRate, sampleRate);
    updateApproaches();
}

void VoiceEnvelope::setAdsr (const Adsr& newAdsr) noexcept
{
    adsr = newAdsr;
    adsr.sustain = limitOr (0.0f, 1.0f, adsr.sustain, 1.0f);
    updateApproaches();
}

void VoiceEnvelope::updateApproaches() noexcept
{
    const auto approach = [this] (float seconds, double target, double closeEnough, Stage next)
    {
        // The time set is a time constant, not the length of the stage. An attack of 0.1 s at
        // 44100 Hz shrinks the distance to 1/e in 4410 samples and snaps at 0.01 after about 4.6
        // times as long, 0.46 s.
        const double factor =
            std::exp (-1.0f / (limit (shortestTime, longestTime, seconds) * static_cast<float> (sampleRate)));
        return Approach { target, closeEnough, factor, std::log (factor), next };
    };

    attacking = approach (adsr.attack, 1.0, attackSnapDistance, Stage::decay);
    decaying = approach (adsr.decay, adsr.sustain, snapDistance, Stage::sustain);
    releasing = approach (adsr.release, 0.0, snapDistance, Stage::idle);
}

void VoiceEnvelope::start() noexcept
{
    stage = Stage::attack;
    level = 0.0;
}

void VoiceEnvelope::release() noexcept
{
    // The level is left alone, so the release falls from wherever the attack or decay had got to.
    if (! isIdle())
        stage = Stage::release;
}

void VoiceEnvelope::reset() noexcept
{
    stage = Stage::idle;
    level = 0.0;
}

void VoiceEnvelope::jumpToSustain() noexcept
{
    stage = Stage::sustain;
    level = adsr.sustain;
}

void VoiceEnvelope::legato() noexcept
{
    if (isIdle())
        return start();

    stage = Stage::sustain;
    // This level counts only if release() comes before the next run, since apply() sets it to the
    // sustain level.
    level = std::max (level, static_cast<double> (adsr.sustain));
}

int VoiceEnvelope::apply (float* samples, int count, float& gain) noexcept
{
    if (stage == Stage::sustain && count > 0)
    {
        // Sustain may have changed since the last run, and a release must start from the level now
        // heard.
        level = adsr.sustain;
        gain *= adsr.sustain;
        return count;
    }

    int done = 0;

    while (done < count && stage != Stage::sustain && ! isIdle())
        done += applyApproach (getApproach(), samples + done, count - done);

    if (isIdle())
        return done;

    // Sustain was reached partway through the run. The gain would also scale the samples already
    // shaped, so the rest are scaled one by one.
    std::for_each (samples + done, samples + count, [sustain = adsr.sustain] (float& sample) { sample *= sustain; });
    return count;
}

const VoiceEnvelope::Approach& VoiceEnvelope::getApproach() const noexcept
{
    return stage == Stage::attack ? attacking : stage == Stage::decay ? decaying : releasing;
}

int VoiceEnvelope::applyApproach (const Approach& approach, float* samples, int count) noexcept
{
    const auto distance = level - approach.target;
    const auto distanceAfterRun = distance * std::exp (approach.logFactor * count);

    if (std::abs (distanceAfterRun) >= approach.snapDistance)
    {
        multiplyBySeries (samples, count, approach.target, distance, approach.factor);
        level = approach.target + distanceAfterRun;
        return count;
    }

    const auto shrinkage = approach.snapDistance / std::max (approach.snapDistance, std::abs (distance));
    // Solves distance * factor^n = snapDistance for n. An attack from 0 with a factor of 0.99
    // gives log(0.01) / log(0.99), about 458 samples. If the distance is already small enough,
    // shrinkage is 1 and n is 0, so the first sample snaps.
    const auto beforeSnap = limitToInt (0, count - 1, std::log (shrinkage) / approach.logFactor);

    multiplyBySeries (samples, beforeSnap, approach.target, distance, approach.factor);
    samples[beforeSnap] *= static_cast<float> (approach.target);
    level = approach.target;
    stage = approach.next;
    // Counting the snapped sample means at least one is used, so the loop in apply() moves on.
    return beforeSnap + 1;
}

} // namespace Orvane
