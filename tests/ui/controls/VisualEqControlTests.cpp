/*
 * Drives the equaliser graph with mouse, wheel and menu keys, and compares the edited bands with
 * the callbacks they cause. The fixture turns those callbacks into a string of words, which
 * takeReports hands over and clears, so each check covers what happened since the one before.
 * Positions are worked out from the graph's fixed size, so changing that size changes the expected
 * numbers.
 */
#include "ui/controls/VisualEqControl.h"

#include "model/records/EqBandModel.h"
#include "support/Snapshots.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

using Key = juce::KeyPress;

/** The graph spans x 48 to 548 and y 4 to 244: five pixels to the decibel, with 0 dB at y 124. */
class VisualEqGraph : public testing::Test
{
protected:
    void SetUp() override
    {
        VisualEqBandSlots bands;
        auto count = 0;
        EqBandModel::makeDefaultBands (bands, count);

        graph.setSize (554, 248);
        graph.setBands (bands, count);
        // The callbacks are set after the default bands, so filling the graph cannot appear in the
        // first report.
        graph.onBandChanged = [this] (int index, auto&) { reports << "band" << index << " "; };
        graph.onBandCountChanged = [this] (int newCount) { reports << "count" << newCount << " "; };
        graph.onEditFinished = [this] { reports << "done "; };
    }

    const VisualEqBandState& band (size_t index) const { return graph.getBands()[index]; }
    juce::String takeReports() { return std::exchange (reports, {}).trim(); }

    VisualEqControl graph;
    juce::String reports;
};

} // namespace

TEST_F (VisualEqGraph, DraggingAHandleSetsFrequencyAndGainWithinTheirRanges)
{
    // At y 94 the handle is 30 pixels above the 0 dB line, which is 30 / 5 = 6 dB. The graph
    // reaches 24 dB either way, but a drag stops at 18.
    const std::tuple<juce::Point<float>, float, float> cases[] {
        { { 298, 94 }, 734.85f, 6.0f }, // halfway: the geometric mean of 30 and 18000
        { { -50, -50 }, 30.0f, 18.0f },
        { { 900, 900 }, 18000.0f, -18.0f },
    };

    for (const auto& [target, hz, db] : cases)
    {
        drag (graph, graph.getBandPosition (1), target);
        EXPECT_NEAR (band (1).freq, hz, 0.1f);
        EXPECT_NEAR (band (1).gain, db, 0.001f);
        EXPECT_EQ (takeReports(), "band1 band1 done");
    }

    // This press hits no handle, so the drag must edit nothing and not even report a finished
    // edit.
    drag (graph, { 300, 20 }, { 200, 50 });
    EXPECT_EQ (takeReports(), "");
}

TEST_F (VisualEqGraph, TakesTheNearestEnabledHandleInReach)
{
    graph.setBands ({ { { .gain = 1.0f }, { .gain = 1.0f }, { .gain = -1.0f }, { .enabled = false } } }, 4);
    const auto x = graph.frequencyToX (1000.0f);

    // The handles of 1 dB are at y 119 and the one of -1 dB is at y 129. At y 123 the first two
    // tie at 4 pixels and the lower index wins; at y 125 band 2 is nearer; y 143 is 14 pixels
    // away, out of reach.
    EXPECT_EQ (graph.hitTestBand ({ x, 123 }), 0);
    EXPECT_EQ (graph.hitTestBand ({ x, 125 }), 2);
    EXPECT_EQ (graph.hitTestBand ({ x, 143 }), VisualEqControl::noBand);
}

TEST_F (VisualEqGraph, TheWheelSetsQAndADoubleClickFlattensOrAddsABand)
{
    // The turns add up on one band, and the huge ones stop at the limits of 10 and 0.25. The first
    // pair is spelled out because the list's type is deduced from it.
    for (const auto& [turn, q] : { std::pair (1.0f, 1.12f), { 500.0f, 10.0f }, { -500.0f, 0.25f } })
    {
        turnWheel (graph, graph.getBandPosition (2), turn);
        EXPECT_FLOAT_EQ (band (2).q, q);
        EXPECT_EQ (takeReports(), "band2 done");
    }

    // At y 64 the new band gets 60 / 5 = 12 dB. The total response equals that because the default
    // bands are flat.
    doubleClick (graph, { 400, 64 });
    EXPECT_EQ (takeReports(), "count5 band4 done");
    EXPECT_NEAR (graph.getTotalResponseDb (band (4).freq), 12.0f, 0.01f);

    // The spot now holds the new band's handle, so the same gesture sets its gain to 0 instead of
    // adding another.
    doubleClick (graph, { 400, 64 });
    EXPECT_EQ (takeReports(), "band4 done");
    EXPECT_EQ (band (4).gain, 0.0f);

    // Nine is cut to the limit of seven, and a double click then adds nothing.
    graph.setBandCount (9);
    doubleClick (graph, { 100, 30 });
    EXPECT_EQ (takeReports(), "count7");
}

TEST_F (VisualEqGraph, ItsMenusChangeAddAndRemoveBands)
{
    click (graph, graph.getBandPosition (0), rightButton);
    typeInMenu ({ Key::downKey, Key::rightKey, Key::upKey, Key::returnKey }); // Curve, Notch
    EXPECT_EQ (takeReports(), "band0 done");
    EXPECT_EQ (band (0).filterType, VisualEqBandState::notch);
    // Choosing Notch also sets the gain to -12 dB, within the same single report.
    EXPECT_EQ (band (0).gain, -12.0f);

    click (graph, { 300, 20 }, rightButton);
    typeInMenu ({ Key::downKey, Key::returnKey }); // Add Band Here
    EXPECT_EQ (takeReports(), "count5 band4 done");

    click (graph, graph.getBandPosition (2), rightButton);
    typeInMenu ({ Key::upKey, Key::returnKey }); // Remove
    // Removing band 2 of five moves the two above it down, so the new count is reported first and
    // then both changed slots. The 8000 Hz now at index 2 was at index 3.
    EXPECT_EQ (takeReports(), "count4 band2 band3 done");
    EXPECT_EQ (band (2).freq, 8000.0f);

    graph.setBandCount (1);
    // The last band cannot be removed, so the one report comes from setBandCount.
    graph.removeBand (0);
    EXPECT_EQ (takeReports(), "count1");
}

TEST_F (VisualEqGraph, ThePictureFollowsTheBandsTheSpectrumAndTheStyle)
{
    // This spot is well above the flat curve, so nothing but background or spectrum colours it
    // until a handle is dragged there.
    const juce::Point<int> spot (400, 60);
    const auto empty = colourAt (graph, spot);

    std::array<float, VisualEqControl::numSpectrumBins> levels;
    levels.fill (0.9f);
    graph.setSpectrum (levels.data());
    EXPECT_GT (colourAt (graph, spot).getBlue(), empty.getBlue());

    graph.setStyle ({ .graphBg = juce::Colours::green, .showSpectrum = false });
    EXPECT_EQ (colourAt (graph, spot), juce::Colours::green);

    drag (graph, graph.getBandPosition (0), spot.toFloat());
    EXPECT_NE (colourAt (graph, spot), juce::Colours::green);
}

} // namespace Orvane::Testing
