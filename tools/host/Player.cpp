/*
 * Plays the plug-in live, with its editor in a window. Audio devices drive it when there is one,
 * and otherwise a timer on the message thread renders blocks that are thrown away. The dispatch
 * loop holds play until the window's close button stops it, after which the locals are destroyed
 * in reverse order, the window before the outputs.
 */
#include "host/Player.h"

#include "host/WineRepainter.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <iostream>

namespace Orvane::Host
{
namespace
{

class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioPluginInstance& plugin)
        : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
    {
        setUsingNativeTitleBar (true);
        // The window owns the editor and takes its size, which the centring below then reads. The
        // editor must be deleted before the plug-in, so the window may not outlive it.
        setContentOwned (plugin.createEditorIfNeeded(), true);
        centreWithSize (getWidth(), getHeight());
        setVisible (true);
    }

    // Only ends the loop. The window itself is destroyed when play returns.
    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
};

/** Connects the plug-in to the default audio device and to every MIDI input. */
class DeviceOutput
{
public:
    explicit DeviceOutput (juce::AudioPluginInstance& plugin)
    {
        // No inputs and two outputs.
        devices.initialiseWithDefaultDevices (0, 2);

        for (const auto& input : juce::MidiInput::getAvailableDevices())
            devices.setMidiInputDeviceEnabled (input.identifier, true);

        player.setProcessor (&plugin);
        devices.addAudioCallback (&player);
        // An empty identifier stands for all enabled MIDI inputs.
        devices.addMidiInputDeviceCallback ({}, &player);
    }

    ~DeviceOutput()
    {
        // Detaches the player first, so that no device thread calls it while it is being
        // destroyed.
        devices.removeMidiInputDeviceCallback ({}, &player);
        devices.removeAudioCallback (&player);
    }

    bool isOpen() const { return devices.getCurrentAudioDevice() != nullptr; }

private:
    juce::AudioProcessorPlayer player;
    juce::AudioDeviceManager devices;
};

/** Keeps blocks running where there is no audio device, so that meters and demos still move. */
class SilentOutput final : private juce::Timer
{
public:
    explicit SilentOutput (juce::AudioPluginInstance& pluginToRun) : plugin (pluginToRun)
    {
        // With no device to prepare the plug-in, this does it with the default format, which
        // render depends on.
        prepare (plugin, {});
        startTimerHz (ticksPerSecond);
    }

    ~SilentOutput() override { stopTimer(); }

private:
    static constexpr int ticksPerSecond = 50;

    // Each tick renders 20 ms, which is 960 samples at 48 kHz, in three full blocks and one of
    // 192.
    void timerCallback() override { render (plugin, {}, 1.0 / ticksPerSecond); }

    juce::AudioPluginInstance& plugin;
};

} // namespace

juce::Result play (juce::AudioPluginInstance& plugin)
{
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return juce::Result::fail ("There is no display to show the editor on. Use --render to write a file.");

    const DeviceOutput deviceOutput (plugin);
    std::optional<SilentOutput> silentOutput;

    if (! deviceOutput.isOpen())
    {
        std::cout << "No audio device was found: running silently." << std::endl;
        silentOutput.emplace (plugin);
    }

    const EditorWindow window (plugin);
    WineRepainter repainter;
    juce::MessageManager::getInstance()->runDispatchLoop();
    return juce::Result::ok();
}

} // namespace Orvane::Host
