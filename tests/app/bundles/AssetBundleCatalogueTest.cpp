// The catalogue, the caches and the typed loads over opened bundles.

#include "app/bundles/BundleTestSupport.h"

namespace {

using namespace bundle_test;
using Type = AssetBundleSource::AssetType;

// Builds small bundles on disk, lists them in a catalogue and checks which entries the manager
// keeps and what its typed loads return. OpenPackage writes the files first, then runs Init to
// read the catalogue and Load to open the bundles. Loads go through a cache per asset type, which
// searches its bundles in catalogue order and remembers what it found. The manager is a singleton
// shared by the whole test, so a second initialization replaces what instance() returns or holds.
// The parse test at the end needs no manager.
class AssetBundleCatalogueTest : public BundleFixture {
 protected:
  // Opens package bundles of the given names and entries.
  void OpenPackage(const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& bundles, Type type) {
    std::vector<AssetBundleSource> sources;
    for (const auto& [name, entries] : bundles) {
      // The file has to exist before Source is called, since the entry is made from the bytes read
      // back from it.
      std::string path = (root_ / "package" / (name + ".assetbundle")).string();
      engine::WriteAssetBundle(path, entries);
      sources.push_back(Source(name, ReadFile(path), false, type));
    }
    Init(sources);
    // A bundle that fails to open would make later lookups fail for the wrong reason, so the
    // helper checks the last event itself.
    EXPECT_EQ(Load().events_.back(), "complete");
  }
};

TEST_F(AssetBundleCatalogueTest, OnlyThisPlatformsEntriesAndSafeNames) {
  std::vector<AssetBundleSource> sources;
  // Of the platform values 0 to 4, just 0 and 2 are expected to stay.
  for (int platform : {0, 1, 2, 3, 4}) {
    AssetBundleSource source = Source("p" + std::to_string(platform), "", false, Type::Actor);
    source.platform_type = static_cast<AssetBundleSource::PlatformType>(platform);
    sources.push_back(source);
  }
  // These names would leave the bundle folder or point into another one if they were joined to a
  // path.
  for (const char* bad : {"../up", "a/b", ".."}) sources.push_back(Source(bad, "", true, Type::Actor));
  Init(sources);
  std::vector<std::string> names;
  for (const auto& source : AssetBundleManager::instance()->sources()) names.push_back(source->asset_bundle_name);
  EXPECT_EQ(names, (std::vector<std::string>{"p0", "p2"}));
  EXPECT_EQ(AssetBundleManager::instance()->getCache(Type::Actor).bundles().size(), 2u);
  // Six of the eight entries are dropped but three errors are logged, so not every dropped entry
  // is reported as an error.
  EXPECT_EQ(log_.texts(engine::LogLevel::kError).size(), 3u);
}

TEST_F(AssetBundleCatalogueTest, OldVersionsFilesAreDeletedByPrefix) {
  std::filesystem::path folder = root_ / "persistent" / "AssetBundles";
  std::filesystem::create_directories(folder);
  for (const char* name : {"1.0.31.7.units.assetbundle", "1.0.2.7.units.assetbundle", "1.0.3.7.units.assetbundle"}) {
    WriteFile(folder / name, "x");
  }
  // The catalogue is empty, so the clean-up does not depend on which bundles are listed.
  Init({});
  EXPECT_TRUE(std::filesystem::exists(folder / "1.0.31.7.units.assetbundle"));
  EXPECT_TRUE(std::filesystem::exists(folder / "1.0.3.7.units.assetbundle"));
  EXPECT_FALSE(std::filesystem::exists(folder / "1.0.2.7.units.assetbundle"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kInfo, "delete old asset bundle : 1.0.2.7.units.assetbundle"));
}

TEST_F(AssetBundleCatalogueTest, MissingCatalogueIsEmpty) {
  // Called directly and not through Init, so that no catalogue has been written yet. A missing one
  // logs an error and leaves an empty but usable manager.
  AssetBundleManager::InitSingleton();
  EXPECT_TRUE(AssetBundleManager::instance()->sources().empty());
  EXPECT_FALSE(log_.texts(engine::LogLevel::kError).empty());
  WriteFile(root_ / "package" / "AssetBundle", "");
  std::filesystem::remove(root_ / "package" / "AssetBundle");
  std::filesystem::create_directories(root_ / "package" / "AssetBundle");
  AssetBundleSources catalogue;
  catalogue.sources.push_back(Source("units", "", true, Type::Map));
  WriteFile(root_ / "package" / "AssetBundle" / "AssetBundleSources.json", catalogue.Encode());
  // Initializing again reads the catalogue that now exists. The instance is fetched anew
  // afterwards and not kept from before.
  AssetBundleManager::InitSingleton();
  ASSERT_EQ(AssetBundleManager::instance()->sources().size(), 1u);
  EXPECT_EQ(AssetBundleManager::instance()->sources()[0]->asset_type, Type::Map);
}

TEST_F(AssetBundleCatalogueTest, FirstBundleInCatalogueOrderWinsAndIsCached) {
  // Entry names carry their kind as a prefix: a BundleData load of "shared" finds "data/shared".
  // Both bundles hold that entry, so the order of the two decides.
  OpenPackage({{"first", {{"data/shared", "from first"}}}, {"second", {{"data/shared", "from second"}, {"data/own", "o"}}}},
              Type::Map);
  AssetBundleManager& manager = *AssetBundleManager::instance();
  auto asset = manager.LoadMap<engine::BundleData>("shared");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->bytes, "from first");
  // Taken after the first load, so a repeated load answered from the cache leaves the count as it
  // is.
  int64_t loads = engine::AssetBundle::loaded_asset_count();
  EXPECT_EQ(manager.LoadMap<engine::BundleData>("shared"), asset);
  EXPECT_EQ(engine::AssetBundle::loaded_asset_count(), loads);
  EXPECT_EQ(manager.LoadMap<engine::BundleData>("own")->bytes, "o");

  // After a purge the next load reads the bundle again.
  manager.getCache(Type::Map).purgeCache();
  EXPECT_EQ(manager.getCache(Type::Map).getCacheCount(), 0);
  auto again = manager.LoadMap<engine::BundleData>("shared");
  ASSERT_TRUE(again);
  // The test still holds the old asset, so its address cannot be reused and a different pointer
  // really means a new object.
  EXPECT_NE(again, asset);
  // The two loads since the count was taken are "own" and the second reading of "shared". The
  // cached "shared" in between adds none.
  EXPECT_EQ(engine::AssetBundle::loaded_asset_count(), loads + 2);

  // Another asset type, or another kind, finds nothing.
  EXPECT_FALSE(manager.LoadActor<engine::BundleData>("shared"));
  // "own" exists as "data/own", but an atlas load looks among the "atlas/" entries.
  EXPECT_FALSE(manager.LoadMap<engine::SpriteAtlas>("own"));
}

TEST_F(AssetBundleCatalogueTest, ClosedBundlesAreSkippedWithAnErrorEach) {
  OpenPackage({{"open", {{"data/x", "x"}}}}, Type::Actor);
  AssetBundleManager& manager = *AssetBundleManager::instance();
  // Two more entries that were never opened.
  AssetBundleSource closed1 = Source("closed1", "", true, Type::Actor);
  AssetBundleSource closed2 = Source("closed2", "", true, Type::Actor);
  // Added straight to the cache, past Init and Load, so that they are listed with no opened bundle
  // behind them.
  manager.getCache(Type::Actor).addSource(&closed1);
  manager.getCache(Type::Actor).addSource(&closed2);
  // Drops what opening the package logged, because the whole error list is compared below.
  log_.Clear();
  EXPECT_FALSE(manager.LoadActor<engine::BundleData>("missing"));
  std::vector<std::string> errors = log_.texts(engine::LogLevel::kError);
  // A closed bundle does not end the search. Each one is reported in the order it was added, and
  // the failed lookup adds one last error. The open bundle that lacks the name adds none.
  EXPECT_EQ(errors, (std::vector<std::string>{"asset bundle is not created : closed1", "asset bundle is not created : closed2",
                                              "load from asset bundle fail : asset_type[Actor] name[missing]"}));
}

TEST_F(AssetBundleCatalogueTest, AtlasRequests) {
  // 512 characters is the longest tag that is still looked up. One more, 513, is answered with
  // null below.
  std::string long_tag(512, 'a');
  OpenPackage({{"atlases",
                {{"atlas/units", "u1\nu2\n"}, {"atlas/variant.units", "half"}, {"atlas/" + long_tag, "long"}}}},
              Type::Actor);
  AssetBundleManager& manager = *AssetBundleManager::instance();
  std::shared_ptr<engine::SpriteAtlas> got;
  // Stores null answers too, so "got" holds the latest answer and not the latest success.
  auto keep = [&](std::shared_ptr<engine::SpriteAtlas> atlas) { got = std::move(atlas); };
  manager.onAtlasRequested(std::string("units"), keep);
  // Checked right after the call with no pumping, so the callback has to run before
  // onAtlasRequested returns.
  ASSERT_TRUE(got);
  // The newline after "u2" ends the last name and does not add an empty sprite.
  EXPECT_EQ(got->sprites, (std::vector<std::string>{"u1", "u2"}));
  manager.onAtlasRequested(long_tag, keep);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->sprites[0], "long");
  log_.Clear();
  manager.onAtlasRequested(long_tag + "a", keep);
  // "got" still held the long atlas, so null here shows that the callback was called with null and
  // not left out.
  EXPECT_FALSE(got);
  manager.onAtlasRequested(std::nullopt, keep);
  EXPECT_FALSE(got);
  EXPECT_TRUE(log_.texts(engine::LogLevel::kError).empty());  // no lookup made
  // From here "units" is looked up as "variant.units". The full-size atlas loaded earlier under
  // the same tag must not be returned from the cache.
  manager.setUseHalfSizeAtlas(true);
  manager.onAtlasRequested(std::string("units"), keep);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->sprites[0], "half");
}

TEST_F(AssetBundleCatalogueTest, AsyncLoadFillsTheHolderAndTheCache) {
  OpenPackage({{"skins", {{"data/knight", "k"}}}}, Type::ActorSkin);
  AssetBundleManager& manager = *AssetBundleManager::instance();
  AsyncLoadResult<engine::BundleData> found;
  AsyncLoadResult<engine::BundleData> missing;
  // Filled beforehand, so that null at the end proves a failed load clears the holder.
  missing.result_object = std::make_shared<engine::BundleData>();
  bool done = false;
  // The lambda captures nothing on purpose. A coroutine's captures live in the lambda object, here
  // a temporary that is gone after this statement, while parameters are copied into the
  // coroutine's frame. The pointers refer to locals, so the test must wait for "done" before it
  // returns.
  Host()->StartCoroutine([](AssetBundleManager* m, AsyncLoadResult<engine::BundleData>* a,
                            AsyncLoadResult<engine::BundleData>* b, bool* finished) -> engine::Routine {
    co_await m->LoadActorSkinAsync<engine::BundleData>("knight", a);
    co_await m->LoadActorSkinAsync<engine::BundleData>("nobody", b);
    *finished = true;
  }(&manager, &found, &missing, &done));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(found.result_object);
  EXPECT_EQ(found.result_object->bytes, "k");
  EXPECT_FALSE(missing.result_object);
  // The plain load returns the very object the coroutine got, so both ways share one cache.
  EXPECT_EQ(manager.LoadActorSkin<engine::BundleData>("knight"), found.result_object);
}

}  // namespace

TEST(AssetBundleCatalogueParse, MalformedCataloguesAreRefusedWhole) {
  const std::string entry =
      R"({"asset_bundle_name":"units","platform_type":0,"asset_type":1,"is_remote":true,"checksum":5,)"
      R"("file_length":10,"app_version_code":"7"})";
  // Shows that the entry is valid as it stands, so the cases built from it below fail for the one
  // thing each changes.
  AssetBundleSources good = AssetBundleSources::Parse(R"({"is_full_package":false,"sources":[)" + entry + "]}");
  ASSERT_EQ(good.sources.size(), 1u);
  EXPECT_EQ(good.sources[0].file_length, 10);
  // The replacements work on copies of the entry. 14 is the length of "asset_type":1 and 12 that
  // of "checksum":5, quotes included, so these counts must change with the text. The last case
  // differs in type alone: the checksum is a string instead of a number.
  const std::string cases[] = {
      "",
      "[]",
      R"({"is_full_package":false,"sources":[)" + entry,                              // cut
      R"({"sources":[]})",                                                              // no package flag
      R"({"is_full_package":false,"sources":[{"asset_bundle_name":"units"}]})",         // missing fields
      R"({"is_full_package":false,"sources":[)" + std::string(entry).replace(entry.find("\"asset_type\":1"), 14,
                                                                             "\"asset_type\":99") + "]}",
      R"({"is_full_package":false,"sources":[)" + std::string(entry).replace(entry.find("\"checksum\":5"), 12,
                                                                             "\"checksum\":\"5\"") + "]}",
  };
  for (const std::string& text : cases) EXPECT_THROW(AssetBundleSources::Parse(text), std::runtime_error) << text;
}
