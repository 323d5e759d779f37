/*
 * Computes the frame grid of a skin image from a widget's settings, and the rectangle of a single
 * frame within it. Strips are treated as grids with one row or one column, so countColumns and
 * countRows serve all three modes. A layout is built first, then its frame count is reduced to
 * what the image holds. Products of sizes and counts are formed in 64 bits and limited before they
 * become ints again.
 */
#include "model/layout/FilmstripLayout.h"

#include "model/layout/Widget.h"

namespace Orvane
{
namespace
{

using Mode = FilmstripLayout::Mode;

/** Sizes and counts come from files, so their products need the room. */
using Wide = juce::int64;

int atLeastOne (int value) noexcept
{
    return std::max (value, 1);
}

int limitFrames (Wide count) noexcept
{
    // Limits the count while it is still 64 bits wide; casting first could turn a huge count into
    // a small or negative one.
    return static_cast<int> (std::clamp<Wide> (count, 1, FilmstripLayout::maxFrames));
}

/** A strip is a grid with a single row or column. */
int countColumns (const FilmstripLayout& layout) noexcept
{
    if (layout.mode == Mode::vertical)
        return 1;

    // Never 0, since callers divide by it.
    return atLeastOne (layout.mode == Mode::grid ? layout.gridColumns : layout.frames);
}

int countRows (const FilmstripLayout& layout) noexcept
{
    // Rounds up so that a partly filled last row counts: 10 frames in 4 columns give 9 / 4 + 1 = 3
    // rows.
    return (atLeastOne (layout.frames) - 1) / countColumns (layout) + 1;
}

bool isMode (int number) noexcept
{
    return number >= 0 && number <= static_cast<int> (Mode::grid);
}

int getIfSet (int value, int fallback) noexcept
{
    return value > 0 ? value : fallback;
}

/** Gives the frames the size at which their number fills the image. */
void divideImage (FilmstripLayout& layout, int imageWidth, int imageHeight) noexcept
{
    // Mode, frames and gridColumns must be set before this. Pixels left over by the division
    // belong to no frame.
    layout.frameWidth = atLeastOne (imageWidth / countColumns (layout));
    layout.frameHeight = atLeastOne (imageHeight / countRows (layout));
}

/** As many frames as the layout asks for and the image holds, at least one. Unlike clampFramesToImage, a grid whose
    frames are taller than the image holds a single one.
*/
int countFramesInImage (const FilmstripLayout& layout, int imageWidth, int imageHeight) noexcept
{
    // A quotient may be 0 here when the frame is larger than the image; limitFrames then raises
    // the result to one.
    const Wide across = imageWidth / atLeastOne (layout.frameWidth);
    const Wide down = imageHeight / atLeastOne (layout.frameHeight);
    const auto room = layout.mode == Mode::grid     ? down * atLeastOne (layout.gridColumns)
                    : layout.mode == Mode::vertical ? down
                                                    : across;

    // Both sides are capped, so even a guessed grid of 1024 frames leaves resolve with 512.
    return std::min (limitFrames (room), limitFrames (layout.frames));
}

} // namespace

FilmstripLayout FilmstripLayout::fromWidget (const juce::Image& image, const Widget& widget)
{
    const auto imageWidth = atLeastOne (image.getWidth());
    const auto imageHeight = atLeastOne (image.getHeight());

    FilmstripLayout layout;
    // Numbers outside the enum go to its nearest end: -1 becomes horizontal and 7 becomes grid.
    layout.mode = std::clamp (static_cast<Mode> (widget.filmstripLayout), Mode::horizontal, Mode::grid);
    layout.frames = limitFrames (widget.filmstripFrames);

    // Without a column count the grid is made about square: 10 frames give 4 columns and so 3
    // rows.
    if (layout.mode == Mode::grid)
        layout.gridColumns =
            getIfSet (widget.filmstripGridColumns, static_cast<int> (std::ceil (std::sqrt (layout.frames))));

    divideImage (layout, imageWidth, imageHeight);
    // Needed because a frame is at least one pixel: 100 frames across 50 pixels come out 1 wide,
    // and only 50 of them fit.
    layout.clampFramesToImage (imageWidth, imageHeight);
    return layout;
}

FilmstripLayout FilmstripLayout::resolve (const juce::Image& image, const Widget& widget)
{
    const auto detected = detect (image, widget);

    // Each setting falls back by itself, so the result can mix the widget's values with detected
    // ones. That mix may not suit the image, which is why it is tested next.
    FilmstripLayout layout { isMode (widget.filmstripLayout) ? static_cast<Mode> (widget.filmstripLayout)
                                                             : detected.mode,
                             getIfSet (widget.filmstripFrames, detected.frames),
                             getIfSet (widget.filmstripFrameWidth, detected.frameWidth),
                             getIfSet (widget.filmstripFrameHeight, detected.frameHeight),
                             getIfSet (widget.filmstripGridColumns, detected.gridColumns) };

    // A mix that does not fit is dropped as a whole, including the settings that the widget did
    // give.
    if (! layout.fits (image.getWidth(), image.getHeight()))
        layout = detected;

    // Detection leaves the size at 0 for a null image; this makes it 1x1, and the count below
    // becomes 1.
    if (layout.frameWidth < 1 || layout.frameHeight < 1)
        divideImage (layout, image.getWidth(), image.getHeight());

    layout.frames = countFramesInImage (layout, image.getWidth(), image.getHeight());
    return layout;
}

FilmstripLayout FilmstripLayout::makeHorizontal (int imageWidth, int imageHeight, int width, int height,
                                                 int count) noexcept
{
    // One missing value follows from the other: in an image 1280 wide, a width of 64 gives 20
    // frames, and 20 frames give a width of 64. When both are given they are kept, whether or not
    // they fit.
    if (count < 1 && width > 0)
        count = imageWidth / width;
    else if (count > 0 && width < 1)
        width = atLeastOne (imageWidth / count);

    return { Mode::horizontal, limitFrames (count), width, getIfSet (height, imageHeight), 1 };
}

FilmstripLayout FilmstripLayout::makeVertical (int imageWidth, int imageHeight, int width, int height,
                                               int count) noexcept
{
    // Lays the strip on its side by swapping every width with its height, then swaps the frame's
    // sides back in the result.
    const auto onItsSide = makeHorizontal (imageHeight, imageWidth, height, width, count);
    return { Mode::vertical, onItsSide.frames, onItsSide.frameHeight, onItsSide.frameWidth, 1 };
}

juce::Rectangle<int> FilmstripLayout::getFrameBounds (int frameIndex, int imageWidth, int imageHeight) const noexcept
{
    const auto index = std::clamp (frameIndex, 0, atLeastOne (frames) - 1);
    const auto columns = countColumns (*this);

    const Wide width = atLeastOne (frameWidth);
    const Wide height = atLeastOne (frameHeight);
    // With 4 columns of 64x32 frames, index 5 is column 1 of row 1, at x 64 and y 32.
    const auto x = index % columns * width;
    const auto y = index / columns * height;

    if (x > imageWidth || y > imageHeight)
        return {};

    // A frame that sticks out is cut at the image's edge. The casts lose nothing, as x and y are
    // no larger than the image here.
    return { static_cast<int> (x), static_cast<int> (y), static_cast<int> (std::min (width, imageWidth - x)),
             static_cast<int> (std::min (height, imageHeight - y)) };
}

bool FilmstripLayout::fits (int imageWidth, int imageHeight) const noexcept
{
    if (frameWidth < 1 || frameHeight < 1 || frames < 1)
        return false;

    // Ten frames of 64 fit a horizontal strip 639 wide but not one of 638. Across the strip, where
    // nothing repeats, the size must fit exactly or be smaller.
    const Wide slackAcross = mode == Mode::vertical ? 0 : 1;
    const Wide slackDown = mode == Mode::vertical || mode == Mode::grid ? 1 : 0;

    return (Wide) countColumns (*this) * frameWidth <= imageWidth + slackAcross
        && (Wide) countRows (*this) * frameHeight <= imageHeight + slackDown;
}

void FilmstripLayout::clampFramesToImage (int imageWidth, int imageHeight) noexcept
{
    // Each direction counts at least one frame, so a grid whose frames are too tall still keeps
    // its first row.
    const Wide across = atLeastOne (imageWidth / atLeastOne (frameWidth));
    const Wide down = atLeastOne (imageHeight / atLeastOne (frameHeight));
    const auto room = mode == Mode::grid ? down * atLeastOne (gridColumns) : mode == Mode::vertical ? down : across;

    frames = limitFrames (std::min<Wide> (room, frames));
}

bool FilmstripLayout::applyToWidget (Widget& widget) const noexcept
{
    widget.filmstripFrames = atLeastOne (frames);
    // Sizes and columns below 0 are stored as 0, which resolve takes as unset and fills by
    // detection.
    widget.filmstripFrameWidth = std::max (frameWidth, 0);
    widget.filmstripFrameHeight = std::max (frameHeight, 0);
    widget.filmstripGridColumns = std::max (gridColumns, 0);
    widget.filmstripLayout = static_cast<int> (mode);
    widget.filmstripVertical = mode == Mode::vertical;
    return widget.filmstripVertical;
}

juce::String FilmstripLayout::describe() const
{
    juce::String text (mode == Mode::vertical ? "vertical" : "horizontal");

    if (mode == Mode::grid)
        text = "grid " + juce::String (gridColumns) + " cols";

    return text << ", " << frames << "F, " << frameWidth << "x" << frameHeight;
}

} // namespace Orvane
