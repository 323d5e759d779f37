// JUCE's PNG and JPEG formats, defined over stb for a toolchain that has neither libpng nor libjpeg.

#include <juce_graphics/juce_graphics.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <string_view>

namespace juce
{
namespace
{

constexpr int rgb = 3;
constexpr int rgba = 4;

// Moves the stream on by the length of the signature, so it has to be rewound before decoding. A
// stream that ends sooner gives a shorter block, which does not match.
bool startsWith (InputStream& input, std::string_view signature)
{
    MemoryBlock start;
    input.readIntoMemoryBlock (start, (ssize_t) signature.size());
    return start.matches (signature.data(), signature.size());
}

// Takes four bytes per pixel with or without alpha; an RGB image drops the fourth. The image
// starts uncleared, as the loop sets each pixel.
Image makeImage (const stbi_uc* pixel, int width, int height, bool hasAlpha)
{
    Image image (hasAlpha ? Image::ARGB : Image::RGB, width, height, false);
    image.getProperties()->set ("originalImageHadAlpha", hasAlpha);
    const Image::BitmapData bitmap (image, Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, pixel += rgba)
            bitmap.setPixelColour (x, y, Colour (pixel[0], pixel[1], pixel[2], pixel[3]));

    return image;
}

Image decode (InputStream& input)
{
    MemoryBlock bytes;
    // stb takes the length as an int, so the read stops at the largest one and the cast below
    // cannot overflow.
    input.readIntoMemoryBlock (bytes, std::numeric_limits<int>::max());

    int width = 0, height = 0, numChannels = 0;
    // stb widens the pixels to four channels but sets numChannels to the file's own count: 1 for
    // grey, 2 for grey with alpha, 3 for RGB, 4 for RGBA. The deleter gives the memory back on
    // each way out.
    const std::unique_ptr<stbi_uc, decltype (&stbi_image_free)> pixels (
        stbi_load_from_memory (static_cast<const stbi_uc*> (bytes.getData()), (int) bytes.getSize(), &width, &height,
                               &numChannels, rgba),
        stbi_image_free);

    if (pixels == nullptr)
        return {};

    // The channel count leaves out a PNG's transparent colour key, so the pixels have to tell.
    auto hasAlpha = numChannels % 2 == 0;

    // Runs for 1 or 3 channels and stops at the first pixel that is not opaque. If the second
    // pixel of an RGB file matches the colour key, byte 1 * 4 + 3 = 7 is 0, and the image becomes
    // ARGB.
    for (size_t i = 0; i < (size_t) width * (size_t) height && ! hasAlpha; ++i)
        hasAlpha = pixels.get()[i * rgba + 3] != 0xff;

    return makeImage (pixels.get(), width, height, hasAlpha);
}

// Packs the rows without padding, as the stride of 0 given to the PNG writer implies. Three
// channels leave out the alpha, which comes last: a 2 by 1 image gives 6 bytes.
std::vector<uint8> getPixels (const Image& image, int numChannels)
{
    const Image::BitmapData bitmap (image, Image::BitmapData::readOnly);
    std::vector<uint8> pixels;

    for (int y = 0; y < bitmap.height; ++y)
    {
        for (int x = 0; x < bitmap.width; ++x)
        {
            const auto colour = bitmap.getPixelColour (x, y);
            const uint8 channels[] { colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() };
            pixels.insert (pixels.end(), channels, channels + numChannels);
        }
    }

    return pixels;
}

/** Takes stb's output, and remembers a failed write, which stb cannot be told of. */
struct Sink
{
    static void write (void* context, void* data, int size)
    {
        auto& sink = *static_cast<Sink*> (context);
        // After a failure the stream is not written to again, so no later data can follow a gap.
        sink.ok = sink.ok && sink.stream.write (data, (size_t) size);
    }

    OutputStream& stream;
    bool ok = true;
};

} // namespace

PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;

String PNGImageFormat::getFormatName()
{
    return "PNG";
}

bool PNGImageFormat::usesFileExtension (const File& file)
{
    return file.hasFileExtension ("png");
}

bool PNGImageFormat::canUnderstand (InputStream& input)
{
    return startsWith (input, "\x89PNG");
}

Image PNGImageFormat::decodeImage (InputStream& input)
{
    return decode (input);
}

bool PNGImageFormat::writeImageToStream (const Image& image, OutputStream& output)
{
    const auto numChannels = image.hasAlphaChannel() ? rgba : rgb;
    Sink sink { output };

    // The order matters: a null image never reaches getPixels, and sink.ok is read after stb has
    // written. The pixel vector lives until the whole expression ends.
    return image.isValid()
        && stbi_write_png_to_func (Sink::write, &sink, image.getWidth(), image.getHeight(), numChannels,
                                   getPixels (image, numChannels).data(), 0)
        && sink.ok;
}

JPEGImageFormat::JPEGImageFormat() : quality (-1.0f) {}
JPEGImageFormat::~JPEGImageFormat() = default;

void JPEGImageFormat::setQuality (float newQuality)
{
    quality = newQuality;
}

String JPEGImageFormat::getFormatName()
{
    return "JPEG";
}

bool JPEGImageFormat::usesFileExtension (const File& file)
{
    return file.hasFileExtension ("jpeg;jpg");
}

bool JPEGImageFormat::canUnderstand (InputStream& input)
{
    return startsWith (input, "\xff\xd8\xff");
}

Image JPEGImageFormat::decodeImage (InputStream& input)
{
    return decode (input);
}

bool JPEGImageFormat::writeImageToStream (const Image& image, OutputStream& output)
{
    constexpr auto defaultPercent = 85;
    // A negative quality, as set by the constructor, gives 85. Otherwise 0.5 gives 50, 0 gives 1
    // and 2.0 gives 100.
    const auto percent = quality < 0.0f ? defaultPercent : jlimit (1, 100, roundToInt (quality * 100.0f));
    Sink sink { output };

    // JPEG has no alpha, so a half-transparent pixel is written in its full colour.
    return image.isValid()
        && stbi_write_jpg_to_func (Sink::write, &sink, image.getWidth(), image.getHeight(), rgb,
                                   getPixels (image, rgb).data(), percent)
        && sink.ok;
}

} // namespace juce
