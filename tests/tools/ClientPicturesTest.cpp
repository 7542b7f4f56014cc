// The sample's pictures reach the assembled client as the start-up's
// download: the sample server serves the picture bundle its package's
// catalogue lists, and the lobby then draws the pictures it holds (each
// decoded once), a box for a picture entry that is not one, the package's
// own pictures beside its catalogue, and the art folder's over the bundle's.

#include <SDL_image.h>

#include "ClientFixture.h"
#include "app/bundles/AssetBundleHash.h"
#include "app/bundles/AssetBundleSource.h"
#include "engine/assets/AssetBundle.h"
#include "engine/draw/Screenshot.h"
#include "tools/client/ClientDrawing.h"

namespace {

using clienttest::ClientTest;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A 4 x 4 PNG of one colour.
std::string Png(const fs::path& folder, uint8_t red) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
  const fs::path file = folder / "made.png";
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  std::string bytes = ReadAll(file);
  fs::remove(file);
  return bytes;
}

class ClientPicturesTest : public ClientTest {
 protected:
  // The sample's catalogue with a picture bundle of these entries, served
  // by the sample server from a folder of its own.
  void ServePictures(const std::map<std::string, std::string>& entries) {
    const fs::path bundles = dir_ / "bundles";
    fs::create_directories(bundles);
    AssetBundleSource art;
    art.asset_bundle_name = "sample_art";
    art.app_version_code = "1";
    art.is_remote = true;
    const fs::path file = bundles / fs::path(art.getRemoteDownloadUrl()).filename();
    engine::WriteAssetBundle(file.string(), entries);
    art.checksum = AssetBundleUtil::calcChecksum(file.string());
    art.file_length = AssetBundleUtil::getFileLength(file.string());
    AssetBundleSources catalogue = AssetBundleSources::Parse(
        ReadAll(fs::path(PROJECT_DATA_DIR) / "client" / "AssetBundle" / "AssetBundleSources.json"));
    catalogue.sources.push_back(art);
    catalogue_ = dir_ / "catalogue.json";
    std::ofstream(catalogue_) << catalogue.Encode();
    server->answers().ServeBundles(bundles);
  }
  void StartWithCatalogue() {
    ClientSession::Setup setup;
    setup.data_folder = PROJECT_DATA_DIR;
    setup.catalogue_file = catalogue_;
    setup.server = server->BaseUrl();
    setup.ca_file = ca_.string();
    setup.device_folder = dir_ / "device";
    session = std::make_unique<ClientSession>(setup);
    player = std::make_unique<ClientPlayer>(session->engine(), false);
  }
  // The lobby drawn with game_client's drawing of these options.
  std::unique_ptr<engine::Screenshot> Draw(const engine::DrawOptions& draw) {
    std::string error;
    auto shot = engine::Screenshot::Create(session->engine(), draw, error);
    EXPECT_NE(shot, nullptr) << error;
    if (shot != nullptr) shot->Capture(session->engine());
    return shot;
  }
  fs::path catalogue_;
};

TEST_F(ClientPicturesTest, TheLobbyDrawsTheDownloadedPicturesOnceEachAndABoxForAPictureThatIsNone) {
  ServePictures({{"picture/icon_gold", Png(dir_, 200)}, {"picture/icon_ruby", "not a picture"}});
  StartWithCatalogue();
  FramesUntil([&] { return Showing("lobby"); }, 3000);
  ClientOptions options;
  options.data_folder = PROJECT_DATA_DIR;
  options.catalogue_file = catalogue_;
  const engine::DrawOptions draw = ClientDrawOptions(options);
  auto shot = Draw(draw);
  ASSERT_NE(shot, nullptr);
  for (int i = 0; i < 3; ++i) Frame(), shot->Capture(session->engine());
  const auto& boxes = draw.pictures->fell_back();
  EXPECT_EQ(boxes.count("icon_gold"), 0u);
  EXPECT_EQ(boxes.count("icon_ruby"), 1u) << "its entry is not a picture";
  EXPECT_EQ(boxes.count("icon_key"), 1u) << "the bundle has none";
  EXPECT_EQ(draw.pictures->decoded(), 1);
  // What is drawn before the download comes with the package, beside its catalogue.
  fs::create_directories(dir_ / "pictures");
  std::ofstream(dir_ / "pictures" / "startup_back.png", std::ios::binary) << Png(dir_, 90);
  EXPECT_NE(draw.pictures->Find("startup_back"), nullptr);
  // The art folder's picture is drawn over the bundle's.
  const fs::path art = dir_ / "art";
  fs::create_directories(art);
  std::ofstream(art / "icon_gold.png", std::ios::binary) << Png(dir_, 40);
  options.art_folder = art;
  const engine::DrawOptions overridden = ClientDrawOptions(options);
  ASSERT_NE(Draw(overridden), nullptr);
  const engine::PictureCache::Picture* gold = overridden.pictures->Find("icon_gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(static_cast<const uint8_t*>(gold->pixels->pixels)[0], 40);
}

TEST_F(ClientPicturesTest, APictureBundleTheServerLacksStopsTheStartUpAtItsStep) {
  ServePictures({{"picture/icon_gold", Png(dir_, 200)}});
  server->answers().Refuse("cdn/asset_bundles/1.0.0.1.sample_art.assetbundle");
  StartWithCatalogue();
  FramesUntil([&] { return player->failure_popups() > 0; }, 3000);
  EXPECT_FALSE(Showing("lobby"));
}

}  // namespace
