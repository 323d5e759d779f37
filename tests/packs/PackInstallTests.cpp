/*
 * Drives installPack and listInstalledPacks on real folders for the instrument "Demo" and compares
 * messages, folder listings and file contents with exact expectations. Most tests build a pack
 * with PackFixture, turn it into archive bytes, may damage these with patch, and hand them to
 * install. StagingFolder lays out what earlier or live installs leave behind, which a listing then
 * has to settle. Outside Windows, a replaced rename, a file size limit and an immutable file bring
 * about failures that are hard to get otherwise. Because the listings are exact, a test relies on
 * finding no leftovers of another.
 */
#include "packs/ExpansionPackArchive.h"
#include "packs/StagingFolders.h"
#include "support/PackFixture.h"

#include <gtest/gtest.h>

#if ! JUCE_WINDOWS
    #include <csignal>
    #include <fcntl.h>
    #include <linux/fs.h>
    #include <sys/ioctl.h>
    #include <sys/resource.h>
    #include <unistd.h>

namespace
{

/** The path that the next rename into it fails, as a move across volumes would. */
std::string renameToRefuse;

} // namespace

/** Stands in for the C library's rename in this program, and passes on every rename but the one to refuse. */
extern "C" [[gnu::visibility ("default")]] int rename (const char* source, const char* target) noexcept
{
    // The refusal is off while the path is empty. The comparison is of plain text, so a test has
    // to arm it with the full path, spelled just as the installer passes it.
    if (! renameToRefuse.empty() && renameToRefuse == target)
    {
        // Clearing the path makes the refusal happen once, so a later rename to the same target
        // goes through again.
        renameToRefuse.clear();
        // EXDEV is what rename reports between two file systems, where a file can only be copied
        // and not moved.
        errno = EXDEV;
        return -1;
    }

    // With AT_FDCWD on both sides renameat does the same as rename. Calling rename here would only
    // call this function again, without end.
    return ::renameat (AT_FDCWD, source, AT_FDCWD, target);
}
#endif

namespace Orvane::Testing
{
namespace
{

using namespace ExpansionPackArchive;

// Without a path this is the Expansions folder itself. With ".." it is the parent, where tests
// look for files that got out of a pack.
juce::File expansions (const juce::String& path = {})
{
    return getExpansionsFolder ("Demo").getChildFile (path);
}

// With nothing added, the installed folder lists as "Presets, manifest.xml", which the expected
// listings build on.
PackFixture makePack (const juce::String& name = "Keys", const juce::String& instrumentName = "Demo")
{
    return PackFixture (name, instrumentName).addPreset ("Piano");
}

// The extension is in mixed case here and in lower case in the process tests, so the installer has
// to accept both spellings.
PackOperationResult install (const juce::MemoryBlock& archive, bool ignoreMismatch = false)
{
    return installPack (writeBinaryFile (scratch ("pack.OrvanePack"), archive), "Demo", ignoreMismatch);
}

/** Overwrites bytes at an offset from the last place where the marker stands. */
juce::MemoryBlock patch (juce::MemoryBlock archive, std::string_view marker, size_t offset, std::string_view bytes)
{
    // Searching from the end matters in a zip archive, whose central directory follows the
    // entries: a file name is found there and not in the entry's own header. The marker has to
    // occur in the archive, or the position means nothing.
    const auto position = std::string_view (archive.begin(), archive.getSize()).rfind (marker);
    // The bytes replace others and the length stays the same, so the offsets and sizes stored
    // elsewhere in the archive still hold.
    archive.copyFrom (bytes.data(), (int) (position + offset), bytes.size());
    return archive;
}

// The signature that begins each record of a zip's central directory. As patch takes the last
// match, it changes the record of the last entry.
constexpr std::string_view directoryRecord = "PK\x01\x02";
// Both count from the start of the signature. The unpacked size is four bytes, lowest first. The
// attributes are four bytes too, and their upper two, at 38 + 2, hold the Unix file mode.
constexpr size_t unpackedSizeOffset = 24, attributesOffset = 38;

/** An installed version of "Keys" that says which it is. */
juce::File writeVersion (const juce::String& folderName, const juce::String& version)
{
    return makePack().addText ("version", version).writeFolder (expansions (folderName));
}

// A missing file reads as an empty text, so "" also means that there is no such version, and the
// cases below count on that.
juce::String readVersion (const juce::String& folderName = "Keys")
{
    return expansions (folderName + "/version").loadFileAsString();
}

/** A folder in the Expansions folder as a user, an install or a removal may leave it. A version without a text is a
    pack without its manifest.
*/
struct StagingFolder
{
    enum class Kind
    {
        pack,     /**< Made by hand, or installed. */
        setAside, /**< Holds an installed version of "Keys" set aside. */
        busy,     /**< Marked by an install or a removal that died. */
        liveBusy, /**< Marked by one that lives. */
        empty
    };

    const char* name;
    Kind kind;
    const char* version;

    /** Gives the lock of a live install. */
    std::unique_ptr<FileLock> write() const
    {
        const auto folder = expansions (name);

        if (kind == Kind::empty)
        {
            folder.createDirectory();
            return nullptr;
        }

        // A pack made by hand lies directly in the folder, the others one level down:
        // "_install_staging_4" set aside puts its text in "_install_staging_4/Keys/version".
        const auto inside = kind == Kind::pack ? "" : kind == Kind::setAside ? "/Keys" : "/Unpacked";
        const auto content = writeVersion (name + juce::String (inside), version);

        // The presets and an empty version file stay behind, so the folder has content but no
        // longer counts as a pack.
        if (juce::String (version).isEmpty())
            content.getChildFile ("manifest.xml").deleteFile();

        if (kind == Kind::pack)
            return nullptr;

        // The mark goes into the staging folder itself, beside the pack and not in it, so a pack
        // that is moved back does not carry it along.
        const auto mark = folder.getChildFile (kind == Kind::setAside ? StagingFolders::setAsideMarkName
                                                                      : StagingFolders::busyMarkName);
        mark.create();
        // A dead and a live install leave the same mark, and only the held lock tells them apart.
        // The caller has to keep the lock for as long as the install should seem alive.
        return kind == Kind::liveBusy ? FileLock::tryExisting (mark) : nullptr;
    }
};

/** The paths and contents of all files in the named folders. */
juce::String describeFolders (const juce::File& parent, const juce::StringArray& names)
{
    // Only files are listed. An empty or missing folder adds no line, so a comparison does not
    // notice if one comes or goes.
    juce::StringArray lines;

    for (const auto& name : names)
        for (const auto& file : parent.getChildFile (name).findChildFiles (juce::File::findFiles, true))
            lines.add (file.getRelativePathFrom (parent) + ": " + file.loadFileAsString());

    // The order in which a folder's files are found is not fixed, so two descriptions can be
    // compared only once sorted.
    lines.sort (false);
    return lines.joinIntoString ("\n");
}

#if ! JUCE_WINDOWS
/** While it lives, no file can grow beyond a few kilobytes, as on a full disk. */
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit (RLIMIT_FSIZE, &before);
        auto limit = before;
        // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft
        // one again without special rights. The limit holds for the whole process, including files
        // that the test itself writes.
        limit.rlim_cur = 4096;
        setrlimit (RLIMIT_FSIZE, &limit);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write fails with an error that the installer can handle.
        std::signal (SIGXFSZ, SIG_IGN);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &before);
        std::signal (SIGXFSZ, SIG_DFL);
    }

private:
    rlimit before {};
};

/** Keeps a file from being removed while it lives, even by the super-user, wherever the file is moved. */
class UndeletableFile
{
public:
    // The flag is set and cleared through the open descriptor, not the path, so the destructor
    // still reaches the file after its folder has been renamed.
    explicit UndeletableFile (const juce::File& file)
        : descriptor (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC))
    {
        locked = setImmutable (true);
    }

    ~UndeletableFile()
    {
        // The flag has to go before the descriptor closes, or the file would stay behind and
        // nothing could clear it away.
        setImmutable (false);
        ::close (descriptor);
    }

    // False if the file could not be opened, the file system has no such flag or the process may
    // not set it. A test has to ask before it relies on the file staying.
    bool isLocked() const { return locked; }

private:
    bool setImmutable (bool immutable) const
    {
        int flags = 0;

        // The present flags are read first, so that setting or clearing this one leaves the file's
        // others as they are.
        if (descriptor < 0 || ioctl (descriptor, FS_IOC_GETFLAGS, &flags) != 0)
            return false;

        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl (descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }

    const int descriptor;
    bool locked = false;
};
#endif

} // namespace

TEST (PackInstall, ReplacesAnInstalledVersionCompletely)
{
    ASSERT_TRUE (install (makePack().addText ("Samples/old.wav", "old").toArchive()).success);
    // The second pack has no Samples, so a mere copy over the first would leave old.wav behind. It
    // also lies in a folder of its own, "Top", and has a backslash in a path, which must become a
    // folder.
    const auto result = install (makePack().addText ("Art\\logo.txt", "new").nestIn ("Top").toArchive());

    EXPECT_TRUE (result.success);
    EXPECT_EQ (result.packName, "Keys");
    EXPECT_EQ (result.message, "Installed expansion pack \"Keys\".");
    EXPECT_EQ (listFolder (expansions()), "Keys");
    EXPECT_EQ (listFolder (expansions ("Keys")), "Art, Presets, manifest.xml");
    EXPECT_EQ (expansions ("Keys/Art/logo.txt").loadFileAsString(), "new");
}

TEST (PackInstall, TargetIsAlwaysAnOrdinaryChildOfTheExpansionsFolder)
{
    // This makes the UserOverrides folder exist beforehand, so a pack called "useroverrides" would
    // land in it where file names ignore case.
    const auto userCopy = writeTextFile (expansions ("UserOverrides/Keys/Piano.orvanepreset"), "mine");

    // A blank name gets a default, and ":" and "/" each become "_". Names of only dots turn into
    // underscores, since they would mean this folder or its parent. Names that the Expansions
    // folder uses itself, compared without regard to case, get "Pack " in front.
    const std::pair<const char*, const char*> cases[] {
        { " ", "Expansion Pack" },
        { "Keys: Vol/2", "Keys_ Vol_2" },
        { "..", "__" },
        { ".", "_" },
        { "~", "~" },
        { "useroverrides", "Pack useroverrides" },
        { "_install_staging_7", "Pack _install_staging_7" },
    };

    for (const auto& [name, folderName] : cases)
    {
        EXPECT_TRUE (install (makePack (name).toArchive()).success) << name;

        const auto packs = listInstalledPacks ("Demo");
        ASSERT_EQ (packs.size(), 1) << name;
        EXPECT_EQ (packs[0].getFileName(), folderName);
        // The next round expects exactly one pack, so this one has to go first.
        deleteFolder (packs[0]);
    }

    EXPECT_EQ (userCopy.loadFileAsString(), "mine");
}

TEST (PackInstall, AsksBeforeInstallingForAnotherInstrument)
{
    // The space after "Other" has to come back unchanged in the result and the message, although "
    // dEMO " below shows that spaces at the ends and case do not count in the comparison.
    const auto foreign = makePack ("Keys", "Other ").toArchive();
    const auto result = install (foreign);

    EXPECT_TRUE (result.pluginMismatch && ! result.success);
    EXPECT_EQ (result.packPluginName, "Other ");
    EXPECT_EQ (result.message, "This expansion pack was created for \"Other \", but this instrument is \"Demo\".\n\n"
                               "If you renamed the project, the presets should still work.");
    EXPECT_EQ (listFolder (expansions()), "");

    // The same archive goes in once the mismatch is ignored. A pack that names no instrument, as
    // in the last line, suits every one and raises no question.
    EXPECT_TRUE (install (foreign, true).success);
    EXPECT_TRUE (install (makePack ("Keys", " dEMO ").toArchive()).success);
    EXPECT_TRUE (install (makePack ("Keys", "").toArchive()).success);
}

TEST (PackInstall, AFailureKeepsTheInstalledVersion)
{
    // Even the Expansions folder must not appear when there is nothing to install.
    EXPECT_EQ (installPack (scratch ("none.orvanepack"), "Demo", false).message, "Expansion pack file not found.");
    EXPECT_FALSE (expansions().exists());
    ASSERT_TRUE (install (makePack().addText ("version", "1").toArchive()).success);

    // Level 0 stores the entries uncompressed, so that "audio data" stands in the archive as plain
    // text and patch can find it.
    const auto stored = makePack().addText ("Samples/a.wav", "audio data").toArchive (0);
    const auto invalid = "Invalid expansion pack format.";

    // Size patches change the last directory record: "\x7f" and "\x01" set only the lowest byte,
    // to 127 or 1, while four "\xff" claim 4294967295 bytes. The absurd name has 60000 characters,
    // which still fits a zip's 16-bit name length. "a/b" is one level deeper than the "Top"
    // accepted above. The name of 300 characters is in a valid archive, but no folder can be
    // called that, so the failure comes later and has another message.
    const std::tuple<const char*, juce::MemoryBlock, const char*> cases[] {
        { "no archive", { "text", 4 }, invalid },
        { "cut short", { stored.getData(), stored.getSize() / 2 }, invalid },
        { "too deep", makePack().nestIn ("a/b").toArchive(), invalid },
        { "changed byte", patch (stored, "audio data", 0, "A"), invalid },
        { "entry shorter than it claims", patch (stored, directoryRecord, unpackedSizeOffset, "\x7f"), invalid },
        { "entry longer than it claims", patch (stored, directoryRecord, unpackedSizeOffset, "\x01"), invalid },
        { "absurd size", patch (stored, directoryRecord, unpackedSizeOffset, "\xff\xff\xff\xff"), invalid },
        { "absurd name", makePack().addText (juce::String::repeatedString ("a/", 30000), "").toArchive(), invalid },
        { "file in a folder's way", makePack().addText ("a", "").addText ("a/b", "").toArchive(), invalid },
        { "bad manifest", makePack().addText ("manifest.xml", "<").toArchive(),
          "Failed to read expansion pack manifest." },
        { "name too long", makePack (juce::String::repeatedString ("n", 300)).toArchive(),
          "Failed to install expansion pack." },
    };

    for (const auto& [fault, archive, message] : cases)
    {
        const auto result = install (archive);

        EXPECT_FALSE (result.success) << fault;
        EXPECT_EQ (result.message, message) << fault;
        // Nothing but "Keys" may be left, so a failed install also has to clear away its staging
        // folder.
        EXPECT_EQ (listFolder (expansions()), "Keys") << fault;
        EXPECT_EQ (expansions ("Keys/version").loadFileAsString(), "1") << fault;
    }
}

TEST (PackInstall, SettlesOnlyWhatItsOwnInstallsLeft)
{
    using Kind = StagingFolder::Kind;

    struct Case
    {
        const char* what;
        std::vector<StagingFolder> folders;
        const char* listed;
        const char* version;
    };

    // A version set aside moves back if there is no "Keys", goes if "Keys" is a pack, and stays if
    // "Keys" is something else, as it may then be the only copy. A busy folder goes only if nobody
    // holds its lock. An unmarked one goes only if it is empty. A name with more after the number
    // is the user's, whatever it holds.
    const Case cases[] {
        { "set aside, with no new version in its place",
          { { "_install_staging_-3", Kind::setAside, "1" } },
          "Keys, UserOverrides",
          "1" },
        { "set aside beside the new version",
          { { "_install_staging_4", Kind::setAside, "1" }, { "Keys", Kind::pack, "2" } },
          "Keys, UserOverrides",
          "2" },
        { "half removed beside the new version",
          { { "_install_staging_6", Kind::setAside, "" }, { "Keys", Kind::pack, "2" } },
          "Keys, UserOverrides",
          "2" },
        { "set aside beside what is no pack",
          { { "_install_staging_5", Kind::setAside, "1" }, { "Keys", Kind::pack, "" } },
          "Keys, UserOverrides, _install_staging_5",
          "" },
        { "left whole by an install that died", { { "_install_staging_7", Kind::busy, "2" } }, "UserOverrides", "" },
        { "being filled by a live install",
          { { "_install_staging_8", Kind::liveBusy, "2" } },
          "UserOverrides, _install_staging_8",
          "" },
        { "unmarked and empty, as a kill while it is made leaves it",
          { { "_install_staging_-10", Kind::empty, "" } },
          "UserOverrides",
          "" },
        { "unmarked, as an earlier release left it",
          { { "_install_staging_-9", Kind::pack, "1" } },
          "UserOverrides, _install_staging_-9",
          "" },
        { "the user's notes",
          { { "_install_staging_1 Notes", Kind::pack, "" } },
          "UserOverrides, _install_staging_1 Notes",
          "" },
        { "the user's copy of a pack beside a folder of theirs",
          { { "_install_staging_1 Keys", Kind::pack, "1" }, { "Keys", Kind::pack, "" } },
          "Keys, UserOverrides, _install_staging_1 Keys",
          "" },
    };

    for (const auto& [what, folders, listed, version] : cases)
    {
        writeTextFile (expansions ("UserOverrides/Keys/Piano.orvanepreset"), "mine");
        juce::StringArray untouchable { userOverridesFolderName };
        // The locks live here, outside the loop over the folders, because they have to be held
        // until the listing and its checks are done.
        std::vector<std::unique_ptr<FileLock>> liveInstalls;

        for (const auto& folder : folders)
        {
            if (auto lock = folder.write())
                liveInstalls.push_back (std::move (lock));

            // Everything made as a plain pack has to stay the same to the byte, even under a name
            // like "_install_staging_-9".
            if (folder.kind == Kind::pack)
                untouchable.add (folder.name);
        }

        const auto before = describeFolders (expansions(), untouchable);
        // Listing is what settles the staging folders, so it has to come before the checks of what
        // is left.
        const auto packs = listInstalledPacks ("Demo");

        EXPECT_EQ (listFolder (expansions()), listed) << what;
        EXPECT_EQ (packs.size(), juce::String (version).isEmpty() ? 0 : 1) << what;
        EXPECT_EQ (readVersion(), version) << what;
        EXPECT_EQ (describeFolders (expansions(), untouchable), before) << what;

        // The locks are on files inside the Expansions folder, so they are let go before it is
        // deleted.
        liveInstalls.clear();
        deleteFolder (expansions());
    }
}

#if ! JUCE_WINDOWS
TEST (PackInstall, ReplacesAPackOfTheLongestName)
{
    // The longest name that a folder may have leaves no room for the staging folder's number beside it. (On Windows,
    // whose paths hold at most 260 characters in all, no such folder can be made.)
    const auto longName = juce::String::repeatedString ("n", 255);
    ASSERT_TRUE (install (makePack (longName).addText ("version", "1").toArchive()).success);
    // This has to set the first version aside without a longer name, which works inside a staging
    // folder, where the pack keeps its own name.
    EXPECT_TRUE (install (makePack (longName).addText ("version", "2").toArchive()).success);
    EXPECT_EQ (listFolder (expansions()), longName);
    EXPECT_EQ (readVersion (longName), "2");
}

TEST (PackInstall, AFailedMoveOrRemovalNeverCostsThePack)
{
    // The sample is 65536 zero bytes. Unpacked it far exceeds the 4096 that FullDisk allows, yet
    // it compresses to little, so install can still write the archive under that limit.
    const auto version2 =
        makePack().addText ("version", "2").addBytes ("Samples/long.wav", juce::MemoryBlock (65536, true)).toArchive();
    writeVersion ("Keys", "1");

    // This refuses the move of the new version into its place, once. The install then has to copy
    // it, and the listings below show that the copy is whole and the staging folder gone.
    renameToRefuse = expansions ("Keys").getFullPathName().toStdString();
    EXPECT_TRUE (install (version2).success) << "copied when it cannot be moved";
    EXPECT_EQ (listFolder (expansions()), "Keys");
    EXPECT_EQ (listFolder (expansions ("Keys")), "Presets, Samples, manifest.xml, version");
    EXPECT_EQ (readVersion(), "2");

    writeVersion ("Keys", "1");
    {
        const FullDisk fullDisk;
        EXPECT_EQ (install (version2).message, "Failed to install expansion pack.") << "full while unpacking";
    }
    EXPECT_EQ (listFolder (expansions()), "Keys");
    EXPECT_EQ (readVersion(), "1");

    {
        // The file lies in the installed version. Its folder can still be renamed, so the version
        // can be set aside but not deleted afterwards.
        const UndeletableFile locked (writeTextFile (expansions ("Keys/Samples/locked.wav"), "held"));

        // The skip returns from the test, so the checks after it do not run on such a file system.
        if (! locked.isLocked())
            GTEST_SKIP() << "this file system keeps no file from being removed";

        EXPECT_TRUE (install (version2).success) << "the old version cannot be removed";
        EXPECT_EQ (readVersion(), "2");
        EXPECT_EQ (listInstalledPacks ("Demo").size(), 1);
    }

    // The file can be removed now. This listing clears the version set aside, so it has to come
    // before the look at the folder.
    EXPECT_EQ (listInstalledPacks ("Demo").size(), 1);
    EXPECT_EQ (listFolder (expansions()), "Keys");
    EXPECT_EQ (readVersion(), "2");
}
#endif

// "\xf7" would start a four-byte UTF-8 sequence, but none follows, so the whole name is read as
// Windows-1252. Overlong forms must not turn into "/" or "..": "\xc0\xaf" becomes two letters
// instead. The name with a zero byte is given a length, since a plain literal would end there, and
// is installed only up to that byte.
TEST (PackInstall, ReadsEntryNamesInAnyEncoding)
{
    // Names that are no UTF-8 are Windows-1252, whatever the flag for UTF-8 that JUCE's writer sets says.
    const std::tuple<const char*, std::string_view, const char*> cases[] {
        { "UTF-8", "na\xc3\xafv", "na\xc3\xafv" },
        { "UTF-8 beyond the first plane", "\xf0\x9f\x8e\xb9", "\xf0\x9f\x8e\xb9" },
        { "Windows-1252, ending in what starts a UTF-8 sequence", "a\xe9\xf7/\xf7", "a\xc3\xa9\xc3\xb7/\xc3\xb7" },
        { "Windows-1252 of its own", "\x80\x9f\x81", "\xe2\x82\xac\xc5\xb8\xc2\x81" },
        { "an overlong slash", "x\xc0\xafyz", "x\xc3\x80\xc2\xafyz" },
        { "overlong dots", "\xc0\xae\xc0\xae", "\xc3\x80\xc2\xae\xc3\x80\xc2\xae" },
        { "a surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac" },
        { "a zero byte", { "ab\0/..", 5 }, "ab" },
    };

    for (const auto& [what, stored, installed] : cases)
    {
        // The placeholder is as long as the name that replaces it, so the name length in the
        // archive stays right.
        const std::string placeholder (stored.size(), '#');
        const auto archive = makePack().addText (placeholder, "text").toArchive (0);

        EXPECT_TRUE (install (patch (archive, placeholder, 0, stored)).success) << what;
        EXPECT_EQ (expansions ("Keys/" + juce::String::fromUTF8 (installed)).loadFileAsString(), "text") << what;
        EXPECT_EQ (listFolder (expansions ("..")), "Expansions, Expansions.lock") << what;
    }
}

TEST (PackInstall, NoEntryLeadsOutOfThePack)
{
    auto pack = makePack();

    // Paths that lead above the pack are dropped and the install still succeeds. The others end up
    // inside: "a/../in" as "in", "/absolute" as "absolute", and "~" as a folder of that name.
    for (const auto* path : { "../out", "a/../../out", "..\\..\\out", "a/../in", "/absolute", "~/home" })
        pack.addText (path, "x");

    pack.addText ("link", scratch().getFullPathName());
    // The link has to be added last, as patch changes the last record. The two bytes make the mode
    // 0xA1FF, a symbolic link with all permissions, whose text is the path to point to. It has to
    // be installed as an ordinary file.
    const auto withLink = patch (pack.toArchive(), directoryRecord, attributesOffset + 2, "\xff\xa1");

    EXPECT_TRUE (install (withLink).success);
    EXPECT_EQ (listFolder (expansions ("..")), "Expansions, Expansions.lock");
    EXPECT_EQ (listFolder (expansions()), "Keys");
    EXPECT_EQ (listFolder (expansions ("Keys")), "Presets, absolute, in, link, manifest.xml, ~");
    EXPECT_FALSE (expansions ("Keys/link").isSymbolicLink());
}

TEST (PackInstall, CopiesAFolderEvenIfItHoldsTheExpansionsFolder)
{
    // The pack is written into the parent of the Expansions folder, so the target "Keys" lies
    // within the source, and a plain recursive copy would go on copying its own output.
    const auto source = makePack().writeFolder (expansions (".."));

    EXPECT_TRUE (installPack (source, "Demo", false).success);
    EXPECT_EQ (listFolder (source), "Expansions, Expansions.lock, Presets, manifest.xml");
    EXPECT_EQ (listFolder (expansions ("Keys/Presets")), "Piano.orvanepreset");
    EXPECT_EQ (listFolder (expansions ("Keys/Expansions")), "");
}

#if ! JUCE_WINDOWS
TEST (PackInstall, FollowsTheLinksInAFolderButNotRoundInCircles)
{
    const auto source = makePack().writeFolder (scratch ("picked/pack"));
    const auto samples = writeTextFile (scratch ("library/a.wav"), "audio").getParentDirectory();

    // The link is the argument and the object is what it points to. "Samples" leads to the
    // library, "back" leads from there to the pack again, and "Presets/up" leads to a folder that
    // holds them all.
    samples.createSymbolicLink (source.getChildFile ("Samples"), false);
    source.createSymbolicLink (samples.getChildFile ("back"), false);
    scratch().createSymbolicLink (source.getChildFile ("Presets/up"), false);

    EXPECT_TRUE (installPack (scratch ("picked"), "Demo", false).success);
    EXPECT_EQ (listFolder (expansions ("Keys/Presets")), "Piano.orvanepreset");
    EXPECT_EQ (listFolder (expansions ("Keys/Samples")), "a.wav");

    // Deleting the pack has to remove the link "Samples" and not what lies behind it, so the
    // library keeps its file.
    deleteFolder (source);
    EXPECT_EQ (listFolder (samples), "a.wav, back");
}
#endif

} // namespace Orvane::Testing
