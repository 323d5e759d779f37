/*
 * Checks the store's own state: its defaults and session folder, bundles and the state a host
 * keeps for it, change notices, the search for samples and the conversion of older parameters.
 * Several tests compare the complete state tree before and after, so that an unwanted change
 * anywhere in it is noticed. The order of calls counts when a state is restored: the tree comes
 * first, then the samples that its zones refer to. Older parameters are converted by a separate
 * call after the restore. Failed loads have to leave everything as it was.
 */
#include "model/project/ProjectStore.h"

#include "model/records/ParameterIds.h"
#include "support/BundleFixture.h"

#if ! JUCE_WINDOWS
    #include <unistd.h>
#endif

namespace Orvane::Testing
{
namespace
{

// Counts change notices only; the other callbacks have to exist but do nothing.
struct ChangeCounter : ProjectStore::Listener
{
    void projectChanged() override { ++count; }
    void projectSaved (const juce::File&) override {}
    void projectLoaded (const juce::File&) override {}

    int count = 0;
};

// Builds a state around the given parameter attributes. Its two widgets share the older parameter
// outputGain but have different labels, which the last test uses to see which label is replaced.
void restoreWithParameters (ProjectStore& store, const juce::String& attributes)
{
    store.restoreProjectStateTree (juce::ValueTree::fromXml ("<State><Parameters " + attributes + R"(/><UILayout>
        <Widget paramId="outputGain" label="GAIN"/><Widget paramId="outputGain" label="Volume"/></UILayout></State>)"));
}

} // namespace

TEST (ProjectStore, StartsWithTheDefaultsAndAnEmptySessionFolder)
{
    // This file stands for an earlier run; constructing the store has to empty the folder but keep
    // it in place.
    writeTextFile (ProjectStore::getSessionPresetsFolder().getChildFile ("Old/Samples/a.wav"), "old");
    const ProjectStore store;

    EXPECT_TRUE (ProjectStore::getSessionPresetsFolder().isDirectory());
    EXPECT_EQ (listFolder (ProjectStore::getSessionPresetsFolder()), "");
    EXPECT_EQ (store.getParameters().getNumProperties(), 55 + 14);
    // The default is a float widened to double, which is not equal to the double 0.7, so the
    // expected value takes the same route.
    EXPECT_EQ ((double) store.getParameters()[ParamId::masterVolume], (double) 0.7f);
    EXPECT_FALSE (store.isDirty());
}

#if ! JUCE_WINDOWS
TEST (ProjectStore, EmptiesNoFolderThroughALinkInItsSessionFolder)
{
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto mine = scratch ("Mine");

    // The link takes the place of one folder on the path at a time. With the link at Orvane
    // VST/Session, for example, the session's presets would resolve to Mine/Presets, which the
    // store must not empty.
    for (const auto* level : { "Orvane VST", "Orvane VST/Session", "Orvane VST/Session/Presets" })
    {
        temporary.deleteRecursively();
        const auto link = temporary.getChildFile (level);
        ASSERT_TRUE (link.getParentDirectory().createDirectory() && mine.createDirectory());
        ASSERT_TRUE (mine.createSymbolicLink (link, true));

        // Whichever folder the link stands for, the user's presets lie in its place.
        for (const auto* path : { "Kept.orvanepreset", "Presets/Kept.orvanepreset", "Session/Presets/Kept.orvanepreset",
                                  "Midi/Kept.mid", "Session/Midi/Kept.mid" })
            writeTextFile (mine.getChildFile (path), "kept");

        ProjectStore store;
        // newProject empties the session as well, so it has to keep clear of the link just as the
        // constructor does.
        store.newProject();

        // The store turns to a folder next to the usual one, named with the user's id.
        const auto privateFolder = temporary.getChildFile ("Orvane VST-" + juce::String ((juce::int64) geteuid()));
        EXPECT_EQ (ProjectStore::getSessionPresetsFolder().getFullPathName(),
                   privateFolder.getChildFile ("Session/Presets").getFullPathName())
            << level;
        EXPECT_TRUE (ProjectStore::getSessionPresetsFolder().isDirectory()) << level;
        // All five files have to be there in each round, whichever of them the link exposed.
        EXPECT_EQ (mine.findChildFiles (juce::File::findFiles, true).size(), 5) << level;
    }
}
#endif

TEST (ProjectStore, ABundleInEitherFormSurvivesTheHostsState)
{
    for (const auto asBlob : { false, true })
    {
        BundleFixture bundle (scratch (asBlob ? "blob" : "xml"));
        bundle.parameters.setProperty (ParamId::reverbMix, 0.123f, nullptr);
        bundle.addWidget (WidgetType::Knob, "reverbMix");

        for (int i = 0; i < 8; ++i)
        {
            bundle.zones.push_back (bundle.addSample ({ .seconds = 0.01, .isVocal = i == 0 }));
            // Multiples of 0.1f have no exact binary value, so they show whether a float survives
            // being written as text and read back.
            bundle.zones.back().tuneCents = 0.1f * (float) i;
            // All eight demos have the same name and still have to be kept as separate entries.
            bundle.addDemoMidi ("Demo");
        }

        ProjectStore store, restored;
        ASSERT_TRUE (store.loadInstrumentBundle (asBlob ? bundle.writeAsBlob() : bundle.write(), true));
        EXPECT_EQ (store.getName(), bundle.name);
        EXPECT_EQ (store.getSamplePool().getSampleIds().size(), 8);
        EXPECT_EQ (store.getDemoMidiLibrary().getSortedIds().size(), 8);
        const auto saved = store.createProjectStateTree().toXmlString();

        // With false the bundle loads without its samples. Zones and layout are then cleared, so
        // what is compared below has to come from the saved state.
        ASSERT_TRUE (restored.loadInstrumentBundle (bundle.folder, false));
        EXPECT_TRUE (restored.getSamplePool().isEmpty());
        restored.clearSoundContent (false);
        restored.getUiLayout().reset();

        const auto state = juce::ValueTree::fromXml (saved);
        restored.restoreProjectStateTree (state);
        // The sample list is taken as child 3, so this line depends on the order in which
        // createProjectStateTree adds its children.
        restored.loadSamplesFromFolder (bundle.folder.getChildFile ("Samples"), state.getChild (3), true);

        EXPECT_EQ (restored.createProjectStateTree().toXmlString(), saved);
        EXPECT_EQ (restored.getZoneMap().getMapping (7), bundle.zones[7]);
        EXPECT_EQ ((float) restored.getParameters()[ParamId::reverbMix], 0.123f);
        EXPECT_EQ (restored.getUiLayout().widgets.size(), 1);
    }
}

TEST (ProjectStore, AnUnreadableBundleChangesNothing)
{
    BundleFixture bundle;
    bundle.zones = { bundle.addSample() };
    // A blob that cannot be read must not keep the bundle from loading through its other form.
    writeTextFile (bundle.folder.getChildFile ("bundle.ocfg"), "no blob");

    ProjectStore store;
    ASSERT_TRUE (store.loadInstrumentBundle (bundle.write(), true));
    const auto before = store.createProjectStateTree();
    // This text is well formed but 200000 levels deep. It has to be refused before a reader that
    // calls itself for each level runs out of stack.
    const auto nested = juce::String::repeatedString ("<a>", 200000) + juce::String::repeatedString ("</a>", 200000);

    // The inputs are empty text, text that is no XML, a valid state cut off after 900 characters,
    // and the deep nesting.
    for (const auto& text :
         { juce::String(), juce::String ("foreign"), before.toXmlString().substring (0, 900), nested })
    {
        writeTextFile (scratch ("Broken/project.orvane"), text);
        // Whether the blob could be written is left open, because loading has to fail in either
        // case.
        juce::ignoreUnused (BlobFileCodec::writeText (text, scratch ("Broken/bundle.ocfg")));

        EXPECT_FALSE (store.loadInstrumentBundle (scratch ("Broken"), true));
        EXPECT_FALSE (store.loadBundleLayout (scratch ("Broken")));
        EXPECT_TRUE (store.createProjectStateTree().isEquivalentTo (before));
    }
}

TEST (ProjectStore, WhatATreeLacksStaysExceptForABundlesZones)
{
    BundleFixture bundle;
    bundle.zones = { bundle.addSample ({}, "Samples", ".wav") };
    bundle.samplesEncrypted = true;
    bundle.addWidget (WidgetType::Knob);

    ProjectStore store;
    store.loadInstrumentBundle (bundle.write(), true);
    // The only sample is a .wav file, which a bundle does not read, so the zone is there without
    // its sample.
    EXPECT_TRUE (store.getSamplePool().isEmpty());

    // A version made of spaces counts as missing. The tree brings no zones either, and in a
    // restored state that means the present ones stay.
    store.restoreProjectStateTree ({ "State", { { Id::pluginVersion, "  " } } });
    EXPECT_EQ (store.getProjectDisplayName ("Fallback"), "Untitled");
    EXPECT_EQ (store.getPluginVersion(), "1.28");
    EXPECT_FALSE (store.getZoneMap().isEmpty());

    // A bundle without zones clears the zones, unlike the restored state above, while the widget
    // that it does not mention stays.
    store.loadInstrumentBundle (writeTextFile (scratch ("Bare/project.orvane"), "<Bare/>").getParentDirectory(), true);
    EXPECT_EQ (store.getName(), "Instrument");
    EXPECT_TRUE (store.getZoneMap().isEmpty());
    EXPECT_EQ (store.getUiLayout().widgets.size(), 1);
}

TEST (ProjectStore, SuppressedNotificationsNest)
{
    ProjectStore store;
    ChangeCounter changes;
    store.addListener (&changes);

    {
        const ProjectStore::ScopedNotificationSuppressor outer (store);
        // The inner suppressor is created and released at once. If its release ended the outer one
        // as well, the next call would already notify.
        std::make_optional<ProjectStore::ScopedNotificationSuppressor> (store).reset();
        store.clearSoundContent (true);
    }

    // Suppression holds back the notice only; the store is still marked as changed.
    EXPECT_TRUE (store.isDirty());
    store.clearSoundContent (true);
    // One notice for two calls: the suppressed change is not sent later, when the outer suppressor
    // ends.
    EXPECT_EQ (changes.count, 1);
}

TEST (ProjectStore, FindsTheFirstSamplesFolderThatHoldsAFile)
{
    const auto base = scratch ("Plugins/Orvane.vst3/Contents/Resources");
    const auto find = [&] (const char* named) {
        return ProjectStore::findSamplesFolder (base, { "State", { { Id::samplesFolder, named } } });
    };

    // Samples holds only an empty folder here, yet it is the answer when nothing better is found.
    // Seen from Plugins, "../Outside" would reach a folder that has a file, but a name that leads
    // upwards is not followed.
    base.getChildFile ("Samples/Empty").createDirectory();
    writeTextFile (scratch ("Outside/file"), "x");
    EXPECT_EQ (find ("../Outside"), base.getChildFile ("Samples"));

    // The places are filled from the weakest to the strongest and stay filled, so each new one has
    // to win over those before it. A hidden file is enough to make a folder count.
    for (const auto* path : { "Plugins/Orvane.vst3/Big", "Plugins/Orvane.vst3/Samples", "Plugins/Big",
                              "Plugins/Orvane.vst3/Contents/Resources/Samples" })
    {
        writeTextFile (scratch (path).getChildFile (".hidden"), "x");
        EXPECT_EQ (find ("Big"), scratch (path));
    }
}

TEST (ProjectStore, MigratesOlderParameters)
{
    // Without playModeSlots, mode 2 moves to 3, and values out of range end at 3 or 0. The older
    // gain is multiplied into the volume: 0.5 times 0.6 gives 0.3, and 3 times 0.6 gives 1.8,
    // which is limited to 1. A missing volume counts as 0.8, hence 0.4. Gain that is no number is
    // ignored, and processTemplate marks parameters whose volume must not be converted again.
    const std::tuple<const char*, juce::Identifier, double> cases[] {
        { "playMode='2.0'", ParamId::playMode, 3.0 },
        { "playMode='2.0' playModeSlots='4'", ParamId::playMode, 2.0 },
        { "playMode='1e30'", ParamId::playMode, 3.0 },
        { "playMode='-2'", ParamId::playMode, 0.0 },
        { "outputGain='0.5' masterVolume='0.6'", ParamId::masterVolume, 0.3 },
        { "outputGain='0.5'", ParamId::masterVolume, 0.4 },
        { "outputGain='3' masterVolume='0.6'", ParamId::masterVolume, 1.0 },
        { "outputGain='loud' masterVolume='0.6'", ParamId::masterVolume, 0.6 },
        { "outputGain='0.5' masterVolume='0.6' processTemplate='1'", ParamId::masterVolume, 0.6 },
    };

    for (const auto& [attributes, key, expected] : cases)
    {
        // Each case gets a new store, so no value from an earlier conversion carries over.
        ProjectStore store;
        restoreWithParameters (store, attributes);
        store.migrateLegacyParameters();
        EXPECT_NEAR (store.getParameters()[key], expected, 1.0e-9) << attributes;
    }

    ProjectStore store;
    restoreWithParameters (store, "");
    const auto& widgets = store.getUiLayout().widgets;
    // The widgets are converted by the restore alone, without the migration call. The label GAIN
    // becomes Output, while the differently worded Volume is kept.
    EXPECT_EQ (widgets[0].paramId + " " + widgets[0].label + " " + widgets[1].label, "masterVolume Output Volume");
}

} // namespace Orvane::Testing
