/*
 * Reads the command line, loads the plug-in, selects a program if asked, and then either renders a
 * MIDI file or opens a window. Options travel as a map from name to value, holding only those that
 * were given. Failures travel as results up to report, which prints them and picks the exit code.
 */
#include "Arguments.h"
#include "host/Player.h"
#include "host/Renderer.h"

#include <iostream>
#include <map>

namespace Orvane::Host
{
namespace
{

constexpr auto usage = R"(Usage: orvane-host [--plugin BUNDLE] [--program PROGRAM] [--render MIDI --output WAV]

Loads a VST3 instrument and plays it in a window, from every MIDI input to the default audio device.

  --plugin BUNDLE    the .vst3 bundle (default: the one built beside this program)
  --program PROGRAM  a program's name, or its number counted from 0
  --render MIDI      render this MIDI file instead of opening a window...
  --output WAV       ...into this file (48 kHz, 24 bit, stereo)
  --help             show this text

Exit code: 0 on success, 1 on failure, 2 for bad arguments.
)";

constexpr int failed = 1;
constexpr int badArguments = 2;

using Options = std::map<juce::String, juce::String>;

juce::Result readOptions (const juce::StringArray& arguments, Options& options)
{
    const juce::StringArray known { "--plugin", "--program", "--render", "--output" };

    // Arguments come in pairs of a name and a value.
    for (int i = 0; i < arguments.size(); i += 2)
    {
        if (! known.contains (arguments[i]))
            return juce::Result::fail ("Unknown argument " + arguments[i].quoted());

        // A StringArray returns an empty string beyond its end, so this also catches a last option
        // without a value.
        if (arguments[i + 1].isEmpty())
            return juce::Result::fail (arguments[i] + " needs a value");

        // When an option is repeated, the last value wins.
        options[arguments[i]] = arguments[i + 1];
    }

    // Fails when just one of the two is present.
    if (options.contains ("--render") != options.contains ("--output"))
        return juce::Result::fail ("--render and --output go together");

    return juce::Result::ok();
}

juce::Result selectProgram (juce::AudioPluginInstance& plugin, const juce::String& program)
{
    juce::String choices;

    for (int i = 0; i < plugin.getNumPrograms(); ++i)
    {
        // The first match in program order wins, by number or by name in any case. The number must
        // be written plainly: "3" matches but "03" does not.
        if (program == juce::String (i) || program.equalsIgnoreCase (plugin.getProgramName (i)))
        {
            plugin.setCurrentProgram (i);
            return juce::Result::ok();
        }

        // Collects the programs passed over, so that the error can list them all.
        choices << "\n  " << i << "  " << plugin.getProgramName (i);
    }

    return juce::Result::fail ("There is no program " + program.quoted() + ". The programs are:" + choices);
}

int report (const juce::Result& result, int exitCodeOnFailure)
{
    if (result.wasOk())
        return 0;

    std::cerr << "orvane-host: " << result.getErrorMessage() << std::endl;
    return exitCodeOnFailure;
}

int run (const Options& options)
{
    // Relative paths start at the working directory, and absolute ones stay as they are. The
    // option must be present, since at() throws otherwise.
    const auto fileAt = [&] (const char* option)
    { return juce::File::getCurrentWorkingDirectory().getChildFile (options.at (option)); };

    const auto besideHost =
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (ORVANE_BUNDLE_NAME);

    juce::String error;
    const auto plugin = loadPlugin (options.contains ("--plugin") ? fileAt ("--plugin") : besideHost, error);

    if (plugin == nullptr)
        return report (juce::Result::fail (error), failed);

    if (options.contains ("--program"))
        if (const auto result = selectProgram (*plugin, options.at ("--program")); result.failed())
            return report (result, badArguments);

    if (options.contains ("--render"))
        return report (renderToFile (*plugin, fileAt ("--render"), fileAt ("--output")), failed);

    return report (play (*plugin), failed);
}

} // namespace
} // namespace Orvane::Host

int main (int argc, char** argv)
{
    using namespace Orvane::Host;

    const auto arguments = Orvane::getArguments (argc, argv);

    // Comes before the options are read, because --help has no value and would be refused there.
    // It works in any position.
    if (arguments.contains ("--help"))
    {
        std::cout << usage;
        return 0;
    }

    Options options;

    if (const auto result = readOptions (arguments, options); result.failed())
        return report (juce::Result::fail (result.getErrorMessage() + ". Try --help."), badArguments);

    // Must outlive run, in which the plug-in and its window are created and destroyed. Help and
    // bad arguments end before it starts.
    const juce::ScopedJuceInitialiser_GUI juce;
    return run (options);
}
