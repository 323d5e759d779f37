/*
 * Keeps the demo MIDI entries by id in a map behind one lock and converts them to and from a tree.
 * Lists and trees are built from a copy, and listeners are called after the lock is released, so
 * neither holds up another thread that needs the entries.
 */
#include "model/project/DemoMidiLibrary.h"

#include "model/records/Ids.h"

namespace Orvane
{

bool DemoMidiLibrary::isEmpty() const
{
    const juce::ScopedLock scopedLock (lock);
    return entries.empty();
}

std::optional<DemoMidi> DemoMidiLibrary::getDemoMidi (const juce::Uuid& id) const
{
    const juce::ScopedLock scopedLock (lock);

    if (const auto found = entries.find (id); found != entries.end())
        return found->second.info;

    return {};
}

juce::Array<juce::Uuid> DemoMidiLibrary::getSortedIds() const
{
    juce::Array<juce::Uuid> ids;

    for (const auto& [id, entry] : copyEntries())
        ids.add (id);

    return ids;
}

juce::StringArray DemoMidiLibrary::getSortedNames() const
{
    juce::StringArray names;

    for (const auto& [id, entry] : copyEntries())
        names.add (DemoMidi::getDisplayName (entry.info));

    return names;
}

void DemoMidiLibrary::removeEntry (const juce::Uuid& id)
{
    // The lambda ends the lock's scope before listeners are told; removing an unknown id tells
    // nobody.
    const auto erase = [&]
    {
        const juce::ScopedLock scopedLock (lock);
        return entries.erase (id) > 0;
    };

    if (erase())
        notifyDemoMidisChanged();
}

void DemoMidiLibrary::clear()
{
    if (! exchangeEntries ({}).empty())
        notifyDemoMidisChanged();
}

juce::ValueTree DemoMidiLibrary::toValueTree() const
{
    juce::ValueTree demoMidis (Id::DemoMidis);

    // Only the info is stored, not the entry's file.
    for (const auto& [id, entry] : copyEntries())
        demoMidis.appendChild (DemoMidi::toValueTree (entry.info), nullptr);

    return demoMidis;
}

void DemoMidiLibrary::fromValueTree (const juce::ValueTree& demoMidis)
{
    Entries newEntries;

    // Children with a null id are skipped; of two with the same id, the later one wins.
    for (const auto& child : demoMidis)
        if (const auto info = DemoMidi::fromValueTree (child); ! info.id.isNull())
            newEntries.insert_or_assign (info.id, DemoMidiEntry { info, {} });

    exchangeEntries (std::move (newEntries));
}

DemoMidiLibrary::Entries DemoMidiLibrary::copyEntries() const
{
    const juce::ScopedLock scopedLock (lock);
    return entries;
}

// After the swap the parameter holds the old entries, which lets clear see whether there were any,
// and they are destroyed outside the lock.
DemoMidiLibrary::Entries DemoMidiLibrary::exchangeEntries (Entries newEntries)
{
    const juce::ScopedLock scopedLock (lock);
    entries.swap (newEntries);
    return newEntries;
}

void DemoMidiLibrary::notifyDemoMidisChanged()
{
    listeners.call ([] (Listener& listener) { listener.demoMidisChanged(); });
}

} // namespace Orvane
