#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <optional>

#if JUCE_LINUX
    #include <dlfcn.h>
#endif

namespace
{

class SandboxPerTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { sandbox.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { sandbox.reset(); }

    std::optional<Orvane::Testing::Sandbox> sandbox;
};

} // namespace

/** The thread that runs the tests is JUCE's message thread. */
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new SandboxPerTest);

#if JUCE_LINUX
    // JUCE unloads Xlib when it shuts down, and the tables that Xlib keeps for good would then look like leaks.
    dlopen ("libX11.so.6", RTLD_LAZY);
#endif

    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
