/*
 * Checks how AssetStore finds, loads, resizes, imports and exports the images of a layout.
 * References are looked up next to the project file, in the user's and the application's folders,
 * under the working folder and in a bundle, so the fixture moves the working folder into the
 * scratch folder and back. Images are told apart by their width: each test writes files of
 * different widths and reads off which one was loaded. Exports turn images into .oimg blobs, which
 * the loading side must find again under their old names.
 */
#include "model/files/BlobFileCodec.h"
#include "model/layout/AssetStore.h"
#include "support/Images.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>

namespace Orvane::Testing
{

/** The working folder is the scratch folder, so that "Resources" in there stands for the module's. */
struct AssetStoreTest : testing::Test
{
    void SetUp() override
    {
        scratch().setAsCurrentWorkingDirectory();
        scratch ("bundle").createDirectory();
        writeTextFile (scratch ("project/song.orvane"), "x");
    }

    // The folder was noted when the fixture was constructed, before SetUp changed it. Left as it
    // was, the change would carry over into later tests.
    void TearDown() override { workingFolder.setAsCurrentWorkingDirectory(); }

    static juce::File writeImage (const juce::File& file, int width = 4, int height = 4)
    {
        return writeBinaryFile (file, encodeImage (makePlainImage (width, height)));
    }

    // Returns nothing because ASSERT_TRUE can only be used in a void function.
    static void writeImageBlob (const juce::File& file, int width)
    {
        const auto png = encodeImage (makePlainImage (width, 4));
        ASSERT_TRUE (BlobFileCodec::writeBytes (png.getData(), png.getSize(), file));
    }

    static int getLoadedWidth (const juce::String& reference)
    {
        // An image that could not be loaded has width 0.
        return AssetStore::loadImage (reference, {}, scratch ("bundle")).getWidth();
    }

    // Expects the files in order of precedence. All exist at first, so the first must be found;
    // deleting it must bring up the next, until nothing is left. A wrong order fails at the first
    // file that is out of place.
    static void expectSearchOrder (const std::vector<juce::File>& files, const juce::File& bundle)
    {
        const auto resolve = [&]
        { return AssetStore::resolveAssetFile ("Sub/Gold.png", scratch ("project/song.orvane"), bundle); };

        for (const auto& file : files)
            writeTextFile (file, "x");

        for (const auto& file : files)
        {
            EXPECT_EQ (resolve().getFullPathName(), file.getFullPathName());
            file.deleteFile();
        }

        EXPECT_EQ (resolve(), juce::File());
    }

    const juce::File workingFolder = juce::File::getCurrentWorkingDirectory();
};

TEST_F (AssetStoreTest, SearchesItsFoldersInOrder)
{
    const auto user = getDocumentsFolder().getChildFile ("ORVANE VST/Assets");
    const auto data = getApplicationDataFolder();

    // In the project's and the user's folders the path with "Sub" goes before the bare file name.
    // The .oimg twin in the bundle comes last.
    expectSearchOrder ({ scratch ("Sub/Gold.png"), scratch ("project/Assets/Sub/Gold.png"),
                         user.getChildFile ("Sub/Gold.png"), scratch ("project/Assets/Gold.png"),
                         user.getChildFile ("Gold.png"), data.getChildFile ("Orvane VST/Resources/Knobs/Gold.png"),
                         scratch ("Resources/Knobs/Gold.png"), scratch ("bundle/Assets/Sub/Gold.png"),
                         scratch ("bundle/Assets/Gold.png"), scratch ("bundle/Sub/Gold.png"),
                         scratch ("bundle/Gold.png"), scratch ("bundle/Assets/Gold.oimg") },
                       scratch ("bundle"));

    // The same search without a bundle, for the remaining places under Resources.
    expectSearchOrder ({ scratch ("Resources/Sub/Gold.png"), scratch ("Resources/Gold.png"),
                         scratch ("Resources/Assets/Sub/Gold.png"), scratch ("Resources/Assets/Gold.png") },
                       {});
}

TEST_F (AssetStoreTest, LoadsPlainImagesAndBlobsUnderEitherExtension)
{
    writeImageBlob (scratch ("bundle/Assets/Gold.oimg"), 5);
    writeImageBlob (scratch ("bundle/Assets/Blob.png"), 6);
    writeImage (scratch ("bundle/Assets/Plain.oimg"), 7);
    writeImage (scratch ("elsewhere/Gold.png"), 8);
    writeImage (scratch ("bundle/Assets/Knobs/Bypass_btn.png"), 9);

    // "Knobs/Gold.png" and the Windows path both end at Gold.oimg, by bare name and with the other
    // extension. The absolute path is taken as it stands, although another Gold is in the bundle.
    // The project file exists but is no image, hence 0.
    const std::pair<juce::String, int> cases[] {
        { "Knobs/Gold.png", 5 },
        { "C:\\Skins\\Gold.png", 5 },
        { "Blob.png", 6 },
        { "Plain.oimg", 7 },
        { scratch ("elsewhere/Gold.png").getFullPathName(), 8 },
        { "project/song.orvane", 0 },
        { "Missing.png", 0 },
        { "", 0 },
    };

    for (const auto& [reference, width] : cases)
        EXPECT_EQ (getLoadedWidth (reference), width) << reference;

    Widget bypass;
    // Neither the folder nor the case matches the file in the bundle, yet its bypass image is
    // found.
    bypass.imagePath = "old/knobs/BYPASS.png";
    EXPECT_EQ (AssetStore::loadBypassButtonImage (bypass, {}, scratch ("bundle")).getWidth(), 9);
}

TEST_F (AssetStoreTest, ScalesOverBlackAndRefusesAbsurdSizes)
{
    const auto file = writeImage (scratch ("back.png"));
    const auto scale = [] (int width, int height)
    { return AssetStore::loadImageScaled ("back.png", {}, width, height, {}); };

    // Sizes below one pixel are raised to one.
    EXPECT_EQ (scale (0, -5).getBounds(), juce::Rectangle<int> (1, 1));
    EXPECT_GT (scale (30, 20).getPixelAt (29, 19).getRed(), 250);
    // The source is transparent, so what shows is the black beneath it.
    EXPECT_EQ (AssetStore::resampleImage (makePlainImage (2, 2, {}), 3, 3).getPixelAt (1, 1), juce::Colours::black);

    // The product of the sides is not enough as a check: 50'000 times 50'000 is 2.5 billion, more
    // than an int holds, while 1 by 50'000'000 is a modest area with an absurd side.
    EXPECT_FALSE (scale (INT_MAX, INT_MAX).isValid() || scale (50'000, 50'000).isValid()
                  || scale (1, 50'000'000).isValid());
    EXPECT_FALSE (AssetStore::makeSkinThumbnail ({ false, {}, {}, file }, INT_MAX).isValid());
    EXPECT_FALSE (AssetStore::resizeImageFile (file, 50'000, 50'000));
    // The refused resize has left the file at its old width.
    EXPECT_EQ (getLoadedWidth ("back.png"), 4);

    EXPECT_TRUE (AssetStore::resizeImageFile (file, 9, 3));
    EXPECT_EQ (getLoadedWidth ("back.png"), 9);
}

TEST_F (AssetStoreTest, ListsASkinThatIsInBothFoldersOnce)
{
    // Differs from the "B.png" below in case only. The two count as one skin, and the user's own
    // file wins.
    const auto usersOwn = writeImage (AssetStore::getUserKnobsFolder().getChildFile ("b.png"));

    // All five contain a real image, so "notes.txt" is left out for its extension alone.
    for (const auto* name : { "B.png", "A.jpg", "Gold_fader.PNG", "Top_Fader.jpeg", "notes.txt" })
        writeImage (scratch ("Resources/Knobs").getChildFile (name));

    const auto skins = AssetStore::listKnobSkins();
    juce::StringArray listed;

    // The exclamation mark stands for a fader, which is recognised by the end of the name in
    // either case.
    for (const auto& skin : skins)
        listed.add (skin.reference + (skin.isFader ? "!" : ""));

    EXPECT_EQ (listed.joinIntoString (" "), "Knobs/A.jpg Knobs/b.png Knobs/Gold_fader.PNG! Knobs/Top_Fader.jpeg");
    EXPECT_EQ (skins[1].file, usersOwn);
    EXPECT_TRUE (AssetStore::deleteKnobSkin (skins[1]));
    // The file is already gone, so deleting it again reports failure.
    EXPECT_FALSE (AssetStore::deleteKnobSkin (skins[1]));
}

TEST_F (AssetStoreTest, ImportsSkinsWithoutEverOverwriting)
{
    const auto source = writeImage (scratch ("Gold.png"));

    EXPECT_EQ (AssetStore::importKnobSkin (scratch ("project/song.orvane")), "");
    EXPECT_EQ (AssetStore::importKnobSkin (source), "Knobs/Gold.png");

    // After the plain name, the suffixes 0 to 99 are used up one by one. That makes 101 files, and
    // the next import gives up with an empty reference.
    for (int suffix = 0; suffix < 100; ++suffix)
        EXPECT_EQ (AssetStore::importKnobSkin (source), "Knobs/Gold_" + juce::String (suffix) + ".png");

    EXPECT_EQ (AssetStore::importKnobSkin (source), "");
    EXPECT_EQ (AssetStore::getUserKnobsFolder().getNumberOfChildFiles (juce::File::findFiles), 101);

    // Once a Resources folder exists, imports go there and not to the user's folder, and the plain
    // name is free again.
    scratch ("Resources").createDirectory();
    EXPECT_EQ (AssetStore::importKnobSkin (source), "Knobs/Gold.png");
    EXPECT_EQ (listFolder (scratch ("Resources/Knobs")), "Gold.png");
}

TEST_F (AssetStoreTest, ImportsABackgroundAtTheCanvasSize)
{
    const auto source = writeImage (scratch ("Sky.png"));
    const auto folder = scratch ("bundle/Assets");

    EXPECT_EQ (AssetStore::importBackgroundImage (source, folder, 12, 8), "Sky_bg.png");
    // The name is taken, so a number is added. The width of 12 checked at the end shows that the
    // first import was not overwritten.
    EXPECT_EQ (AssetStore::importBackgroundImage (source, folder, 16, 8), "Sky_bg_0.png");
    // A file that is no image still gives its own name, whereas a missing one gives an empty
    // string.
    EXPECT_EQ (AssetStore::importBackgroundImage (scratch ("project/song.orvane"), folder, 16, 8), "song.orvane");
    EXPECT_EQ (AssetStore::importBackgroundImage (scratch ("missing.png"), folder, 16, 8), "");
    EXPECT_EQ (getLoadedWidth ("Sky_bg.png"), 12);
}

TEST_F (AssetStoreTest, ASkinGivesTheLayoutItsFilmstripAndAThumbnailItsFirstFrame)
{
    auto strip = makePlainImage (10, 50, juce::Colours::blue);
    // Makes the first frame red and leaves the other four blue, so the colour tells which frame a
    // thumbnail shows.
    strip.clear ({ 10, 10 }, juce::Colours::red);
    const AssetEntry skin { false, "Knobs/Gold.png", "Gold",
                            writeBinaryFile (scratch ("Gold.png"), encodeImage (strip)) };

    UiLayout layout;
    EXPECT_FALSE (AssetStore::setLayoutDefaultSkin (layout, { false, "Knobs/Missing.png", {}, {} }));
    EXPECT_FALSE (AssetStore::isLayoutDefaultSkin (layout, skin));
    EXPECT_TRUE (AssetStore::setLayoutDefaultSkin (layout, skin) && AssetStore::isLayoutDefaultSkin (layout, skin));
    // The strip is 10 wide and 50 high, which makes 5 square frames.
    EXPECT_EQ (std::tuple (layout.defaultKnobFilmstripFrames, layout.defaultKnobFilmstripLayout), std::tuple (5, 1));

    const auto thumbnail = AssetStore::makeSkinThumbnail (skin, 100);
    // Red this close to the corner means that the first frame alone fills the thumbnail. The whole
    // strip would be too narrow to reach this point. The second pixel lies in the margin and has
    // the background colour.
    EXPECT_EQ (thumbnail.getPixelAt (90, 92), juce::Colours::red);
    EXPECT_EQ (thumbnail.getPixelAt (50, 4).getARGB(), 0xff2a2a2au);
}

TEST_F (AssetStoreTest, AnExportIsWhatABundleLoadsItsImagesFrom)
{
    writeImage (scratch ("project/Assets/Sky.png"), 5);
    writeImage (scratch ("project/Assets/Knobs/Bypass_btn.png"), 6);
    writeImageBlob (scratch ("project/Assets/Pad.oimg"), 7);
    // An earlier export's leftover, which the new export must clear away.
    writeTextFile (scratch ("bundle/Assets/old/Stale.oimg"), "x");

    UiLayout layout;
    layout.fromValueTree (juce::ValueTree::fromXml ("<UILayout backgroundImage='Sky.png' defaultKnobSkin='Missing.png'>"
                                                    "<Widget typeName='Pad' imagePath='Pad.oimg'/></UILayout>"));

    // The missing default skin does not make the export fail. The bypass image goes along although
    // the layout does not mention it.
    EXPECT_TRUE (AssetStore::exportLayoutAssets (layout, scratch ("project/song.orvane"), scratch ("bundle/Assets")));
    EXPECT_EQ (listFolder (scratch ("bundle/Assets")), "Bypass_btn.oimg, Pad.oimg, Sky.oimg");
    EXPECT_EQ (getLoadedWidth ("Sky.png"), 5);
    EXPECT_EQ (getLoadedWidth ("Pad.oimg"), 7);

    EXPECT_TRUE (AssetStore::exportAsset ("Sky.png", scratch ("project/song.orvane"), scratch ("single")));
    EXPECT_TRUE (BlobFileCodec::isBlobFile (scratch ("single/Sky.oimg")));
    // The target is an existing file, so no folder can be made there.
    EXPECT_FALSE (AssetStore::exportLayoutAssets (layout, {}, scratch ("project/song.orvane")));
}

TEST_F (AssetStoreTest, AnExportIntoTheImagesOwnFolderKeepsThem)
{
    const auto assets = scratch ("project/Assets");
    writeImage (assets.getChildFile ("Knobs/Gold.png"));
    writeImage (assets.getChildFile ("Knobs/Unused.png"));

    UiLayout layout;
    layout.defaultKnobSkin = "Knobs/Gold.png";
    std::vector targets { assets };

#if ! JUCE_WINDOWS
    // Adds the link to the targets and creates it in one step. Its path differs from that of the
    // assets folder, so comparing paths would not reveal that both are the same place.
    assets.createSymbolicLink (targets.emplace_back (scratch ("link")), false);
#endif

    for (const auto& target : targets)
    {
        EXPECT_TRUE (AssetStore::exportLayoutAssets (layout, scratch ("project/song.orvane"), target));
        // The export clears out what the layout does not use, such as Unused.png, but must spare
        // the source image that it has just read. The second pass needs that image again.
        EXPECT_EQ (listFolder (assets), "Gold.oimg, Knobs");
        EXPECT_EQ (listFolder (assets.getChildFile ("Knobs")), "Gold.png");
    }
}

} // namespace Orvane::Testing
