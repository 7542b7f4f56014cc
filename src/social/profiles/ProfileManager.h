#pragma once
// The profiles of players the screens open: each fetched profile is served
// for five minutes, then fetched again on the next ask. A failed fetch is
// remembered as none for five minutes too (the screens show their own
// error), so one unreachable profile is not asked for on every tap, nor for
// the rest of the run. Each login empties the cache: another account may
// see other players. Asks that miss the cache are not merged; the later
// reply is the one kept. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include <tsl/ordered_map.h>

#include "foundation/util/Util.h"
#include "social/profiles/Profile.h"

class MsgPackMessage;

class ProfileManager {
 public:
  using ProfileCallback = std::function<void(std::shared_ptr<Profile>)>;

  static void InitSingleton();
  static ProfileManager& instance();
  static void DestroySingleton() { instance_.reset(); }

  void getProfile(int32_t user_id, ProfileCallback callback);
  void RefreshMyProfile();
  void DeleteProfile(int32_t user_id) { profile_map.erase(user_id); }
  void RemoveProfile() { profile_map.clear(); }

  // The held entry: none when absent; a null profile for a failed fetch.
  bool Contains(int32_t user_id) const { return profile_map.contains(user_id); }

  // The reply's "profile" table with exactly one row; null otherwise
  // (logged), also for a table that cannot be read.
  static std::shared_ptr<Profile> ReadProfile(const MsgPackMessage& reply);

 private:
  struct Entry {
    std::shared_ptr<Profile> profile;  // null: the fetch failed
    Util::DateTime made{};
  };
  void Fetch(int32_t user_id, ProfileCallback callback);

  static inline std::unique_ptr<ProfileManager> instance_;
  tsl::ordered_map<int32_t, Entry> profile_map;
};
