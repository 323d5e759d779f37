#include "support/ProcessorFixture.h"
#include "support/UiDriver.h"

#include <future>
#include <set>

namespace Orvane::Testing
{
namespace
{

struct Preparation
{
    double sampleRate;
    int blockSize, numChannels;
    bool releasesFirst;
};

constexpr Preparation preparations[] {
    { 44100.0, 512, 2, false },
    { 8000.0, 1, 1, true },
    { 192000.0, 100, 2, true },
    { 22050.0, 37, 2, false },
};

/** Every type of widget, the bound ones in each of their kinds, and a switch for every section. */
void addEveryWidget (BundleFixture& bundle)
{
    for (int type = 0; type <= (int) WidgetType::ProcessButton; ++type)
        bundle.addWidget ((WidgetType) type, "reverbMix");

    for (const auto& id : { ParamId::playMode, ParamId::presetIndex, ParamId::delaySyncDiv })
        bundle.addWidget (WidgetType::ComboBox, id.toString());

    for (unsigned section = 0; section < EffectSectionTable::numSections; ++section)
        bundle.addWidget (WidgetType::BypassButton, EffectSectionTable::getBypassParameterId (section));

    bundle.addWidget (WidgetType::Knob, Widget::zoneVolumeParamId).zoneRootNote = 60;
    bundle.addWidget (WidgetType::Label, Widget::processStatusParamId);
}

/** Does to one instance, from several threads at once, all that hosts and validators do. The seed fixes what each
    thread does (--gtest_random_seed gives another); how they meet is up to the scheduler.
*/
class HostileHost : public ProcessorTest
{
protected:
    using Step = std::function<void (juce::Random&)>;

    void SetUp() override
    {
        ProcessorTest::SetUp();
        stateWithOtherLayout = Instance().save();

        bundle.addPreset ("Voice", { bundle.addSample ({ .frequency = 250.0, .numChannels = 2, .isVocal = true }) });
        bundle.addDemoMidi ("Demo");
        addEveryWidget (bundle);
        bundle.write();
        installPack();

        instance.emplace();
        firstState = instance->save();
    }

    OrvaneProcessor& processor() { return instance->processor; }

    std::future<void> startThread (int numSteps, const Step& step)
    {
        return std::async (std::launch::async,
                           [this, numSteps, step, seed = seeds.nextInt64()]
                           {
                               juce::Random random (seed);

                               for (int count = 0; count < numSteps; ++count, waitForABlock())
                                   step (random);
                           });
    }

    void waitForABlock() const { numBlocks.wait (numBlocks.load (relaxed), relaxed); }

    void prepare (const Preparation& preparation)
    {
        if (preparation.releasesFirst)
            processor().releaseResources();

        processor().setPlayConfigDetails (0, preparation.numChannels, preparation.sampleRate, preparation.blockSize);
        processor().prepareToPlay (preparation.sampleRate, preparation.blockSize);
    }

    /** Keys are struck again while they are down, and lifted while they are up. */
    juce::MidiMessage makeMessage (juce::Random& random)
    {
        const auto key = random.nextInt (8) == 0 ? random.nextInt (128) : 56 + random.nextInt (8);

        switch (random.nextInt (12))
        {
            case 0: return juce::MidiMessage::controllerEvent (1, sustainPedal, random.nextInt (128));
            case 1: return juce::MidiMessage::pitchWheel (1, random.nextInt (16384));
            default: break;
        }

        if (const auto held = keysDown.find (key); held != keysDown.end() && random.nextInt (4) != 0)
            keysDown.erase (held);
        else if (random.nextBool())
            return juce::MidiMessage::noteOn (1, *keysDown.insert (key), (juce::uint8) (1 + random.nextInt (127)));

        return juce::MidiMessage::noteOff (1, key);
    }

    /** Blocks may be empty, or longer than the host said. */
    void playBlock (const Preparation& preparation, juce::Random& random)
    {
        auto block = constant (1.0, random.nextInt (2 * preparation.blockSize + 1), preparation.numChannels);
        juce::MidiBuffer midi;

        for (auto count = random.nextInt (3); count > 0; --count)
            midi.addEvent (makeMessage (random), 0);

        processor().processBlock (block, midi);
        EXPECT_TRUE (std::isfinite (peak (block)));

        numBlocks.fetch_add (1, relaxed);
        numBlocks.notify_all();
    }

    /** Half of all values are the ends of the range. */
    void automate (juce::Random& random)
    {
        for (auto* parameter : processor().getParameters())
            if (random.nextInt (4) == 0)
                parameter->setValueNotifyingHost (std::clamp (2.0f * random.nextFloat() - 0.5f, 0.0f, 1.0f));
    }

    void switchProgram (juce::Random& random)
    {
        processor().setCurrentProgram (random.nextInt (processor().getNumPrograms() + 2) - 1);
        EXPECT_TRUE (processor().getProgramName (processor().getCurrentProgram()).isNotEmpty());
    }

    void restoreState (juce::Random& random)
    {
        const auto saved = instance->save();
        const juce::MemoryBlock states[] { saved, firstState, stateWithOtherLayout, { saved.getData(), 100 } };
        instance->restore (states[random.nextInt ((int) std::size (states))]);
    }

    /** Made and destroyed with the message thread held, as in the module. It goes with a load still waiting. */
    void runNeighbour (juce::Random& random)
    {
        std::optional<juce::MessageManagerLock> lock (std::in_place);
        OrvaneProcessor neighbour (bundle.folder);
        lock.reset();

        auto block = constant (0.0, 64);
        juce::MidiBuffer midi (Instance::noteOn());

        if (random.nextBool())
            neighbour.prepareToPlay (48000.0, block.getNumSamples());

        neighbour.processBlock (block, midi);
        neighbour.setStateInformation (stateWithOtherLayout.getData(), (int) stateWithOtherLayout.getSize());
        neighbour.setCurrentProgram (1);
        lock.emplace();
    }

    /** The editor closes with a key still down, and with whatever dialog is open. */
    void useEditor (juce::Random& random)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor().createEditorIfNeeded());
        editor->addToDesktop (0);
        editor->setVisible (true);

        for (int count = 0; count < 20; ++count)
        {
            auto& control = *editor->getChildComponent (random.nextInt (editor->getNumChildComponents()));
            drag (control, centreOf (control), centreOf (control).translated (0.0f, -10.0f));
            deliverPostedMessages();

            if (random.nextBool())
                juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        }

        editor->createComponentSnapshot (editor->getLocalBounds());
        processor().getKeyboardState().noteOn (1, 56 + random.nextInt (16), 1.0f);
        waitForABlock();
        processor().editorBeingDeleted (editor.get());
    }

    /** Prepares on a thread of its own, and plays there until all the others have done their steps. */
    void playRound (const Preparation& preparation, bool withLoads)
    {
        std::atomic<bool> finished { false };

        auto audio = std::async (std::launch::async,
                                 [&, seed = seeds.nextInt64()]
                                 {
                                     prepare (preparation);

                                     for (juce::Random random (seed); ! finished; std::this_thread::yield())
                                         playBlock (preparation, random);
                                 });

        std::vector<std::future<void>> others;
        others.push_back (startThread (100, [this] (auto& random) { automate (random); }));
        others.push_back (startThread (5, [this] (auto&) { processor().applyProcessProfile(); }));
        others.push_back (startThread (1, [this] (auto&) { instance->save(); }));
        others.push_back (startThread (1, [this] (auto& random) { runNeighbour (random); }));

        if (withLoads)
        {
            others.push_back (startThread (12, [this] (auto& random) { switchProgram (random); }));
            others.push_back (startThread (4, [this] (auto& random) { restoreState (random); }));
            processor().loadMidiDemo (0);
        }

        for (int count = 0; count < 2; ++count)
            useEditor (seeds);

        for (const auto& thread : others)
            while (thread.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
                deliverPostedMessages();

        finished = true;
        audio.get();
        deliverPostedMessages();
    }

    /** Lifts the host's own keys and nothing else. With the default values, any voice that is left is heard. */
    void expectNoNoteToStick()
    {
        std::vector<juce::MidiMessage> messages { juce::MidiMessage::controllerEvent (1, sustainPedal, 0),
                                                  juce::MidiMessage::pitchWheel (1, 8192) };

        for (const auto key : std::exchange (keysDown, {}))
            messages.push_back (juce::MidiMessage::noteOff (1, key));

        prepare (preparations[0]);
        instance->render (messages, 1);

        for (auto* parameter : processor().getParameters())
            parameter->setValueNotifyingHost (parameter->getDefaultValue());

        // The releases end, and the effects forget their tails. Voices would play on.
        instance->render();
        processor().releaseResources();
        prepare (preparations[0]);
        EXPECT_EQ (peak (instance->render()), 0.0);

        for (int key = 0; key < 128; ++key)
            EXPECT_FALSE (processor().getKeyboardState().isNoteOn (1, key)) << key;
    }

    static constexpr int sustainPedal = 64;

    /** Anything stronger would order the threads, and hide their races from the sanitizer. */
    static constexpr auto relaxed = std::memory_order_relaxed;

    juce::Random seeds { 1 + GTEST_FLAG_GET (random_seed) };
    juce::MemoryBlock firstState, stateWithOtherLayout;
    std::optional<Instance> instance;
    std::multiset<int> keysDown;
    std::atomic<int> numBlocks { 0 };
};

} // namespace

TEST_F (HostileHost, BreaksNothing)
{
    for (const auto& preparation : preparations)
    {
        SCOPED_TRACE (preparation.sampleRate);
        playRound (preparation, true);

        // Loads and the end of a demo stop every voice, a stuck one too. So a round without them follows.
        processor().stopMidiDemo();
        instance->restore (firstState);
        playRound (preparation, false);
        expectNoNoteToStick();
    }

    processor().setCurrentProgram (1);
    processor().setZoneVolume (60, 1.0f);
    EXPECT_GT (amplitudeAt (instance->playNote(), 400.0, Instance::sampleRate), 0.01);

    instance->randomiseParameters (seeds);
    const auto values = instance->getNormalisedValues();
    const auto state = instance->save();
    instance->randomiseParameters (seeds);
    instance->restore (state);
    EXPECT_EQ (instance->getNormalisedValues(), values);
}

} // namespace Orvane::Testing
