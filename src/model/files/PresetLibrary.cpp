#include "model/files/PresetLibrary.h"

#include "model/files/AppFolders.h"
#include "model/files/BlobFileCodec.h"
#include "model/files/SafeFiles.h"
#include "model/files/SafeFolders.h"
#include "model/files/SafeNames.h"
#include "model/files/SafeXml.h"
#include "model/records/Ids.h"
#include "model/records/Product.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Orvane
{

Preset PresetLibrary::loadPreset (const juce::File& file)
{
    const auto preset = tryLoadPreset (file);

    if (! preset)
        return {};

    listeners.call (&Listener::presetFileLoaded, *preset);
    return *preset;
}

std::optional<Preset> PresetLibrary::tryLoadPreset (const juce::File& file)
{
    if (const auto xml = readPresetXml (file))
        return Preset::fromValueTree (juce::ValueTree::fromXml (*xml));

    return {};
}

std::unique_ptr<juce::XmlElement> PresetLibrary::readPresetXml (const juce::File& file)
{
    const auto isBlob = file.hasFileExtension (blobExtension) || BlobFileCodec::isBlobFile (file);
    return isBlob ? BlobFileCodec::readXml (file) : SafeXml::parse (file);
}

bool PresetLibrary::savePreset (const Preset& preset, const juce::File& file)
{
    const auto xml = Preset::toValueTree (preset).createXml();

    if (file.hasFileExtension (blobExtension))
        return BlobFileCodec::writeXml (*xml, file);

    return SafeFolders::create (file.getParentDirectory()) && SafeFiles::writeXml (file, *xml);
}

void PresetLibrary::writePresetFile (const Preset& preset, const juce::File& file)
{
    juce::ignoreUnused (savePreset (preset, file));
}

juce::String PresetLibrary::makeSafePresetFileName (const juce::String& name)
{
    return SafeNames::makeFileName (name, "Preset");
}

namespace
{

/** What file systems allow for one name: 255 bytes on Linux, 255 UTF-16 units on Windows. */
constexpr size_t maxFileNameUnits = 255;

size_t countFileNameUnits (const juce::String& name)
{
#if JUCE_WINDOWS
    return name.toUTF16().sizeInBytes() / sizeof (juce::CharPointer_UTF16::CharType) - 1;
#else
    return name.getNumBytesAsUTF8();
#endif
}

} // namespace

juce::String PresetLibrary::describeUnsavableName (const juce::String& name)
{
    const auto safeName = makeSafePresetFileName (name);
    const juce::String extension (plainExtension);
    const auto fits = [&] (int length)
    { return countFileNameUnits (safeName.substring (0, length) + extension) <= maxFileNameUnits; };

    if (fits (safeName.length()))
        return {};

    auto longest = 0;

    while (fits (longest + 1))
        ++longest;

    return "The name is too long to be a file name: shorten it to " + juce::String (longest) + " characters or fewer.";
}

juce::Array<juce::File> PresetLibrary::listPresetFiles (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    // Upper case, compared byte by byte, sorts as compareIgnoreCase does, and each name is folded only once.
    std::vector<std::pair<std::string, juce::File>> filesByName;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        if (file.hasFileExtension (blobExtension) || file.hasFileExtension (plainExtension))
            filesByName.emplace_back (file.getFileNameWithoutExtension().toUpperCase().toStdString(), file);

    std::sort (filesByName.begin(), filesByName.end());

    juce::Array<juce::File> files;

    for (const auto& entry : filesByName)
        files.add (entry.second);

    return files;
}

juce::StringArray PresetLibrary::getPresetNames (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& file : listPresetFiles (folder))
        names.add (file.getFileNameWithoutExtension());

    return names;
}

bool PresetLibrary::writeBank (const juce::Array<Preset>& presets, const juce::File& file)
{
    juce::ValueTree bank (Id::PresetBank);

    for (const auto& preset : presets)
        bank.appendChild (Preset::toValueTree (preset), nullptr);

    return SafeFiles::writeXml (file, *bank.createXml());
}

juce::Array<Preset> PresetLibrary::readBank (const juce::File& file)
{
    juce::Array<Preset> presets;

    for (const auto& child : SafeXml::readTree (file))
        presets.add (Preset::fromValueTree (child));

    return presets;
}

juce::Array<Preset> PresetLibrary::makeDefaultBank()
{
    Preset preset;
    preset.name = "Init";
    preset.author = Product::manufacturer;
    preset.category = "Factory";
    preset.created = juce::Time::getCurrentTime();
    return { preset };
}

juce::File PresetLibrary::getLibraryFolder()
{
    return AppFolders::getUserData().getChildFile ("Presets");
}

} // namespace Orvane
