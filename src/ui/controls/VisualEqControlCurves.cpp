/*
 * Draws the two moving sheets of the graph: the spectrum, and the bands with their summed
 * response, handles and info box. The layers call drawSpectrum and drawBands, and the other
 * methods serve these two. Both curves are open lines made by traceAcross; closedAlong turns a
 * copy into an area to fill, and the line itself is then stroked. The methods only read the
 * control's state, so a change shows once the layer concerned is repainted.
 */
#include "ui/controls/VisualEqControl.h"

#include "model/records/EqBandModel.h"
#include "ui/look/Fonts.h"
#include "ui/look/LineWidth.h"

namespace Orvane
{
namespace
{

/** A line across the graph in equal steps. The function gives the y of a step from its number and its x. */
template <typename GetY>
juce::Path traceAcross (juce::Rectangle<float> graph, int numSteps, GetY&& getY)
{
    juce::Path path;
    // A path stores three numbers for a point: a marker, x and y. The four extra points leave room
    // beyond the steps themselves.
    path.preallocateSpace (3 * (numSteps + 4));
    path.startNewSubPath (graph.getX(), getY (0, graph.getX()));

    for (auto step = 1; step <= numSteps; ++step)
    {
        // Worked out from the step number instead of adding up a step width, so rounding errors do
        // not pile up towards the right side. numSteps must be at least 1.
        const auto x = graph.getX() + graph.getWidth() * static_cast<float> (step) / static_cast<float> (numSteps);
        path.lineTo (x, getY (step, x));
    }

    return path;
}

juce::Path closedAlong (juce::Path line, juce::Rectangle<float> graph, float y)
{
    // The line ends at the right, so the right corner comes first; the other order would make the
    // outline cross itself. The line was taken by value, so the caller's stays open for stroking.
    line.lineTo (graph.getRight(), y);
    line.lineTo (graph.getX(), y);
    line.closeSubPath();
    return line;
}

juce::Rectangle<float> circleAround (juce::Point<float> centre, float radius)
{
    return juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre);
}

/** Above the handle where there is room, and clear of the graph's sides. */
juce::Rectangle<float> placeInfoBox (juce::Rectangle<float> graph, juce::Point<float> handle, int numCharacters)
{
    const auto room = graph.reduced (4.0f, 0.0f);
    const auto width = std::min (room.getWidth(), 5.2f * static_cast<float> (numCharacters) + 10.0f);
    // The left limit is applied last and so wins. The width never exceeds the room, so the right
    // side is kept as well.
    const auto left = std::max (room.getX(), std::min (handle.x - width / 2.0f, room.getRight() - width));
    const auto above = handle.y - 20.0f;

    // With the graph's top at 4, a handle at y 30 would put the box at 10, which is less than 18,
    // so it goes below, at 42.
    return { left, above < graph.getY() + 14.0f ? handle.y + 12.0f : above, width, 14.0f };
}

} // namespace

void VisualEqControl::drawSpectrum (juce::Graphics& g) const
{
    if (! isGraphLargeEnough())
        return;

    const auto graph = getAreas().graph;
    // One step fewer than there are bins, so a step's number is its bin: the first bin lies on the
    // left side and the last on the right.
    const auto line =
        traceAcross (graph, numSpectrumBins - 1, [this] (int bin, float) { return levelToY (getSmoothedLevel (bin)); });
    g.reduceClipRegion (graph.toNearestInt());

    if (style.spectrumFilled)
    {
        g.setColour (style.spectrumColour.withAlpha (limit (0.0f, 1.0f, style.spectrumFillOpacity)));
        g.fillPath (closedAlong (line, graph, graph.getBottom()));
    }

    g.setColour (style.spectrumColour.withAlpha (limit (0.0f, 1.0f, style.spectrumLineOpacity)));
    g.strokePath (line, juce::PathStrokeType (std::max (0.25f, limitLineWidth (style.spectrumLineWidth))));
}

void VisualEqControl::drawBands (juce::Graphics& g) const
{
    if (! isGraphLargeEnough())
        return;

    {
        // The clip must end before the info box is drawn, as the box may reach past the graph when
        // a handle is near the bottom.
        const juce::Graphics::ScopedSaveState unclipped (g);
        g.reduceClipRegion (getAreas().graph.toNearestInt());

        drawSelectionMarker (g);
        drawResponse (g);

        // Disabled bands get no handle, just as hitTestBand passes over them. Where handles
        // overlap, the higher index is on top.
        for (auto index = 0; index < bandCount; ++index)
            if (getBand (index).enabled)
                drawBandHandle (g, index, index == selectedBand || (pressing && index == pressedBand));
    }

    if (style.showBandInfo && hasBand (pressedBand))
        drawBandInfo (g);
}

void VisualEqControl::drawSelectionMarker (juce::Graphics& g) const
{
    if (! hasBand (selectedBand))
        return;

    const auto graph = getAreas().graph;
    g.setColour (EqBandModel::getBandColour (selectedBand).withAlpha (0.18f));
    g.drawVerticalLine (juce::roundToInt (getBandPosition (selectedBand).x), graph.getY(), graph.getBottom());
}

void VisualEqControl::drawResponse (juce::Graphics& g) const
{
    const auto graph = getAreas().graph;
    // About one step per pixel, but at least 80. Each x is turned into a frequency, then into the
    // summed dB at that frequency, then into a y.
    const auto curve = traceAcross (graph, std::max (80, static_cast<int> (graph.getWidth())),
                                    [this] (int, float x) { return gainToY (getTotalResponseDb (xToFrequency (x))); });

    g.setColour (style.curveColour.withAlpha (0.06f));
    // The fill reaches to the graph's middle, which is where gainToY puts 0 dB, so boosts fill
    // upwards and cuts downwards.
    g.fillPath (closedAlong (curve, graph, graph.getCentreY()));
    g.setColour (style.curveColour.withAlpha (0.28f));
    g.strokePath (curve, { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    g.setColour (style.curveColour.withAlpha (0.95f));
    g.strokePath (curve, { 1.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

void VisualEqControl::drawBandHandle (juce::Graphics& g, int index, bool isHighlighted) const
{
    const auto centre = getBandPosition (index);
    const auto disc = circleAround (centre, isHighlighted ? 7.5f : 6.0f);
    const auto colour = isHighlighted ? style.accentColour : EqBandModel::getBandColour (index);

    if (isHighlighted)
    {
        g.setColour (colour.withAlpha (0.15f));
        g.fillEllipse (circleAround (centre, 20.0f));
    }

    g.setColour (colour.withAlpha (0.3f));
    g.fillEllipse (disc.expanded (3.0f));
    g.setGradientFill (juce::ColourGradient::vertical (colour.brighter (0.3f), colour.darker (0.2f), disc));
    g.fillEllipse (disc);
    g.setColour (juce::Colours::white.withAlpha (0.9f));
    g.drawEllipse (disc, isHighlighted ? 2.0f : 1.2f);

    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.setFont (Fonts::bold (8.5f));
    g.drawText (juce::String (index + 1), disc, juce::Justification::centred, false);
}

void VisualEqControl::drawBandInfo (juce::Graphics& g) const
{
    constexpr float cornerSize = 3.0f;
    // getBand does not check its index, so the caller has to make sure that pressedBand exists.
    const auto& band = getBand (pressedBand);
    const auto text = EqBandModel::formatFrequency (band.freq) + "  " + EqBandModel::formatGain (band.gain);
    const auto box = placeInfoBox (getAreas().graph, getBandPosition (pressedBand), text.length());

    g.setColour (style.graphBg.withAlpha (0.92f));
    g.fillRoundedRectangle (box, cornerSize);
    g.setColour (EqBandModel::getBandColour (pressedBand).withAlpha (0.55f));
    g.drawRoundedRectangle (box, cornerSize, 0.8f);
    g.setColour (style.textColour.withAlpha (0.98f));
    g.setFont (Fonts::bold (8.5f));
    g.drawText (text, box, juce::Justification::centred, false);
}

} // namespace Orvane
