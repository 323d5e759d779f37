#pragma once

#include "model/layout/Widget.h"

namespace Orvane
{

/** The plain values of a layout. Only the grid size is checked on reading; any other number may be absurd. */
struct CanvasSettings
{
    int width = 800;
    int height = 600;
    juce::Colour background { DefaultColours::background };
    juce::String backgroundImage; /**< A reference for the AssetStore, as is defaultKnobSkin. */
    bool canvasShowGrid = false;
    int canvasGridSize = 20;
    juce::String defaultKnobSkin;
    int defaultKnobFilmstripFrames = 100;
    int defaultKnobFilmstripLayout = 0;
    int defaultKnobFilmstripFrameWidth = 0; /**< 0 is unset, also in the next two. */
    int defaultKnobFilmstripFrameHeight = 0;
    int defaultKnobFilmstripGridColumns = 0;

    bool operator== (const CanvasSettings&) const = default;
};

/** The editor's canvas and the widgets on it. It has no lock: while blocks may run, hold the processor's to change it.
 */
class UiLayout : public CanvasSettings
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void layoutChanged() = 0;
    };

    /** In drawing order. */
    juce::Array<Widget> widgets;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    juce::ValueTree toValueTree() const;

    /** Replaces the whole layout. Every child counts as a widget, whatever its type. */
    void fromValueTree (const juce::ValueTree& tree);

    void reset();
    void clearWidgets();
    void addWidget (const Widget& widget);
    void removeWidget (int index);

    /** Keeps the widget at least 20 pixels each way and on the canvas as far as it fits: one larger than the canvas
        ends at the far edge and starts before the near one. Tells no listener.
    */
    void setWidgetBounds (int index, float x, float y, float newWidth, float newHeight);

    /** Keeps the widget on the canvas as far as it fits, as setWidgetBounds does; the size stays. */
    void setWidgetPosition (int index, float x, float y, bool notify);

    /** The widget's own image, else the default knob skin. */
    juce::String getWidgetSkin (const Widget& widget) const;

    /** The widget with the default skin, frame size and grid columns wherever it has none of its own. */
    Widget applySkinDefaults (Widget widget) const;

    /** Replaces the widget's skin and all its filmstrip settings, if there is a default skin. */
    void applyDefaultKnobSkin (Widget& widget) const;

    void setDefaultKnobFilmstrip (int frames, int layout, int frameWidth, int frameHeight, int gridColumns) noexcept;
    juce::Point<float> getDefaultKnobFrameSize() const noexcept;

    /** Copies the bands of the first visual EQ; false, with a count of 0, when there is none. Does not allocate. */
    bool findVisualEqBands (VisualEqBandSlots& bands, int& count) const noexcept;

    /** The bands of the first visual EQ; an invalid tree when there is none. */
    juce::ValueTree makeVisualEqBandsTree() const;

    /** Gives the first visual EQ these bands, at least one of them. Tells no listener. */
    void setVisualEqBands (const VisualEqBandSlots& bands, int count) noexcept;

    /** Gives every visual EQ the default bands. Tells no listener. */
    void normaliseVisualEqBands() noexcept;

private:
    void notifyListeners();

    juce::ListenerList<Listener> listeners;
};

} // namespace Orvane
