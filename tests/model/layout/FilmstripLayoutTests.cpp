/*
 * Checks how an image of a given size is divided into frames. Tables pair an input with the text
 * that describe() gives, such as "horizontal, 10F, 64x64" for the direction, the frame count and
 * the size of one frame. Two helpers build the inputs: an image of which the tests use the size,
 * and a widget carrying the settings of a layout. Later tests cover fitting, the bounds of one
 * frame and the way back into a widget.
 */
#include "model/layout/FilmstripLayout.h"
#include "model/layout/Widget.h"

#include <gtest/gtest.h>

#include <climits>

namespace Orvane::Testing
{
namespace
{

using Mode = FilmstripLayout::Mode;

juce::Image makeImage (int width, int height)
{
    return width > 0 ? juce::Image (juce::Image::SingleChannel, width, height, false, juce::SoftwareImageType())
                     : juce::Image();
}

// The widget holds the mode as a plain number, so a value that names no mode, like the 7 used
// below, reaches the tested code unaltered.
Widget makeWidget (const FilmstripLayout& settings)
{
    Widget widget;
    widget.filmstripLayout = static_cast<int> (settings.mode);
    widget.filmstripFrames = settings.frames;
    widget.filmstripFrameWidth = settings.frameWidth;
    widget.filmstripFrameHeight = settings.frameHeight;
    widget.filmstripGridColumns = settings.gridColumns;
    return widget;
}

} // namespace

TEST (FilmstripLayout, IsDetectedFromTheNameOrTheProportions)
{
    // A name counts while its frames fill the strip's length: 64 frames of 80 make 5120, even at
    // height 70, but they do not go into 640, where 640 / 64 gives 10 squares instead. Without a
    // name, 64000 / 64 = 1000 squares are cut to 512, while a grid may hold 900. In 100x211, ten
    // columns and 21 whole rows give 210 frames.
    const struct
    {
        int width, height;
        const char *name, *expected;
    } cases[] {
        { 0, 0, "dial_80x80_64f.png", "horizontal, 100F, 0x0" },
        { 5120, 80, "Dial_40X80_128F.png", "horizontal, 128F, 40x80" },
        { 80, 5120, "dial_80x40_128f.png", "vertical, 128F, 80x40" },
        { 5120, 70, "dial_80x80_64f.png", "horizontal, 64F, 80x80" },
        { 640, 64, "dial_80x80_64f.png", "horizontal, 10F, 64x64" },
        { 640, 64, "dial_99999999999x65536_65536f.png", "horizontal, 10F, 64x64" },
        { 64, 8192, "", "vertical, 128F, 64x64" },
        { 64, 64000, "", "vertical, 512F, 64x64" },
        { 250, 100, "", "horizontal, 50F, 5x100" },
        { 7, 6240, "", "vertical, 130F, 7x48" },
        { 211, 100, "", "horizontal, 100F, 2x100" },
        { 100, 211, "", "grid 10 cols, 210F, 10x10" },
        { 900, 900, "", "grid 30 cols, 900F, 30x30" },
        { 10, 10, "", "horizontal, 100F, 1x10" },
    };

    for (const auto& row : cases)
        EXPECT_EQ (FilmstripLayout::detect (makeImage (row.width, row.height), row.name).describe(), row.expected);
}

TEST (FilmstripLayout, AWidgetsSettingsDivideTheImageOrCompleteTheDetection)
{
    // The image is 320x80. fromWidget() works from mode and counts: 8 frames are 320 / 8 = 40 wide
    // although 30 was set, and 10 frames in 4 columns need 3 rows of 80 / 3 = 26. resolve() keeps
    // the 30x20 that was set, and falls back on the detected 4 squares where the settings give
    // nothing usable.
    const struct
    {
        FilmstripLayout settings;
        const char *fromWidget, *resolved;
    } cases[] {
        { { Mode::horizontal, 8, 30, 20, 0 }, "horizontal, 8F, 40x80", "horizontal, 8F, 30x20" },
        { { Mode::horizontal, 0, 0, 0, 0 }, "horizontal, 1F, 320x80", "horizontal, 4F, 80x80" },
        { { Mode::vertical, 100, 0, 0, 0 }, "vertical, 80F, 320x1", "horizontal, 4F, 80x80" },
        { { static_cast<Mode> (7), 10, 32, 0, 0 }, "grid 4 cols, 10F, 80x26", "horizontal, 10F, 32x80" },
        { { Mode::grid, 16, 40, 40, 8 }, "grid 8 cols, 16F, 40x40", "grid 8 cols, 16F, 40x40" },
        { { Mode::grid, 4, 80, 81, 4 }, "grid 4 cols, 4F, 80x80", "grid 4 cols, 1F, 80x81" },
        { { Mode::grid, INT_MAX, INT_MAX, INT_MAX, INT_MAX },
          "grid 2147483647 cols, 512F, 1x80",
          "horizontal, 4F, 80x80" },
    };

    for (const auto& row : cases)
    {
        EXPECT_EQ (FilmstripLayout::fromWidget (makeImage (320, 80), makeWidget (row.settings)).describe(),
                   row.fromWidget);
        EXPECT_EQ (FilmstripLayout::resolve (makeImage (320, 80), makeWidget (row.settings)).describe(), row.resolved);
    }

    EXPECT_EQ (FilmstripLayout::resolve ({}, {}).describe(), "horizontal, 1F, 1x1");
}

TEST (FilmstripLayout, FitsWithAPixelOfSlackOnlyWhereFramesRepeat)
{
    const FilmstripLayout row { Mode::horizontal, 100, 64, 64, 1 };
    const FilmstripLayout column { Mode::vertical, 100, 64, 64, 1 };
    // Nine frames in 4 columns take 3 rows, so the full size is 40x30. The slack is one pixel in
    // each repeating direction; a strip gets none across its length.
    const FilmstripLayout grid { Mode::grid, 9, 10, 10, 4 };

    EXPECT_TRUE (row.fits (6399, 64) && column.fits (64, 6399) && grid.fits (39, 29));
    EXPECT_FALSE (row.fits (6398, 64) || row.fits (6400, 63));
    EXPECT_FALSE (column.fits (64, 6398) || column.fits (63, 6400));
    EXPECT_FALSE (grid.fits (38, 30) || grid.fits (40, 28));
}

TEST (FilmstripLayout, FrameBoundsStayInsideTheImage)
{
    // Frame 150 of 5 becomes the last one, at 4 * 20 = 80. A frame that crosses the edge is cut,
    // and one that starts beyond it is empty. In the last row 4 * 2^30 is 2^32, which would wrap
    // to 0 in 32 bits and pass for a valid position.
    const struct
    {
        FilmstripLayout layout;
        int frame;
        const char* expected;
    } cases[] {
        { { Mode::horizontal, 5, 20, 30, 1 }, 150, "80 0 20 30" },
        { { Mode::horizontal, 5, 20, 30, 1 }, -3, "0 0 20 30" },
        { { Mode::vertical, 5, 20, 30, 1 }, 3, "0 90 20 10" },
        { { Mode::vertical, 5, 20, 30, 1 }, 4, "0 0 0 0" },
        { { Mode::grid, 9, 20, 30, 3 }, 5, "40 30 20 30" },
        { { Mode::horizontal, 512, 1 << 30, 30, 1 }, 4, "0 0 0 0" },
    };

    for (const auto& row : cases)
        EXPECT_EQ (row.layout.getFrameBounds (row.frame, 100, 100).toString(), row.expected);
}

TEST (FilmstripLayout, AStripWorksOutWhatIsMissingAndGoesBackIntoAWidget)
{
    EXPECT_EQ (FilmstripLayout::makeHorizontal (640, 50, 64, 0, 0).describe(), "horizontal, 10F, 64x50");
    EXPECT_EQ (FilmstripLayout::makeVertical (50, 640, 0, 0, 0).describe(), "vertical, 1F, 50x0");

    Widget widget;
    // 640 / 20 gives the height of 32 that resolve() must find again from the widget.
    EXPECT_TRUE (FilmstripLayout::makeVertical (50, 640, 0, 0, 20).applyToWidget (widget));
    EXPECT_EQ (FilmstripLayout::resolve (makeImage (50, 640), widget).describe(), "vertical, 20F, 50x32");
}

} // namespace Orvane::Testing
