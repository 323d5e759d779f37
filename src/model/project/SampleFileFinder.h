#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <unordered_map>

namespace Orvane
{

/** Finds the files of samples in one folder, which it lists at most once however many of them are missing. */
class SampleFileFinder
{
public:
    static constexpr auto wavExtension = ".wav";

    explicit SampleFileFinder (const juce::File& folderToSearch) : folder (folderToSearch) {}

    /** No file when there is none. The id may be spelt in any way, but an exact name wins. */
    juce::File findContainer (const juce::String& idText);

    /** The WAV file named exactly for the id, or no file: other spellings are not taken as the sample's. */
    juce::File findWav (const juce::String& idText) const;

private:
    using Listing = std::unordered_map<juce::String, juce::File>;

    juce::File find (const juce::String& fileName);

    juce::File folder;

    /** By normalised file name; made when the first exact name is not found. */
    std::optional<Listing> listing;
};

} // namespace Orvane
