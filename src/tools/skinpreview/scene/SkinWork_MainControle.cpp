/*
 * Starts the preview's services and loads the reference tables in a coroutine, by download or from
 * local data. The preview component is started after that, and `ready()` turns true last, so a
 * caller that waits for it finds the preview already started.
 */
#include "tools/skinpreview/scene/SkinWork_MainControle.h"

#include <memory>
#include <utility>

#include "app/headless/GameData.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "net/http/HttpSettings.h"
#include "refdata/RefDataManager.h"
#include "tools/skinpreview/UISkinWorkBase.h"
#include "ui/framework/UISingleton.h"

void SkinWork_MainControle::Awake() {
  _instance = this;
  gameObject()->SetActive(true);
}

void SkinWork_MainControle::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

// The public fields must be set before this call, because it reads the cache folder and root at
// once and the coroutine reads the rest.
void SkinWork_MainControle::Init() {
  AsyncJobManager::InitSingleton();
  RefDataManager::Init(cache_folder.empty() ? std::filesystem::temp_directory_path() / "skin_preview" : cache_folder);
  if (tr_skin_root != nullptr) UISingletonBase::InitSingletons(*tr_skin_root);
  StartCoroutine(_LoadRefData());
}

engine::Routine SkinWork_MainControle::_LoadRefData() {
  bool loaded = false;
  // The development endpoint is reached over HTTPS only.
  if (url.rfind("https://", 0) == 0) {
    if (!ca_file.empty()) HttpSettings::current().ca_file = ca_file;
    // Shared between the callback and the coroutine, so the flag lives as long as either still
    // holds it.
    auto ok = std::make_shared<bool>(false);
    engine::Routine load = RefDataManager::UnpackRefDataFromURL(url, [ok](bool result) { *ok = result; });
    co_await std::move(load);
    loaded = *ok;
    engine::LogError("result: {0}", loaded);
  } else if (!url.empty()) {
    engine::LogError("[skin_preview] {0}: not an HTTPS address, the local tables are used", url);
  }
  _from_url = loaded;
  // Covers a failed download, a refused address and no address alike.
  if (!loaded) {
    std::string error;
    if (!LoadReferenceData(data_folder, error)) engine::LogError("[skin_preview] {0}", error);
  }
  _complete_load_asset_bundle = false;
  onLoadAssetBundles_Complete();
  if (UISkinWorkBase* work = UISkinWorkBase::instance()) work->Init();
  _ready = true;
}
