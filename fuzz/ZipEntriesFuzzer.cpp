#include "Fuzzer.h"
#include "packs/ZipEntries.h"
#include "support/PackFixture.h"
#include "ZipRecords.h"

#include <iconv.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>

/*  Reads every input with ZipEntries and with libzip, and requires the two to agree on every entry that ZipEntries
    reads, and on every entry that libzip reads whole where ZipEntries takes the archive.

    They differ by design, and then the fuzzer asks nothing of either:
    - Names are decoded as UTF-8 when they are valid UTF-8, else as Windows-1252, whatever the archive's flags say and
      whatever extra field it has. libzip is asked for the bytes, which glibc's iconv then decodes so; the five bytes
      that Windows-1252 leaves undefined stand for the control characters of their value. A backslash in a name is a
      slash, and a zero byte ends it, where libzip reads it as a space.
    - libzip refuses an archive that flags a name as UTF-8 when it, or the entry's comment, is none or holds a control
      character other than a tab or a line break.
    - The directory is the one just before the last end record that has its directory just before it, and its records
      fill it exactly, each with its entry's data before the directory; libzip takes what lies between them or after
      the records. It takes the first end record whose directory it can read: with two end records in the tail they
      may read different ones.
    - The numbers of disks, the count of entries on this disk and the length of the archive's comment are not looked
      at. Neither is zip64: a size or offset of 0xffffffff is taken as it stands.
    - Extra fields and the comments of entries are skipped unread; libzip refuses an archive whose extra fields do not
      fill their room exactly.
    - Of the header before an entry's data, only the signature and the lengths of the name and the extra field are
      read: the directory is believed.
    - An entry is as long as it claims unpacked. A stored entry's bytes are that many from the start of its data, and
      a deflated entry ends after that many bytes, whatever follows; libzip wants the packed size too to be right.
    - The flags are not looked at: an encrypted entry is read as it is, and so fails its checksum.
    - An entry without packed bytes is whole when its checksum is that of nothing; libzip reads it as empty unchecked.
    - Only stored and deflated entries are read.
*/

namespace Orvane::Testing
{
namespace
{

using ZipRecords::Record;

/** The character that each byte stands for in Windows-1252, as glibc's iconv has it. */
std::array<juce::juce_wchar, 256> makeWindows1252()
{
    std::array<juce::juce_wchar, 256> characters {};
    auto* converter = iconv_open ("UTF-32LE", "WINDOWS-1252");
    require (converter != reinterpret_cast<iconv_t> (-1), "iconv knows Windows-1252");

    for (size_t byte = 0; byte < characters.size(); ++byte)
    {
        auto input = static_cast<char> (byte);
        auto* in = &input;
        auto* out = reinterpret_cast<char*> (&characters[byte]);
        size_t inLeft = 1, outLeft = sizeof (juce::juce_wchar);

        if (iconv (converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t> (-1))
            characters[byte] = static_cast<juce::juce_wchar> (byte);
    }

    iconv_close (converter);
    return characters;
}

/** UTF-8 as glibc's iconv reads it, which refuses overlong forms, surrogates and code points beyond U+10FFFF. */
std::optional<juce::String> decodeUtf8 (std::string_view bytes)
{
    std::vector<juce::juce_wchar> characters (bytes.size() + 1);
    auto* converter = iconv_open ("UTF-32LE", "UTF-8");
    auto* in = const_cast<char*> (bytes.data());
    auto* out = reinterpret_cast<char*> (characters.data());
    size_t inLeft = bytes.size(), outLeft = bytes.size() * sizeof (juce::juce_wchar);
    const auto converted = iconv (converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t> (-1);
    iconv_close (converter);

    if (! converted)
        return {};

    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

juce::String decodeName (std::string_view bytes)
{
    static const auto windows1252 = makeWindows1252();
    bytes = bytes.substr (0, bytes.find ('\0'));

    auto name = decodeUtf8 (bytes);

    if (! name)
    {
        std::vector<juce::juce_wchar> characters;

        for (const auto byte : bytes)
            characters.push_back (windows1252[static_cast<juce::uint8> (byte)]);

        characters.push_back (0);
        name = juce::String (juce::CharPointer_UTF32 (characters.data()));
    }

    return name->replaceCharacter ('\\', '/');
}

/** Says what either reader gave, in code points, before a broken promise. */
void requireSameName (const juce::String& ours, const juce::String& theirs)
{
    const auto spell = [] (const juce::String& name)
    {
        juce::String codes;

        for (const auto character : name)
            codes << juce::String::toHexString (static_cast<int> (character)) << " ";

        return codes.toStdString();
    };

    if (ours != theirs)
        std::cerr << "ZipEntries: " << spell (ours) << "\nlibzip:     " << spell (theirs) << std::endl;

    require (ours == theirs, "the names agree");
}

/** An archive as libzip reads it, from the input's bytes. */
class TheirArchive
{
public:
    /** With ZIP_CHECKCONS among the flags, libzip takes only an archive whose parts agree with each other. */
    TheirArchive (const juce::MemoryBlock& bytes, int flags)
    {
        zip_error_t error;
        zip_error_init (&error);

        if (auto* source = zip_source_buffer_create (bytes.getData(), bytes.getSize(), 0, &error))
            if ((archive = zip_open_from_source (source, ZIP_RDONLY | flags, &error)) == nullptr)
                zip_source_free (source);

        zip_error_fini (&error);
    }

    ~TheirArchive()
    {
        if (archive != nullptr)
            zip_discard (archive);
    }

    bool isOpen() const noexcept { return archive != nullptr; }
    juce::int64 getNumEntries() const { return isOpen() ? zip_get_num_entries (archive, 0) : 0; }

    std::optional<zip_stat_t> describe (int index) const
    {
        zip_stat_t status;
        zip_stat_init (&status);

        if (zip_stat_index (archive, static_cast<zip_uint64_t> (index), ZIP_FL_ENC_RAW, &status) != 0)
            return {};

        return status;
    }

    /** The whole entry, checked against its checksum and sizes; nothing on any error. */
    std::optional<std::string> read (int index) const
    {
        auto* file = zip_fopen_index (archive, static_cast<zip_uint64_t> (index), 0);

        if (file == nullptr)
            return {};

        std::string bytes;
        std::array<char, 16384> buffer;
        zip_int64_t numRead = 0;

        while ((numRead = zip_fread (file, buffer.data(), buffer.size())) > 0)
            bytes.append (buffer.data(), static_cast<size_t> (numRead));

        zip_fclose (file);
        return numRead == 0 ? std::optional (bytes) : std::nullopt;
    }

private:
    zip_t* archive = nullptr;

    JUCE_DECLARE_NON_COPYABLE (TheirArchive)
};

/** A name as libzip holds it: with a space for each zero byte. */
std::string spellAsLibzip (std::string_view name)
{
    std::string spelled (name);
    std::replace (spelled.begin(), spelled.end(), '\0', ' ');
    return spelled;
}

/** Whether a text is UTF-8 without a control character other than a tab or a line break, as libzip wants it. */
bool isUtf8ToLibzip (std::string_view text)
{
    const auto isControl = [] (char c)
    { return static_cast<juce::uint8> (c) < ' ' && c != '\t' && c != '\r' && c != '\n'; };
    return decodeUtf8 (text) && std::none_of (text.begin(), text.end(), isControl);
}

/** Why libzip may not take an archive whose directory ZipEntries reads; nothing when no difference by design is. */
const char* explainRefusal (const ZipRecords::Directory& directory)
{
    if (directory.numEndRecordsInTail > 1)
        return "two end records";

    if (directory.disk != 0 || directory.directoryDisk != 0 || directory.numEntriesOnDisk != directory.numEntries
        || ! directory.commentFits)
        return "disks or comment";

    for (const auto& record : directory.records)
    {
        if (record.isZip64() || ! record.extraFieldsFit())
            return "zip64 or extra fields";

        if ((record.flags & ZipRecords::namedInUtf8) != 0
            && (! isUtf8ToLibzip (spellAsLibzip (record.name)) || ! isUtf8ToLibzip (record.comment)))
            return "a flag that says UTF-8";
    }

    return nullptr;
}

/** Why ZipEntries may refuse an archive that libzip finds consistent, once its directory lies just before the end. */
const char* explainStrictness (const ZipRecords::Directory& directory)
{
    if (directory.numEndRecordsInTail > 1)
        return "two end records";

    for (const auto& record : directory.records)
        if (static_cast<juce::uint64> (record.headerOffset) + record.packedSize > directory.offset)
            return "data in the directory";

    return nullptr;
}

/** All that a raw deflate stream gives, when it ends. */
std::optional<std::string> inflateWhole (std::string_view packed)
{
    z_stream stream {};
    require (inflateInit2 (&stream, -MAX_WBITS) == Z_OK, "zlib starts");
    stream.next_in = reinterpret_cast<Bytef*> (const_cast<char*> (packed.data()));
    stream.avail_in = static_cast<uInt> (packed.size());

    std::string unpacked;
    std::array<char, 16384> buffer;
    auto status = Z_OK;

    while (status == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*> (buffer.data());
        stream.avail_out = static_cast<uInt> (buffer.size());
        status = inflate (&stream, Z_NO_FLUSH);
        unpacked.append (buffer.data(), buffer.size() - stream.avail_out);
    }

    inflateEnd (&stream);
    return status == Z_STREAM_END ? std::optional (unpacked) : std::nullopt;
}

/** Why the two may read an entry otherwise; nothing when no difference by design is. */
const char* explainDifference (const Record& record, const zip_stat_t& theirs, std::string_view archive,
                               const ZipRecords::Directory& directory)
{
    if ((record.flags & ZipRecords::encrypted) != 0 || theirs.encryption_method != ZIP_EM_NONE)
        return "encrypted";

    if (record.method != ZipRecords::stored && record.method != ZipRecords::deflated)
        return "method";

    if (record.packedSize == 0)
        return "no packed bytes";

    const auto data = ZipRecords::findData (archive, record);

    if (! data)
        return "local header";

    if (static_cast<size_t> (data->data() - archive.data()) + data->size() > directory.offset)
        return "data in the directory";

    if (record.method == ZipRecords::stored && record.packedSize != record.unpackedSize)
        return "stored sizes";

    if (const auto whole = inflateWhole (*data);
        record.method == ZipRecords::deflated && (! whole || whole->size() != record.unpackedSize))
        return "deflated length";

    return nullptr;
}

void compareEntry (ZipEntries::Archive& ours, const TheirArchive& theirs, int index, std::string_view archive,
                   const ZipRecords::Directory& directory)
{
    const auto& entry = ours.getEntries()[static_cast<size_t> (index)];
    const auto& record = directory.records[static_cast<size_t> (index)];
    const auto status = theirs.describe (index);
    require (status.has_value() && (status->valid & ZIP_STAT_NAME) != 0, "libzip describes each entry");

    require (spellAsLibzip (record.name) == status->name, "the names' bytes agree");
    requireSameName (entry.name, decodeName (record.name));
    require (static_cast<zip_uint64_t> (entry.unpackedSize) == status->size
                 && static_cast<zip_uint64_t> (entry.packedSize) == status->comp_size && entry.checksum == status->crc
                 && entry.method == status->comp_method,
             "the sizes, checksums and methods agree");

    juce::MemoryOutputStream ourBytes;
    const auto isOursWhole = ours.unpack (index, ourBytes) == ZipEntries::Unpacked::whole;
    const auto theirBytes = theirs.read (index);

    const std::string_view ourView (static_cast<const char*> (ourBytes.getData()), ourBytes.getDataSize());

    if (isOursWhole ? theirBytes == ourView : ! theirBytes)
        return;

    if (explainDifference (record, *status, archive, directory) == nullptr)
        std::cerr << entry.name << ": ZipEntries " << (isOursWhole ? "unpacks " : "refuses ") << ourView.size()
                  << " bytes, libzip " << (theirBytes ? "reads " + std::to_string (theirBytes->size()) : "refuses")
                  << std::endl;

    require (explainDifference (record, *status, archive, directory) != nullptr,
             "an entry reads alike, or differs by design");
}

/** An input is a zip archive, with names and contents as they come. */
class ZipEntriesFuzzer final : public Fuzzer
{
public:
    std::vector<juce::MemoryBlock> makeSeeds() override
    {
        PackFixture pack ("Strings", "Demo");
        pack.addPreset ("Cello").addText ("Presets\\Viola.orvanepreset", "viola").addText ("Samples/Öl.osmp", "öl");
        pack.addText ("Samples/Caf?.osmp", "café").addBytes ("Samples/empty", {}).addCover (4, 4);

        auto windows1252 = pack.toArchive (0);
        replaceAll (windows1252, "Caf?", "Caf\xe9");

        auto commented = pack.toArchive (9);
        commented[commented.getSize() - 2] = 5;
        commented.append ("notes", 5);

        return { pack.toArchive (0), pack.toArchive (9), windows1252, commented, PackFixture().toArchive() };
    }

    void run (const juce::MemoryBlock& input) override
    {
        ZipEntries::Archive ours (writeBinaryFile (scratch ("input.zip"), input));
        const std::string_view bytes (input.begin(), input.getSize());
        const auto directory = ZipRecords::findDirectory (bytes);

        if (ours.getNumEntries() == 0)
        {
            require (! directory || TheirArchive (input, ZIP_CHECKCONS).getNumEntries() == 0
                         || explainStrictness (*directory) != nullptr,
                     "ZipEntries reads an archive whose parts agree");
            return;
        }

        require (directory.has_value(), "the archive's layout is the one documented");
        const TheirArchive theirs (input, 0);

        if (! theirs.isOpen() || theirs.getNumEntries() != ours.getNumEntries())
        {
            require (explainRefusal (*directory) != nullptr, "libzip takes an archive that ZipEntries reads");
            return;
        }

        require (directory->records.size() == ours.getEntries().size(), "the directory has as many records");

        for (int i = 0; i < ours.getNumEntries(); ++i)
            compareEntry (ours, theirs, i, bytes, *directory);
    }

private:
    /** Puts bytes of the same length in place of others, wherever they are. */
    static void replaceAll (juce::MemoryBlock& bytes, std::string_view from, std::string_view to)
    {
        std::string_view text (bytes.begin(), bytes.getSize());

        for (auto at = text.find (from); at != std::string_view::npos; at = text.find (from, at + 1))
            bytes.copyFrom (to.data(), static_cast<int> (at), to.size());
    }
};

} // namespace

std::unique_ptr<Fuzzer> Fuzzer::create()
{
    return std::make_unique<ZipEntriesFuzzer>();
}

} // namespace Orvane::Testing
