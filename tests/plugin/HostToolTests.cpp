#include "plugin/PluginFixture.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace Orvane::Testing
{
namespace
{

struct Outcome
{
    int exitCode;
    juce::String output;
};

/** Runs the host to its end and takes all that it wrote.

    On Windows a read of the child's output gives up once it finds the pipe empty and the child gone. A child that
    writes and ends between the two looks, as a busy machine lets it, leaves its words in the pipe: so the pipe is read
    again once the child has ended, when nothing more can come.
*/
Outcome runHost (juce::StringArray arguments)
{
    arguments.insert (0, getBuiltHost().getFullPathName());

    juce::ChildProcess host;
    EXPECT_TRUE (host.start (arguments));

    auto output = host.readAllProcessOutput();
    EXPECT_TRUE (host.waitForProcessToFinish (60'000));
    output += host.readAllProcessOutput();
    return { (int) host.getExitCode(), output };
}

} // namespace

TEST (HostTool, RendersAMidiFileWithTheChosenProgram)
{
    const auto wav = scratch ("demo.wav");
    const auto outcome = runHost ({ "--program", "Aurora Pad", "--render", getDemoMidiFiles()[0].getFullPathName(),
                                    "--output", wav.getFullPathName() });
    ASSERT_EQ (outcome.exitCode, 0) << outcome.output;

    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (wav.createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->lengthInSamples, 12 * 48000) << "four bars at 96 BPM, and the tail";

    Audio audio (2, 48000);
    reader->read (&audio, 0, 48000, 0, true, true);
    EXPECT_GT (rms (secondHalf (audio)), 4.0 * rms (slice (audio, 0, 2400))) << "a pad swells";
}

TEST (HostTool, SaysWhatIsWrong)
{
    const auto missing = scratch ("missing").getFullPathName();

    const std::tuple<juce::StringArray, int, const char*> cases[] {
        { { "--help" }, 0, "Usage" },
        { { "--loud" }, 2, "Unknown argument" },
        { { "--render", missing }, 2, "go together" },
        { { "--program", "Kazoo" }, 2, "Amber Keys" },
        { { "--plugin", missing }, 1, "no VST3 plug-in" },
        { { "--render", missing, "--output", missing }, 1, "Cannot read" },
    };

    for (const auto& [arguments, exitCode, message] : cases)
    {
        const auto outcome = runHost (arguments);

        EXPECT_EQ (outcome.exitCode, exitCode) << message;
        EXPECT_TRUE (outcome.output.contains (message)) << outcome.output;
    }
}

#if ! JUCE_WINDOWS
TEST (RunScript, ShowsTheHostsUsageWithoutBuilding)
{
    // A tree with nothing to build: the script would fail at once if it tried.
    for (const auto* path : { "scripts/run", "tools/host/Main.cpp" })
    {
        const auto copy = scratch ("tree").getChildFile (path);
        ASSERT_TRUE (copy.getParentDirectory().createDirectory() && getSourceFile (path).copyFileTo (copy));
    }

    juce::ChildProcess script;
    ASSERT_TRUE (script.start (juce::StringArray ("bash", scratch ("tree/scripts/run").getFullPathName(), "--help")));
    const auto output = script.readAllProcessOutput();
    EXPECT_TRUE (script.waitForProcessToFinish (60'000));

    EXPECT_EQ (script.getExitCode(), 0u) << output;
    EXPECT_TRUE (output.startsWith ("Usage: scripts/run [--plugin BUNDLE]")) << output;
    EXPECT_TRUE (output.contains ("--program PROGRAM  a program's name")) << output;
    EXPECT_EQ (listFolder (scratch ("tree")), "scripts, tools");
}
#endif

} // namespace Orvane::Testing
