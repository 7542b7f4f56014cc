// Feeds arbitrary text to the device preferences as what the device store
// holds for the shared and the not-logged-in private map, then reads every
// key the text holds with every getter and writes the maps back. An
// unreadable text must start an empty map; no getter may throw, whatever
// kind the stored value has.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "net/Base64.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/LocalPref.h"

namespace {

struct Store {
  Store() {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    pref = LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
  }
  engine::Engine engine;
  LocalPref* pref = nullptr;
};

// The keys the stored map holds, when it reads at all.
std::vector<int32_t> KeysOf(const std::string& text) {
  std::vector<int32_t> keys = {0, 1, -1};
  auto bytes = DecodeBase64(text);
  if (!bytes) return keys;
  try {
    auto map = MsgPackMessage::Read(*bytes);
    if (map->param_map() != nullptr) {
      for (const auto& entry : *map->param_map()) keys.push_back(entry.first);
    }
  } catch (const std::runtime_error&) {
  }
  return keys;
}

void ReadAll(int32_t key) {
  (void)LocalPref::contains(key);
  (void)LocalPref::getInt(key, 0);
  (void)LocalPref::getFloat(key, 0.0f);
  (void)LocalPref::getString(key, "");
  (void)LocalPref::getBool(key, false);
  (void)LocalPref::getDateTime(key, {});
  (void)LocalPref::containsPrivate(key);
  (void)LocalPref::getIntPrivate(key, 0);
  (void)LocalPref::getFloatPrivate(key, 0.0f);
  (void)LocalPref::getStringPrivate(key, "");
  (void)LocalPref::getBoolPrivate(key, false);
  (void)LocalPref::getDateTimePrivate(key, {});
}

void Check(const std::string& text, Store& store) {
  store.engine.deviceStore().SetString(LocalPref::kSharedKey, text);
  store.engine.deviceStore().SetString(LocalPref::kPrivateNullKey, text);
  store.pref->Init();  // the maps load again on their next access
  std::vector<int32_t> keys = KeysOf(text);
  for (int32_t key : keys) ReadAll(key);
  // A change makes both maps write back what they loaded.
  LocalPref::setInt(1, 1);
  LocalPref::setIntPrivate(1, 1);
  store.pref->Update();
  for (int32_t key : keys) ReadAll(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Store* store = new Store();
  try {
    // As the text itself, and as the base64 of the bytes.
    Check(std::string(reinterpret_cast<const char*>(data), size), *store);
    Check(EncodeBase64(std::span<const uint8_t>(data, size)), *store);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stored preferences made an accessor throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
