/*
 * Converts between pixels and the values that the graph shows, and works out the levels and the
 * response to be drawn. All conversions start from getAreas, which is computed afresh from the
 * bounds and the style, so there is no cached layout to keep up to date. Painting goes from values
 * to pixels, and the mouse code goes back through xToFrequency and yToGain.
 */
#include "ui/controls/VisualEqControl.h"

#include "model/records/EqBandModel.h"
#include "model/records/Numbers.h"

namespace Orvane
{
namespace
{

constexpr float lowestHz = 30.0f;
constexpr float highestHz = 18000.0f;
constexpr float gridRangeDb = 24.0f;
constexpr float gainRangeDb = 18.0f;
constexpr float handleReach = 13.0f;
constexpr double displaySampleRate = 48000.0;

float proportionOf (float distance, float length) noexcept
{
    // The lower limit of 1 for the length keeps an empty graph from causing a division by zero.
    return limit (0.0f, 1.0f, distance / std::max (length, 1.0f));
}

} // namespace

VisualEqControl::Areas VisualEqControl::getAreas() const
{
    auto inner = getLocalBounds().toFloat().reduced (4.0f);
    const auto dbScale = inner.removeFromLeft (style.showDbScale ? 42.0f : 0.0f);
    // With the scale shown, a control of 400 by 200 has its dB strip from x 4 to 46 and its graph
    // from 48 to 394.
    return { dbScale, inner.reduced (2.0f, 0.0f) };
}

float VisualEqControl::frequencyToX (float hz) const
{
    const auto graph = getAreas().graph;
    // Logarithmic, so equal frequency ratios take equal widths; about 735 Hz lies in the middle.
    return graph.getX() + graph.getWidth() * juce::mapFromLog10 (limit (lowestHz, highestHz, hz), lowestHz, highestHz);
}

float VisualEqControl::xToFrequency (float x) const
{
    const auto graph = getAreas().graph;
    return juce::mapToLog10 (proportionOf (x - graph.getX(), graph.getWidth()), lowestHz, highestHz);
}

float VisualEqControl::gainToY (float db) const
{
    const auto graph = getAreas().graph;
    // The top is +24 dB: in a graph from y 4 to 196, 0 dB lies at 100 and 12 dB at 52.
    return juce::jmap (limitOr (-gridRangeDb, gridRangeDb, db, 0.0f), gridRangeDb, -gridRangeDb, graph.getY(),
                       graph.getBottom());
}

float VisualEqControl::yToGain (float y) const
{
    const auto graph = getAreas().graph;
    const auto db = juce::jmap (proportionOf (y - graph.getY(), graph.getHeight()), gridRangeDb, -gridRangeDb);
    // Bands stop at 18 dB though the grid shows 24, so the top and bottom eighths of the graph all
    // give the limit.
    return limit (-gainRangeDb, gainRangeDb, db);
}

float VisualEqControl::levelToY (float level) const
{
    const auto graph = getAreas().graph;
    const auto hasRange = style.spectrumCeilingDb - style.spectrumFloorDb > 0.01f;
    return graph.getBottom() - (hasRange ? graph.getHeight() * limit (0.0f, 1.0f, level) : 0.0f);
}

float VisualEqControl::getSmoothedLevel (int bin) const
{
    const auto levelOf = [this] (int index)
    { return spectrum[static_cast<size_t> (juce::jlimit (0, numSpectrumBins - 1, index))]; };

    const auto smoothing = limit (0.0f, 0.95f, style.spectrumSmoothing);

    if (smoothing <= 0.01f)
        return levelOf (bin);

    // Blends a bin with the mean of its neighbours. At 0.5, levels 0.2, 0.6 and 0.4 give 0.45 for
    // the middle one, before scaling. An end bin stands in for its missing neighbour.
    const auto smoothed = juce::jmap (smoothing, levelOf (bin), (levelOf (bin - 1) + levelOf (bin + 1)) / 2.0f);
    return limit (0.0f, 1.0f, smoothed * std::max (style.spectrumPeakScale, 0.01f));
}

juce::Point<float> VisualEqControl::getBandPosition (int index) const
{
    if (! hasBand (index))
        return {};

    return { frequencyToX (getBand (index).freq), gainToY (getBand (index).gain) };
}

int VisualEqControl::hitTestBand (juce::Point<float> position) const
{
    auto nearest = noBand;
    auto nearestDistance = handleReach;

    for (auto index = 0; index < bandCount; ++index)
    {
        const auto distance = position.getDistanceFrom (getBandPosition (index));

        // Strictly nearer, so of two handles at the same distance the lower index wins.
        if (getBand (index).enabled && distance < nearestDistance)
        {
            nearest = index;
            nearestDistance = distance;
        }
    }

    return nearest;
}

float VisualEqControl::getTotalResponseDb (float hz) const
{
    auto total = 0.0f;

    for (auto index = 0; index < bandCount; ++index)
    {
        const auto db = EqBandModel::getBandMagnitudeDb (displaySampleRate, getBand (index), hz);

        // One silent band silences the whole sum, whatever the others boost. Otherwise the
        // decibels add up: +6 and -2 give +4.
        if (db <= EqBandModel::silenceDb)
            return EqBandModel::silenceDb;

        total += db;
    }

    return std::max (total, EqBandModel::silenceDb);
}

} // namespace Orvane
