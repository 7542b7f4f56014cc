/*
 * Answers profile asks from a map by user id and goes to the server when the entry is absent or
 * stale. Fetch reads the reply through ReadProfile, stores the outcome, null included, and then
 * runs the callback. RefreshMyProfile calls Fetch directly, so it queries even when a fresh entry
 * is held.
 */
#include "social/profiles/ProfileManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/UserDataManager.h"

void ProfileManager::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<ProfileManager>();
}

ProfileManager& ProfileManager::instance() {
  InitSingleton();
  return *instance_;
}

void ProfileManager::getProfile(int32_t user_id, ProfileCallback callback) {
  if (auto it = profile_map.find(user_id); it != profile_map.end()) {
    const Entry& entry = it->second;
    // A null profile has no make_time, so its age comes from the entry; both branches still accept
    // exactly five minutes.
    const bool fresh = entry.profile ? !entry.profile->is_too_old() : Util::UtcNow() - entry.made <= Profile::kLifetime;
    if (fresh) {
      // The copy keeps the profile alive if the callback erases the entry that the reference
      // points into.
      std::shared_ptr<Profile> profile = entry.profile;
      if (callback) callback(profile);
      return;
    }
  }
  Fetch(user_id, std::move(callback));
}

void ProfileManager::RefreshMyProfile() {
  const auto& game = UserDataManager::instance().game_data();
  Fetch(game ? game->user_id : 0, nullptr);
}

void ProfileManager::Fetch(int32_t user_id, ProfileCallback callback) {
  HttpClient::instance().ProfileView(user_id, [self = this, user_id, callback = std::move(callback)](
                                                  std::shared_ptr<MsgPackMessage> reply) {
    // The cache may have gone (tests, shutdown) before the answer.
    if (instance_.get() != self) return;
    std::shared_ptr<Profile> profile;
    if (reply != nullptr && reply->succeeded()) {
      profile = ReadProfile(*reply);
    } else {
      engine::LogError("Profile_View failed : {0}", reply != nullptr ? reply->error_code() : 0);
    }
    const Util::DateTime now = Util::UtcNow();
    // make_time is not among the fields read from the server; left unset, it would make
    // is_too_old() judge the profile by a default time.
    if (profile) profile->make_time = now;
    // Stored before the callback, so a getProfile call from inside it is answered from the map. A
    // failure replaces an earlier profile with null.
    self->profile_map[user_id] = Entry{profile, now};
    if (callback) callback(profile);
  });
}

std::shared_ptr<Profile> ProfileManager::ReadProfile(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("profile");
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  if (text == nullptr) {
    engine::LogError("profile is not in the reply");
    return nullptr;
  }
  try {
    // An exception from parsing ends in the catch below and becomes a null profile, which Fetch
    // then stores like any failed fetch.
    std::vector<std::shared_ptr<Profile>> rows = UpdateInfo::GetUpdateData<Profile>(ParseTableText(*text));
    if (rows.size() == 1) return rows.front();
    engine::LogError("not single data - class[{0}], count[{1}]", Profile::Type().name, rows.size());
  } catch (const std::exception& e) {
    engine::LogError("profile not read : {0}", e.what());
  }
  return nullptr;
}
