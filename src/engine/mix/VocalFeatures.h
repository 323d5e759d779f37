#pragma once

#include "engine/mix/MixSettings.h"

#include <array>

namespace Orvane
{

/** How a signal sounds, in nine numbers. The default values describe nothing heard yet. */
struct VocalFeatures
{
    // Shares of the spectrum's energy
    float low = 0.0f;      // below 280 Hz
    float mud = 0.0f;      // 280 to 550 Hz
    float mid = 0.5f;      // 550 to 2800 Hz
    float presence = 0.5f; // 2800 to 6500 Hz
    float band6500 = 0.0f; // 6500 to 11000 Hz
    float air = 0.25f;     // from 11000 Hz

    float brightness = 0.5f; // the spectral centroid, 0 at 1100 Hz and 1 at 4100 Hz
    float sibilance = 0.0f;  // the energy of 5500 to 10500 Hz against that above 6500 Hz
    float dynamics = 0.5f;   // the crest factor, 0 at 2.5 and 1 at 8
};

inline constexpr std::array allVocalFeatures {
    &VocalFeatures::low,        &VocalFeatures::mud,       &VocalFeatures::mid,
    &VocalFeatures::presence,   &VocalFeatures::band6500,  &VocalFeatures::air,
    &VocalFeatures::brightness, &VocalFeatures::sibilance, &VocalFeatures::dynamics,
};

/** How loud a signal was, in dB. */
struct VocalLevels
{
    float rms;
    float peak;
    float peak80; // four blocks in five peaked below this
    float peak92; // and 92 in a hundred below this
};

/** The mix that suits a signal with these features and levels. */
MixSettings suggestMixSettings (const VocalFeatures& features, const VocalLevels& levels, float compressorAmount);

} // namespace Orvane
