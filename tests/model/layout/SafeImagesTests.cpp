/*
 * Checks that decoding image files held in memory gives the right pixels and copes with bad data.
 * The helpers draw small pictures, which are encoded as PNG or JPEG, in some tests altered byte by
 * byte, and decoded again. Intact files are compared with the pixels they were made from; altered
 * ones must be refused or at least survived.
 */
#include "model/layout/SafeImages.h"
#include "support/Images.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Orvane::Testing
{
namespace
{

juce::Image decode (const juce::MemoryBlock& bytes)
{
    return SafeImages::decode (bytes.getData(), bytes.getSize());
}

// The fixed seed gives the same picture on each run. Alpha is random too, which is why
// afterPngRoundTrip() is needed for the comparison.
juce::Image makeNoise()
{
    auto image = makePlainImage (23, 17);
    juce::Random random (1);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()));

    return image;
}

/** Red grows to the right and green downwards, smoothly enough that a JPEG keeps each pixel close. */
juce::Image makeRamps()
{
    // Red reaches 22 * 4 = 88 and green 16 * 6 = 96, so neither wraps within its byte and breaks
    // the ramp.
    juce::Image image (juce::Image::RGB, 23, 17, false, juce::SoftwareImageType());

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 4), (juce::uint8) (y * 6), (juce::uint8) 0x60));

    return image;
}

/** A PNG holds colours without their alpha multiplied in, so each pixel comes back multiplied again. */
juce::Image afterPngRoundTrip (const juce::Image& argb)
{
    // Copies of a juce::Image share their pixels, so without createCopy() the writes below would
    // change the caller's image.
    auto expected = argb.createCopy();
    const juce::Image::BitmapData pixels (expected, juce::Image::BitmapData::readWrite);

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
        {
            auto* pixel = reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (x, y));
            // Both steps round to whole bytes, so the pair may not restore the old value. Doing
            // the same here lets the PNG case demand a difference of 0.
            pixel->unpremultiply();
            pixel->premultiply();
        }

    return expected;
}

/** The largest difference of any channel of any pixel. */
int compare (const juce::Image& image, const juce::Image& expected)
{
    // Both images must have the same size, since the loops follow the first one alone. An empty
    // first image would give 0, a perfect match.
    int largest = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            for (const auto channel :
                 { &juce::Colour::getAlpha, &juce::Colour::getRed, &juce::Colour::getGreen, &juce::Colour::getBlue })
                largest = std::max (
                    largest, std::abs ((image.getPixelAt (x, y).*channel)() - (expected.getPixelAt (x, y).*channel)()));

    return largest;
}

} // namespace

TEST (SafeImages, GiveThePixelsThatTheFileHolds)
{
    // Far below what a swapped channel or a mirrored row would differ by, but above what JPEG's compression loses here.
    constexpr int jpegLoss = 8;
    const auto noise = makeNoise();
    const auto opaque = noise.convertedToFormat (juce::Image::RGB);
    const auto ramps = makeRamps();

    const struct
    {
        juce::MemoryBlock bytes;
        juce::Image expected;
        int tolerance;
    } cases[] {
        { encodeImage (noise), afterPngRoundTrip (noise), 0 },
        { encodeImage (opaque), opaque, 0 },
        { encodeImage<juce::JPEGImageFormat> (ramps), ramps, jpegLoss },
    };

    for (const auto& row : cases)
    {
        const auto image = decode (row.bytes);
        // This has to stop the test: a failed decode has no pixels, and compare() would then
        // report no difference.
        ASSERT_EQ (image.getBounds(), row.expected.getBounds());
        EXPECT_LE (compare (image, row.expected), row.tolerance) << (&row - cases);
    }
}

TEST (SafeImages, RefuseAnAbsurdSizeBeforeDecoding)
{
    auto jpeg = encodeImage<juce::JPEGImageFormat> (makeNoise());
    // In a JPEG the bytes ff c0 start the frame header. Two bytes of length and one of precision
    // follow, so height and width lie at offset 5, two bytes each; f000 makes both 61440.
    const auto frameHeader = std::string_view (jpeg.begin(), jpeg.getSize()).find ("\xff\xc0");
    jpeg.copyFrom ("\xf0\x00\xf0\x00", (int) frameHeader + 5, 4);

    auto png = encodeImage (makeNoise());
    // A PNG has 8 bytes of signature, then 4 of length and 4 of chunk type, so width and height
    // begin at 16.
    png.copyFrom ("\xff\xff\xff\xff\xff\xff\xff\xff", 16, 8);

    EXPECT_FALSE (decode (jpeg).isValid());
    EXPECT_FALSE (decode (png).isValid());
    EXPECT_FALSE (decode ({}).isValid());
    // The limit must still let long strips through, here 256 by 131072.
    EXPECT_TRUE (SafeImages::isReasonableSize (256, 512 * 256));
}

#if JUCE_LINUX
TEST (SafeImages, SurviveDamageAtEveryByte)
{
    for (const auto& whole : { encodeImage (makeNoise()), encodeImage<juce::JPEGImageFormat> (makeNoise()) })
    {
        for (size_t position = 0; position < whole.getSize(); ++position)
        {
            // A fresh copy keeps the damage to one byte at a time, and the XOR with a nonzero
            // value is sure to change it. The results go unchecked, because some damage still
            // leaves a readable image; getting to the end is the test.
            auto damaged = whole;
            damaged[position] ^= 0x55;
            decode (damaged);
            // The shortened block is a copy with its own memory, so a read past the cut does not
            // land in the rest of the file.
            decode ({ whole.getData(), position + 1 });
        }

        EXPECT_FALSE (decode ({ whole.getData(), 300 }).isValid());
    }
}
#endif

} // namespace Orvane::Testing
