/*
 * Keeps two preference maps in memory, loading each from the device store when first needed. The
 * static accessors find the instance, let prepareShared or preparePrivate ready the map, then read
 * it or change it and raise its revision. Update compares the revisions and writes the maps that
 * changed. The private path asks for the current account on each access, so a switch of account
 * takes effect at the next private access, which saves the old map before loading the new one.
 */
#include "userdata/LocalPref.h"

#include <fmt/format.h>

#include <optional>

#include "engine/storage/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "net/Base64.h"
#include "net/http/MsgPackMessage.h"

LocalPref* LocalPref::instance_ = nullptr;
LocalPref::AccountHook LocalPref::account_hook_ = nullptr;

namespace {

// A string object rather than the view, because makePrivateKey returns a reference that must
// outlive the call. Its address also tells preparePrivate that the null map is in use.
const std::string kNullKey(LocalPref::kPrivateNullKey);

std::optional<int64_t> AsMilliseconds(const MsgPackValue& value) {
  if (const auto* i = value.Get<int32_t>()) return *i;
  if (const auto* l = value.Get<int64_t>()) return *l;
  return std::nullopt;
}

}  // namespace

LocalPref* LocalPref::InitSingleton(engine::GameObject& object) {
  LocalPref* pref = object.AddComponent<LocalPref>();
  instance_ = pref;
  pref->Init();
  return pref;
}

void LocalPref::SetAccountHook(AccountHook hook) { account_hook_ = hook; }

// Hashes the URL and id joined by a dot, so "host" with client 7 hashes "host.7". Any change to
// this format or to the prefix leaves the maps already stored under keys that are no longer looked
// up.
std::string LocalPref::MakePrivateKey(std::string_view server_url, int32_t client_id) {
  return std::string(kPrivatePrefix) + Util::ComputeHash(fmt::format("{0}.{1}", server_url, client_id));
}

// Empties both maps without writing them, so the next access loads them from the store again. The
// cached account hash may stay, since it depends on nothing but the URL and client id.
void LocalPref::Init() {
  shared_ = Map{};
  private_ = Map{};
  private_key_.clear();
  loaded_key_ = nullptr;
  MsgPackMessage::RegisterTypes();
}

LocalPref::~LocalPref() {
  // A newer store may already have taken the instance's place; destroying the older one must not
  // clear that pointer.
  if (instance_ == this) instance_ = nullptr;
}

LocalPref* LocalPref::Instance() {
  if (instance_ == nullptr) engine::LogError("LocalPref used before InitSingleton");
  return instance_;
}

std::string_view LocalPref::private_key() {
  if (instance_ == nullptr) return {};
  return instance_->private_key_;
}

// ---- the maps ----

MsgPackMessage& LocalPref::prepareShared() {
  if (shared_.message == nullptr) {
    shared_.message = load(kSharedKey);
    // Equal counters mean nothing to write: loading alone never causes a save.
    shared_.revision = shared_.revision_saved = 1;
  }
  return *shared_.message;
}

// Readies the map of the account current at this moment. It tries the cheap identity check, then
// compares the key texts, and only for a different key swaps the maps. A reference from an earlier
// call may therefore belong to a map that has since been replaced.
MsgPackMessage& LocalPref::preparePrivate() {
  const std::string& key = makePrivateKey();
  // The same key object unchanged since the load: no text to compare.
  if (&key == loaded_key_ && key_generation_ == loaded_generation_ && private_.message != nullptr) {
    return *private_.message;
  }
  // The address alone can't show a switch between two accounts, as hashed_key_ is overwritten in
  // place. Going from account A to B keeps the address but moves the generation from 1 to 2, which
  // fails the check above.
  loaded_key_ = &key;
  loaded_generation_ = key_generation_;
  if (key == private_key_ && private_.message != nullptr) return *private_.message;
  // The map of the account left behind keeps what it was told.
  if (SaveIfChanged(private_key_, private_)) engine().deviceStore().Save();
  private_.message = load(key);
  private_key_ = key;
  private_.revision = private_.revision_saved = 1;
  return *private_.message;
}

// Without a hook the default account counts as offline. Each private access made offline logs an
// error but still works, on the null map.
const std::string& LocalPref::makePrivateKey() {
  LocalPrefAccount account = account_hook_ != nullptr ? account_hook_() : LocalPrefAccount{};
  if (!account.online || account.server_url.empty()) {
    engine::LogError("can't make private key : not online");
    return kNullKey;
  }
  // The hash is a SHA-1: made again only when the account changes.
  if (hashed_key_.empty() || account.server_url != hashed_url_ || account.client_id != hashed_client_id_) {
    hashed_url_ = account.server_url;
    hashed_client_id_ = account.client_id;
    hashed_key_ = MakePrivateKey(account.server_url, account.client_id);
    ++key_generation_;
  }
  return hashed_key_;
}

// A missing, undecodable or unreadable text gives an empty map, so the accessors go on with their
// defaults. The text in the store stays as it was until a later change to the map writes over it.
std::shared_ptr<MsgPackMessage> LocalPref::load(std::string_view key) {
  std::string text = engine().deviceStore().GetString(key);
  if (text.empty()) return std::make_shared<MsgPackMessage>();
  std::optional<std::vector<uint8_t>> bytes = DecodeBase64(text);
  if (!bytes) {
    engine::LogError("LocalPref load fail : {0} is not base64", key);
    return std::make_shared<MsgPackMessage>();
  }
  try {
    return MsgPackMessage::Read(*bytes);
  } catch (const std::exception& e) {
    engine::LogError("LocalPref load fail : {0} : {1}", key, e.what());
    return std::make_shared<MsgPackMessage>();
  }
}

// Only hands the text to the store; the caller must call the store's Save when this returns true.
// A failure to serialise is logged and leaves the stored text alone.
bool LocalPref::save(std::string_view key, const MsgPackMessage& map) {
  try {
    std::vector<uint8_t> bytes = map.Write();
    engine().deviceStore().SetString(key, EncodeBase64(bytes));
    return true;
  } catch (const std::exception& e) {
    engine::LogError("LocalPref save fail : {0} : {1}", key, e.what());
    return false;
  }
}

// After a load both counters are 1. Three sets raise the revision to 4, the next call writes once
// and notes 4 as saved, and further calls do nothing until the revision moves again.
bool LocalPref::SaveIfChanged(std::string_view key, Map& map) {
  if (map.message == nullptr || map.revision == map.revision_saved) return false;
  // Marked saved first: a write that fails waits for the next change.
  map.revision_saved = map.revision;
  return save(key, *map.message);
}

void LocalPref::Update() {
  bool wrote = SaveIfChanged(kSharedKey, shared_);
  // The call stands left of the "or" on purpose: the other way round, a write of the shared map
  // would skip the private one for this frame.
  wrote = SaveIfChanged(private_key_, private_) || wrote;
  // The store keeps its strings in memory until told to write its file.
  if (wrote) engine().deviceStore().Save();
}

// ---- accessors ----

template <class T, class Getter>
T LocalPref::Get(MsgPackMessage& (LocalPref::*prepare)(), int32_t key, T default_value, Getter getter) {
  LocalPref* self = Instance();
  if (self == nullptr) return default_value;
  const MsgPackValue* value = (self->*prepare)().get(key);
  if (value == nullptr) return default_value;
  std::optional<T> found = getter(*value);
  if (!found) {
    engine::LogWarning("LocalPref : key {0} holds a {1}, the default is used", key, value->KindName());
    return default_value;
  }
  return *found;
}

template <class Setter>
void LocalPref::Set(MsgPackMessage& (LocalPref::*prepare)(), Map LocalPref::*map, int32_t key, Setter put) {
  LocalPref* self = Instance();
  if (self == nullptr) return;
  // Must come before the revision is raised: a load or an account switch in here sets both
  // counters back to 1, which would wipe out an earlier increment and leave the change unsaved.
  MsgPackMessage& message = (self->*prepare)();
  // The old entry goes first, so the put meets a free key whatever kind of value was there.
  message.remove(key);
  put(message);
  // Counts even when the new value equals the old one, so such a set still costs a write.
  ++(self->*map).revision;
}

namespace {

// No conversion between kinds: a 64-bit integer is not narrowed and a float is not rounded. Either
// counts as a mismatch, and Get falls back to the default.
std::optional<int32_t> IntOf(const MsgPackValue& v) {
  const auto* i = v.Get<int32_t>();
  return i ? std::optional<int32_t>(*i) : std::nullopt;
}
std::optional<float> FloatOf(const MsgPackValue& v) {
  const auto* f = v.Get<float>();
  return f ? std::optional<float>(*f) : std::nullopt;
}
std::optional<std::string> StringOf(const MsgPackValue& v) {
  // A stored nil reads as an empty string, not as the caller's default.
  if (std::holds_alternative<std::monostate>(v.storage())) return std::string();
  const auto* s = v.Get<std::string>();
  return s ? std::optional<std::string>(*s) : std::nullopt;
}
std::optional<bool> BoolOf(const MsgPackValue& v) {
  const auto* i = v.Get<int32_t>();
  // Booleans are stored as the integers 1 and 0. Only 1 reads as true, so a stored 2 gives false
  // rather than the default.
  return i ? std::optional<bool>(*i == 1) : std::nullopt;
}
// Small instants come back in the 32-bit form after a load: both widths are
// milliseconds.
std::optional<Util::DateTime> DateTimeOf(const MsgPackValue& v) {
  std::optional<int64_t> ms = AsMilliseconds(v);
  if (!ms) return std::nullopt;
  try {
    return Util::DateTimeFromUnixTimestamp(*ms);
  } catch (const std::out_of_range&) {
    // A number outside the range of dates is treated like a wrong kind, so the caller gets its
    // default instead of an exception.
    return std::nullopt;
  }
}

}  // namespace

// Defines the twelve static accessors for one map; an empty Suffix gives getInt, Private gives
// getIntPrivate. The prepare function and the map must belong together, or a change would raise
// the other map's revision and not be written. Removing an absent key raises nothing. Comments
// inside need the block form, because the joined lines would turn a line comment into one that
// swallows the rest.
#define LOCAL_PREF_ACCESSORS(Suffix, prepare, map)                                                                \
  bool LocalPref::contains##Suffix(int32_t key) {                                                                 \
    LocalPref* self = Instance();                                                                                 \
    return self != nullptr && self->prepare().contains(key);                                                     \
  }                                                                                                               \
  /* A removal is a change: alone it still reaches the device. */                                                 \
  void LocalPref::remove##Suffix(int32_t key) {                                                                   \
    LocalPref* self = Instance();                                                                                 \
    if (self == nullptr) return;                                                                                  \
    MsgPackMessage& message = self->prepare();                                                                    \
    if (!message.contains(key)) return;                                                                           \
    message.remove(key);                                                                                          \
    ++self->map.revision;                                                                                         \
  }                                                                                                               \
  int32_t LocalPref::getInt##Suffix(int32_t key, int32_t default_value) {                                         \
    return Get(&LocalPref::prepare, key, default_value, IntOf);                                                   \
  }                                                                                                               \
  float LocalPref::getFloat##Suffix(int32_t key, float default_value) {                                           \
    return Get(&LocalPref::prepare, key, default_value, FloatOf);                                                 \
  }                                                                                                               \
  std::string LocalPref::getString##Suffix(int32_t key, std::string_view default_value) {                         \
    return Get(&LocalPref::prepare, key, std::string(default_value), StringOf);                                   \
  }                                                                                                               \
  bool LocalPref::getBool##Suffix(int32_t key, bool default_value) {                                              \
    return Get(&LocalPref::prepare, key, default_value, BoolOf);                                                  \
  }                                                                                                               \
  Util::DateTime LocalPref::getDateTime##Suffix(int32_t key, Util::DateTime default_value) {                      \
    return Get(&LocalPref::prepare, key, default_value, DateTimeOf);                                              \
  }                                                                                                               \
  void LocalPref::setInt##Suffix(int32_t key, int32_t value) {                                                    \
    Set(&LocalPref::prepare, &LocalPref::map, key, [&](MsgPackMessage& m) { m.put(key, MsgPackValue(value)); });  \
  }                                                                                                               \
  void LocalPref::setFloat##Suffix(int32_t key, float value) {                                                    \
    Set(&LocalPref::prepare, &LocalPref::map, key, [&](MsgPackMessage& m) { m.put(key, MsgPackValue(value)); });  \
  }                                                                                                               \
  void LocalPref::setString##Suffix(int32_t key, std::string_view value) {                                        \
    Set(&LocalPref::prepare, &LocalPref::map, key,                                                                \
        [&](MsgPackMessage& m) { m.put(key, MsgPackValue(std::string(value))); });                                \
  }                                                                                                               \
  void LocalPref::setBool##Suffix(int32_t key, bool value) {                                                      \
    Set(&LocalPref::prepare, &LocalPref::map, key,                                                                \
        [&](MsgPackMessage& m) { m.put(key, MsgPackValue(int32_t{value ? 1 : 0})); });                            \
  }                                                                                                               \
  void LocalPref::setDateTime##Suffix(int32_t key, Util::DateTime value) {                                        \
    Set(&LocalPref::prepare, &LocalPref::map, key,                                                                \
        [&](MsgPackMessage& m) { m.put(key, MsgPackValue(Util::UnixTimestampFromDateTime(value))); });            \
  }

// The shared and the private accessors differ only in their map.
LOCAL_PREF_ACCESSORS(, prepareShared, shared_)
LOCAL_PREF_ACCESSORS(Private, preparePrivate, private_)

#undef LOCAL_PREF_ACCESSORS
