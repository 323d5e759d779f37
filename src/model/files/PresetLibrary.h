#pragma once

#include "model/records/Preset.h"

#include <optional>

namespace Orvane
{

/** Reads, writes and lists preset files. The static functions may be called on any thread. */
class PresetLibrary
{
public:
    static constexpr auto plainExtension = ".orvanepreset";
    static constexpr auto blobExtension = ".opst";

    struct Listener
    {
        virtual ~Listener() = default;
        virtual void presetFileLoaded (const Preset& preset) = 0;
    };

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Reads a preset and tells the listeners. An unreadable file gives the empty preset and tells nobody. */
    Preset loadPreset (const juce::File& file);

    /** Reads plain XML or a blob; nothing when the file is unreadable. Tells no listener. */
    static std::optional<Preset> tryLoadPreset (const juce::File& file);

    /** The XML of a preset file of either kind; null when it is unreadable. */
    static std::unique_ptr<juce::XmlElement> readPresetXml (const juce::File& file);

    /** Writes the preset, as a blob if the extension promises one, and creates the file's folder. A failure leaves an
        existing file as it was.
    */
    [[nodiscard]] static bool savePreset (const Preset& preset, const juce::File& file);

    /** savePreset, for a caller that can do nothing about a failure. */
    static void writePresetFile (const Preset& preset, const juce::File& file);

    /** The name as a file name without extension, "Preset" for a blank one. Join it to a folder with
     * SafeNames::getChild. */
    static juce::String makeSafePresetFileName (const juce::String& name);

    /** Why a preset of this name cannot be stored, in words for the user; empty when it can. Its file name, with the
        longest extension, has to fit the 255 bytes of UTF-8 (on Windows 255 UTF-16 units) that a file system allows.
    */
    static juce::String describeUnsavableName (const juce::String& name);

    /** The preset files of both kinds directly in a folder, sorted by name without regard to case. */
    static juce::Array<juce::File> listPresetFiles (const juce::File& folder);

    /** The names of the same files, in the same order. */
    static juce::StringArray getPresetNames (const juce::File& folder);

    /** Writes several presets into one file, whose folder has to exist. */
    static bool writeBank (const juce::Array<Preset>& presets, const juce::File& file);
    static juce::Array<Preset> readBank (const juce::File& file);

    /** A bank with one empty preset, "Init". */
    static juce::Array<Preset> makeDefaultBank();

    /** Where the user's banks belong. It is not created. */
    static juce::File getLibraryFolder();

private:
    juce::ListenerList<Listener> listeners;
};

} // namespace Orvane
