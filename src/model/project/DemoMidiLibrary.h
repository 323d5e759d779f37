#pragma once

#include "model/records/DemoMidi.h"

#include <map>
#include <optional>

namespace Orvane
{

struct DemoMidiEntry
{
    DemoMidi info;

    /** The file that the entry plays; none until it is known. */
    juce::File file;
};

/** The instrument's demo MIDI files, in the order of their ids. Any thread but the audio thread. */
class DemoMidiLibrary
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void demoMidisChanged() = 0;
    };

    DemoMidiLibrary() = default;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    bool isEmpty() const;
    std::optional<DemoMidi> getDemoMidi (const juce::Uuid& id) const;
    juce::Array<juce::Uuid> getSortedIds() const;

    /** The display names, in the order of getSortedIds. */
    juce::StringArray getSortedNames() const;

    /** The entry's own file, else the one stored under the id in the folder, else no file. */
    juce::File getMidiFile (const juce::Uuid& id, const juce::File& folder) const;

    static juce::String getStoredFileName (const juce::Uuid& id);

    void removeEntry (const juce::Uuid& id);
    void clear();

    juce::ValueTree toValueTree() const;

    /** Replaces the entries by ones without files, and tells no listener. */
    void fromValueTree (const juce::ValueTree& demoMidis);

    /** Takes the entries from the tree and their files from the folder; imports the folder if the tree has none. */
    void loadFromTreeAndFolder (const juce::File& folder, const juce::ValueTree& demoMidis);

    /** The same; false when there was neither a folder nor a list. */
    bool tryLoadFromTreeAndFolder (const juce::File& folder, const juce::ValueTree& demoMidis);

    /** Adds the file under a new id. It plays from a copy in the storage folder, if one can be made. */
    std::optional<juce::Uuid> importFile (const juce::File& file, const juce::File& storageFolder);

    /** Imports a folder's MIDI files and stores them there. Doing so again adds neither entries nor files. */
    void importFolder (const juce::File& folder);

    /** Stores every entry's file in the folder and, if that worked, deletes all other MIDI files there. */
    bool syncToFolder (const juce::File& folder) const;

    /** Points the entries at their stored files in the folder, where these exist. */
    void relinkFiles (const juce::File& folder);

private:
    using Entries = std::map<juce::Uuid, DemoMidiEntry>;

    Entries copyEntries() const;
    Entries exchangeEntries (Entries newEntries);
    bool importAs (const juce::Uuid& id, const juce::File& file, const juce::File& storageFolder);
    juce::Uuid chooseIdFor (const juce::File& file) const;
    void notifyDemoMidisChanged();

    Entries entries;
    juce::CriticalSection lock;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE (DemoMidiLibrary)
};

} // namespace Orvane
