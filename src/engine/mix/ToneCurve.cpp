/*
 * Builds sixteen-band EQ curves from fixed tables. The vocal shape comes from one function with
 * set frequencies and widths, which serves both the default curve and makeToneCurve, while the
 * named presets are spelled out band by band. Bands that a curve does not list keep ToneBand's
 * defaults and are therefore off.
 */
#include "engine/mix/ToneCurve.h"

namespace Orvane::VocalTemplateEngine
{
namespace
{

constexpr ToneBand bell (float freq, float gainDb, float q)
{
    return { freq, gainDb, q, ToneBand::bell };
}

constexpr ToneBand lowShelf (float freq, float gainDb, float q)
{
    return { freq, gainDb, q, ToneBand::lowShelf };
}

constexpr ToneBand highShelf (float freq, float gainDb, float q)
{
    return { freq, gainDb, q, ToneBand::highShelf };
}

constexpr ToneBand highPass (float freq, float q = 0.71f)
{
    return { freq, 0.0f, q, ToneBand::highPass };
}

// The order of the bands matters: Chain::getEffectiveBand adds the presence and air macros to
// indices 4, 5 and 6, which here are the presence bell, the air shelf and the sheen bell.
constexpr ToneCurve vocalCurve (float hpfHz, float mudDb, float boxDb, float harshDb, float presenceDb, float airDb,
                                float sheenDb)
{
    return { highPass (hpfHz),
             bell (300, mudDb, 1.2f),
             bell (620, boxDb, 1.0f),
             bell (3500, harshDb, 0.85f),
             bell (4500, presenceDb, 0.75f),
             highShelf (9000, airDb, 0.65f),
             bell (14000, sheenDb, 0.45f) };
}

struct TonePreset
{
    const char* name;
    ToneCurve bands;
};

// A preset's place in this table is its index for getTonePreset and getTonePresetName, so
// inserting or moving an entry changes what an index means.
constexpr TonePreset presets[] {
    { "Flat", { highPass (80) } },
    { "Cristaline",
      { highPass (95), bell (280, -2.0f, 1.15f), bell (650, -1.0f, 1.0f), bell (4200, 3.5f, 0.8f),
        highShelf (9000, 4.5f, 0.65f), bell (13000, 2.5f, 0.5f) } },
    { "Dark",
      { highPass (70), lowShelf (180, 2.5f, 0.75f), bell (420, 1.5f, 0.95f), bell (3400, -3.0f, 1.0f),
        bell (5800, -4.0f, 0.85f), highShelf (9000, -3.0f, 0.7f) } },
    { "Phone",
      { highPass (380, 0.85f), bell (1100, 4.0f, 1.1f), bell (2200, 2.5f, 0.95f), bell (3600, -6.0f, 0.8f),
        bell (5200, -9.0f, 0.75f), highShelf (8000, -12.0f, 0.65f) } },
    { "Warm",
      { highPass (85), lowShelf (210, 2.0f, 0.72f), bell (300, -1.5f, 1.2f), bell (3100, -1.0f, 0.9f),
        highShelf (7500, 1.5f, 0.6f) } },
    { "Presence",
      { highPass (100), bell (250, -2.5f, 1.2f), bell (2800, -1.5f, 1.0f), bell (4200, 4.0f, 0.75f),
        bell (6200, 2.5f, 0.8f), highShelf (10000, 1.5f, 0.55f) } },
};

} // namespace

ToneCurve getDefaultToneCurve() noexcept
{
    return vocalCurve (100.0f, -2.5f, -1.5f, -2.0f, 3.5f, 4.0f, 2.0f);
}

int getNumTonePresets() noexcept
{
    return juce::numElementsInArray (presets);
}

ToneCurve getTonePreset (int index) noexcept
{
    return juce::isPositiveAndBelow (index, getNumTonePresets()) ? presets[index].bands : getDefaultToneCurve();
}

juce::String getTonePresetName (int index)
{
    return juce::isPositiveAndBelow (index, getNumTonePresets()) ? presets[index].name : "";
}

void makeToneCurve (ToneCurve& bands, float hpfHz, float mudDb, float boxDb, float harshDb, float presenceDb,
                    float airDb) noexcept
{
    // The boosts are scaled down, and the air is split between shelf and sheen: 5.8 dB of presence
    // becomes 2.61 dB, and 6.8 dB of air becomes 3.74 dB and 2.38 dB.
    const auto curve = vocalCurve (hpfHz, mudDb, boxDb, harshDb, 0.45f * presenceDb, 0.55f * airDb, 0.35f * airDb);
    // The vocal shape has seven bands, so the eighth one copied is off and replaces whatever the
    // caller had there.
    std::copy_n (curve.begin(), numToneBands / 2, bands.begin());
}

} // namespace Orvane::VocalTemplateEngine
