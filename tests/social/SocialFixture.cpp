/*
 * Puts the process-wide state that the social tests share (UTC clock, preferences hook, player
 * data, social owners) at a known start for each fixture, and takes it down again afterwards. The
 * constructor holds the clock before it creates the player data, and drops leftovers of both
 * owners before it installs fresh ones. Login and Sync then feed JSON trees through
 * UserDataManager, and the tests read the result from the installed guild store.
 */
#include "social/SocialFixture.h"

#include "net/http/MsgPackMessage.h"
#include "net/http/ProtocolDate.h"
#include "refdata/RefTablesFixture.h"
#include "social/SocialData.h"
#include "userdata/LocalPref.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"

namespace socialtest {

// One static value behind a reference: Advance moves it, and HeldNow reads the same one through
// the clock hook.
Util::DateTime& HeldTime() {
  static Util::DateTime now = Util::DateTimeFromUnixTimestamp(kStartMs);
  return now;
}

Util::DateTime HeldNow() { return HeldTime(); }

SocialFixture::SocialFixture() {
  quiet_ = std::make_unique<engine::LogCapture>();
  HeldTime() = Util::DateTimeFromUnixTimestamp(kStartMs);
  previous_clock_ = Util::SetUtcClock(&HeldNow);
  ProtocolDate::Init();
  LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
  LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://guild.test", 42}; });
  UserDataManager::DestroyInstance();
  SocialData::Uninstall();
  UserDataManager::instance().Init();
  SocialData::Install();
}

SocialFixture::~SocialFixture() {
  SocialData::Uninstall();
  UserDataManager::DestroyInstance();
  PlayerProgression::Install(nullptr);
  LocalPref::SetAccountHook(nullptr);
  Util::SetUtcClock(previous_clock_);
  RefDataManager::Clear();
}

GuildDataManager& SocialFixture::Mine() { return SocialData::guild_data_manager(); }

void SocialFixture::Login(int32_t user_id) {
  json sync_data;
  sync_data["/user"]["/game"][""] = Table({"user_id", "name"}, json::array({{user_id, "me"}}));
  UserDataManager::instance().SetUserData(*Reply(sync_data));
}

void SocialFixture::Sync(const json& sync_data) { UserDataManager::instance().SyncData(Tree(sync_data).get()); }

}  // namespace socialtest
