#pragma once

#include "model/project/SamplePool.h"
#include "model/records/Mapping.h"

namespace Orvane
{

/** What the engine adds to the pitch of every voice. */
struct Tuning
{
    float cents = 0.0f;
    float playbackRateDivisor = 1.0f;
    float pitchBend = 0.0f; // semitones
};

/** All that a voice needs to play a key. */
struct VoiceNote
{
    int key = 0;
    int velocity = 127;
    PlayableSample sample;
    Mapping zone;
    Tuning tuning;
    bool loop = false;
};

} // namespace Orvane
