/*
 * Keeps the canvas settings and the list of widgets, converts both to and from a ValueTree, and
 * places widgets on the canvas. It also holds the default knob skin with its filmstrip settings,
 * which can be merged into a widget or copied over it. Loading, clearing, adding and removing
 * notify the listeners once the change is complete. Most setters for single values do not, so
 * their callers must see to that themselves.
 */
#include "model/layout/UiLayout.h"

#include "model/layout/FilmstripLayout.h"
#include "model/records/EqBandModel.h"
#include "model/records/Ids.h"
#include "model/records/TreeFields.h"

namespace Orvane
{
namespace
{

constexpr int minGridSize = 4;
constexpr int maxGridSize = 256;
constexpr float minWidgetSize = 20.0f;
constexpr float unskinnedKnobSize = 50.0f;

// The one list of stored settings, used for both writing and reading so that the two cannot drift
// apart. Record is const when writing. The names are the keys in saved trees: a changed name no
// longer finds the old value.
template <typename Record, typename Visitor>
void forEachField (Record& canvas, Visitor&& visit)
{
    visit ("width", canvas.width);
    visit ("height", canvas.height);
    visit ("background", canvas.background);
    visit ("backgroundImage", canvas.backgroundImage);
    visit ("canvasShowGrid", canvas.canvasShowGrid);
    visit ("canvasGridSize", canvas.canvasGridSize);
    visit ("defaultKnobSkin", canvas.defaultKnobSkin);
    visit ("defaultKnobFilmstripFrames", canvas.defaultKnobFilmstripFrames);
    visit ("defaultKnobFilmstripLayout", canvas.defaultKnobFilmstripLayout);
    visit ("defaultKnobFilmstripFrameWidth", canvas.defaultKnobFilmstripFrameWidth);
    visit ("defaultKnobFilmstripFrameHeight", canvas.defaultKnobFilmstripFrameHeight);
    visit ("defaultKnobFilmstripGridColumns", canvas.defaultKnobFilmstripGridColumns);
}

template <typename Widgets>
auto* findFirstVisualEq (Widgets& widgets) noexcept
{
    // The array's iterators are plain pointers, so the result points into the list and is valid
    // only until the list changes.
    auto* found = std::find_if (widgets.begin(), widgets.end(),
                                [] (const Widget& widget) { return widget.type == WidgetType::VisualEq; });
    return found != widgets.end() ? found : nullptr;
}

/** A negative position goes to the edge; otherwise the far side may not pass the canvas's far edge, so what is
    larger than the canvas ends there and starts before the canvas does.
*/
float placeOnCanvas (float position, float size, int canvasSize) noexcept
{
    // On a canvas of 400, a size of 100 at 350 moves to 300, and a size of 500 at 10 moves to
    // -100.
    return position < 0.0f ? 0.0f : std::min (position, static_cast<float> (canvasSize) - size);
}

void fillIfUnset (int& value, int defaultValue) noexcept
{
    // Below 1 means unset, for the default as well; an unset default leaves the value as it is.
    if (value < 1 && defaultValue > 0)
        value = defaultValue;
}

} // namespace

juce::ValueTree UiLayout::toValueTree() const
{
    juce::ValueTree tree (Id::UILayout);
    forEachField (*this, TreeFields::Writer { tree });

    for (const auto& widget : widgets)
        tree.appendChild (Widget::toValueTree (widget), nullptr);

    return tree;
}

void UiLayout::fromValueTree (const juce::ValueTree& tree)
{
    // Assigns only the settings part of this object, so listeners stay registered. It also keeps
    // values of the previous layout from surviving where the tree has none.
    CanvasSettings::operator=({});
    forEachField (*this, TreeFields::Reader { tree });
    // The tree may hold any number, so the range is enforced after reading.
    canvasGridSize = std::clamp (canvasGridSize, minGridSize, maxGridSize);

    widgets.clear();

    for (const auto& child : tree)
        widgets.add (Widget::fromValueTree (child));

    // Comes last, so listeners see the settings and the widgets of the same layout.
    notifyListeners();
}

void UiLayout::reset()
{
    CanvasSettings::operator=({});
    // Also notifies, which is why the settings are reset first.
    clearWidgets();
}

void UiLayout::clearWidgets()
{
    widgets.clear();
    notifyListeners();
}

void UiLayout::addWidget (const Widget& widget)
{
    // The widget may be one of the list's own, which growing the list would move.
    widgets.add (Widget (widget));
    notifyListeners();
}

void UiLayout::removeWidget (int index)
{
    if (! juce::isPositiveAndBelow (index, widgets.size()))
        return;

    widgets.remove (index);
    notifyListeners();
}

void UiLayout::setWidgetBounds (int index, float x, float y, float newWidth, float newHeight)
{
    if (! juce::isPositiveAndBelow (index, widgets.size()))
        return;

    auto& widget = widgets.getReference (index);
    // The minimum applies before placing, because the position depends on the final size.
    const auto wanted = juce::Point (std::max (minWidgetSize, newWidth), std::max (minWidgetSize, newHeight));
    widget.x = placeOnCanvas (x, wanted.x, width);
    widget.y = placeOnCanvas (y, wanted.y, height);
    // Shortens only a widget that is larger than the canvas and was moved to the near edge: a
    // width of 500 at -5 on a canvas of 400 becomes 400 at 0. No listener is told of the new
    // bounds.
    widget.width = std::min (static_cast<float> (width) - widget.x, wanted.x);
    widget.height = std::min (static_cast<float> (height) - widget.y, wanted.y);
}

void UiLayout::setWidgetPosition (int index, float x, float y, bool notify)
{
    if (! juce::isPositiveAndBelow (index, widgets.size()))
        return;

    auto& widget = widgets.getReference (index);
    widget.x = placeOnCanvas (x, widget.width, width);
    widget.y = placeOnCanvas (y, widget.height, height);

    // The caller can hold this back, for example to move several widgets and notify once.
    if (notify)
        notifyListeners();
}

juce::String UiLayout::getWidgetSkin (const Widget& widget) const
{
    // Empty when the widget has no image and the layout has no default.
    return widget.imagePath.isNotEmpty() ? widget.imagePath : defaultKnobSkin;
}

// Works on a copy, so the stored widget keeps its unset values and follows later changes of the
// default. Frame count and mode are not filled in.
Widget UiLayout::applySkinDefaults (Widget widget) const
{
    widget.imagePath = getWidgetSkin (widget);

    if (widget.imagePath.isNotEmpty())
    {
        fillIfUnset (widget.filmstripFrameWidth, defaultKnobFilmstripFrameWidth);
        fillIfUnset (widget.filmstripFrameHeight, defaultKnobFilmstripFrameHeight);
        fillIfUnset (widget.filmstripGridColumns, defaultKnobFilmstripGridColumns);
    }

    return widget;
}

// Unlike applySkinDefaults, this changes the widget itself and replaces all its filmstrip
// settings, set or not. Without a default skin the widget is left alone.
void UiLayout::applyDefaultKnobSkin (Widget& widget) const
{
    if (defaultKnobSkin.isEmpty())
        return;

    widget.imagePath = defaultKnobSkin;
    widget.filmstripFrames = defaultKnobFilmstripFrames;
    widget.filmstripLayout = defaultKnobFilmstripLayout;
    widget.filmstripFrameWidth = defaultKnobFilmstripFrameWidth;
    widget.filmstripFrameHeight = defaultKnobFilmstripFrameHeight;
    widget.filmstripGridColumns = defaultKnobFilmstripGridColumns;
    // Repeats the mode in a second field, which must agree with filmstripLayout.
    widget.filmstripVertical = defaultKnobFilmstripLayout == static_cast<int> (FilmstripLayout::Mode::vertical);
}

void UiLayout::setDefaultKnobFilmstrip (int frames, int layout, int frameWidth, int frameHeight,
                                        int gridColumns) noexcept
{
    // There is always at least one frame, while 0 is allowed for sizes and columns and means
    // unset. A layout number outside the enum goes to its nearest end.
    defaultKnobFilmstripFrames = std::max (frames, 1);
    defaultKnobFilmstripLayout = std::clamp (layout, 0, static_cast<int> (FilmstripLayout::Mode::grid));
    defaultKnobFilmstripFrameWidth = std::max (frameWidth, 0);
    defaultKnobFilmstripFrameHeight = std::max (frameHeight, 0);
    defaultKnobFilmstripGridColumns = std::max (gridColumns, 0);
}

juce::Point<float> UiLayout::getDefaultKnobFrameSize() const noexcept
{
    // One side alone is not used; unless both are set, the size is that of a knob without a skin.
    if (defaultKnobFilmstripFrameWidth > 0 && defaultKnobFilmstripFrameHeight > 0)
        return { static_cast<float> (defaultKnobFilmstripFrameWidth),
                 static_cast<float> (defaultKnobFilmstripFrameHeight) };

    return { unskinnedKnobSize, unskinnedKnobSize };
}

bool UiLayout::findVisualEqBands (VisualEqBandSlots& bands, int& count) const noexcept
{
    // Set before the search, so a result of false comes with a count of 0. The bands are left
    // untouched then.
    count = 0;
    const auto* visualEq = findFirstVisualEq (widgets);

    if (visualEq == nullptr)
        return false;

    bands = visualEq->visualEqBands;
    count = VisualEqBandState::limitCount (visualEq->visualEqBandCount);
    return true;
}

juce::ValueTree UiLayout::makeVisualEqBandsTree() const
{
    if (const auto* visualEq = findFirstVisualEq (widgets))
        return VisualEqBandState::toBandsTree (visualEq->visualEqBands, visualEq->visualEqBandCount);

    return {};
}

void UiLayout::setVisualEqBands (const VisualEqBandSlots& bands, int count) noexcept
{
    if (auto* visualEq = findFirstVisualEq (widgets))
    {
        visualEq->visualEqBands = bands;
        // Even a count of 0 is stored as 1. Without a VisualEq widget the bands are dropped
        // silently.
        visualEq->visualEqBandCount = std::clamp (count, 1, maxVisualEqBands);
    }
}

void UiLayout::normaliseVisualEqBands() noexcept
{
    // Covers every VisualEq widget, whereas the methods above deal with the first one only.
    for (auto& widget : widgets)
        if (widget.type == WidgetType::VisualEq)
            EqBandModel::makeDefaultBands (widget.visualEqBands, widget.visualEqBandCount);
}

void UiLayout::notifyListeners()
{
    listeners.call (&Listener::layoutChanged);
}

} // namespace Orvane
