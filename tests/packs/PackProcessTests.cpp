/*
 * Runs the installer in a second process and checks, while it works or after it is killed, that
 * listings show whole packs only and that the user's folders stay unchanged. A Version holds an
 * archive together with the description of its folder when whole, and listedVersion compares what
 * is installed with it. UserFolders takes its snapshot when it is made, so it has to exist before
 * the first install. An Installer waits for "ready" when it is made, so the time that the process
 * needs to start does not count in the races.
 */
#include "packs/ExpansionPackArchive.h"
#include "support/PackFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <thread>

namespace Orvane::Testing
{
namespace
{

using namespace ExpansionPackArchive;
using Clock = std::chrono::steady_clock;

juce::File expansions (const juce::String& path = {})
{
    return getExpansionsFolder ("Demo").getChildFile (path);
}

/** A pack whose manifest and presets come before its samples, as in an archive zipped by hand: while it unpacks, its
    folder soon looks like a pack.
*/
PackFixture makePack (const juce::String& name, const juce::String& version)
{
    PackFixture pack (name, "Demo");

    for (auto i = 0; i < 4; ++i)
        pack.addPreset ("Preset " + juce::String (i));

    // Version "1" gives each sample 8000 characters, which keeps unpacking busy for a while. The
    // text repeats the version, so a mix of two versions matches neither.
    for (auto i = 0; i < 20; ++i)
        pack.addText ("Samples/" + juce::String (i) + ".wav", juce::String::repeatedString (version + " ", 4000));

    return pack;
}

/** The paths and contents of all files below a folder. */
juce::String describe (const juce::File& folder)
{
    juce::StringArray lines;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        lines.add (file.getRelativePathFrom (folder) + ": " + file.loadFileAsString());

    lines.sort (false);
    return lines.joinIntoString ("\n");
}

/** A version of a pack, as an archive and as what its installed folder holds. */
struct Version
{
    Version (const juce::String& packName, const juce::String& version)
        : pack (makePack (packName, version)),
          archive (pack.writeArchive (scratch (packName + " " + version + ".orvanepack"))),
          installed (describe (pack.writeFolder (scratch (packName + " " + version))))
    {
    }

    // Declared first because members are initialised in this order, and the archive and the
    // description are both made from it.
    PackFixture pack;
    juce::File archive;
    juce::String installed;
};

/** The folders of the user's in the Expansions folder, whose names an install's own might have. */
class UserFolders
{
public:
    UserFolders()
    {
        // Two names begin like a staging folder's but go on after the number, and one of these
        // holds a whole pack. "Keys" has no manifest, and the changed preset belongs to the pack
        // "Strings" that the tests install and remove.
        writeTextFile (expansions ("_install_staging_1 Notes/notes.txt"), "notes");
        makePack ("Keys", "mine").writeFolder (expansions ("_install_staging_1 Keys"));
        writeTextFile (expansions ("Keys/keys.txt"), "no pack");
        writeTextFile (expansions ("UserOverrides/Strings/Preset 0.orvanepreset"), "changed");
        before = describeAll();
    }

    bool areAsTheyWere() const { return describeAll() == before; }

    /** Whether anything but these and the pack of that name is left in the Expansions folder. */
    bool areAloneBesides (const juce::String& packName) const
    {
        // Only folders count here, so this finds staging folders left behind, but not single
        // files.
        for (const auto& folder : expansions().findChildFiles (juce::File::findDirectories, false))
            if (! names.contains (folder.getFileName()) && folder.getFileName() != packName)
                return false;

        return true;
    }

private:
    juce::String describeAll() const
    {
        juce::String all;

        for (const auto& name : names)
            all << name << "\n" << describe (expansions (name)) << "\n";

        return all;
    }

    const juce::StringArray names { "_install_staging_1 Notes", "_install_staging_1 Keys", "Keys", "UserOverrides" };
    juce::String before;
};

/** The installer in a process of its own. */
class Installer
{
public:
    explicit Installer (const std::vector<juce::File>& archives)
    {
        // The program pack_installer has to lie in the same folder as this test program.
        juce::StringArray arguments { juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                          .getSiblingFile ("pack_installer")
                                          .getFullPathName() };

        for (const auto& archive : archives)
            arguments.add (archive.getFullPathName());

        // The line is read only if the process could be started. From then on the installer is
        // working, so time should be measured from here.
        started = process.start (arguments, juce::ChildProcess::wantStdOut) && readLine() == "ready";
    }

    bool hasStarted() const { return started; }
    bool isRunning() const { return process.isRunning(); }

    /** Blocks until a line comes, or the output ends. */
    juce::String readLine()
    {
        std::string line;

        // Reading byte by byte takes nothing beyond the line end, so the next call begins at the
        // next line. If the output ends first, the result is what came until then, perhaps
        // nothing.
        for (char c = 0; process.readProcessOutput (&c, 1) == 1 && c != '\n';)
            line += c;

        return juce::String::fromUTF8 (line.c_str());
    }

    void kill()
    {
        process.kill();
        // This waits without a time limit. The system lets go of a process's locks when it ends,
        // so a listing made earlier could still take the install for a live one.
        process.waitForProcessToFinish (-1);
    }

private:
    juce::ChildProcess process;
    bool started = false;
};

juce::String listedVersion (const juce::String& packName, const juce::Array<const Version*>& versions)
{
    // The listing comes first because it also settles what a killed install left, and only then
    // does it count whether the folder exists.
    const auto listed = listInstalledPacks ("Demo");
    const auto folder = expansions (packName);

    if (! listed.contains (folder))
        return folder.exists() ? "unlisted" : "absent";

    const auto installed = describe (folder);

    for (const auto* version : versions)
        if (installed == version->installed)
            return version->archive.getFileNameWithoutExtension();

    // Listed, but like none of the given versions. With no versions given, any listed pack ends
    // here, which is enough for a check that expects "absent".
    return "half";
}

} // namespace

TEST (PackProcesses, AnInstallKilledAnywhereLeavesNoHalfPack)
{
    const UserFolders userFolders;
    const Version old ("Strings", "1"), replacement ("Strings", "2");

    // How long a whole install takes, from the moment that the installer says it is ready. The kills fall anywhere
    // in that time, and a few after it.
    Installer whole ({ replacement.archive });
    const auto start = Clock::now();
    ASSERT_TRUE (whole.hasStarted());
    EXPECT_EQ (whole.readLine(), "Installed expansion pack \"Strings\".");
    const auto wholeRun = Clock::now() - start;
    // The first run below installs afresh, so the pack from the measurement has to go.
    removeInstalledPack (expansions ("Strings"));

    std::mt19937 random (20261229);
    // The range is a tenth longer than the measured install: 20 ms would give delays from 0 to
    // 22000 microseconds, so that about one kill in eleven comes after the end.
    std::uniform_int_distribution<long long> delays (
        0, std::chrono::duration_cast<std::chrono::microseconds> (wholeRun * 11 / 10).count());
    std::map<juce::String, int> outcomes;

    for (auto run = 0; run < 80; ++run)
    {
        // Odd runs start with version 1 installed and even ones with nothing, 40 of each.
        const auto replacing = run % 2 == 1;

        if (replacing)
        {
            ASSERT_TRUE (installPack (old.archive, "Demo", false).success);
        }

        Installer installer ({ replacement.archive });
        ASSERT_TRUE (installer.hasStarted());
        std::this_thread::sleep_for (std::chrono::microseconds (delays (random)));
        installer.kill();

        const auto listed = listedVersion ("Strings", { &old, &replacement });
        const auto what = juce::String (replacing ? "replacing: " : "new: ") + listed;
        ++outcomes[what];

        // A kill may leave only the state before the install or the finished one. "half" and
        // "unlisted" fail, and so does "absent" if a version was there before.
        EXPECT_TRUE (listed == (replacing ? "Strings 1" : "absent") || listed == "Strings 2") << run << ", " << what;
        EXPECT_TRUE (userFolders.areAsTheyWere()) << run;
        EXPECT_TRUE (userFolders.areAloneBesides ("Strings")) << run << ", " << listFolder (expansions());

        removeInstalledPack (expansions ("Strings"));
        // A removed pack must not come back from a version set aside. The second listing shows
        // that the first did not restore one while settling what was left.
        EXPECT_EQ (listedVersion ("Strings", {}), "absent") << run << ", " << what;
        EXPECT_EQ (listedVersion ("Strings", {}), "absent") << run << ", " << what;
    }

    // The counts go into the test report, where they show whether the kills really fell on both
    // sides of the switch to the new version.
    for (const auto& [what, count] : outcomes)
        RecordProperty (what.toStdString(), count);
}

TEST (PackProcesses, ListingsInAnotherProcessShowOnlyWholePacks)
{
    const UserFolders userFolders;
    std::vector<std::unique_ptr<Version>> versions;
    std::vector<juce::File> archives;

    for (auto i = 0; i < 8; ++i)
        archives.push_back (
            versions.emplace_back (std::make_unique<Version> ("Pack " + juce::String (i), "1"))->archive);

    const auto check = [&] (const juce::File& folder)
    {
        const auto installed = describe (folder);
        return std::any_of (versions.begin(), versions.end(),
                            [&] (const auto& version) { return version->installed == installed; });
    };

    Installer installer (archives);
    ASSERT_TRUE (installer.hasStarted());
    auto numListings = 0, numHalf = 0;
    Clock::duration longestListing {};

    // The installer's messages stay unread in the pipe during this loop. Eight short lines fit in
    // it, so the installer does not have to wait for a reader.
    while (installer.isRunning())
    {
        const auto start = Clock::now();
        const auto listed = listInstalledPacks ("Demo");
        longestListing = std::max (longestListing, Clock::now() - start);
        ++numListings;

        // A folder listed too early lacks files and matches no version. They are only counted
        // here, so one bad moment does not flood the output.
        for (const auto& folder : listed)
            numHalf += check (folder) ? 0 : 1;
    }

    // The messages come in the order of the archives, as one process installs them one after
    // another.
    for (auto i = 0; i < 8; ++i)
        EXPECT_EQ (installer.readLine(), "Installed expansion pack \"Pack " + juce::String (i) + "\".");

    EXPECT_EQ (numHalf, 0);
    // Eight and not nine: the user's "_install_staging_1 Keys" is a whole pack too, but its name
    // keeps it out of the list.
    EXPECT_EQ (listInstalledPacks ("Demo").size(), 8);
    EXPECT_TRUE (userFolders.areAsTheyWere());
    // The number tells how often the race was really run, since a quick installer leaves time for
    // few listings.
    RecordProperty ("listings", numListings);
    RecordProperty ("longest listing (us)",
                    (int) std::chrono::duration_cast<std::chrono::microseconds> (longestListing).count());
}

} // namespace Orvane::Testing
