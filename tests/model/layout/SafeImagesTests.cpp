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

juce::Image makeNoise()
{
    auto image = makePlainImage (23, 17);
    juce::Random random (1);

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()));

    return image;
}

} // namespace

TEST (SafeImages, GiveThePixelsThatJuceGives)
{
    const auto opaque = makeNoise().convertedToFormat (juce::Image::RGB);

    for (const auto& bytes :
         { encodeImage (makeNoise()), encodeImage (opaque), encodeImage<juce::JPEGImageFormat> (opaque) })
    {
        const auto expected = juce::ImageFileFormat::loadFrom (bytes.getData(), bytes.getSize());
        const auto image = decode (bytes);
        ASSERT_EQ (image.getBounds(), opaque.getBounds());

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                ASSERT_EQ (image.getPixelAt (x, y), expected.getPixelAt (x, y));
    }
}

TEST (SafeImages, RefuseAnAbsurdSizeBeforeDecoding)
{
    auto jpeg = encodeImage<juce::JPEGImageFormat> (makeNoise());
    const auto frameHeader = std::string_view (jpeg.begin(), jpeg.getSize()).find ("\xff\xc0");
    jpeg.copyFrom ("\xf0\x00\xf0\x00", (int) frameHeader + 5, 4);

    auto png = encodeImage (makeNoise());
    png.copyFrom ("\xff\xff\xff\xff\xff\xff\xff\xff", 16, 8);

    EXPECT_FALSE (decode (jpeg).isValid());
    EXPECT_FALSE (decode (png).isValid());
    EXPECT_FALSE (decode ({}).isValid());
    EXPECT_TRUE (SafeImages::isReasonableSize (256, 512 * 256));
}

#if JUCE_LINUX
TEST (SafeImages, SurviveDamageAtEveryByte)
{
    for (const auto& whole : { encodeImage (makeNoise()), encodeImage<juce::JPEGImageFormat> (makeNoise()) })
    {
        for (size_t position = 0; position < whole.getSize(); ++position)
        {
            auto damaged = whole;
            damaged[position] ^= 0x55;
            decode (damaged);
            decode ({ whole.getData(), position + 1 });
        }

        EXPECT_FALSE (decode ({ whole.getData(), 300 }).isValid());
    }
}
#endif

} // namespace Orvane::Testing
