// Opening bundle files that come from outside: what is not a whole bundle of
// our format is refused with the reader's error, never half opened.
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Works on real files in a folder named after the process id, so test processes running side by
// side don't overwrite each other's bundles. The folder is made before each test and removed with
// its contents after it.
class AssetBundleReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("bundle-reader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  // Writes the sound bundle afresh and returns its path. Entry names have the form kind/name, and
  // the atlas text mixes both line endings with a blank line on purpose.
  std::string Good() const {
    std::string path = PathOf("good.assetbundle");
    engine::WriteAssetBundle(path, {{"data/config", "abc"}, {"atlas/units", "knight\r\norc\n\nwolf"}});
    return path;
  }
  static std::string Read(const std::string& path) {
    // Binary mode here and in Write keeps the bytes exact on platforms that translate line
    // endings.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string path = PathOf(name);
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the path is handed back.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(AssetBundleReaderTest, WholeBundleOpensAndReadsEachKind) {
  auto bundle = engine::AssetBundle::LoadFromFile(Good());
  EXPECT_TRUE(bundle->Contains("config"));
  // The kind is no part of the name to look up: "data/config" is found as "config", and
  // LoadAsset's type selects the kind.
  EXPECT_FALSE(bundle->Contains("data/config"));
  auto data = bundle->LoadAsset<engine::BundleData>("config");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->bytes, "abc");
  auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("units");
  ASSERT_NE(atlas, nullptr);
  // "knight\r\norc\n\nwolf" gives three names: the carriage return is dropped and the blank line
  // makes no empty sprite.
  EXPECT_EQ(atlas->sprites, (std::vector<std::string>{"knight", "orc", "wolf"}));
  // A name of another kind is not that asset.
  EXPECT_EQ(bundle->LoadAsset<engine::SpriteAtlas>("config"), nullptr);
}

TEST_F(AssetBundleReaderTest, WhatIsNotAWholeBundleIsRefused) {
  const std::string good = Read(Good());
  std::string bad_entry = PathOf("no_kind.assetbundle");
  // The writer takes this name without a kind, and the one with an empty kind below, without
  // complaint, so the refusal has to come from the reader.
  engine::WriteAssetBundle(bad_entry, {{"loose", "x"}});
  std::string empty_kind = PathOf("empty_kind.assetbundle");
  engine::WriteAssetBundle(empty_kind, {{"/name", "x"}});
  std::string flipped = good;
  // XOR with a nonzero value changes the byte whatever it held, so the copy is sure to differ from
  // the good bundle.
  flipped[flipped.size() / 3] = static_cast<char>(flipped[flipped.size() / 3] ^ 0x5A);
  const std::string cases[] = {
      Write("empty", ""),
      Write("text", "not a bundle at all"),
      Write("cut", good.substr(0, good.size() / 2)),
      Write("tail_only", good.substr(good.size() - 22)),
      bad_entry,
      empty_kind,
      PathOf("missing"),
  };
  for (const std::string& path : cases) {
    EXPECT_THROW(engine::AssetBundle::LoadFromFile(path), engine::AssetBundleError) << path;
  }
  // Damaged compressed bytes either refuse to open or refuse the entry.
  try {
    // Both outcomes are accepted because the test doesn't fix what the changed byte belongs to.
    // What must not happen is an entry that loads with wrong contents, or an exception of another
    // type, which would escape the catch and fail the test.
    auto bundle = engine::AssetBundle::LoadFromFile(Write("flipped", flipped));
    auto data = bundle->LoadAsset<engine::BundleData>("config");
    auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("units");
    EXPECT_TRUE(data == nullptr || data->bytes == "abc");
    EXPECT_TRUE(atlas == nullptr || atlas->sprites.size() == 3u);
  } catch (const engine::AssetBundleError&) {
  }
}

}  // namespace
