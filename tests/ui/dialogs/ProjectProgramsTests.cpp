/*
 * Checks the lists of programs built from a project: the session's own presets with their indices,
 * followed by those of installed packs. The fixture installs two packs for the instrument "Demo"
 * before each test, and describe() turns a list into one line to compare. The second test adds a
 * pack that is being worked on and expects it to displace its installed copy.
 */
#include "ui/dialogs/ProjectPrograms.h"

#include "model/records/ParameterIds.h"
#include "packs/ExpansionPackArchive.h"
#include "support/PackFixture.h"
#include "ui/dialogs/AllPresetsPopupDialog.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

struct ProjectProgramLists : public testing::Test
{
    ProjectProgramLists()
    {
        store.setName ("Demo");

        const auto expansions = ExpansionPackArchive::getExpansionsFolder ("Demo");
        PackFixture ("Brass").addPreset ("Horn").writeFolder (expansions.getChildFile ("a"));
        // The capitals matter: the pack being worked on is called "Strings", and the two must
        // still be matched as one.
        PackFixture ("STRINGS").addPreset ("Old Cello").writeFolder (expansions.getChildFile ("b"));
    }

    static juce::String describe (const juce::Array<ProgramEntry>& programs)
    {
        juce::StringArray texts;

        for (const auto& program : programs)
            texts.add (program.getName() + " " + juce::String (program.index));

        return texts.joinIntoString (", ");
    }

    ProjectStore store;
};

} // namespace

TEST_F (ProjectProgramLists, HoldTheSessionPresetsAndThenTheInstalledPacks)
{
    PackFixture().addPreset ("Bell").addPreset ("Pad").writeFolder (
        store.getActivePresetsFolder().getParentDirectory());
    // The index is stored as text, and the snapshot must read it as the number 1.
    store.getParameters().setProperty (ParamId::presetIndex, "1", nullptr);

    const auto snapshot = ProjectPrograms::buildSnapshotFromProject (store);
    EXPECT_EQ (snapshot.names.joinIntoString (", "), "Bell, Pad");
    EXPECT_EQ (snapshot.currentIndex, 1);

    const auto data = AllPresetsPopupDialog::buildListDataFromProject (store, {});
    // Entries from packs carry -1, as they have no place among the session's programs. The three
    // banks are the session and the two packs.
    EXPECT_EQ (describe (data.programs), "Bell 0, Pad 1, Horn -1, Old Cello -1");
    EXPECT_EQ (data.banks.size(), 3);
}

TEST_F (ProjectProgramLists, PutThePackBeingWorkedOnInPlaceOfItsInstalledCopy)
{
    EXPECT_EQ (describe (ProjectPrograms::buildPackProgramEntries (store)), "Horn -1, Old Cello -1");

    const auto workFolder = PackFixture()
                                .addText ("pack_meta.xml", "<PackWork name=\" Strings \"/>")
                                .addPreset ("Cello")
                                .writeFolder (scratch ("Draft.OrvanePackWork"));
    ASSERT_TRUE (store.adoptPackWorkFolder (workFolder));

    // The display name comes from the folder without its ending, while the current pack name is
    // read from the metadata.
    EXPECT_EQ (ProjectPrograms::getPackWorkDisplayName (workFolder), "Draft");
    EXPECT_EQ (ProjectPrograms::getCurrentPackName (store), "Strings");
    // "Old Cello" is gone with the installed copy, and the programs of the pack being worked on
    // come first.
    EXPECT_EQ (describe (ProjectPrograms::buildPackProgramEntries (store)), "Cello -1, Horn -1");
}

} // namespace Orvane::Testing
