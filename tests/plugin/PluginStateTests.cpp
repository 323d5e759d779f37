#include "model/files/AppFolders.h"
#include "packs/ExpansionPackArchive.h"
#include "plugin/PluginFixture.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{
namespace
{

std::vector<float> getValues (const Plugin& plugin)
{
    std::vector<float> values;

    for (const auto* parameter : plugin.getParameters())
        values.push_back (parameter->getValue());

    return values;
}

/** Changes what the plug-in saved, inside the envelope that the host puts around it. */
juce::MemoryBlock damage (const juce::MemoryBlock& state, const std::function<void (juce::MemoryBlock&)>& change)
{
    const auto envelope = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    auto* text = envelope->getChildByName ("IComponent")->getFirstChildElement();

    juce::MemoryBlock contents, damaged;
    contents.fromBase64Encoding (text->getText());
    change (contents);
    text->setText (contents.toBase64Encoding());

    juce::AudioProcessor::copyXmlToBinary (*envelope, damaged);
    return damaged;
}

} // namespace

TEST (BuiltPluginState, ASongReopensAndSoundsTheSame)
{
    ASSERT_TRUE (ExpansionPackArchive::installPack (getBuiltPack(), "Orvane", false).success);
    writeTextFile (AppFolders::getUserData().getChildFile ("Orvane/Presets/Mine.orvanepreset"),
                   R"(<Preset name="Mine" category="User"><Parameters tune="37" reverbMix="0.3"/><Samples/></Preset>)");

    for (const auto* program : { "Legato Lead", "Mine", "Glass Bells" })
    {
        SCOPED_TRACE (program);

        Plugin original;
        original.start (program);
        original.getParameter ("Attack").setValueNotifyingHost (0.013f);
        original.getParameter ("EQ Mid").setValueNotifyingHost (0.77f);
        original.getParameter ("Play Mode").setValueNotifyingHost (2.0f / 3.0f);
        Host::render (*original, {}, 0.01);
        const auto state = original.saveState();
        original.start();

        Plugin reopened;
        reopened.restoreState (state);
        reopened.start();

        const auto audio = original.play (62);
        EXPECT_GT (peak (audio), 0.02);
        EXPECT_LT (maxDifference (reopened.play (62), audio), 1.0e-6);
        EXPECT_EQ (getValues (reopened), getValues (original));
        EXPECT_EQ (reopened->getProgramName (reopened->getCurrentProgram()), program);
        EXPECT_TRUE (reopened.saveState() == state);
    }
}

TEST (BuiltPluginState, ADamagedOneChangesNothing)
{
    Plugin other, plugin;
    other.start ("Aurora Pad");
    plugin.start ("Glide Bass");

    const auto foreign = other.saveState();
    const auto before = plugin.saveState();

    plugin.restoreState (damage (foreign, [] (auto& bytes) { bytes.setSize (bytes.getSize() / 2); }));
    plugin.restoreState (damage (foreign, [] (auto& bytes) { bytes.fillWith (0x3c); }));
    plugin.restoreState (damage (foreign, [] (auto& bytes) { bytes.setSize (5); }));

    EXPECT_TRUE (plugin.saveState() == before);
    EXPECT_GT (peak (plugin.play (48)), 0.05);
}

} // namespace Orvane::Testing
