#pragma once

#include "model/project/ProjectStore.h"
#include "model/records/ParameterIds.h"
#include "support/Sandbox.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace Orvane::Testing
{

/** A saved project, "song/Song.orvane", whose session has two presets that the project does not have yet:
    "Lead" and, as the current one, "Pad". Each plays one sample, which is named like it.
*/
class AuthoringFixture : public testing::Test
{
protected:
    AuthoringFixture()
    {
        EXPECT_TRUE (store->saveProjectAs (projectFile));
        leadSample = addPreset ("Lead");
        padSample = addPreset ("Pad");
    }

    /** Replaces the zones by one that plays a new sample. */
    juce::Uuid mapNewSample (const juce::String& name)
    {
        Mapping zone;
        zone.sampleId = store->getSamplePool().addSample (name, {}, constant (0.25, 64, 1), 48000.0);
        store->getSamplePool().removeSamplesNotIn ({ zone.sampleId });
        store->getZoneMap().clear();
        store->getZoneMap().addOrReplaceZone (zone);
        return zone.sampleId;
    }

    juce::Uuid addPreset (const juce::String& name, const juce::String& category = {})
    {
        const auto id = mapNewSample (name);
        EXPECT_TRUE (store->savePresetAs (name, category)) << name;
        return id;
    }

    /** The name of the sample that middle C plays. */
    juce::String playing() const
    {
        const auto zone = store->getZoneMap().findZone (60, 100);
        const auto info = zone ? store->getSamplePool().getSampleInfo (zone->sampleId) : std::nullopt;
        return info ? info->name : "nothing";
    }

    /** Selects each preset in turn and lists what it plays: "Lead: Lead, Pad: Pad". */
    juce::String playAll()
    {
        auto rows = store->getActivePresetNames();

        for (int i = 0; i < rows.size(); ++i)
            rows.getReference (i) << ": " << (store->selectPreset (i, nullptr, false) ? playing() : "unreadable");

        return rows.joinIntoString (", ");
    }

    void loadInFreshStore (const juce::File& file)
    {
        store = std::make_unique<ProjectStore>();
        EXPECT_TRUE (store->loadProject (file));
    }

    juce::String currentName() const { return store->getCurrentPresetFile().getFileNameWithoutExtension(); }
    juce::File active (const juce::String& path) const { return store->getActivePresetsFolder().getChildFile (path); }

    /** Makes writing to the file fail. */
    static juce::File block (const juce::File& file)
    {
        file.deleteRecursively();
        writeTextFile (file.getChildFile ("in the way"), {});
        return file;
    }

    const juce::File projectFile = scratch ("song/Song.orvane");
    std::unique_ptr<ProjectStore> store = std::make_unique<ProjectStore>();
    juce::Uuid leadSample, padSample;
};

} // namespace Orvane::Testing
