// The sprites' pictures of the opened shared bundles, as the drawing asks for
// them, and the build's picture bundle with the catalogue that lists it and
// the pictures the package ships.

#include "app/bundles/BundlePictures.h"
#include "app/bundles/BundleTestSupport.h"
#include "app/bundles/PictureBundleWriter.h"

namespace {

using namespace bundle_test;
using Type = AssetBundleSource::AssetType;

// Checks pictures from both ends: reading them by name out of opened shared bundles, and packing a
// folder of PNG files into such a bundle. Find looks through the bundles that the manager holds
// open and returns a shared copy, or null for a name it does not have. WritePictureBundle writes
// the bundle, the catalogue that lists it and the folder of shipped pictures, and the tests read
// all three back. The PNG signature in kPng is what lets the made-up bytes pass as a picture.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

class BundlePicturesTest : public BundleFixture {};

TEST_F(BundlePicturesTest, APictureIsReadFromItsBundleOnceAndAMissIsNoError) {
  const std::string path = (root_ / "package" / "art.assetbundle").string();
  // The same bytes are stored under two kinds, so the prefix of the entry and not its content
  // decides what Find returns.
  engine::WriteAssetBundle(path, {{"picture/icon_gold", kPng}, {"data/icon_ruby", kPng}});
  // A second shared bundle, not open yet, is passed over.
  Init({Source("art", ReadFile(path), false), Source("later", "", true)});
  EXPECT_EQ(bundle_pictures::OpenedBundles(), 0u);
  // This early miss must not be remembered, as the same name has to be found once its bundle is
  // open.
  EXPECT_EQ(bundle_pictures::Find("icon_gold"), nullptr);
  AssetBundleManager& manager = *AssetBundleManager::instance();
  // Opened by hand and not with Load, which would also try to fetch the remote "later".
  manager.getCache(Type::Shared)
      .setAssetBundle(manager.sources()[0].get(), engine::AssetBundle::LoadFromFile(path));
  EXPECT_EQ(bundle_pictures::OpenedBundles(), 1u);
  log_.Clear();
  const int64_t loads = engine::AssetBundle::loaded_asset_count();
  const std::shared_ptr<const std::string> first = bundle_pictures::Find("icon_gold");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, kPng);
  // Compares pointers and not text, so a second reading of the same bytes would fail here.
  EXPECT_EQ(bundle_pictures::Find("icon_gold"), first) << "the cache's copy";
  EXPECT_EQ(engine::AssetBundle::loaded_asset_count(), loads + 1);
  // A data entry of that name is no picture; a name no bundle holds is no error.
  EXPECT_EQ(bundle_pictures::Find("icon_ruby"), nullptr);
  EXPECT_EQ(bundle_pictures::Find("icon_key"), nullptr);
  // Neither miss loaded an asset, so the count stays one above the start.
  EXPECT_EQ(engine::AssetBundle::loaded_asset_count(), loads + 1);
  EXPECT_TRUE(log_.texts(engine::LogLevel::kError).empty());
}

TEST_F(BundlePicturesTest, TheWrittenBundleIsListedWithItsLengthAndChecksumAndTheShippedPicturesBesideIt) {
  const std::filesystem::path art = root_ / "art", out = root_ / "out";
  std::filesystem::create_directories(art);
  WriteFile(art / "icon_gold.png", kPng + "gold");
  WriteFile(art / "icon_ruby.png", kPng + "ruby");
  WriteFile(art / "notes.txt", "not a picture, not packed");
  AssetBundleSources catalogue;
  // The catalogue already lists an older "sample_art". Its entry must be replaced where it stands,
  // so two entries remain, and the new length and checksum differ from the old.
  catalogue.sources = {Source("sample_lobby", "lobby", true), Source("sample_art", "older", true)};
  std::filesystem::create_directories(out / "pictures");
  // Left from an earlier build, to show that the shipped folder is emptied of pictures that are no
  // longer listed.
  WriteFile(out / "pictures" / "icon_key.png", kPng + "a picture no longer shipped");
  // Both PNG files are packed, whatever the last argument says. That list picks the pictures
  // shipped beside the bundle, and a listed name with no file is passed over without an error.
  const PictureBundle written =
      WritePictureBundle(art, catalogue, out, {"sample_art", "1"}, {"icon_ruby", "logo_missing"});
  EXPECT_EQ(written.pictures, 2);
  // The package ships those it lists that the folder has, and no other.
  EXPECT_EQ(written.shipped, 1);
  EXPECT_EQ(ReadFile(out / "pictures" / "icon_ruby.png"), kPng + "ruby");
  EXPECT_FALSE(std::filesystem::exists(out / "pictures" / "icon_key.png"));
  // The "1" given with the bundle's name appears here in the file name, just before "sample_art".
  const std::filesystem::path file = out / "1.0.3.1.sample_art.assetbundle";
  const std::string bytes = ReadFile(file);
  const AssetBundleSources listed = AssetBundleSources::Parse(ReadFile(out / "AssetBundleSources.json"));
  ASSERT_EQ(listed.sources.size(), 2u);
  EXPECT_EQ(listed.sources[0].asset_bundle_name, "sample_lobby");
  const AssetBundleSource& entry = listed.sources[1];
  EXPECT_EQ(entry.asset_bundle_name, "sample_art");
  EXPECT_TRUE(entry.is_remote);
  EXPECT_EQ(entry.asset_type, Type::Shared);
  EXPECT_EQ(entry.file_length, static_cast<int32_t>(bytes.size()));
  // Taken from the file on disk, so the entry describes the bytes that a client would receive.
  EXPECT_EQ(entry.checksum, Checksum(bytes));
  const auto bundle = engine::AssetBundle::LoadFromFile(file.string());
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"icon_gold", "icon_ruby"}));
  EXPECT_EQ(bundle->LoadAsset<engine::BundlePicture>("icon_ruby")->bytes, kPng + "ruby");
  // The same pictures make the same file, so its catalogue entry stays.
  WritePictureBundle(art, catalogue, out, {"sample_art", "1"});
  // The bytes must not depend on when the bundle was written. Any difference would call for
  // another checksum in the catalogue.
  EXPECT_EQ(ReadFile(file), bytes);
}

TEST_F(BundlePicturesTest, NoPicturesWriteTheCatalogueAloneAndABadPictureStopsTheBuild) {
  const std::filesystem::path art = root_ / "art", out = root_ / "out";
  AssetBundleSources catalogue;
  catalogue.sources = {Source("sample_lobby", "lobby", true)};
  std::filesystem::create_directories(out);
  WriteFile(out / "1.0.3.1.sample_art.assetbundle", "an older build's");
  // The art folder does not exist yet, and that counts as having no pictures. The older bundle is
  // removed, so no file stays behind that the catalogue does not list.
  EXPECT_EQ(WritePictureBundle(art, catalogue, out, {"sample_art", "1"}).pictures, 0);
  EXPECT_FALSE(std::filesystem::exists(out / "1.0.3.1.sample_art.assetbundle"));
  EXPECT_EQ(AssetBundleSources::Parse(ReadFile(out / "AssetBundleSources.json")).sources.size(), 1u);
  std::filesystem::create_directories(art);
  // The name ends in .png but the content starts like a GIF, so the check has to look at the bytes
  // and not at the extension.
  WriteFile(art / "icon_gold.png", "GIF89a");
  EXPECT_THROW(WritePictureBundle(art, catalogue, out, {"sample_art", "1"}), std::runtime_error);
}

}  // namespace
