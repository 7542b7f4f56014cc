#include "social/SocialFixture.h"

#include <fstream>

#include "net/http/MsgPackMessage.h"
#include "net/http/ProtocolDate.h"
#include "refdata/RefTablesFixture.h"
#include "social/SocialData.h"
#include "userdata/LocalPref.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"

namespace socialtest {

Util::DateTime& HeldTime() {
  static Util::DateTime now = Util::DateTimeFromUnixTimestamp(kStartMs);
  return now;
}

Util::DateTime HeldNow() { return HeldTime(); }

json Table(std::vector<std::string> columns, json rows) {
  json table;
  table["c"] = columns;
  table["r"] = std::move(rows);
  return table;
}

json Sample(const std::string& name) {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/social/" + name);
  return json::parse(file);
}

std::shared_ptr<SyncData> Tree(const json& node) { return logintest::PackNode(node); }

std::shared_ptr<MsgPackMessage> Reply(const json& sync_data, int32_t result) {
  if (result != 1) return MsgPackMessage::createFail(result, std::nullopt);
  json reply;
  if (!sync_data.is_null()) reply["sync_data"] = sync_data;
  return logintest::Pack(reply);
}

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
  json reply;
  reply["sync_data"]["/user"]["/game"][""] = Table({"user_id", "name"}, json::array({{user_id, "me"}}));
  UserDataManager::instance().SetUserData(*logintest::Pack(reply));
}

void SocialFixture::Sync(const json& sync_data) { UserDataManager::instance().SyncData(Tree(sync_data).get()); }

}  // namespace socialtest
