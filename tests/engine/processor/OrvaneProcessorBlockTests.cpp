/*
 * Plays notes through the processor and judges it by what comes out: peak, pitch, level, echo
 * position, latency and heap allocations. A typical test shapes the fixture's bundle, writes it,
 * then prepares an Instance and renders, so the bundle has to be finished before the processor
 * first looks for it. The two ProcessorBundle tests run without that fixture, because they are
 * about finding a bundle or finding none. Notes reach the sound from the host's MIDI, the
 * on-screen keyboard state or a demo, and several tests mix these sources.
 */
#include "support/CountingAllocator.h"
#include "support/ProcessorFixture.h"

namespace Orvane::Testing
{

using ProcessorBlocks = ProcessorTest;

TEST (ProcessorBundle, IsFoundAroundTheModule)
{
    const auto deep = juce::String::repeatedString ("x/", 10);
    // The search climbs from the module's own folder through at most ten parents: with ten "x/"
    // the description beside the top one is found, with eleven it is not. In the last row
    // bundle.ocfg is itself a folder, which must not pass for a description.
    const struct
    {
        juce::String module, description;
        bool isFound;
    } cases[] {
        { "O.vst3/Contents/x86_64-win/O.vst3", "O.vst3/Contents/Resources/bundle.ocfg", true },
        { "O.so", "Resources/project.orvane", true },
        { deep + "O.so", "Contents/Resources/bundle.ocfg", true },
        { deep + "x/O.so", "Contents/Resources/bundle.ocfg", false },
        { "O.so", "Resources/bundle.ocfg/inside a folder", false },
    };

    for (const auto& row : cases)
    {
        // The row's index names its scratch folder, which keeps a description written for one row
        // out of the path searched for another.
        const auto base = scratch ("case " + juce::String (&row - cases));
        const auto description = writeTextFile (base.getChildFile (row.description), "<Instrument/>");
        const auto found = OrvaneProcessor::findProjectRootFolder (writeTextFile (base.getChildFile (row.module), "x"));
        EXPECT_EQ (found.getFullPathName(), row.isFound ? description.getParentDirectory().getFullPathName() : "")
            << row.module;
    }
}

TEST (ProcessorBundle, WhenMissingGivesSilenceAndIsNotSearchedForInEveryBlock)
{
    Instance instance;
    instance.prepare();
    instance->setCurrentProgram (0);
    EXPECT_EQ (peak (instance.playNote()), 0.0);
    EXPECT_EQ (instance.listPrograms(), "Init");
    EXPECT_EQ (instance->getName(), "Quindo Orvane");

    // The bundle appears only after the processor has looked once in vain. If a block searched
    // again, the name would change to that of the bundle.
    BundleFixture().write();
    instance.render();
    EXPECT_EQ (instance->getName(), "Quindo Orvane");

    // A new instance does find the bundle and takes its name from there, yet stays silent as long
    // as nothing has prepared it.
    Instance unprepared;
    EXPECT_EQ (peak (unprepared.playNote()), 0.0);
    EXPECT_EQ (unprepared->getName(), "Test Instrument");
}

TEST_F (ProcessorBlocks, ComeInMonoOrStereo)
{
    Instance instance;
    const auto setOutput = [&] (const juce::AudioChannelSet& channels) {
        return instance->setBusesLayout ({ {}, { channels } });
    };
    EXPECT_FALSE (setOutput (juce::AudioChannelSet::createLCR()));
    EXPECT_FALSE (setOutput (juce::AudioChannelSet::disabled()));
    ASSERT_TRUE (setOutput (juce::AudioChannelSet::mono()));
    instance.prepare();

    Audio block (1, Instance::blockSize);
    juce::MidiBuffer midi (Instance::noteOn());
    instance->processBlock (block, midi);
    EXPECT_GT (peak (block), 0.05);
}

TEST_F (ProcessorBlocks, RunAtTheLastGoodRateOrTheNearestSupportedOne)
{
    // With its bypass button in the layout the autotune runs, which gives the loop a latency to
    // compare.
    bundle.addWidget (WidgetType::BypassButton, "bypassAutotune");
    bundle.write();

    constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    // The order of the rows matters, as one instance takes them all. An offer that is not a
    // number, infinite, zero or negative keeps the rate before it: 48000 at first, but 768000
    // after 1.4e6 was cut to that limit. 7999 is raised to 8000. The latency follows the rate
    // taken: 1152 / 2 = 576 samples at 48000, and 256 / 2 = 128 at 8000, where 24 ms would be only
    // 192 samples.
    const std::pair<double, double> offeredAndTaken[] {
        { 48000.0, 48000.0 }, { notANumber, 48000.0 }, { -48000.0, 48000.0 },    { infinity, 48000.0 },
        { 0.0, 48000.0 },     { 1.4e6, 768000.0 },     { notANumber, 768000.0 }, { 8000.0, 8000.0 },
        { 7999.0, 8000.0 },   { 192000.0, 192000.0 },  { 384000.0, 384000.0 },
    };

    Instance instance;

    for (const auto& [offered, taken] : offeredAndTaken)
    {
        instance->setRateAndBufferSizeDetails (offered, Instance::blockSize);
        instance->prepareToPlay (offered, Instance::blockSize);

        // The autotune's latency is half a grain of 24 ms, and no grain is shorter than 256 samples.
        EXPECT_EQ (instance->getLatencySamples(), std::max (256, (int) (0.024 * taken)) / 2) << offered;

        // A fifth of a second at the rate taken; its second half still holds twenty periods of 200
        // Hz. A processor running at another rate than the taken one would miss the pitch.
        const auto audio = instance.playNote (juce::roundToInt (taken / 5.0));
        EXPECT_NEAR (measurePitch (secondHalf (audio), taken), 200.0, 0.5) << offered;
    }
}

TEST_F (ProcessorBlocks, EchoAtTheHostsTempo)
{
    // The processor holds a plain pointer to its play head, so this object is declared before the
    // instance and outlives it.
    struct Tempo final : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return position; }
        PositionInfo position;
    } tempo;

    bundle.addPreset ("A click", { bundle.addSample ({ .seconds = 0.005 }) }, { { ParamId::delayMix, 0.5 } });

    Instance instance;
    instance->setPlayHead (&tempo);
    instance.prepare();
    // Division 1 is one beat, 60 / 200 = 0.3 s in the second row. The first row comes before any
    // believable tempo and gets 0.5 s, a beat at 120.
    instance->setDelayDivision (1);

    // A tempo that is too slow to be believed leaves the last one in force.
    for (const auto& [bpm, echoSeconds] : { std::pair (20.0, 0.5), { 200.0, 0.3 }, { 10.0, 0.3 } })
    {
        tempo.position.setBpm (bpm);
        // This stretch without new notes lets the tempo take hold and earlier echoes fade, or they
        // would sound in the window that has to be silent.
        instance.render ({}, 44100);
        const auto audio = instance.playNote (44100);
        const auto echo = juce::roundToInt (echoSeconds * Instance::sampleRate);
        // The silent window ends 100 samples before the echo is due, so an echo that comes early
        // fails here and one that comes late fails in the next check.
        EXPECT_LT (peak (slice (audio, 1000, echo - 1100)), 1.0e-4) << bpm;
        EXPECT_GT (peak (slice (audio, echo, 300)), 0.01) << bpm;
    }
}

TEST_F (ProcessorBlocks, EndTheNotesOfAClosingEditorButNotTheHosts)
{
    Instance instance;
    instance.prepare();
    auto& keys = instance->getKeyboardState();

    // Key 72 lies an octave above the host's 60, so the two notes can be told apart as 400 and 200
    // Hz.
    keys.noteOn (1, 72, 1.0f);
    EXPECT_GT (amplitudeAt (instance.render ({ Instance::noteOn (60) }), 400.0, Instance::sampleRate), 0.05);
    EXPECT_TRUE (keys.isNoteOn (1, 60));

    // Channel 0 means all channels, and the state also shows the host's key 60 as down. The
    // processor has to end just the screen's notes; the second half of the next render leaves time
    // for the release.
    keys.allNotesOff (0);
    const auto audio = secondHalf (instance.render());
    EXPECT_LT (amplitudeAt (audio, 400.0, Instance::sampleRate), 0.001);
    EXPECT_GT (amplitudeAt (audio, 200.0, Instance::sampleRate), 0.05);
}

TEST_F (ProcessorBlocks, LeaveNoKeyHeldWhenHostAndScreenShareOne)
{
    Instance instance;
    instance.prepare();
    // Value 1 is Mono. The key goes down on screen, then in the host, and comes up in the same
    // order swapped: host first, screen last. A press counted twice but released once would keep
    // the note sounding.
    instance.set (ParamId::playMode, 1.0f);

    instance->getKeyboardState().noteOn (1, 60, 1.0f);
    instance.render ({ Instance::noteOn (60) }, 512);
    instance.render ({ juce::MidiMessage::noteOff (1, 60) }, 512);
    instance->getKeyboardState().noteOff (1, 60, 0.0f);
    EXPECT_EQ (peak (secondHalf (instance.render())), 0.0);
}

TEST_F (ProcessorBlocks, PlayTheDemos)
{
    bundle.addDemoMidi ("Octave", 72);
    bundle.write();

    Instance instance;
    instance.prepare();
    EXPECT_EQ (instance->getDemoMidiNames(), juce::StringArray ("Octave"));

    instance->loadMidiDemo (0);
    EXPECT_NEAR (measurePitch (instance.render(), Instance::sampleRate), 400.0, 0.5);
    EXPECT_TRUE (instance->getKeyboardState().isNoteOn (1, 72));

    instance->stopMidiDemo();
    EXPECT_EQ (peak (instance.render()), 0.0);

    // Only demo 0 exists. Asking for demo 1 must still silence whatever the played note has left
    // sounding.
    instance.playNote();
    instance->loadMidiDemo (1);
    EXPECT_EQ (peak (instance.render()), 0.0);
}

TEST_F (ProcessorBlocks, PlayTheDemosInTheTimeOfTheHostsRate)
{
    bundle.addDemoMidi ("Half a second");
    bundle.write();

    Instance instance;
    instance.prepare();
    // The rate changes without a second prepare, and the demo is loaded afterwards. Timed at the
    // rate from prepare, its note would last half as many samples.
    instance->setRateAndBufferSizeDetails (2.0 * Instance::sampleRate, Instance::blockSize);
    instance->loadMidiDemo (0);

    // At twice the rate, the note's half second lasts as many samples as the whole sample.
    const auto audio = instance.render ({}, juce::roundToInt (Instance::sampleRate));
    EXPECT_GT (peak (slice (audio, 30000, 10000)), 0.05);
}

TEST_F (ProcessorBlocks, FollowZoneVolumesAndVisualEqEditsWhichAStateKeeps)
{
    bundle.addWidget (WidgetType::VisualEq);
    bundle.write();

    Instance instance;
    instance.prepare();
    const auto plain = rms (secondHalf (instance.playNote()));

    EXPECT_FALSE (instance->setZoneVolume (61, 0.5f));
    EXPECT_TRUE (instance->setZoneVolume (60, 0.5f));
    // The band sits on the note's own 200 Hz, so its -12 dB add to the -6 dB of the halved zone
    // volume, which makes the -18 expected below. Key 61 is refused because no zone has it as its
    // root.
    instance->setVisualEqBands (2, { { { .freq = 200.0f, .gain = -12.0f } } }, 1);

    Instance restored;
    restored.restore (instance.save());
    restored.prepare();

    for (auto* one : { &instance, &restored })
        EXPECT_NEAR (decibels (rms (secondHalf (one->playNote())) / plain), -18.0, 0.2);
}

TEST_F (ProcessorBlocks, AllocateNothingWhileTheHostAutomates)
{
    // Where allocations cannot be counted, a count of zero would prove nothing.
    if (! canCountAllocations())
        GTEST_SKIP();

    // Sections without a button are ruled by the layout; with one for each section, the random
    // values can switch them all.
    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        bundle.addWidget (WidgetType::BypassButton, EffectSectionTable::getBypassParameterId (section));

    bundle.addWidget (WidgetType::VisualEq);
    bundle.addDemoMidi ("Demo");
    bundle.write();

    Instance instance;
    onAnotherThread ([&] { instance.prepare(); });
    instance->loadMidiDemo (0);
    instance->getKeyboardState().noteOn (1, 50, 1.0f);

    // A juce::MidiMessage this long keeps its bytes on the heap, so copying it inside the block
    // would be counted.
    const juce::uint8 systemData[64] {};
    Audio block (2, Instance::blockSize);
    juce::MidiBuffer midi (Instance::noteOn());
    midi.addEvent (juce::MidiMessage::createSysExMessage (systemData, 64), 0);

    // Positions 1, 9, 17, 25 and 33 give keys 41, 49, 57, 65 and 73, then the same five again, so
    // keys are struck anew without any note-off between.
    for (int position = 1; position < Instance::blockSize; position += 8)
        midi.addEvent (juce::MidiMessage::noteOn (1, 40 + position % 40, 1.0f), position);

    midi.addEvent (juce::MidiMessage::allSoundOff (1), 300);
    juce::Random random (1);

    // The block, the MIDI and the random source are built outside the counted part, since building
    // them may allocate.
    EXPECT_EQ (0, countAllocations (
                      [&]
                      {
                          for (int count = 0; count < 100; ++count)
                          {
                              instance.randomiseParameters (random);
                              instance->processBlock (block, midi);
                          }
                      }));
}

} // namespace Orvane::Testing
