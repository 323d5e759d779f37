/*
 * Checks how filmstrip images become knobs and faders: which frame is shown, where a thumb sits
 * and who handles a mouse gesture. Pictures come from makeStrip, whose frames are 16 pixels square
 * with a blue first one, and the results are read back from rendered pixels or computed
 * rectangles. The layout tests also feed in settings that do not match the image.
 */
#include "model/layout/Widget.h"
#include "support/Snapshots.h"
#include "support/UiDriver.h"
#include "ui/controls/FilmstripFader.h"
#include "ui/controls/FilmstripKnob.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

TEST (FilmstripKnob, ShowsTheFrameNearestToItsValueAtAnySize)
{
    Widget widget;
    widget.filmstripFrames = 101;

    FilmstripKnob knob;
    knob.configure (makeStrip (101), widget);
    knob.setRange (0.0, 1.0);

    // With 101 frames the last index is 100, so 0.494 lands at 49.4 and shows frame 49, while
    // 0.496 lands at 49.6 and shows frame 50.
    const std::pair<double, int> cases[] { { 0.0, 0 }, { 0.494, 49 }, { 0.496, 50 }, { 1.0, 100 } };

    for (const auto size : { 16, 8, 12, 40 })
        for (const auto& [value, frame] : cases)
        {
            knob.setSize (size, size);
            knob.setValue (value, juce::sendNotificationSync);
            EXPECT_EQ (shownFrame (knob), frame) << value << " at size " << size;
        }
}

TEST (FilmstripKnob, LeavesAGestureToTheHookThatTookItsPress)
{
    FilmstripKnob knob;
    knob.setSize (80, 80);

    auto takesPress = true;
    auto hookCalls = 0;
    knob.onMouseDownHook = [&] (auto&) { return takesPress; };
    knob.onMouseDragHook = knob.onMouseUpHook = [&] (auto&) { ++hookCalls; };

    drag (knob, { 40, 70 }, { 40, 10 });
    EXPECT_EQ (knob.getValue(), 0.0);
    EXPECT_EQ (hookCalls, 3);

    // Once the press hook declines, the knob handles the gesture itself: the upward drag raises
    // the value and the other hooks are no longer called, so the count stays at 3.
    takesPress = false;
    drag (knob, { 40, 70 }, { 40, 10 });
    EXPECT_GT (knob.getValue(), 0.0);
    EXPECT_EQ (hookCalls, 3);
}

TEST (Filmstrip, DrawsTheFirstFrameInPlaceOfOneOutsideTheImage)
{
    // The layout claims ten frames but the image holds four. Frame 7 would start at 7 x 16 = 112,
    // past the image's end at 64, so the blue first frame is drawn and the call still returns
    // true.
    const Filmstrip strip (makeStrip (4), { .frames = 10, .frameWidth = 16, .frameHeight = 16 });
    juce::Image picture (juce::Image::ARGB, 16, 16, true, juce::SoftwareImageType());
    juce::Graphics g (picture);

    EXPECT_TRUE (strip.drawFrame (g, picture.getBounds(), 7));
    EXPECT_EQ (picture.getPixelAt (8, 8), juce::Colours::blue);
}

TEST (FilmstripFader, FitsItsThumbAndMovesItAlongTheArea)
{
    using Mode = FilmstripLayout::Mode;
    constexpr auto huge = std::numeric_limits<int>::max();

    // Thumbs are centred across the area and shrunk in proportion when too large: 100 x 50 becomes
    // 80 x 40 and, with 160 pixels of travel, sits at 80 for 0.5. A 1 x 1 thumb grows to 4 x 4,
    // and a proportion of 7 counts as 1, giving x = 80 - 4 = 76. The huge sizes must not overflow
    // while being scaled.
    const struct
    {
        Mode mode;
        int width, height;
        float proportion;
        juce::Rectangle<int> expected;
    } cases[] {
        { Mode::vertical, 40, 20, 0.0f, { 20, 180, 40, 20 } }, { Mode::vertical, 40, 20, 1.0f, { 20, 0, 40, 20 } },
        { Mode::vertical, 100, 50, 0.5f, { 0, 80, 80, 40 } },  { Mode::horizontal, 40, 400, 1.0f, { 60, 0, 20, 200 } },
        { Mode::horizontal, 1, 1, 7.0f, { 76, 98, 4, 4 } },    { Mode::vertical, huge, huge, 1.0f, { 0, 0, 80, 80 } },
    };

    for (const auto& row : cases)
    {
        const FilmstripLayout layout { row.mode, 1, row.width, row.height };
        EXPECT_EQ (FilmstripFader::getThumbBounds ({ 80, 200 }, layout, 10, 10, row.proportion).toString(),
                   row.expected.toString());
    }
}

TEST (FilmstripFader, DetectsItsStripWhenTheSettingsGiveSliversAndTakesOneFrameAsAThumb)
{
    Widget widget;
    widget.type = WidgetType::Slider;
    EXPECT_EQ (FilmstripFader::resolveLayout (makeStrip (10), widget).describe(), "horizontal, 10F, 16x16");

    widget.filmstripFrames = 1;
    widget.filmstripVertical = true;

    FilmstripFader fader;
    fader.configure (makeStrip (1), widget);
    // The thumb is 16 pixels high, so at rest it covers y 84 to 100 and its centre is at 92. The
    // rest of the fader stays transparent.
    fader.setSize (16, 100);

    EXPECT_EQ (colourAt (fader, { 8, 92 }), juce::Colours::blue);
    EXPECT_TRUE (colourAt (fader, { 8, 8 }).isTransparent());

    // The drag of 92 pixels exceeds the 84 pixels of travel, so the thumb stops at the top with
    // its centre at y 8.
    drag (fader, { 8, 92 }, { 8, 0 });
    EXPECT_EQ (colourAt (fader, { 8, 8 }), juce::Colours::blue);
}

} // namespace Orvane::Testing
