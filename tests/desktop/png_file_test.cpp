// PNG files: what is written reads back the same; files that are not pictures are refused with the reason.
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/png_file.h"
#include "support/temp_directory.h"

namespace {

using Desktop::PngFile;
using Desktop::RgbaImage;

TEST(PngFile, APictureReadsBackAsItWasWrittenOpaque) {
    EvorunTest::TempDirectory dir;
    // The six pixels appended below run from red 0 and green 255 to red 200 and green 55, so
    // swapped rows or columns would show. Their alpha of 128 is what the last check expects to
    // find replaced.
    RgbaImage image{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        image.pixels.insert(image.pixels.end(), {std::uint8_t(i * 40), std::uint8_t(255 - i * 40), 7, 128});
    std::string error;
    ASSERT_TRUE(PngFile::Write(dir / "a.png", image, error)) << error;
    RgbaImage back;
    ASSERT_TRUE(PngFile::Read(dir / "a.png", back, error)) << error;
    // The size must hold before the loops index into the picture.
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(back.At(x, y)[0], image.At(x, y)[0]);
            EXPECT_EQ(back.At(x, y)[1], image.At(x, y)[1]);
            EXPECT_EQ(back.At(x, y)[3], 255) << "screenshots are opaque";
        }
}

TEST(PngFile, FilesThatAreNotPicturesAreRefusedWithTheReason) {
    EvorunTest::TempDirectory dir;
    RgbaImage good{2, 2, std::vector<std::uint8_t>(16, 200)};
    std::string error;
    ASSERT_TRUE(PngFile::Write(dir / "good.png", good, error));
    // Read as raw bytes, so that the first half can be written out again unchanged: the cut file
    // still starts like a PNG and fails further in.
    std::ifstream in(dir / "good.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unnamed stream closes at the end of its statement, so the text is on disk before it is
    // read.
    std::ofstream(dir / "text.png") << "not a picture";
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    struct Case {
        const char* file;
        const char* reason;
    };
    for (const Case& c :
         {Case{"missing.png", "cannot open"}, Case{"text.png", "is not a PNG file"}, Case{"cut.png", "cut.png: "}}) {
        RgbaImage image;
        // Cleared so that a message from the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(PngFile::Read(dir / c.file, image, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
    // Writing fails too for an image without pixels and for a folder that does not exist.
    EXPECT_FALSE(PngFile::Write(dir / "none.png", RgbaImage{}, error));
    EXPECT_FALSE(PngFile::Write(dir / "no-such-folder" / "a.png", good, error));
}

} // namespace
