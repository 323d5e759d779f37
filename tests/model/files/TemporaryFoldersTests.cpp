/*
 * Checks which folder TemporaryFolders::choose settles on. The fixed name is used unless something
 * on the way to the requested folders is a link, is writable by others or belongs to another user.
 * Next comes a name with the user's id, and then a new name that starts with it. The tests plant
 * such obstacles in the temporary folder and afterwards check that the foreign folders gained no
 * files. They delete that folder as a whole between cases, so it must be one that belongs to the
 * tests.
 */
#include "model/files/SafeFolders.h"
#include "model/files/TemporaryFolders.h"
#include "support/Permissions.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

// Windows gives each user a temporary folder of their own, and links only to administrators.
#if ! JUCE_WINDOWS
    #include <sys/stat.h>
    #include <unistd.h>

namespace Orvane::Testing
{
namespace
{

juce::File inTemporaryFolder (const juce::String& path)
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (path);
}

/** A folder of the user's, with a file in it, that a link in the temporary folder leads to. */
juce::File plantLink (const juce::String& path)
{
    const auto target = scratch ("Mine");
    writeTextFile (target.getChildFile ("Kept.txt"), "kept");
    const auto link = inTemporaryFolder (path);
    EXPECT_TRUE (link.getParentDirectory().createDirectory() && target.createSymbolicLink (link, true));
    return target;
}

juce::String getUserId()
{
    // The effective id is the one that new files belong to.
    return juce::String (static_cast<juce::int64> (geteuid()));
}

} // namespace

TEST (TemporaryFolders, AreTheFixedOnesUnlessALinkIsOnTheWay)
{
    // Planted folders get mode 0755. Under a looser mask others could write to them, and they
    // would be turned down for that instead of for a link.
    const ScopedUmask usual (022); // for the folders planted here
    struct Case
    {
        const char* name;
        juce::StringArray pathsBelow;
        // Where to plant a link, or null for none.
        const char* link;
        bool isFixed;
    };

    // A link counts if it is the chosen folder or lies on the way to a requested one.
    // "Session_Pack" begins like "Session" but is a sibling, so comparing bare text prefixes would
    // give the wrong answer.
    const Case cases[] {
        { "orvane_pack_7", {}, nullptr, true },
        { "orvane_pack_7", {}, "orvane_pack_7", false },
        { "OrvaneVST", { "MidiDrag" }, "OrvaneVST", false },
        { "OrvaneVST", { "MidiDrag" }, "OrvaneVST/MidiDrag", false },
        { "OrvaneVST", { "MidiDrag" }, "OrvaneVST/Elsewhere", true },
        { "Orvane VST", { "Session/Presets", "Session/Midi" }, "Orvane VST/Session/Midi", false },
        { "Orvane VST", { "Session/Presets", "Session/Midi" }, "Orvane VST/Session_Pack", true },
    };

    for (const auto& [name, pathsBelow, link, isFixed] : cases)
    {
        inTemporaryFolder ({}).deleteRecursively();
        const auto target = link != nullptr ? plantLink (link) : juce::File();
        const auto chosen = TemporaryFolders::choose (name, pathsBelow);
        const auto description = juce::String (name) + " " + (link != nullptr ? link : "");

        EXPECT_TRUE (chosen.isDirectory()) << description;
        EXPECT_EQ (chosen.getFullPathName(),
                   inTemporaryFolder (isFixed ? name : name + juce::String ("-") + getUserId()).getFullPathName())
            << description;
        // A fixed folder may have been planted above with the usual mode, so only the private one
        // has to be closed to others.
        EXPECT_TRUE (isFixed || isForTheUserAlone (chosen)) << description;
        EXPECT_TRUE (link == nullptr || listFolder (target) == "Kept.txt") << description;
    }
}

TEST (TemporaryFolders, AreForTheUserAloneWhateverTheUmask)
{
    // With no mask at all, folders come out open to everybody unless their mode is restricted
    // explicitly.
    const ScopedUmask openToAll (0);
    const std::tuple<const char*, juce::StringArray, const char*> folders[] {
        { "orvane_pack_7", {}, "Presets" },
        { "OrvaneVST", { "MidiDrag" }, "MidiDrag" },
        { "Orvane VST", { "Session/Presets", "Session/Midi", "Session_Pack/Presets" }, "Session/Presets/Lead/Samples" },
    };

    for (const auto& [name, pathsBelow, deeper] : folders)
    {
        const auto chosen = TemporaryFolders::choose (name, pathsBelow);
        EXPECT_EQ (chosen.getFileName(), name);
        EXPECT_TRUE (SafeFolders::create (chosen.getChildFile (deeper))) << name;
    }

    EXPECT_EQ (listFoldersOpenToOthers (inTemporaryFolder ({})), "");
}

TEST (TemporaryFolders, AreNeverThoseThatOthersMayWrite)
{
    // Write access for the group or for others is enough to reject a folder, even with the sticky
    // bit of 01777. Mode 0755 passes, and a folder that was not asked for does not matter.
    const std::tuple<const char*, mode_t, bool> cases[] {
        { "OrvaneVST", 0777, false },          { "OrvaneVST", 0770, false },          { "OrvaneVST", 0702, false },
        { "OrvaneVST", 01777, false },         { "OrvaneVST/MidiDrag", 0777, false }, { "OrvaneVST", 0755, true },
        { "OrvaneVST/Elsewhere", 0777, true },
    };

    const ScopedUmask usual (022);

    for (const auto& [level, mode, isFixed] : cases)
    {
        inTemporaryFolder ({}).deleteRecursively();
        const auto folder = inTemporaryFolder (level);
        ASSERT_TRUE (folder.createDirectory() && inTemporaryFolder ("OrvaneVST/MidiDrag").createDirectory());
        // The mode is set after creation because the umask would have removed the write bits from
        // it.
        ASSERT_EQ (chmod (folder.getFullPathName().toRawUTF8(), mode), 0);

        const auto chosen = TemporaryFolders::choose ("OrvaneVST", { "MidiDrag" });
        EXPECT_EQ (chosen.getFileName(), isFixed ? "OrvaneVST" : "OrvaneVST-" + getUserId())
            << level << " " << std::oct << mode;
    }
}

TEST (TemporaryFolders, AreNewWhenThePrivateOneIsTakenToo)
{
    const auto privateName = "OrvaneVST-" + getUserId();
    // Both the fixed and the private name are now links, so neither can be used.
    plantLink ("OrvaneVST");
    const auto target = plantLink (privateName);

    const auto chosen = TemporaryFolders::choose ("OrvaneVST", { "MidiDrag" });
    EXPECT_TRUE (chosen.getFileName().startsWith (privateName + "-")) << chosen.getFullPathName();
    EXPECT_TRUE (isForTheUserAlone (chosen));
    // A second call must find the folder of the first and not make another.
    EXPECT_EQ (TemporaryFolders::choose ("OrvaneVST", { "MidiDrag" }).getFullPathName(), chosen.getFullPathName());
    EXPECT_EQ (listFolder (target), "Kept.txt");
}

TEST (TemporaryFolders, AreNeverThoseOfAnotherUser)
{
    const auto theirs = inTemporaryFolder ("OrvaneVST/MidiDrag");
    writeTextFile (theirs.getChildFile ("Theirs.mid"), "theirs");

    // Changes the owner of the entry itself and would not follow a link.
    const auto giveTo = [] (const char* path, uid_t user)
    { return lchown (inTemporaryFolder (path).getFullPathName().toRawUTF8(), user, user) == 0; };

    for (const auto* level : { "OrvaneVST", "OrvaneVST/MidiDrag" })
    {
        constexpr uid_t anotherUser = 54321;
        // Both levels go back to the user first, so that in each pass just one of them is foreign.
        ASSERT_TRUE (giveTo ("OrvaneVST", geteuid()) && giveTo ("OrvaneVST/MidiDrag", geteuid()));

        if (! giveTo (level, anotherUser))
            GTEST_SKIP() << "only an administrator can give a folder away";

        EXPECT_EQ (TemporaryFolders::choose ("OrvaneVST", { "MidiDrag" }).getFullPathName(),
                   inTemporaryFolder ("OrvaneVST-" + getUserId()).getFullPathName())
            << level;
        EXPECT_EQ (listFolder (theirs), "Theirs.mid");
    }
}

} // namespace Orvane::Testing
#endif
