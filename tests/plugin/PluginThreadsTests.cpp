/*
 * Stresses one plug-in instance from two threads: a background task plays notes over and over
 * while the test's thread changes parameters and programs, creates a second instance, delivers
 * messages and restores state.
 */
#include "plugin/PluginFixture.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <future>

namespace Orvane::Testing
{

/** On Linux the module runs a message thread of its own, and hands that role to the host's while an editor is open. */
TEST (BuiltPluginThreads, PlayOnWhileEditorsAndOtherInstancesComeAndGo)
{
    Plugin plugin;
    plugin.start();
    const auto state = plugin.saveState();
    std::atomic<bool> finished { false };

    auto audio = std::async (std::launch::async,
                             [&]
                             {
                                 for (; ! finished; std::this_thread::yield())
                                     EXPECT_TRUE (std::isfinite (peak (plugin.play (60, 0.01))));
                             });

    juce::Random random (1);

    for (int round = 0; round < 3; ++round)
    {
        // Declared outside the branch so that the editor of the middle round stays open through
        // the restore and closes as the round ends.
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        if (round == 1)
        {
            editor.reset (plugin->createEditorIfNeeded());
            editor->addToDesktop (0);
            editor->setVisible (true);
        }

        for (auto* parameter : plugin.getParameters())
            parameter->setValue (random.nextFloat());

        plugin->setCurrentProgram (random.nextInt (plugin->getNumPrograms()));
        const Plugin neighbour;
        deliverPostedMessages();
        plugin.restoreState (state);
    }

    // Must come before get(), which waits for the playing loop to end; after that, this thread
    // alone plays the plug-in.
    finished = true;
    audio.get();
    EXPECT_GT (peak (plugin.play (60)), 0.001);
}

} // namespace Orvane::Testing
