/*
 * Paints the bottom sheet of the graph: background, gain and frequency lines, dB figures and zone
 * captions. The backdrop layer calls drawBackdrop, which runs the other methods in order, so later
 * parts lie over earlier ones. Positions come from getAreas, frequencyToX and gainToY, so the
 * lines agree with the curves and handles on the other two layers. Nothing here changes the
 * control.
 */
#include "ui/controls/VisualEqControl.h"

#include "ui/look/Fonts.h"

namespace Orvane
{
namespace
{

struct Zone
{
    // Centred on hz, which is a point inside the zone and not its edge.
    const char* caption;
    float hz;
};

constexpr Zone zones[] {
    { "SUB", 50.0f },        { "BASS", 150.0f },        { "LOW MID", 500.0f }, { "MID", 1500.0f },
    { "PRESENCE", 3800.0f }, { "BRILLIANCE", 8000.0f }, { "AIR", 14000.0f },
};

// The first and last values are the ends of the graph's range. frequencyToX would pin a value
// outside it to a side.
constexpr int gridFrequencies[] { 30, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 18000 };

} // namespace

bool VisualEqControl::isGraphLargeEnough() const
{
    const auto graph = getAreas().graph;
    return std::min (graph.getWidth(), graph.getHeight()) >= 8.0f;
}

void VisualEqControl::drawBackdrop (juce::Graphics& g) const
{
    // Comes before the size test, so the sheet is filled even when the graph is too small for a
    // grid.
    g.fillAll (style.panelBg);

    if (! isGraphLargeEnough())
        return;

    drawGridAndScale (g);

    if (style.showZoneLabels)
        drawZoneLabels (g);
}

void VisualEqControl::drawGridAndScale (juce::Graphics& g) const
{
    constexpr float cornerSize = 8.0f;
    const auto graph = getAreas().graph;

    g.setColour (style.graphBg);
    g.fillRoundedRectangle (graph, cornerSize);
    // The outline has three times the grid's opacity, kept within 0.2 to 1: 0.1 gives 0.3, and 0.5
    // gives 1.
    g.setColour (style.gridColour.withAlpha (juce::jlimit (0.2f, 1.0f, 3.0f * style.gridColour.getFloatAlpha())));
    g.drawRoundedRectangle (graph, cornerSize, 1.0f);

    for (auto db = 24; db >= -24; db -= 6)
        drawGainLine (g, db);

    for (const auto hz : gridFrequencies)
    {
        const auto isDecade = hz == 100 || hz == 1000 || hz == 10000;
        g.setColour (isDecade ? style.zeroLineColour.withAlpha (0.55f) : style.gridColour);
        g.drawVerticalLine (juce::roundToInt (frequencyToX (static_cast<float> (hz))), graph.getY(), graph.getBottom());
    }
}

void VisualEqControl::drawGainLine (juce::Graphics& g, int db) const
{
    const auto [dbScale, graph] = getAreas();
    const auto y = gainToY (static_cast<float> (db));

    g.setColour (db == 0 ? style.zeroLineColour : style.gridColour);
    g.drawHorizontalLine (juce::roundToInt (y), graph.getX(), graph.getRight());

    if (style.showDbScale)
    {
        g.setColour (db == 0 ? style.textColour.withAlpha (0.95f) : style.textColour);
        g.setFont (Fonts::plain (9.5f));
        // The box is 14 pixels high and starts 7 above the line, which centres the figure on it.
        g.drawText (juce::String (db), dbScale.withTrimmedRight (4.0f).withY (y - 7.0f).withHeight (14.0f),
                    juce::Justification::centredRight, false);
    }
}

void VisualEqControl::drawZoneLabels (juce::Graphics& g) const
{
    constexpr float margin = 20.0f;
    const auto graph = getAreas().graph;
    g.setFont (Fonts::bold (8.5f));

    for (const auto& zone : zones)
    {
        const auto x = frequencyToX (zone.hz);

        if (x < graph.getX() + margin || x > graph.getRight() - margin)
            continue;

        const juce::String caption (zone.caption);
        // Estimated from the character count, not measured: "BASS" gets 5.8 * 4 + 8 = 31.2 pixels.
        const auto width = 5.8f * static_cast<float> (caption.length()) + 8.0f;
        const juce::Rectangle box (x - width / 2.0f, graph.getY() + 5.0f, width, 11.0f);

        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.drawText (caption, box.translated (0.5f, 0.5f), juce::Justification::centred, false);
        g.setColour (style.textColour.withAlpha (0.95f));
        g.drawText (caption, box, juce::Justification::centred, false);
    }
}

} // namespace Orvane
