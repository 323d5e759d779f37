#pragma once

#include "support/Sandbox.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Orvane::Testing
{

/** The files of a pack, put together by hand and written as an archive or as a folder.

        PackFixture ("Strings", "Demo").addPreset ("Cello").addCover (32, 32).writeArchive (scratch ("a.orvanepack"));
*/
class PackFixture
{
public:
    /** No files at all, not even a manifest. */
    PackFixture() = default;

    /** Starts with a manifest. A pack also needs at least one preset. */
    explicit PackFixture (const juce::String& name, const juce::String& instrumentName = {})
    {
        juce::XmlElement manifest ("ExpansionPack");
        manifest.setAttribute ("name", name);
        manifest.setAttribute ("plugin", instrumentName);
        addText ("manifest.xml", manifest.toString());
    }

    /** The path is stored as it is given, however odd. */
    PackFixture& addBytes (const juce::String& path, const juce::MemoryBlock& bytes)
    {
        entries.push_back ({ path, bytes });
        return *this;
    }

    PackFixture& addText (const juce::String& path, const juce::String& text)
    {
        return addBytes (path, { text.toRawUTF8(), text.getNumBytesAsUTF8() });
    }

    PackFixture& addFile (const juce::String& path, const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return addBytes (path, bytes);
    }

    /** A preset in plain XML, with the given text as the content of its root element. */
    PackFixture& addPreset (const juce::String& name, const juce::String& content = "<Parameters/>")
    {
        return addText ("Presets/" + name + ".orvanepreset",
                        "<Preset name=\"" + name + "\" category=\"Expansion\">" + content + "</Preset>");
    }

    /** A PNG image in one colour. */
    PackFixture& addCover (int width, int height, const juce::String& path = "cover.png")
    {
        juce::Image image (juce::Image::RGB, width, height, false);
        image.clear (image.getBounds(), juce::Colours::red);

        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (image, png);
        return addBytes (path, png.getMemoryBlock());
    }

    /** Moves the files added so far into a folder. */
    PackFixture& nestIn (const juce::String& folderName)
    {
        for (auto& entry : entries)
            entry.path = folderName + "/" + entry.path;

        return *this;
    }

    /** The bytes of the zip archive. At compression level 0 the files' contents can be found in them. */
    juce::MemoryBlock toArchive (int compressionLevel = 9) const
    {
        juce::ZipFile::Builder builder;

        for (const auto& entry : entries)
            builder.addEntry (new juce::MemoryInputStream (entry.bytes, false), compressionLevel, entry.path, {});

        juce::MemoryOutputStream archive;
        builder.writeToStream (archive, nullptr);
        return archive.getMemoryBlock();
    }

    juce::File writeArchive (const juce::File& file) const { return writeBinaryFile (file, toArchive()); }

    /** Written into an instrument's Expansions folder, this is an installed pack. */
    juce::File writeFolder (const juce::File& folder) const
    {
        for (const auto& entry : entries)
            writeBinaryFile (folder.getChildFile (entry.path), entry.bytes);

        return folder;
    }

private:
    struct Entry
    {
        juce::String path;
        juce::MemoryBlock bytes;
    };

    std::vector<Entry> entries;
};

} // namespace Orvane::Testing
