/*
 * Turns the catalogue into owned bundle entries, registers each with the cache of its type, and at
 * start-up brings the remote files up to date and opens all bundles. Init must run before anything
 * else, because it creates the caches that lookups and loads index by asset type. The two long
 * routines are coroutines that poll worker jobs between waits, so the main thread keeps running.
 * They walk the same entry list and skip bundles that a cache already holds.
 */
#include "app/bundles/AssetBundleManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/bundles/AssetBundleHash.h"
#include "app/bundles/AssetBundleJobs.h"
#include "app/bundles/AssetBundlePaths.h"
#include "app/bundles/CustomEventReporter.h"
#include "app/config/CDNConfig.h"
#include "engine/log/Log.h"
#include "engine/assets/Resources.h"
#include "engine/app/DeviceState.h"

namespace {

// The loaded resource wins over the file in the package folder. A parse error is logged and
// becomes an empty optional, so start-up goes on with no bundles.
std::optional<AssetBundleSources> ReadCatalogue() {
  if (auto resource = engine::Resources::Load<AssetBundleSources>(AssetBundleSources::kResourceName)) return *resource;
  std::string path = AssetBundlePaths::packageDataPath() + "/" + std::string(AssetBundleSources::kResourceName) + ".json";
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::LogError("asset bundle catalogue is missing : {0}", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  try {
    return AssetBundleSources::Parse(text.str());
  } catch (const std::exception& error) {
    engine::LogError("{0}", error.what());
    return std::nullopt;
  }
}

bool FileHasLength(const std::string& path, int64_t length) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  uintmax_t size = std::filesystem::file_size(path, error);
  // On failure file_size returns the largest value, which would turn into -1 in the cast; testing
  // `error` first keeps that from matching a length.
  return !error && static_cast<int64_t>(size) == length;
}

}  // namespace

void AssetBundleManager::InitSingleton() {
  // The instance is set before Init runs, so code reached from Init can already use instance(). A
  // repeated call replaces the earlier manager together with its entries and caches, and pointers
  // to those become invalid.
  _instance = std::make_unique<AssetBundleManager>();
  _instance->Init();
}

void AssetBundleManager::InitSingleton(AssetBundleSources catalogue) {
  _instance = std::make_unique<AssetBundleManager>();
  _instance->Init(std::move(catalogue));
}

void AssetBundleManager::Init() { Init(ReadCatalogue().value_or(AssetBundleSources{})); }

void AssetBundleManager::Init(AssetBundleSources catalogue) {
  _asset_bundle_source_list.clear();
  _asset_bundle_caches.clear();
  // getCache uses the enum value as an index, so there must be one cache per type, in enum order,
  // before the first source is added.
  for (int type = 0; type < AssetBundleSource::kAssetTypeCount; ++type) {
    _asset_bundle_caches.push_back(AssetBundleCache::create(static_cast<AssetBundleSource::AssetType>(type), false));
  }
  _is_full_package = catalogue.is_full_package;
  for (AssetBundleSource& source : catalogue.sources) {
    if (!source.checkPlatform()) continue;
    // The names become file names and CDN paths.
    if (!CDNConfig::IsSafePathSegment(source.asset_bundle_name) || !CDNConfig::IsSafePathSegment(source.app_version_code)) {
      engine::LogError("asset bundle name refused : {0}.{1}", source.app_version_code, source.asset_bundle_name);
      continue;
    }
    // Each entry gets its own heap object because the cache is given a raw pointer, which must
    // stay valid when the list grows. `source` has been moved from after this, so the following
    // lines use `entry`.
    auto entry = std::make_unique<AssetBundleSource>(std::move(source));
    getCache(entry->asset_type).addSource(entry.get());
    _asset_bundle_source_list.push_back(std::move(entry));
  }
  CleanOldBundles();
}

void AssetBundleManager::CleanOldBundles() {
  std::error_code error;
  std::filesystem::path folder = AssetBundlePaths::remoteFolder();
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::LogError("can't create {0} : {1}", folder.string(), error.message());
    return;
  }
  const std::string& version = engine::DeviceState::version();
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    std::string name = item.path().filename().string();
    // rfind from position 0 matches only at the start of the name. Under version 1.2.0 a file
    // 1.2.0.map stays and 1.1.9.map is deleted.
    if (name.rfind(version, 0) == 0) continue;
    engine::Log("delete old asset bundle : {0}", name);
    // A separate error object keeps a failed delete from being reported as a listing failure after
    // the loop.
    std::error_code remove_error;
    std::filesystem::remove(item.path(), remove_error);
    // Kept for the next run to try again; this version never opens it.
    if (remove_error) engine::LogError("can't delete old asset bundle {0} : {1}", name, remove_error.message());
  }
  if (error) engine::LogError("can't list {0} : {1}", folder.string(), error.message());
}

void AssetBundleManager::onAtlasRequested(const std::optional<std::string>& tag,
                                          const std::function<void(std::shared_ptr<engine::SpriteAtlas>)>& callback) {
  // The callback is called with null instead of being left out, so the requester gets an answer in
  // every case.
  if (!tag || tag->size() > kMaxAtlasTagLength) {
    callback(nullptr);
    return;
  }
  // With half-size atlases on, the tag "hero" is looked up as "variant.hero".
  std::string name = _use_half_size_atlas ? "variant." + *tag : *tag;
  callback(LoadActor<engine::SpriteAtlas>(name));
}

// Asks the CDN for the size of each bundle still to be fetched, one at a time. The callback runs
// once: with false as soon as one bundle has no answer from either base, or with the totals at the
// end. It is taken by value so that it lives as long as the suspended routine.
engine::Routine AssetBundleManager::checkRemoteAssetBundles(CheckCallback callback) {
  int count = 0;
  int64_t total = 0;
  for (size_t i = 0; i < _asset_bundle_source_list.size(); ++i) {
    const AssetBundleSource* source = _asset_bundle_source_list[i].get();
    // Only the length of the local file is compared here; the checksum is left to
    // loadAssetBundles. A partly downloaded file still counts with its full remote size.
    if (getCache(source->asset_type).isAssetBundleLoaded(source) || !isRemoteActive(*source) ||
        FileHasLength(source->getRemoteLocalPath(), source->file_length)) {
      continue;
    }
    ++count;
    bool got = false;
    for (bool primary : {true, false}) {
      auto job = AssetBundleGetFileSize::getFileSize(source->asset_bundle_name,
                                                     CDNConfig::makeURL(primary, source->getRemoteDownloadUrl()));
      while (!job->IsDone()) co_await engine::WaitForSeconds(kPollSeconds);
      if (job->IsSuccess()) {
        total += job->getFileSize();
        engine::Log("getFileSize:asset_bundle[{0}] size[{1}]", source->asset_bundle_name, job->getFileSize());
        got = true;
        break;
      }
    }
    if (!got) {
      callback(false, 0, 0);
      co_return;
    }
  }
  // The division drops the remainder: 1572864 bytes are reported as 1, and less than 1048576 as 0
  // even though `count` is above zero.
  callback(true, count, static_cast<int>(total / 1048576));
}

// `verified` is only ever set to true here, so the caller must start it at false and keep it alive
// until the routine ends.
engine::Routine AssetBundleManager::DownloadAttempt(const AssetBundleSource* source, bool primary,
                                                    LoadAssetBundleListener* listener, bool* verified) {
  std::string url = CDNConfig::makeURL(primary, source->getRemoteDownloadUrl());
  std::string path = source->getRemoteLocalPath();
  engine::Log("check remote asset at local fail : start download from url : {0}", url);
  listener->onLoadAssetBundles_DownloadStart(source->asset_bundle_name);
  auto job = AssetBundleDownloader::download(source->asset_bundle_name, url, path, source->file_length);
  while (!job->IsDone()) {
    listener->onLoadAssetBundles_DownloadProgress(job->getProgress());
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  // Job success says only that the transfer finished and was stored; the checksum decides whether
  // it is the catalogue's file.
  if (job->IsSuccess() && job->getCRC() == source->checksum) {
    engine::Log("download complete crc passed : {0}", source->asset_bundle_name);
    listener->onLoadAssetBundles_DownloadComplete();
    *verified = true;
    co_return;
  }
  if (job->IsSuccess()) {
    engine::Log("download complete but crc is not matched : {0} download crc[{1}] source[{2}]",
                source->asset_bundle_name, job->getCRC(), source->checksum);
    CustomEventReporter::sendReport_AssetBundleErrorV("downloaded asset bundle crc fail", source->asset_bundle_name,
                                                      {"CRC Downloaded", std::to_string(job->getCRC()), "CRC Source",
                                                       std::to_string(source->checksum)});
    // The wrong file has to go before the next attempt, which would otherwise find it and try to
    // resume it. A transfer that failed goes to the other branch, where the file is left so that
    // the next base can continue it.
    std::error_code error;
    std::filesystem::remove(path, error);
  } else {
    engine::Log("download remote asset fail : {0} - {1}", source->asset_bundle_name, url);
  }
}

// Handles the bundles strictly in list order and stops at the first one that cannot be verified or
// opened, after one Fail call. Bundles opened before that stay in their caches, so another run
// goes past them. An empty list goes straight to Complete.
engine::Routine AssetBundleManager::loadAssetBundles(float progress_begin, float progress_end,
                                                     LoadAssetBundleListener* listener) {
  const int total = static_cast<int>(_asset_bundle_source_list.size());
  // `position` counts from 1 because it is also the step number given to onLoadAssetBundles_Fail;
  // the list index is one less.
  for (int position = 1; position <= total; ++position) {
    const AssetBundleSource* source = _asset_bundle_source_list[static_cast<size_t>(position - 1)].get();
    AssetBundleCache& cache = getCache(source->asset_type);
    if (cache.isAssetBundleLoaded(source)) {
      engine::Log("asset bundle already loaded : {0}", source->asset_bundle_name);
      continue;
    }
    std::string path = source->getInternalPath();
    const bool remote = isRemoteActive(*source);
    if (remote) {
      path = source->getRemoteLocalPath();
      engine::Log("start check remote asset at local : {0} - {1}", source->asset_bundle_name, path);
      // For a missing file the checker comes back already completed, so the wait loop is passed at
      // once and the download begins.
      auto checker = AssetBundleFileChecker::check(path, source->checksum, source->file_length);
      while (!checker->IsDone()) co_await engine::NextFrame{};
      if (!checker->IsSuccess()) {
        bool verified = false;
        co_await DownloadAttempt(source, true, listener, &verified);
        // The second base is tried only if the first attempt left `verified` false, and whatever
        // part of the file that attempt kept is still there to resume.
        if (!verified) co_await DownloadAttempt(source, false, listener, &verified);
        if (!verified) {
          listener->onLoadAssetBundles_Fail(position);
          co_return;
        }
      }
    }
    engine::AssetBundleCreateRequest request(path);
    while (!request.isDone()) {
      float p = request.progress();
      // The range is split evenly between bundles, whatever their size. From 0.2 to 1.0 with 4
      // bundles, the second one half open gives (1 + 0.5) / 4 = 0.375, reported as 0.2 + 0.8 ×
      // 0.375 = 0.5.
      listener->onLoadAssetBundles_Progress(progress_begin + (progress_end - progress_begin) *
                                                                 ((static_cast<float>(position - 1) + p) /
                                                                  static_cast<float>(total)));
      co_await engine::WaitForSeconds(kPollSeconds);
      request.Step();
    }
    // A request can be done without having a bundle, so the result is tested before it reaches the
    // cache. The report text tells a downloaded file from one in the package.
    if (!request.assetBundle()) {
      engine::LogError("can't load asset bundle : {0} : {1}", source->asset_bundle_name, path);
      CustomEventReporter::sendReport_AssetBundleErrorV(
          remote ? "can't load downloaded asset bundle" : "can't load asset bundle", source->asset_bundle_name,
          {"path", path});
      listener->onLoadAssetBundles_Fail(position);
      co_return;
    }
    engine::Log("load asset bundle : {0}", source->asset_bundle_name);
    cache.setAssetBundle(source, request.assetBundle());
  }
  listener->onLoadAssetBundles_Complete();
}
