/*
 * Tests the dialog that lists presets in banks, from grouping the programs to reporting the chosen
 * one. The fixture fills a flat program list, and buildListData turns it into banks whose items
 * keep their index in that list. That index is what the dialog takes as the current program and
 * what its callback returns. Several heights and positions follow from the size of rows and tiles.
 */
#include "ui/dialogs/AllPresetsPopupDialog.h"

#include "support/PackFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/PackGalleryBar.h"

namespace Orvane::Testing
{
namespace
{

struct AllPresetsDialog : public DialogFixture
{
    using Gallery = AllPresetsPopupDialog::PackGalleryBar;

    void addPrograms (const juce::String& folderName, int count, int index)
    {
        // The files are not created here, just named. Numbering restarts at 0 with each call, so a
        // second call for the same folder repeats names.
        for (auto number = 0; number < count; ++number)
            programs.add ({ scratch (folderName + "/" + folderName + " " + juce::String (number) + ".opst"),
                            scratch (folderName), index });
    }

    AllPresetsPopupDialog& open (int currentProgram)
    {
        const auto onChosen = [this] (int programIndex)
        {
            chosen.push_back (programIndex);
            // The dialog must already be gone when the choice is reported, so that the receiver
            // may open windows or change the programs.
            EXPECT_EQ (findOnDesktop<AllPresetsPopupDialog>(), nullptr);
        };

        return *AllPresetsPopupDialog::show (parent.get(), widget, AllPresetsPopupDialog::buildListData (programs),
                                             currentProgram, onChosen, false);
    }

    juce::Array<ProgramEntry> programs;
    std::vector<int> chosen;
};

} // namespace

TEST_F (AllPresetsDialog, GroupsProgramsByFolderBehindTheFactoryBank)
{
    // The bank takes its name and cover from the pack written here, not from the folder's name,
    // "pack".
    PackFixture ("Warm Strings").addPreset ("Cello").addCover (8, 8).writeFolder (scratch ("pack"));
    addPrograms ("Mine", 1, ProgramEntry::userPresetIndex);
    addPrograms ("pack", 2, ProgramEntry::packPresetIndex);
    addPrograms ("Bundle", 1, 0);
    addPrograms ("Mine", 1, ProgramEntry::userPresetIndex);

    juce::String described;

    for (const auto& bank : AllPresetsPopupDialog::buildListData (programs).banks)
    {
        described << bank.name << (bank.cover.isValid() ? " with cover:" : ":");

        for (const auto& item : bank.items)
            described << " " << item.programIndex;

        described << "; ";
    }

    // Indices follow the order of adding: Mine has 0 and 4 from two separate calls, the pack 1 and
    // 2, and the bundle 3, although its bank comes first.
    EXPECT_EQ (described, "Factory: 3; Mine: 0 4; Warm Strings with cover: 1 2; ");
}

TEST_F (AllPresetsDialog, ShowsOnlyWhatThereIs)
{
    auto& empty = open (0);
    EXPECT_EQ (empty.getHeight(), 208);
    EXPECT_NE (find<juce::Label> (empty, "No presets are included in this instrument yet."), nullptr);

    addPrograms ("Bundle", 20, 0);
    // A setting of no rows still leaves a dialog of 252 pixels. With the factory bank alone there
    // is no gallery to choose from.
    widget.presetsPopup.rows = 0;
    auto& factoryOnly = open (0);
    EXPECT_EQ (factoryOnly.getHeight(), 252);
    EXPECT_EQ (find<Gallery> (factoryOnly), nullptr);
}

TEST_F (AllPresetsDialog, ReportsThePresetClickedInAnotherBankAfterClosing)
{
    addPrograms ("Bundle", 5, 0);
    addPrograms ("Mine", 2, ProgramEntry::userPresetIndex);
    auto& dialog = open (3);
    // Five rows make 170 + 278 = 448 pixels. Switching to the bank of two must shrink the open
    // dialog to 68 + 278 = 346.
    EXPECT_EQ (dialog.getHeight(), 5 * 34 + 150 + 128);

    auto& gallery = get<Gallery> (dialog);
    click (gallery, centreOf (gallery)); // the gap between the two tiles
    EXPECT_EQ (dialog.getCurrentBank().name, "Factory");

    click (gallery, centreOf (gallery).translated (50.0f, 0.0f));
    EXPECT_EQ (listRows (dialog).joinIntoString (", "), "Mine 0, Mine 1");
    EXPECT_EQ (dialog.getHeight(), 2 * 34 + 150 + 128);

    // Moving the selection by key is not a choice. The click below is one, but it is reported once
    // the posted messages run, as index 6: the five factory programs come before Mine's second.
    pressKey (get<juce::ListBox> (dialog), juce::KeyPress::downKey);
    clickRow (dialog, 1);
    EXPECT_TRUE (chosen.empty());
    settle();
    EXPECT_EQ (chosen, std::vector { 6 });
}

TEST_F (AllPresetsDialog, OpensOnTheCurrentOfAThousandPresetsAndScrollsTheGallery)
{
    for (auto pack = 0; pack < 50; ++pack)
        addPrograms ("Pack" + juce::String (pack), 20, ProgramEntry::packPresetIndex);

    // Program 999 is the last of 50 packs of 20, so it is row 19 of bank 49, and both the list and
    // the gallery must open scrolled to it.
    auto& dialog = open (999);
    auto& list = get<juce::ListBox> (dialog);
    EXPECT_EQ (list.getSelectedRow(), 19);
    EXPECT_TRUE (list.getLocalBounds().contains (list.getRowPosition (19, true).getCentre()));

    auto& gallery = get<Gallery> (dialog);
    const auto chevrons = findAll<juce::Button> (gallery);
    const juce::Point<int> rightEnd { gallery.getWidth() - 50, 50 };
    EXPECT_EQ (gallery.getTileIndexAt (rightEnd), 49);
    EXPECT_FALSE (chevrons.back()->isEnabled());

    click (*chevrons.front());
    EXPECT_EQ (gallery.getTileIndexAt (rightEnd), 48);
    EXPECT_TRUE (chevrons.back()->isEnabled());

    // From tile 48, 216 / 105 is just over two tiles, which brings tile 46 under the point.
    turnWheel (gallery, centreOf (gallery), 3.0f); // 216 pixels, and tiles are 105 apart
    EXPECT_EQ (gallery.getTileIndexAt (rightEnd), 46);
}

} // namespace Orvane::Testing
