#include "Instrument.h"
#include "packs/ExpansionPackArchive.h"
#include "support/PackFixture.h"

#include <unistd.h>

/** An install waits for the disk after every file, which would be most of this program's time. */
int fsync (int)
{
    return 0;
}

namespace Orvane::Testing
{
namespace
{

constexpr std::string_view entryMark = "\n>>>";

/** Takes what comes before the mark, and drops the mark. */
std::string_view takeUpTo (std::string_view mark, std::string_view& rest)
{
    const auto taken = rest.substr (0, rest.find (mark));
    rest.remove_prefix (std::min (rest.size(), taken.size() + mark.size()));
    return taken;
}

juce::MemoryBlock archiveListing (const juce::MemoryBlock& listing, int compressionLevel = 0)
{
    PackFixture pack;

    for (std::string_view rest (listing.begin(), listing.getSize()); ! rest.empty();)
    {
        auto content = takeUpTo (entryMark, rest);
        const auto path = takeUpTo ("\n", content);
        pack.addBytes (juce::String::fromUTF8 (path.data(), (int) path.size()), { content.data(), content.size() });
    }

    return pack.toArchive (compressionLevel);
}

juce::MemoryBlock makeListing (const juce::String& root, juce::ImageFileFormat&& coverFormat)
{
    juce::MemoryOutputStream listing;
    listing << root << "manifest.xml\n"
            << R"(<ExpansionPack name="Pack" plugin="Fuzzed" cover="cover.png" created="2024-01-01T10:00:00.000Z">)"
            << "\n<Preset name=\"Sine\"/>\n</ExpansionPack>";

    const auto startEntry = [&] (const juce::String& path) -> juce::OutputStream&
    { return listing << entryMark.data() << root << path << "\n"; };

    auto preset = Instrument::makePreset();
    preset.getChildWithName (Id::Parameters).removeAllProperties (nullptr);
    startEntry ("Presets/Sine.orvanepreset") << toBytes (preset);
    startEntry (juce::String ("Samples/") + Instrument::plainSampleId + ".wav")
        << toBytes (writeAudioFile (scratch ("seed.wav"), Instrument::makeAudio (1)));
    coverFormat.writeImageToStream ({ juce::Image::RGB, 80, 2, true }, startEntry ("cover.png"));
    return listing.getMemoryBlock();
}

/** An input is a zip archive. As checksums guard the files in that, it may also be a listing that is archived first:
    each file's path on a line and then its content, with entryMark between files.
*/
class PackFuzzer final : public Fuzzer
{
public:
    PackFuzzer() { processor.prepareToPlay (sampleRate, blockSize); }

    std::vector<juce::MemoryBlock> makeSeeds() override
    {
        const auto flat = makeListing ({}, juce::PNGImageFormat());
        const auto nested = makeListing ("Top/", juce::JPEGImageFormat());
        return { flat, nested, archiveListing (flat), archiveListing (nested, 9) };
    }

    void run (const juce::MemoryBlock& input) override
    {
        const auto file =
            writeBinaryFile (scratch ("input.orvanepack"), startsWith (input, "PK") ? input : archiveListing (input));

        ExpansionPackArchive::loadCoverImageFromPath (file);
        const auto result = ExpansionPackArchive::installPack (file, Instrument::name, true);

        for (const auto& pack : ExpansionPackArchive::listInstalledPacks (Instrument::name))
        {
            require (result.success, "a failed install installs nothing");
            usePack (pack);
            ExpansionPackArchive::deleteFolder (pack);
        }

        const auto expansions = processor.getPluginExpansionsFolder();
        // Beside the packs lies at most the file whose lock keeps installs in several processes apart.
        const auto beside = listFolder (expansions.getParentDirectory());
        require (listFolder (expansions).isEmpty()
                     && (beside == "Expansions" || beside == "Expansions, Expansions.lock"),
                 "an install leaves nothing but a listed pack");
    }

private:
    void usePack (const juce::File& pack)
    {
        ExpansionPackArchive::loadCoverImage (pack);
        processor.rebuildProgramList();
        processor.loadProgram (processor.getNumPrograms() - 1);
        play (processor);
    }

    Instrument instrument;
    OrvaneProcessor processor { instrument.module };
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<PackFuzzer>();
}

} // namespace Orvane::Testing
