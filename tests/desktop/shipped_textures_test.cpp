// Every texture the game ships decodes for the renderer, at the size its asset says: none would show as white.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "desktop/png_file.h"

namespace {

// Walks the JSON files under resources, decodes the picture that each Engine::Texture2D asset
// names and compares its size with the asset's own width and height.
TEST(ShippedTextures, EveryTextureAssetNamesAPictureOfItsSize) {
    const std::filesystem::path resources = std::filesystem::path(EVORUN_SOURCE_DIR) / "resources";
    int textures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, malformed JSON gives a discarded value, which fails
        // is_object below and is skipped.
        const nlohmann::json asset = nlohmann::json::parse(in, nullptr, false);
        if (!asset.is_object() || asset.value("type", "") != "Engine::Texture2D")
            continue;
        ++textures;
        SCOPED_TRACE(entry.path().string());
        const nlohmann::json& fields = asset.at("fields");
        Desktop::RgbaImage image;
        std::string error;
        // The file name is taken relative to resources, whichever folder the asset lies in.
        ASSERT_TRUE(Desktop::PngFile::Read(resources / fields.at("file").get<std::string>(), image, error)) << error;
        EXPECT_EQ(image.width, fields.value("width", 0));
        EXPECT_EQ(image.height, fields.value("height", 0));
    }
    // Without this, a wrong resources path or a renamed type would pass with nothing checked.
    EXPECT_GT(textures, 0) << "no texture asset found under " << resources;
}

} // namespace
