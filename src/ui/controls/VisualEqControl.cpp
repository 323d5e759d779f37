#include "ui/controls/VisualEqControl.h"

#include <algorithm>

namespace Orvane
{

VisualEqControl::VisualEqControl()
{
    setInterceptsMouseClicks (true, false);

    for (auto* layer : { &backdropLayer, &spectrumLayer, &bandsLayer })
    {
        layer->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (layer);
    }
}

VisualEqControl::~VisualEqControl()
{
    if (menuIsOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

void VisualEqControl::resized()
{
    constexpr juce::int64 mostPixelsWorthKeeping = 2048 * 1024;
    const auto keepImages = juce::int64 { getWidth() } * getHeight() <= mostPixelsWorthKeeping;

    for (auto* layer : getChildren())
        layer->setBounds (getLocalBounds());

    backdropLayer.setBufferedToImage (keepImages);
    bandsLayer.setBufferedToImage (keepImages);
}

void VisualEqControl::setBands (const VisualEqBandSlots& newBands, int count)
{
    bands = newBands;
    bandCount = VisualEqBandState::limitCount (count);
    bandsLayer.repaint();
}

void VisualEqControl::setStyle (const VisualEqStyle& newStyle)
{
    style = newStyle;
    backdropLayer.setOpaque (style.panelBg.isOpaque());
    spectrumLayer.setVisible (style.showSpectrum);

    for (auto* layer : getChildren())
        layer->repaint();
}

void VisualEqControl::setSpectrum (const float* levels)
{
    if (std::equal (spectrum.begin(), spectrum.end(), levels))
        return;

    std::copy_n (levels, spectrum.size(), spectrum.begin());
    spectrumLayer.repaint (getAreas().graph.toNearestInt());
}

void VisualEqControl::addBandAt (juce::Point<float> position)
{
    if (! hasRoomForBand())
        return;

    const auto index = bandCount++;
    getBand (index) = { .freq = xToFrequency (position.x), .gain = yToGain (position.y) };
    selectBand (index);
    reportBandCount();
    reportBand (index);
}

void VisualEqControl::addBandAndFinish (juce::Point<float> position)
{
    addBandAt (position);
    finishEdit();
}

void VisualEqControl::removeBand (int index)
{
    if (! hasBand (index) || bandCount < 2)
        return;

    std::move (bands.begin() + index + 1, bands.begin() + bandCount, bands.begin() + index);
    --bandCount;
    pressedBand = noBand;
    selectBand (selectedBand > index ? selectedBand - 1 : juce::jmin (selectedBand, bandCount - 1));

    reportBandCount();

    for (auto moved = index; moved < bandCount; ++moved)
        reportBand (moved);

    edited = true; // also when the top band went and none moved
    finishEdit();
}

void VisualEqControl::setBandType (int index, int filterType)
{
    constexpr float shallowestNotchDb = -0.5f;
    constexpr float defaultNotchDb = -12.0f;

    if (! hasBand (index))
        return;

    auto& band = getBand (index);
    band.filterType = filterType;

    if (filterType == VisualEqBandState::notch && band.gain > shallowestNotchDb)
        band.gain = defaultNotchDb;

    selectBand (index);
    reportBand (index);
    finishEdit();
}

void VisualEqControl::setBandCount (int count)
{
    count = juce::jlimit (1, maxVisualEqBands, count);

    if (std::exchange (bandCount, count) != count)
        reportBandCount();
}

void VisualEqControl::selectBand (int index)
{
    selectedBand = index;
    bandsLayer.repaint();
}

void VisualEqControl::reportBand (int index)
{
    edited = true;
    bandsLayer.repaint();

    if (onBandChanged)
        onBandChanged (index, getBand (index));
}

void VisualEqControl::reportBandCount()
{
    bandsLayer.repaint();

    if (onBandCountChanged)
        onBandCountChanged (bandCount);
}

void VisualEqControl::finishEdit()
{
    if (std::exchange (edited, false) && onEditFinished)
        onEditFinished();
}

} // namespace Orvane
