// The sprites' pictures: the art folder's NAME.png before the package's and
// those before the source's (the downloaded bundles'), a box when none has one; each picture decoded once
// for every renderer sharing the cache, its alpha included; a sprite without
// a picture asked again only once the source has more; bytes that are not a
// picture drawn as the box, warned of once.

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/draw/PictureCache.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;

// Drives the picture cache with small PNGs made on the spot, served from folders on disk or from
// an in-memory source that counts how often it is asked. The red value of each PNG tells which
// place a picture came from, and its clear left half tells whether alpha survived decoding. Some
// tests ask the cache directly, others go through art objects that share it. After the source's
// revision moves, a refresh has to run before a missing picture is looked for again.
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders,
    // and the wipe below drops what an earlier run with the same id left behind.
    folder_ = fs::temp_directory_path() / ("picture_cache_test_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The software renderers draw into the target surfaces, so they go first; freeing a surface
    // earlier would leave its renderer pointing at freed pixels.
    for (SDL_Renderer* r : renderers_) SDL_DestroyRenderer(r);
    for (SDL_Surface* s : targets_) SDL_FreeSurface(s);
    fs::remove_all(folder_);
  }

  // A 4 x 4 PNG of one colour, its left half clear.
  std::string Png(uint8_t red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
    const SDL_Rect left{0, 0, 2, 4};
    // SDL_FillRect writes the value as it is, without blending, so this really stores alpha 0 over
    // the red.
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const fs::path file = folder_ / "made.png";
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The file name is the same for each call, and the art tests look in subfolders, so nothing of
    // it may stay behind.
    fs::remove(file);
    return bytes.str();
  }
  void WriteArt(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / (name + ".png"), std::ios::binary) << bytes;
  }
  static uint8_t RedOf(const engine::PictureCache::Picture& p) {
    // Four bytes a pixel: byte 8 of the first row is the red of pixel x = 2. Pixels 0 and 1 are
    // the clear half and would read 0 whatever the picture.
    return static_cast<const uint8_t*>(p.pixels->pixels)[2 * 4];  // the right half's first pixel
  }
  SDL_Renderer* Renderer() {
    targets_.push_back(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    renderers_.push_back(SDL_CreateSoftwareRenderer(targets_.back()));
    return renderers_.back();
  }

  // A source of one picture per name, counting its calls.
  struct Source {
    // std::less<> lets find take the string_view it is given without building a std::string.
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> pictures;
    uint64_t revision = 0;
    int asked = 0;
    // Both callbacks hold this object's address, so it must stay where it is for as long as a
    // cache may call them; the tests declare it before the cache.
    engine::PictureSource Get() {
      return {[this] { return revision; },
              [this](std::string_view name) -> std::shared_ptr<const std::string> {
                // Counted before the lookup, so a name that is not there counts as well.
                ++asked;
                auto it = pictures.find(name);
                return it != pictures.end() ? it->second : nullptr;
              }};
    }
  };

  fs::path folder_;
  std::vector<SDL_Surface*> targets_;
  std::vector<SDL_Renderer*> renderers_;
};

TEST_F(PictureCacheTest, TheArtFolderComesBeforeThePackageThenTheSourceAndNoneMeansABox) {
  Source source;
  source.pictures["both"] = std::make_shared<const std::string>(Png(20));
  source.pictures["bundled"] = std::make_shared<const std::string>(Png(30));
  source.pictures["shipped"] = std::make_shared<const std::string>(Png(60));
  WriteArt(folder_ / "art", "both", Png(10));
  WriteArt(folder_ / "art", "folder", Png(40));
  WriteArt(folder_ / "package", "both", Png(50));
  WriteArt(folder_ / "package", "shipped", Png(70));
  engine::PictureCache cache;
  cache.set_art_folder(folder_ / "art");
  cache.set_package_folder(folder_ / "package");
  cache.set_source(source.Get());
  // "both" lies in all three places as 10, 50 and 20 and must give the art folder's 10; "shipped"
  // is 70 in the package and 60 in the source and must give 70. "../art/folder" would lead from
  // the package folder to a picture that exists, yet it must end as a box: a name may not climb
  // out of its folder.
  const struct {
    const char* sprite;
    int red;  // -1: a box
  } cases[] = {{"both", 10},     {"bundled", 30},  {"folder", 40}, {"shipped", 70},
               {"neither", -1}, {"../art/folder", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    const engine::PictureCache::Picture* p = cache.Find(c.sprite);
    ASSERT_EQ(p != nullptr, c.red >= 0);
    if (p != nullptr) {
      EXPECT_EQ(RedOf(*p), c.red);
    }
    EXPECT_EQ(cache.fell_back().count(c.sprite), c.red < 0 ? 1u : 0u);
  }
  // A part a sprite may go without (its team picture) is found the same
  // way, and its absence is no fall-back.
  EXPECT_NE(cache.FindPart("folder"), nullptr);
  EXPECT_EQ(cache.FindPart("neither_team"), nullptr);
  EXPECT_EQ(cache.fell_back().count("neither_team"), 0u);
}

TEST_F(PictureCacheTest, EachPictureIsDecodedOnceForEveryRendererSharingTheCache) {
  Source source;
  source.pictures["unit"] = std::make_shared<const std::string>(Png(90));
  auto cache = std::make_shared<engine::PictureCache>();
  cache->set_source(source.Get());
  engine::PlaceholderArt window(Renderer(), cache), shot(Renderer(), cache);
  for (int frame = 0; frame < 3; ++frame) {
    for (engine::PlaceholderArt* art : {&window, &shot}) {
      art->Refresh();
      ASSERT_NE(art->TextureOf("unit"), nullptr);
      const engine::PlaceholderArt::Alpha* alpha = art->AlphaOf("unit");
      ASSERT_NE(alpha, nullptr);
      // (0, 0) lies in the clear left half and (3, 3) in the opaque right one.
      EXPECT_EQ(alpha->At(0, 0), 0);
      EXPECT_EQ(alpha->At(3, 3), 255);
      EXPECT_EQ(art->TextureOf("box"), nullptr);
    }
  }
  // Three frames with two art objects make six lookups of "unit", but one decode. The miss on
  // "box" is shared in the same way, so the source hears of each name once.
  EXPECT_EQ(cache->decoded(), 1);
  EXPECT_EQ(source.asked, 2) << "one look for the picture, one for the box";
}

TEST_F(PictureCacheTest, ABoxIsLookedForAgainOnlyOnceTheSourceHasMore) {
  Source source;
  auto cache = std::make_shared<engine::PictureCache>();
  cache->set_source(source.Get());
  engine::PlaceholderArt art(Renderer(), cache);
  art.Refresh();
  EXPECT_EQ(art.TextureOf("logo"), nullptr);
  art.Refresh();
  EXPECT_EQ(art.TextureOf("logo"), nullptr);
  // The second frame's lookup did not reach the source, since the revision was still 0.
  EXPECT_EQ(source.asked, 1);
  EXPECT_EQ(cache->fell_back().count("logo"), 1u);
  // The download opened a bundle with it.
  source.pictures["logo"] = std::make_shared<const std::string>(Png(50));
  // The new revision is what announces the picture; the cache takes note of it at the refresh that
  // follows.
  source.revision = 1;
  art.Refresh();
  EXPECT_NE(art.TextureOf("logo"), nullptr);
  EXPECT_EQ(source.asked, 2);
  EXPECT_EQ(cache->fell_back().count("logo"), 0u);
}

TEST_F(PictureCacheTest, BytesThatAreNoPictureAreABoxWarnedOfOnce) {
  std::string huge = Png(60);
  // A PNG has 8 bytes of signature, then 4 of chunk length and 4 of chunk type, so its width is
  // the big-endian number at byte 16: 0x1388 is 5000. The length 4 is given because the literal
  // starts with zero bytes, where a plain C string would end.
  huge.replace(16, 4, std::string("\x00\x00\x13\x88", 4));  // 5000 pixels wide
  Source source;
  // A pointer to no bytes, which unlike a null pointer says that the source has the picture.
  source.pictures["empty"] = std::make_shared<const std::string>();
  source.pictures["text"] = std::make_shared<const std::string>("not a picture");
  // Signature and header chunk take 8 + 25 = 33 bytes, so 40 keep a valid size of 4 x 4 but no
  // pixel data.
  source.pictures["cut"] = std::make_shared<const std::string>(Png(60).substr(0, 40));
  source.pictures["huge"] = std::make_shared<const std::string>(huge);
  engine::PictureCache cache;
  cache.set_source(source.Get());
  engine::LogCapture log;
  for (int round = 0; round < 2; ++round) {
    source.revision = round;  // asked again the second time
    cache.Refresh();
    for (const char* sprite : {"empty", "text", "cut", "huge"}) {
      SCOPED_TRACE(sprite);
      EXPECT_EQ(cache.Find(sprite), nullptr);
      EXPECT_EQ(cache.fell_back().count(sprite), 1u);
    }
  }
  // Four sprites failing in two rounds make eight failures, but one warning for each sprite.
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 4u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "5000 x 4 pixels, more than 4096 a side"));
  EXPECT_EQ(cache.decoded(), 0);
}

}  // namespace
