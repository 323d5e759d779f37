/*
 * Checks that saved state carries a sound from one plug-in instance to another. The round-trip
 * tests start an instance with a preset, change parameters, render briefly, save, and restore the
 * state into a second instance for comparison. The other tests choose a program through the host's
 * interface and wait for its values, or restore corrupted state and expect it to have no effect.
 */
#include "model/files/AppFolders.h"
#include "packs/ExpansionPackArchive.h"
#include "plugin/PluginFixture.h"
#include "support/MessageLoop.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

/** Gives the host a user preset and the demo's pack beside the bundle's programs, and names one of each kind. */
juce::StringArray installProgramsOfEachKind()
{
    EXPECT_TRUE (ExpansionPackArchive::installPack (getBuiltPack(), "Orvane", false).success);
    writeTextFile (AppFolders::getUserData().getChildFile ("Orvane/Presets/Mine.orvanepreset"),
                   R"(<Preset name="Mine" category="User"><Parameters tune="37" reverbMix="0.3"/><Samples/></Preset>)");

    return { "Legato Lead", "Mine", "Glass Bells" };
}

/** A value that the parameter holds exactly: "Preset" has 255 steps, and "Attack" ends at 0.8. */
float pickValue (const juce::AudioProcessorParameter& parameter, juce::Random& random)
{
    // With n steps the values divide 0 to 1 into n - 1 equal intervals: of 255 steps, index 254
    // gives 254 / 254 = 1.
    if (parameter.isDiscrete())
        return (float) random.nextInt (parameter.getNumSteps()) / (float) (parameter.getNumSteps() - 1);

    // The range excludes its end, so the largest value is 199 / 255, about 0.78, which stays under
    // 0.8.
    return (float) random.nextInt ({ 1, 200 }) / 255.0f;
}

/** Changes what the plug-in saved, inside the envelope that the host puts around it. */
juce::MemoryBlock damage (const juce::MemoryBlock& state, const std::function<void (juce::MemoryBlock&)>& change)
{
    const auto envelope = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    auto* text = envelope->getChildByName ("IComponent")->getFirstChildElement();

    juce::MemoryBlock contents, damaged;
    // JUCE's own Base64 form is both read and written here, so the envelope stays well formed and
    // only the plug-in's bytes differ.
    contents.fromBase64Encoding (text->getText());
    change (contents);
    text->setText (contents.toBase64Encoding());

    juce::AudioProcessor::copyXmlToBinary (*envelope, damaged);
    return damaged;
}

} // namespace

TEST (BuiltPluginState, ASongReopensAndSoundsTheSame)
{
    for (const auto& program : installProgramsOfEachKind())
    {
        SCOPED_TRACE (program);

        Plugin original;
        original.start (program);
        original.getParameter ("Attack").setValueNotifyingHost (0.013f);
        original.getParameter ("EQ Mid").setValueNotifyingHost (0.77f);
        original.getParameter ("Play Mode").setValueNotifyingHost (2.0f / 3.0f);
        // Parameter changes travel to a hosted plug-in with a processed block, so without this one
        // the save could miss them.
        Host::render (*original, {}, 0.01);
        const auto state = original.saveState();
        original.start();

        Plugin reopened;
        reopened.restoreState (state);
        reopened.start();

        const auto audio = original.play (62);
        // Two silent instances would match as well, so the sound must first prove audible.
        EXPECT_GT (peak (audio), 0.02);
        EXPECT_LT (maxDifference (reopened.play (62), audio), 1.0e-6);
        EXPECT_EQ (reopened->getProgramName (reopened->getCurrentProgram()), program);
        EXPECT_TRUE (reopened.saveState() == state);
    }
}

TEST (BuiltPluginState, EveryParameterComesBack)
{
    juce::Random random (1);

    for (const auto& program : installProgramsOfEachKind())
    {
        Plugin original;
        original.start (program);
        Host::render (*original, {}, 0.01);

        // The module's own thread may be the one to announce the program's values. Making an instance waits for that
        // thread, and saving empties the queue from which JUCE's host would later replay them.
        Plugin reopened;
        original.saveState();

        for (auto* parameter : original.getParameters())
            parameter->setValueNotifyingHost (pickValue (*parameter, random));

        Host::render (*original, {}, 0.01);
        reopened.restoreState (original.saveState());

        for (const auto* parameter : original.getParameters())
            EXPECT_NEAR (reopened.getParameter (parameter->getName (64)).getValue(), parameter->getValue(), 1.0e-6)
                << program << ", " << parameter->getName (64);
    }
}

TEST (BuiltPluginState, TheHostShowsTheValuesOfAProgramThatItChose)
{
    Plugin plugin;
    plugin.start();
    plugin->setCurrentProgram (plugin.getProgramNames().indexOf ("Aurora Pad"));

    // The condition renders a block at each attempt and the message loop runs between attempts, so
    // both audio processing and messages can bring the value.
    EXPECT_TRUE (runMessageLoopUntil (
        [&]
        {
            Host::render (*plugin, {}, 0.01);
            return std::abs (plugin.getParameter ("Reverb Size").getValue() - 0.85f) < 1.0e-6f;
        }));
}

TEST (BuiltPluginState, ADamagedOneChangesNothing)
{
    Plugin other, plugin;
    other.start ("Aurora Pad");
    plugin.start ("Glide Bass");

    // This state comes from another program, so that even a partly applied restore can show up
    // against the state saved before.
    const auto foreign = other.saveState();
    const auto before = plugin.saveState();

    // Three kinds of damage: only the first half, the full length with every byte overwritten, and
    // just five bytes.
    plugin.restoreState (damage (foreign, [] (auto& bytes) { bytes.setSize (bytes.getSize() / 2); }));
    plugin.restoreState (damage (foreign, [] (auto& bytes) { bytes.fillWith (0x3c); }));
    plugin.restoreState (damage (foreign, [] (auto& bytes) { bytes.setSize (5); }));

    EXPECT_TRUE (plugin.saveState() == before);
    EXPECT_GT (peak (plugin.play (48)), 0.05);
}

} // namespace Orvane::Testing
