#pragma once

#include "model/records/VisualEqBandState.h"
#include "model/records/VisualEqStyle.h"
#include "ui/controls/MouseHooks.h"

#include <array>

namespace Orvane
{

/** The graph of the visual EQ: a live spectrum, the bands' summed response, and a handle for each band.

    It edits its own copy of the bands and reports to its owner once that copy is up to date. Its mouse hooks
    only see gestures that are made with the Alt key held.
*/
class VisualEqControl : public juce::Component, public MouseHooks
{
public:
    static constexpr int numSpectrumBins = 128;
    static constexpr int noBand = -1;

    struct Areas
    {
        juce::Rectangle<float> dbScale, graph;
    };

    std::function<void (int, const VisualEqBandState&)> onBandChanged;
    std::function<void (int)> onBandCountChanged;

    /** One gesture is complete. */
    std::function<void()> onEditFinished;

    VisualEqControl();
    ~VisualEqControl() override;

    /** Reports nothing. */
    void setBands (const VisualEqBandSlots& newBands, int count);
    const VisualEqBandSlots& getBands() const noexcept { return bands; }
    int getBandCount() const noexcept { return bandCount; }

    void setStyle (const VisualEqStyle& newStyle);

    /** Copies numSpectrumBins levels from 0 to 1. */
    void setSpectrum (const float* levels);

    /** Adds a bell if there is room. The edit stays open, as the caller's gesture may go on. */
    void addBandAt (juce::Point<float> position);

    /** Never the last one. The bands that move down are reported as changed. */
    void removeBand (int index);
    void setBandType (int index, int filterType);
    void setBandCount (int count);

    Areas getAreas() const;
    float frequencyToX (float hz) const;
    float xToFrequency (float x) const;
    float gainToY (float db) const;
    float yToGain (float y) const;
    float levelToY (float level) const;
    float getSmoothedLevel (int bin) const;
    juce::Point<float> getBandPosition (int index) const;

    /** The enabled band whose handle is nearest, or noBand when none is in reach. */
    int hitTestBand (juce::Point<float> position) const;
    float getTotalResponseDb (float hz) const;

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    /** One of three sheets. The grid and the bands are kept as images, so a new spectrum redraws only itself. */
    class Layer : public juce::Component
    {
    public:
        using Painter = void (VisualEqControl::*) (juce::Graphics&) const;

        Layer (const VisualEqControl& control, Painter layerPainter) : owner (control), painter (layerPainter) {}

        void paint (juce::Graphics& g) override { (owner.*painter) (g); }

    private:
        const VisualEqControl& owner;
        const Painter painter;
    };

    bool hasBand (int index) const noexcept { return juce::isPositiveAndBelow (index, bandCount); }
    bool hasRoomForBand() const noexcept { return bandCount < maxVisualEqBands; }
    VisualEqBandState& getBand (int index) noexcept { return bands[static_cast<size_t> (index)]; }
    const VisualEqBandState& getBand (int index) const noexcept { return bands[static_cast<size_t> (index)]; }

    void reportBand (int index);
    void reportBandCount();
    void finishEdit();
    void selectBand (int index);
    void addBandAndFinish (juce::Point<float> position);

    void showBandMenu (int index, juce::Point<float> position);
    void showAddBandMenu (juce::Point<float> position);
    void showMenu (juce::PopupMenu& menu, int index, juce::Point<float> position);
    void handleMenuResult (int result, int index, juce::Point<float> position);

    bool isGraphLargeEnough() const;
    void drawBackdrop (juce::Graphics&) const;
    void drawGridAndScale (juce::Graphics&) const;
    void drawGainLine (juce::Graphics&, int db) const;
    void drawZoneLabels (juce::Graphics&) const;
    void drawSpectrum (juce::Graphics&) const;
    void drawBands (juce::Graphics&) const;
    void drawSelectionMarker (juce::Graphics&) const;
    void drawResponse (juce::Graphics&) const;
    void drawBandHandle (juce::Graphics&, int index, bool isHighlighted) const;
    void drawBandInfo (juce::Graphics&) const;

    VisualEqBandSlots bands;
    std::array<float, numSpectrumBins> spectrum {};
    VisualEqStyle style;
    int bandCount = 0;
    int pressedBand = noBand; /**< Under the last press or turn of the wheel, until the next release. */
    int selectedBand = noBand;
    bool pressing = false;
    bool edited = false;
    bool menuIsOpen = false;

    Layer backdropLayer { *this, &VisualEqControl::drawBackdrop };
    Layer spectrumLayer { *this, &VisualEqControl::drawSpectrum };
    Layer bandsLayer { *this, &VisualEqControl::drawBands };
};

} // namespace Orvane
