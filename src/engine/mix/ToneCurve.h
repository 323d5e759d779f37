#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The sixteen-band EQ curves of the vocal template. */
namespace Orvane::VocalTemplateEngine
{

struct ToneBand
{
    /** The values of type, as projects store them. */
    enum Type
    {
        off,
        bell,
        lowShelf,
        highShelf,
        highPass,
        lowPass
    };

    float freq = 1000.0f; /**< Hz */
    float gainDb = 0.0f;
    float q = 1.0f;
    int type = off;
};

inline constexpr size_t numToneBands = 16;
using ToneCurve = std::array<ToneBand, numToneBands>;

ToneCurve getDefaultToneCurve() noexcept;

int getNumTonePresets() noexcept;

/** An index without a preset gives the default curve, and an empty name. */
ToneCurve getTonePreset (int index) noexcept;
juce::String getTonePresetName (int index);

/** Sets the first eight bands and keeps the others. */
void makeToneCurve (ToneCurve& bands, float hpfHz, float mudDb, float boxDb, float harshDb, float presenceDb,
                    float airDb) noexcept;

// The shapes that a graph draws, in dB at a frequency in Hz. They only resemble what the filters do.

float curveResponseDb (const ToneCurve& bands, float freq) noexcept;
float bandResponseDb (const ToneBand& band, float freq) noexcept;
float bellResponseDb (const ToneBand& band, float freq) noexcept;
float shelfResponseDb (const ToneBand& band, float freq) noexcept;
float highPassResponseDb (const ToneBand& band, float freq) noexcept;
float lowPassResponseDb (const ToneBand& band, float freq) noexcept;

} // namespace Orvane::VocalTemplateEngine
