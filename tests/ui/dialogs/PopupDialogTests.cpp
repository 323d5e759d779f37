/*
 * Runs the rules that the popup dialogs share against each of them, through a list of functions
 * that open one dialog apiece. The rules concern closing, blocking the parent, being deleted along
 * with it, and drawing with extreme theme values. Other tests follow a chain of windows or a
 * pending callback past the end of the parent, and check how alerts shorten names. The last one
 * needs no window, as it only computes positions.
 */
#include "ui/dialogs/Alerts.h"
#include "ui/dialogs/AllPresetsPopupDialog.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/ExpansionPackPickerDialog.h"
#include "ui/dialogs/ExpansionsPopupDialog.h"
#include "ui/dialogs/FramelessDialogWindow.h"
#include "ui/dialogs/FxPresetsPopupDialog.h"
#include "ui/dialogs/InfoPopupDialog.h"
#include "ui/dialogs/MidiListPopupDialog.h"
#include "ui/look/Fonts.h"

#include <limits>

namespace Orvane::Testing
{
namespace
{

struct PopupDialogs : public DialogFixture
{
    using Opener = std::function<PopupDialog*(bool nonModal)>;

    // A new popup dialog added here is covered by each test that loops over the list. The
    // functions capture this and read parent when called, so they must not be called after
    // parent.reset().
    std::vector<Opener> getOpeners()
    {
        const juce::StringArray names { "One", "Two" };
        auto banks = AllPresetsPopupDialog::buildListDataFromNames (names);
        // Adds a bank of the folder kind next to the plain names, so both sorts of entry are
        // opened and drawn.
        banks.banks.add ({ "folder", "Pack", {}, { { 2, "Three" } } });

        return {
            [this] (bool nonModal) { return InfoPopupDialog::show (parent.get(), widget, nonModal); },
            [this, names] (bool nonModal)
            { return MidiListPopupDialog::show (parent.get(), widget, names, 0, {}, nonModal); },
            [this, banks] (bool nonModal)
            { return AllPresetsPopupDialog::show (parent.get(), widget, banks, 0, {}, nonModal); },
            [this, names] (bool nonModal) {
                return FxPresetsPopupDialog::show (parent.get(), widget, { names, { 0, 1 }, {}, 0 }, {}, nonModal);
            },
            [this] (bool nonModal) { return ExpansionsPopupDialog::show (parent.get(), widget, "Demo", {}, nonModal); },
            [this] (bool) { return ExpansionPackPickerDialog::show (parent.get(), {}, {}); },
        };
    }
};

} // namespace

TEST_F (PopupDialogs, CloseByTheCrossAndByEscapeInBothModes)
{
    for (const auto& open : getOpeners())
    {
        for (const auto nonModal : { false, true })
        {
            auto* dialog = open (nonModal);
            EXPECT_EQ (countOpenedWindows(), 1);
            click (get<TitleCloseButton> (*dialog));
            EXPECT_EQ (countOpenedWindows(), 0);

            // The dialog is opened anew, since the cross has just closed the first one.
            pressKey (*open (nonModal), juce::KeyPress::escapeKey);
            EXPECT_EQ (countOpenedWindows(), 0);
        }
    }
}

TEST_F (PopupDialogs, BlockTheParentOnlyWhenModal)
{
    // The dialog opened here stays open, so the parent is first checked with only a non-modal one
    // present, then with a modal one added.
    InfoPopupDialog::show (parent.get(), widget, true);
    EXPECT_FALSE (parent->isCurrentlyBlockedByAnotherModalComponent());

    InfoPopupDialog::show (parent.get(), widget, false);
    EXPECT_TRUE (parent->isCurrentlyBlockedByAnotherModalComponent());
}

TEST_F (PopupDialogs, AreDeletedWithTheParentWhetherOpenOrClosing)
{
    // Each dialog is left in three states: open without blocking, open as modal, and just told to
    // close.
    for (const auto& open : getOpeners())
    {
        open (true);
        open (false);
        open (false)->closeDialog();
    }

    // No message loop runs in between, so dialogs still on their way out must go with the parent
    // too, and none may remain on the modal stack.
    parent.reset();
    EXPECT_EQ (countWindows(), 0);
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

TEST_F (PopupDialogs, TakeTheirPickersAndChoosersWithThem)
{
    // Builds a chain in which the dialog owns the way to the picker and the picker opens a
    // chooser. Only the parent is deleted, and the whole chain must follow.
    clickButton (*ExpansionsPopupDialog::show (parent.get(), widget, "Demo", {}, false), "Install Pack...");
    clickButton (getOnDesktop<ExpansionPackPickerDialog>(), "Browse");
    // The chooser adds a third window only when JUCE draws it itself, so two is the least to
    // expect.
    EXPECT_GE (countOpenedWindows(), 2);

    parent.reset();
    EXPECT_EQ (countWindows(), 0);
}

TEST_F (PopupDialogs, CallNothingAndKeepNothingOnceTheParentIsGone)
{
    // The counter is shared with both callbacks, so its use count shows whether a copy of either
    // callback is still alive.
    const auto calls = std::make_shared<int> (0);

    const auto names = AllPresetsPopupDialog::buildListDataFromNames ({ "One" });
    clickRow (*AllPresetsPopupDialog::show (
                  parent.get(), widget, names, 0, [calls] (int) { ++*calls; }, false),
              0);
    Alerts::confirmSavePreset (*parent, "One", [calls] { ++*calls; });
    click (get<juce::Button> (getAlert ("Save preset"), "Save"));

    // The parent goes after both answers were given but before their callbacks have run. A use
    // count of 1 means that the dialog and the alert let go of theirs at once.
    parent.reset();
    EXPECT_EQ (calls.use_count(), 1);
    // Gives anything still queued the chance to run, without which a count of zero would prove
    // little.
    settle();
    EXPECT_EQ (*calls, 0);
}

TEST_F (PopupDialogs, AnAlertShortensAWordTooLongForItsLine)
{
    const auto ellipsis = juce::String::charToString (0x2026);
    const auto longWord = juce::String::repeatedString ("W", 120);

    // Names whose words each fit a line come back unchanged, even if the whole name is longer than
    // a line, because the text can wrap between words.
    for (const auto* name : { "", "Warm Pad", "Deep Warm Pad with a rather long name that wraps onto lines" })
        EXPECT_EQ (Alerts::fitName (name), name);

    // Each word is cut to the room of a line, and keeps its start.
    const auto fitted = juce::StringArray::fromTokens (Alerts::fitName ("Deep " + longWord + " Pad"), " ", {});
    ASSERT_EQ (fitted.size(), 3);
    EXPECT_EQ (fitted[0], "Deep");
    // Without its final ellipsis, the cut word must be a beginning of the original.
    EXPECT_TRUE (fitted[1].endsWith (ellipsis) && longWord.startsWith (fitted[1].dropLastCharacters (1)));
    EXPECT_LE (Fonts::textWidth (Fonts::plain (15.0f), fitted[1]), Alerts::widestWord);
    EXPECT_EQ (fitted[2], "Pad");

    Alerts::confirmSavePreset (*parent, longWord, {});
    auto& alert = getAlert ("Save preset");
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (alert.getScreenBounds());

    EXPECT_TRUE (alert.getDescription().endsWith (ellipsis + "\"?"));
    // A long word must not stretch the alert. Half the work area is the bound, so the check holds
    // on displays of any size.
    EXPECT_LT (alert.getWidth(), display->userArea.getWidth() / 2);
    saveScreenshot ("save-confirmation-long-name");
}

TEST_F (PopupDialogs, SurviveAnAbsurdTheme)
{
    // The largest and smallest integers would overflow in plain sums of sizes, and NaN makes
    // ordinary comparisons false, so a limit applied carelessly would let it through.
    const std::pair<int, float> cases[] { { std::numeric_limits<int>::max(), std::numeric_limits<float>::infinity() },
                                          { std::numeric_limits<int>::min(),
                                            std::numeric_limits<float>::quiet_NaN() } };

    for (const auto& [size, measure] : cases)
    {
        for (auto* theme : std::initializer_list<PopupTheme*> { &widget.panelPopup, &widget.presetsPopup })
        {
            theme->width = theme->rows = size;
            theme->corner = theme->borderW = measure;
        }

        widget.presetsPopup.galleryH = widget.presetsPopup.tileSize = size;

        for (const auto& open : getOpeners())
        {
            auto* dialog = open (false);
            // Whatever the theme asks for, the size must end up within 280 to 900 by 200 to 1300
            // pixels.
            EXPECT_TRUE (dialog->getWidth() >= 280 && dialog->getWidth() <= 900) << dialog->getWidth();
            EXPECT_TRUE (dialog->getHeight() >= 200 && dialog->getHeight() <= 1300) << dialog->getHeight();
            // Taking a snapshot paints the dialog, so the odd corner and border values pass
            // through the drawing code as well.
            EXPECT_TRUE (dialog->createComponentSnapshot (dialog->getLocalBounds()).isValid());
        }
    }
}

TEST (FramelessDialogWindow, IsPlacedBesideTheParentInsideTheWorkArea)
{
    // The gap is 12 across and 24 down. A parent ending at x 700 gives 712 and 124. One ending at
    // 1500 leaves no room to the right for 400 pixels, so the left side is used: 900 - 12 - 400 =
    // 488. With no room on either side x becomes 0, and y is limited to 1000 - 300 = 700. In the
    // last case -200 + 24 is negative, so y becomes 0.
    const std::pair<juce::Rectangle<int>, juce::Point<int>> cases[] {
        { { 100, 100, 600, 400 }, { 712, 124 } }, // to the right
        { { 900, 100, 600, 400 }, { 488, 124 } }, // to the left
        { { 50, 900, 1500, 400 }, { 0, 700 } },   // room on neither side, nor below
        { { 100, -200, 600, 400 }, { 712, 0 } },
    };

    for (const auto& [parent, position] : cases)
        EXPECT_EQ (FramelessDialogWindow::placeBeside ({ 400, 300 }, parent, { 1600, 1000 }).getPosition().toString(),
                   position.toString());
}

} // namespace Orvane::Testing
