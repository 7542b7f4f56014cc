#pragma once
// The device preferences: a map shared by everyone on the device and a
// private map per account and game server, each a message of 31-hashed keys
// kept in the engine's device store as one base64 text. Changes are written
// on the next frame, once per map however many there were.
//
// The store learns which account is current from a hook the game-server
// client installs; without one every private value goes to the map of the
// not-logged-in player ("loadpref.private.null"). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/util/Util.h"

class MsgPackMessage;
namespace engine {
class DeviceStore;
class GameObject;
}  // namespace engine

// What the game-server client tells the store about the account. The view
// need only stay valid during the hook's call.
struct LocalPrefAccount {
  bool online = false;
  std::string_view server_url;
  int32_t client_id = 0;
};

class LocalPref : public engine::Component {
 public:
  using AccountHook = LocalPrefAccount (*)();

  static constexpr std::string_view kSharedKey = "localpref.shared";
  static constexpr std::string_view kPrivatePrefix = "localpref.private.";
  // Spelt so in stores written before; kept as it is.
  static constexpr std::string_view kPrivateNullKey = "loadpref.private.null";

  // Adds the store to `object`, makes it the instance and runs Init.
  static LocalPref* InitSingleton(engine::GameObject& object);
  // Nullptr: offline from now on.
  static void SetAccountHook(AccountHook hook);
  // Whether a store was made (and not yet destroyed).
  static bool has_instance() { return instance_ != nullptr; }
  // The storage key of an account's private map.
  static std::string MakePrivateKey(std::string_view server_url, int32_t client_id);

  // The instance goes with its scene object, whichever way that goes.
  ~LocalPref() override;
  void Init();
  void Update() override;

  static bool contains(int32_t key);
  static void remove(int32_t key);
  static int32_t getInt(int32_t key, int32_t default_value);
  static float getFloat(int32_t key, float default_value);
  static std::string getString(int32_t key, std::string_view default_value);
  static bool getBool(int32_t key, bool default_value);
  static Util::DateTime getDateTime(int32_t key, Util::DateTime default_value);
  static void setInt(int32_t key, int32_t value);
  static void setFloat(int32_t key, float value);
  static void setString(int32_t key, std::string_view value);
  static void setBool(int32_t key, bool value);
  static void setDateTime(int32_t key, Util::DateTime value);

  static bool containsPrivate(int32_t key);
  static void removePrivate(int32_t key);
  static int32_t getIntPrivate(int32_t key, int32_t default_value);
  static float getFloatPrivate(int32_t key, float default_value);
  static std::string getStringPrivate(int32_t key, std::string_view default_value);
  static bool getBoolPrivate(int32_t key, bool default_value);
  static Util::DateTime getDateTimePrivate(int32_t key, Util::DateTime default_value);
  static void setIntPrivate(int32_t key, int32_t value);
  static void setFloatPrivate(int32_t key, float value);
  static void setStringPrivate(int32_t key, std::string_view value);
  static void setBoolPrivate(int32_t key, bool value);
  static void setDateTimePrivate(int32_t key, Util::DateTime value);

  // The storage key the private map was loaded from; empty before.
  static std::string_view private_key();

 private:
  // One of the two maps with its change counters.
  struct Map {
    std::shared_ptr<MsgPackMessage> message;
    int revision = 0;
    int revision_saved = 0;
  };

  static LocalPref* Instance();
  MsgPackMessage& prepareShared();
  MsgPackMessage& preparePrivate();
  // The private map's storage key for the account now current.
  const std::string& makePrivateKey();
  std::shared_ptr<MsgPackMessage> load(std::string_view key);
  bool save(std::string_view key, const MsgPackMessage& map);
  // Writes the map when it changed since its last write.
  bool SaveIfChanged(std::string_view key, Map& map);

  // The value under `key` of the map that `prepare` readies; null without
  // an instance.
  template <class T, class Getter>
  static T Get(MsgPackMessage& (LocalPref::*prepare)(), int32_t key, T default_value, Getter getter);
  template <class Setter>
  static void Set(MsgPackMessage& (LocalPref::*prepare)(), Map LocalPref::*map, int32_t key, Setter put);

  static LocalPref* instance_;
  static AccountHook account_hook_;

  Map shared_;
  Map private_;
  std::string private_key_;
  // The last account hash made, for the account it was made for.
  std::string hashed_url_;
  int32_t hashed_client_id_ = 0;
  std::string hashed_key_;
  // Raised each time `hashed_key_` is made anew; with the key object the
  // private map was last checked against, it tells an unchanged account
  // without comparing texts.
  uint64_t key_generation_ = 0;
  const std::string* loaded_key_ = nullptr;
  uint64_t loaded_generation_ = 0;
};
