/*
 * Checks what applying a preset does to a project store: which zones, samples, parameters and
 * bands change, and where sample files are looked for. The bundle fixture writes the files and
 * makes matching presets, the store applies them, and its zone map and sample pool show the
 * result. A preset with an empty zone list silences the store, whereas a user preset, which lacks
 * the list, leaves the zones alone. The last test covers the zones that a bundle supplies to a
 * store without any.
 */
#include "model/project/ProjectStore.h"

#include "model/records/ParameterIds.h"
#include "support/BundleFixture.h"

namespace Orvane::Testing
{
namespace
{

class ApplyPreset : public ::testing::Test
{
protected:
    bool isLoaded (const Mapping& zone) const
    {
        return store.getSamplePool().getSampleBuffer (zone.sampleId) != nullptr;
    }

    /** As it comes back from its file, where the bands stand in for the zones that it lacks. */
    Preset makeUserPreset() const
    {
        auto preset = bundle.makePreset ("Mine", {}, { { ParamId::reverbMix, 0.25 } });
        preset.category = "User";
        // The trees are taken out altogether, which differs from a list without entries: an empty
        // list clears the zones, a missing one keeps them. The trip through a value tree below
        // gives the preset the form it has after loading.
        preset.mappings = preset.samples = {};
        preset.visualEqBands = VisualEqBandState::toBandsTree ({}, 2);
        return Preset::fromValueTree (Preset::toValueTree (preset));
    }

    ProjectStore store;
    BundleFixture bundle;
};

juce::String describe (const SampleFolders& where, const juce::File& root)
{
    juce::StringArray paths;

    // Backslashes become slashes so that the expected texts hold on Windows too.
    for (const auto& folder : where.folders)
        paths.add (folder.getRelativePathFrom (root).replaceCharacter ('\\', '/'));

    return paths.joinIntoString (" ");
}

} // namespace

TEST_F (ApplyPreset, LoadsExactlyTheSamplesOfItsZones)
{
    // The order of these calls fixes the indices used below: previous is child 0, unlisted 1 and
    // vocal 2. The slash in the preset's name A/B becomes an underscore in its folder name.
    const auto previous = bundle.addSample(), unlisted = bundle.addSample ({}, "Presets/A_B/Samples");
    const auto vocal = bundle.addSample ({ .isVocal = true });
    store.applyPreset (bundle.makePreset ("Previous", { previous }), &bundle.folder, true);

    auto preset = bundle.makePreset ("A/B", { vocal, unlisted, vocal });
    preset.samples = bundle.samples.createCopy();
    // The id is rewritten with dashes, which still has to match its zone. This comes before the
    // removal because child 2 would then move to index 1.
    preset.samples.getChild (2).setProperty (Id::id, vocal.sampleId.toDashedString(), nullptr);
    preset.samples.removeChild (1, nullptr);
    store.applyPreset (preset, &bundle.folder, true);

    EXPECT_FALSE (isLoaded (previous));
    EXPECT_TRUE (isLoaded (unlisted));
    EXPECT_TRUE (store.getSamplePool().getSampleInfo (vocal.sampleId).value().isVocal);
    // Vocal is used by two zones, so there are three mappings but only two sample ids, in the
    // order of their first use.
    EXPECT_EQ (store.getZoneMap().getMappings().size(), 3);
    EXPECT_EQ (ProjectStore::collectUsedSampleUuids (store.getZoneMap()),
               juce::Array (vocal.sampleId, unlisted.sampleId));

    store.applyPreset (bundle.makePreset ("Silent", {}), &bundle.folder, true);
    EXPECT_TRUE (store.getSamplePool().isEmpty());
    EXPECT_TRUE (store.getZoneMap().isEmpty());
}

TEST_F (ApplyPreset, ReadsWavFilesInPacksAndTheSessionButNotInBundles)
{
    const auto zone = bundle.addSample ({}, "Samples", ".wav");
    const auto preset = bundle.makePreset ("Lead", { zone });

    store.applyPreset (preset, &bundle.folder, true);
    EXPECT_FALSE (isLoaded (zone));

    // The manifest turns the same folder into an expansion pack, and only then is its .wav file
    // read.
    writeTextFile (bundle.folder.getChildFile ("manifest.xml"), "<ExpansionPack/>");
    store.applyPreset (preset, &bundle.folder, true);
    EXPECT_TRUE (isLoaded (zone));

    // The folder is asked for as LEAD and the preset is called Lead, so case must not matter.
    // Without a pack folder, the search goes to the session.
    bundle.folder.getChildFile ("Samples").copyDirectoryTo (store.getPresetSamplesFolder ("LEAD"));
    store.applyPreset (preset, nullptr, true);
    EXPECT_TRUE (isLoaded (zone));
}

TEST_F (ApplyPreset, SearchesThePresetsOwnFoldersFirstAndStaysInside)
{
    const auto pack = writeTextFile (scratch ("Pack/pack_meta.xml"), "<PackWork/>").getParentDirectory();
    pack.getChildFile ("Presets/Bass").createDirectory();
    pack.getChildFile ("Presets/Lead").createDirectory();

    // The pack's shared Samples folder comes first, then the preset's own folders, then those of
    // the other presets. Within each preset, Samples comes before the folder around it.
    EXPECT_EQ (describe (store.getSampleFoldersForPreset ("Lead", &pack), pack),
               "Samples Presets/Lead/Samples Presets/Lead Presets/Bass/Samples Presets/Bass");

    const auto session = ProjectStore::getSessionPresetsFolder();
    EXPECT_EQ (describe (store.getSampleFoldersForPreset ("", nullptr), session), "Preset/Samples Preset");

    // As plain paths, these names could lead out of the session folder or to the folder itself.
    // Going up two levels, past Samples and the preset's folder, has to arrive exactly at the
    // session folder.
    for (const auto* name : { ".", "..", " . . ", "~", "../x" })
        EXPECT_EQ (store.getPresetSamplesFolder (name).getParentDirectory().getParentDirectory(), session) << name;
}

TEST_F (ApplyPreset, TakesACopyOfTheParametersAndTheBands)
{
    bundle.addWidget (WidgetType::VisualEq);
    store.loadInstrumentBundle (bundle.write(), false);
    const auto& visualEq = store.getUiLayout().widgets.getReference (0);

    auto numJobs = 0;
    // Jobs run at once on the calling thread, so the widget is up to date when it is checked, and
    // the counter shows how many were handed over.
    store.setJobExecutor (
        [&] (const std::function<void()>& job)
        {
            job();
            ++numJobs;
        });

    store.applyPreset (makeUserPreset(), nullptr, true);
    EXPECT_EQ (visualEq.visualEqBandCount, 2);

    // This preset has no bands, and its values are text in an older form: "on" has to arrive as a
    // real boolean, and play mode 2 becomes 3.
    const auto old =
        Preset::fromValueTree (juce::ValueTree::fromXml (R"(<Old><Values bypassEq="on" playMode="2"/></Old>)"));
    store.applyPreset (old, nullptr, true);
    const auto saved = store.createProjectStateTree().getChildWithName (Id::Parameters);

    EXPECT_EQ (visualEq.visualEqBandCount, 4);
    EXPECT_TRUE (saved[ParamId::bypassEq].equalsWithSameType (true));
    EXPECT_EQ ((int) saved[ParamId::playMode], 3);
    // The shift to 3 happens in the store's own copy; the preset that was passed in keeps its 2.
    EXPECT_EQ ((int) old.parameters[ParamId::playMode], 2);
    EXPECT_EQ (numJobs, 2);
}

TEST_F (ApplyPreset, AUserPresetKeepsTheZonesAndSamples)
{
    const auto zone = bundle.addSample();
    store.applyPreset (bundle.makePreset ("Lead", { zone }), &bundle.folder, true);
    store.applyPreset (makeUserPreset(), nullptr, true);

    EXPECT_EQ (store.getZoneMap().getMappings(), juce::Array (zone));
    EXPECT_TRUE (isLoaded (zone));
    // The changed parameter proves that the preset was applied and not simply ignored.
    EXPECT_EQ ((double) store.getParameters()[ParamId::reverbMix], 0.25);
}

TEST_F (ApplyPreset, ASilentStoreTakesTheZonesOfTheDescriptionElseOfTheFirstPreset)
{
    const auto described = bundle.addSample(), ofPreset = bundle.addSample ({}, "Presets/First/Samples");
    bundle.addPreset ("First", { ofPreset });
    bundle.addPreset ("Second", { described });

    // The description has no zones yet, so those of the first preset are used.
    store.loadBundleZonesIfSilent (bundle.write());
    EXPECT_TRUE (isLoaded (ofPreset));

    // The description now has a zone, but the store is no longer silent and keeps what it has. The
    // new zone is taken only after the content has been cleared.
    bundle.zones = { described };
    store.loadBundleZonesIfSilent (bundle.write());
    EXPECT_EQ (store.getZoneMap().getMappings(), juce::Array (ofPreset));

    store.clearSoundContent (false);
    store.loadBundleZonesIfSilent (bundle.folder);
    EXPECT_EQ (store.getZoneMap().getMappings(), juce::Array (described));
    EXPECT_TRUE (isLoaded (described));
}

} // namespace Orvane::Testing
