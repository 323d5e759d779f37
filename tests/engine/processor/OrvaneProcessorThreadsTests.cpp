/*
 * Drives one processor from several threads and checks that none waits for a lock it should not,
 * and that the sound comes out right afterwards. One test saves from inside the host's callbacks,
 * two hold a program load halfway while audio is rendered, and the last lets rendering, parameter
 * changes, restores and editor calls run against each other. The tests that hold a load must
 * release it before they join its thread.
 */
#include "support/ProcessorFixture.h"

#include <future>

namespace Orvane::Testing
{

using ProcessorThreads = ProcessorTest;

TEST_F (ProcessorThreads, FindNoLockHeldWhenTheHostIsTold)
{
    struct CallingBack final : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor* source, int, float) override { callBack (*source); }
        void audioProcessorChanged (juce::AudioProcessor* source, const ChangeDetails&) override { callBack (*source); }

        /** Saving takes both locks, so this never returns while either is held. */
        void callBack (juce::AudioProcessor& source)
        {
            // The save runs on another thread because a re-entrant lock would let the notifying
            // thread through and hide that it is held. The count goes up after the save has
            // returned.
            juce::MemoryBlock state;
            onAnotherThread ([&] { source.getStateInformation (state); });
            ++numCalls;
        }

        int numCalls = 0;
    } host;

    Instance instance;
    instance->addListener (&host);
    instance.prepare();
    const auto state = instance.save();

    instance->setCurrentProgram (1);
    instance->applyProcessProfile();
    EXPECT_TRUE (instance->saveAsNewUserPreset ("Mine"));
    instance.restore (state);
    // A lower bound, so that the test cannot pass merely because the listener was hardly called.
    EXPECT_GT (host.numCalls, 62);
    instance->removeListener (&host);
}

namespace
{

/** Holds each preset that a program load applies until it is let go. */
class HeldPresets
{
public:
    // Create this after the instance is prepared: a load on the test's own thread would wait here
    // for a release that the same thread has yet to give.
    explicit HeldPresets (OrvaneProcessor& processorToHold) : processor (processorToHold)
    {
        processor.setPresetJobExecutor (
            [this] (const std::function<void()>& job)
            {
                waiting.signal();
                letGo.wait();
                job();
            });
    }

    // Being declared after the instance, this object goes first and takes back the executor, which
    // captures it, while the processor still exists.
    ~HeldPresets() { processor.setPresetJobExecutor ({}); }

    void waitForALoad() { waiting.wait(); }
    void release() { letGo.signal(); }

private:
    OrvaneProcessor& processor;
    // letGo is a manual-reset event and stays signalled once released, so later loads, such as the
    // return to program 0, pass straight through. waiting resets itself after each wait.
    juce::WaitableEvent waiting, letGo { true };
};

} // namespace

TEST_F (ProcessorThreads, GetSilentBlocksWhileSamplesLoadAndKeepThePitchWheel)
{
    Instance instance;
    instance.prepare();
    instance.render ({ juce::MidiMessage::pitchWheel (1, 0) }, 512);

    HeldPresets held (instance.processor);
    std::thread loader ([&] { instance->loadProgram (1); });
    held.waitForALoad();

    EXPECT_EQ (peak (instance.playNote (512)), 0.0);
    // The wheel went fully down before the load and is centred in a block that is silent because
    // of it. If that block dropped its events, the final note would sound below 200 Hz.
    EXPECT_EQ (peak (instance.render ({ juce::MidiMessage::pitchWheel (1, 8192) })), 0.0);
    // Must answer while the load is still held; if it waited for the load, the release below would
    // never be reached.
    EXPECT_EQ (instance->getNumPrograms(), 2);
    held.release();
    loader.join();

    instance->setCurrentProgram (0);
    EXPECT_EQ (instance.hear(), 200);
}

TEST_F (ProcessorThreads, KeepTheDemoWaitingWhileSamplesLoad)
{
    bundle.addDemoMidi ("Octave", 72);
    bundle.write();

    Instance instance;
    instance.prepare();
    instance->loadMidiDemo (0);

    HeldPresets held (instance.processor);
    std::thread loader ([&] { instance->loadProgram (1); });
    held.waitForALoad();

    // Two seconds of silence, 88200 samples, would use up the demo if it ran on during the load.
    // Its note on key 72 must still come afterwards, at 400 Hz, an octave above the 200 Hz of
    // program 0.
    EXPECT_EQ (peak (instance.render ({}, 2 * 44100)), 0.0) << "longer than the demo";
    held.release();
    loader.join();

    instance->setCurrentProgram (0);
    EXPECT_NEAR (measurePitch (instance.render(), Instance::sampleRate), 400.0, 0.5);
}

TEST_F (ProcessorThreads, ShareThePlayingInstrumentSafely)
{
    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        bundle.addWidget (WidgetType::BypassButton, EffectSectionTable::getBypassParameterId (section));

    // Taken before the widget is added, so it is the index that the equaliser is about to get.
    const auto eqIndex = bundle.layout.widgets.size();
    bundle.addWidget (WidgetType::VisualEq);
    bundle.addDemoMidi ("Demo");
    bundle.write();

    Instance instance;
    instance.prepare();
    const auto state = instance.save();
    std::atomic<bool> finished { false };

    const auto keepRunning = [&] (std::function<void (juce::Random&)> step)
    {
        // The async policy forces a real thread; a deferred task would not start until get(), when
        // finished is already true, and would do nothing. The step is copied because the parameter
        // is gone once this lambda returns.
        return std::async (std::launch::async,
                           [&finished, step]
                           {
                               // Each thread has its own generator, since juce::Random is not made
                               // for sharing.
                               for (juce::Random random (4); ! finished; std::this_thread::yield())
                                   step (random);
                           });
    };

    // These futures block in their destructors until their loops end. Leaving the test before
    // finished is set would hang it, so use EXPECT rather than ASSERT up to that point.
    std::future<void> threads[] {
        keepRunning (
            [&] (juce::Random& random)
            {
                EXPECT_TRUE (std::isfinite (peak (instance.render ({ Instance::noteOn (random.nextInt (128)) }, 256))));

                if (random.nextInt (50) == 0)
                    instance->setCurrentProgram (random.nextInt (instance->getNumPrograms()));
            }),
        keepRunning ([&] (juce::Random& random) { instance.randomiseParameters (random); }),
        keepRunning ([&] (juce::Random& random) { instance.restore (random.nextBool() ? state : instance.save()); }),
    };

    for (int round = 0; round < 12; ++round)
    {
        UiLayout layout;
        instance->copyUiLayout (layout);
        // The first round to ask for index 2 is the third, when "Mine" has already been saved
        // twice.
        instance->selectProgram (round % 3);
        instance->applyProcessProfile();
        instance->setVisualEqBands (eqIndex, { { { .gain = (float) round } } }, 1);
        instance->setZoneVolume (60, 0.5f);
        instance->setDelayDivision (round);
        instance->loadMidiDemo (0);
        EXPECT_TRUE (instance->saveAsNewUserPreset ("Mine"));
        deliverPostedMessages();
    }

    finished = true;

    // get() waits for the loop to end and rethrows what a step may have thrown.
    for (auto& thread : threads)
        thread.get();

    // The threads leave a random program and random parameters behind, so the first state is put
    // back and pending messages are delivered before the pitch is measured.
    instance->stopMidiDemo();
    instance.restore (state);
    deliverPostedMessages();
    instance.render();
    EXPECT_EQ (instance.hear(), 200);
}

} // namespace Orvane::Testing
