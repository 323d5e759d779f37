/*
 * Checks how the pool stores, loads, saves, sorts and announces samples. The fixture listens to
 * its own pool and turns each callback into a word, so a test can compare a whole run of
 * notifications as one string. File tests take a bundle that writes sample files and a tree
 * listing them, then spoil or rename some files and see which ids reach the pool. Saved audio is
 * read back through a second pool, so nothing held in memory can stand in for the files.
 */
#include "model/project/SamplePool.h"

#include "support/BundleFixture.h"
#include "support/Signals.h"

namespace Orvane::Testing
{
namespace
{

// The destructor body runs before the members go, so the listener is removed while both the pool
// and the event text still exist.
class SamplePoolTest : public ::testing::Test, private SamplePool::Listener
{
protected:
    SamplePoolTest() { pool.addListener (this); }
    ~SamplePoolTest() override { pool.removeListener (this); }

    juce::Uuid add (const juce::String& name) { return pool.addSample (name, {}, constant (0.5, 8, 1), 48000.0); }
    // Empties the log as it reads it, so each call reports just what happened since the last one.
    // The trim drops the space written before the first word.
    juce::String takeEvents() { return std::exchange (events, {}).trim(); }

    SamplePool pool;

private:
    void samplesChanged() override { events << " changed"; }
    void pendingSampleSet (juce::Uuid) override { events << " set"; }
    void pendingSampleCleared() override { events << " cleared"; }

    juce::String events;
};

juce::File fileOf (const BundleFixture& bundle, const Mapping& zone, const char* extension = ".osmp")
{
    return bundle.folder.getChildFile ("Samples/" + zone.sampleId.toString() + extension);
}

} // namespace

TEST_F (SamplePoolTest, GivesVoicesTheAverageOfTheChannels)
{
    // Two channels stay at 0.3 and the third becomes 0.3 * 4 = 1.2, so the average is 1.8 / 3 =
    // 0.6. The sample rate of 0 passed below is replaced by 44100.
    auto audio = constant (0.3, 8, 3);
    audio.applyGain (2, 0, 8, 4.0f);
    const auto id = pool.addSample ("Wide", {}, std::move (audio), 0.0);
    EXPECT_TRUE (pool.setSampleVocal (id, true));

    const auto wide = pool.findPlayableSample (id).value();
    EXPECT_LT (maxDifference (*wide.mono, constant (0.6, 8, 1)), 1.0e-6);
    EXPECT_EQ (wide.buffer->getNumChannels(), 3);
    EXPECT_EQ (wide.sampleRate, 44100.0);
    EXPECT_TRUE (wide.isVocal);

    const auto narrow = pool.findPlayableSample (add ("Narrow")).value();
    // A sample with one channel needs no mix: both pointers lead to the same buffer.
    EXPECT_EQ (narrow.mono, narrow.buffer);
    // A default Uuid is a new random id, not the null one, so this asks for an id the pool has
    // never seen.
    EXPECT_FALSE (pool.findPlayableSample (juce::Uuid()));
    EXPECT_TRUE (pool.addSample ("Empty", {}, {}, 44100.0).isNull());
}

TEST_F (SamplePoolTest, LoadsWhatATreeListsAndCanBeRead)
{
    BundleFixture bundle;
    const auto plain = bundle.addSample ({ .frequency = 100.0, .isVocal = true });
    const auto wav = bundle.addSample ({ .frequency = 200.0, .sampleRate = 48000.0 }, "Samples", ".wav");
    const auto braced = bundle.addSample();
    const auto broken = bundle.addSample ({}, "Samples", ".wav");
    const auto bracedWav = bundle.addSample ({}, "Samples", ".wav");
    bundle.addSample ({}, "Elsewhere");
    // An entry without an id must be passed over, as must the one above, whose file lies in a
    // folder that is not searched.
    bundle.samples.appendChild (juce::ValueTree (Id::Sample), nullptr);

    const auto folder = bundle.folder.getChildFile ("Samples");
    fileOf (bundle, braced)
        .moveFileTo (folder.getChildFile ("{" + braced.sampleId.toDashedString().toUpperCase() + "}.osmp"));
    fileOf (bundle, bracedWav, ".wav")
        .moveFileTo (folder.getChildFile ("{" + bracedWav.sampleId.toDashedString().toUpperCase() + "}.wav"));
    writeTextFile (fileOf (bundle, broken), "ORVZ");

    // With true as the last argument the wav files stay out, which leaves the plain and the braced
    // .osmp: two samples and a single notification.
    pool.loadSamplesFromFolder (folder, bundle.samples, true);
    EXPECT_EQ (takeEvents(), "changed");
    EXPECT_EQ (pool.getSampleIds().size(), 2);
    EXPECT_TRUE (pool.getSampleInfo (braced.sampleId));
    EXPECT_EQ (pool.getSampleInfo (plain.sampleId).value().name, "Sine 100");
    EXPECT_TRUE (pool.getSampleInfo (plain.sampleId).value().isVocal);

    const auto* kept = pool.getSampleBuffer (plain.sampleId);
    // With false the wav file is added too. The second call finds nothing more to load, so it
    // returns false and sends no event. The unreadable wav and the wav with a braced name are
    // still absent.
    EXPECT_TRUE (pool.loadMissingSamplesFromFolder (folder, bundle.samples, false));
    EXPECT_FALSE (pool.loadMissingSamplesFromFolder (folder, bundle.samples, false));
    EXPECT_EQ (takeEvents(), "changed");
    EXPECT_EQ (pool.getSampleIds().size(), 3);
    EXPECT_FALSE (pool.getSampleInfo (bracedWav.sampleId));
    // The same pointer shows that a sample already present was not loaded again, so buffers handed
    // out earlier stay in use.
    EXPECT_EQ (pool.getSampleBuffer (plain.sampleId), kept);
    EXPECT_EQ (pool.getSampleInfo (wav.sampleId).value().name, "Sine 200");
    EXPECT_EQ (pool.getSampleInfo (wav.sampleId).value().length, 12000);
}

TEST_F (SamplePoolTest, OnlyAMissingSampleTakesTheIdInItsFile)
{
    BundleFixture bundle;
    const auto inFile = bundle.addSample();
    const Mapping listed { .sampleId = juce::Uuid() };
    // The file is named after the listed id but carries another id inside. Loading missing samples
    // goes by the id inside, while a full load gives the sample the id from the tree.
    const auto file = fileOf (bundle, listed);
    const auto samples = ProjectStore::buildSamplesTreeFromMappings (makeMappingsTree ({ listed }));
    fileOf (bundle, inFile).moveFileTo (file);

    pool.loadMissingSamplesFromFolder (file.getParentDirectory(), samples, true);
    EXPECT_EQ (pool.getSampleIds(), juce::Array (inFile.sampleId));

    pool.clear();
    pool.loadSamplesFromFolder (file.getParentDirectory(), samples, true);
    EXPECT_EQ (pool.getSampleIds(), juce::Array (listed.sampleId));
}

TEST_F (SamplePoolTest, ImportsAudioFilesAndSavesThemInBothForms)
{
    const auto audio = noise (500);
    const auto kick = writeAudioFile (scratch (JUCE_USE_FLAC ? "Kick.FLAC" : "Kick.AIFF"), audio);
    // Of these four just the first is taken, despite its upper-case extension: the others are
    // absent, not audio, or of a type that is not imported.
    const auto ids =
        pool.importSampleFiles ({ kick, scratch ("Missing.wav"), writeTextFile (scratch ("Text.wav"), "text"),
                                  writeAudioFile (scratch ("Other.bwf"), audio) });
    ASSERT_EQ (ids.size(), 1);
    EXPECT_EQ (pool.getSampleInfo (ids[0]).value().name, "Kick");

    ASSERT_TRUE (pool.saveAllSamplesAsWav (scratch ("wav")));
    // Saving again into the same folder must succeed over the files already there.
    ASSERT_TRUE (pool.saveAllSamplesAsWav (scratch ("wav")));
    ASSERT_TRUE (pool.saveSamplesAsOsmp (scratch ("osmp")));

    SamplePool reloaded;
    EXPECT_EQ (reloaded.loadSampleFilesFromFolder (scratch ("osmp")), 1);
    // The id is already in the pool, so the second load counts nothing.
    EXPECT_EQ (reloaded.loadSampleFilesFromFolder (scratch ("osmp")), 0);

    for (const auto& id : { ids[0], reloaded.importSampleFile (scratch ("wav/" + ids[0].toString() + ".wav")) })
    {
        Sample info;
        Audio copy;
        ASSERT_TRUE (reloaded.copySample (id, info, copy));
        EXPECT_LT (maxDifference (copy, audio), 1.0e-6);
    }

    // This path is a text file written earlier in the test, so it cannot serve as a folder and
    // both saves must report failure.
    EXPECT_FALSE (pool.saveAllSamplesAsWav (scratch ("Text.wav")));
    EXPECT_FALSE (pool.saveSamplesAsOsmp (scratch ("Text.wav")));
}

TEST_F (SamplePoolTest, SortsByRootNoteThenByName)
{
    const auto pad = add ("pad"), snare = add ("Snare-D1"), strings = add ("Strings"), kick = add ("Kick C1");
    // The names give C1 = 36 and D1 = 38. Samples without a note follow by name, ignoring case: in
    // plain character order "Strings" would come before "pad".
    EXPECT_EQ (pool.getSortedSampleIds(), juce::Array (kick, snare, pad, strings));

    ZoneMap zones;
    // The sample gets roots 35 and 36, and the lower one counts: at 36 it would tie with "Kick C1"
    // and follow it by name. Samples without a zone still sort by the note in their name.
    zones.mapChromatic ({ strings, strings }, 36 - 1);
    EXPECT_EQ (pool.getSortedSampleIds (&zones), juce::Array (strings, kick, snare, pad));
}

TEST_F (SamplePoolTest, ThePendingMarkGoesWithItsSample)
{
    const auto kept = add ("Kept"), dropped = add ("Dropped");
    takeEvents();

    pool.setPendingSample (kept, 1.0);
    pool.setPendingSample (dropped, 2.0);
    // Marking the second sample first cleared the mark on the first. Removing the marked sample
    // clears its mark before the change is announced, and marking an id that is gone does nothing,
    // so no further "set" appears.
    pool.removeSamplesNotIn ({ kept });
    pool.setPendingSample (dropped, 3.0);

    EXPECT_EQ (takeEvents(), "set cleared set cleared changed");
    EXPECT_EQ (pool.getSampleIds(), juce::Array (kept));
    EXPECT_FALSE (pool.getPendingSample());
}

} // namespace Orvane::Testing
