// The match's default view of the player's data reads the private device
// preferences, and falls back to the caller's default without a store.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "match/services/MatchPlayerData.h"
#include "userdata/LocalPref.h"

namespace {

TEST(MatchPlayerData, PrivateFlagsComeFromThePreferences) {
  EXPECT_TRUE(MatchPlayerData::current().getBoolPrivate("battle.debug", true));
  engine::Engine engine;
  LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
  LocalPref::setBoolPrivate(Util::MakeHashCode("battle.debug"), true);
  EXPECT_TRUE(MatchPlayerData::current().getBoolPrivate("battle.debug", false));
  EXPECT_FALSE(MatchPlayerData::current().getBoolPrivate("other", false));
}

}  // namespace

#include <optional>
#include <string>

#include "match/services/MatchResultScreens.h"
#include "match/services/UserMatchPlayerData.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/UserDataManager.h"

namespace {

struct MvpScreens : MatchResultScreens {
  std::vector<std::pair<int32_t, std::optional<int32_t>>> mvp_types;
  std::optional<std::string> rematch_code;
  void SetMvp(int32_t team, std::optional<int32_t> type, std::optional<int32_t>) override {
    mvp_types.emplace_back(team, type);
  }
  void SetRematch(const std::optional<std::string>& code, std::optional<int64_t>, std::optional<int64_t>) override {
    rematch_code = code;
  }
};

// The store's view: the end member's tree is applied once though the match
// end applies it first, its screen values reach the screens, and the
// card-pack buffs arrive as a table.
TEST(UserMatchPlayerData, AppliesTheEndMemberOnceAndFeedsTheScreens) {
  UserDataManager::DestroyInstance();
  UserDataManager& store = UserDataManager::instance();
  store.Init();
  store.SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(
      R"({"sync_data":{"/user":{"/coin":{"":{"c":["card_pack_point"],"r":[[25]]}}}}})")));
  MvpScreens screens;
  MatchResultScreens::Install(&screens);
  UserMatchPlayerData::Install();

  MatchEndSecondAckMember member;
  member.sync_data = *logintest::PackNode(
      nlohmann::ordered_json::parse(R"({"/user":{"/coin":{"":{"c":["card_pack_point"],"r":[[40]]}}}})"));
  member.match_result.emplace("team_1_mvp_type", MsgPackValue(3));
  member.match_result.emplace("rematch_code", MsgPackValue(std::string("AB12")));
  MatchPlayerData& data = MatchPlayerData::current();
  data.SyncData(*member.sync_data);
  data.ApplyMatchEndAckMember(member);
  EXPECT_EQ(store.coin_manager().coin()->card_pack_point, 40);
  EXPECT_EQ(store.coin_manager().pre_card_pack_point(), 25);  // the screen counts the gain from here
  EXPECT_EQ(screens.mvp_types, (std::vector<std::pair<int32_t, std::optional<int32_t>>>{{1, 3}}));
  EXPECT_EQ(screens.rematch_code, "AB12");

  data.BuffManager_Update(MsgPackValue(std::string(R"({"c":["id","card_packs"],"r":[[2,[7]]]})")));
  EXPECT_EQ(store.buff_manager().dic_global_buff_card_pack().at(2)->card_packs, (std::vector<int32_t>{7}));
  data.BuffManager_Update(MsgPackValue(std::string("not a table")));  // logged, nothing thrown
  data.ClearChallengeScoreInfo(900);
  EXPECT_EQ(store.challenge_mode_data_manager().match_end_score_info.pre_high_score, 900);

  MatchPlayerData::Install(nullptr);
  MatchResultScreens::Install(nullptr);
  UserDataManager::DestroyInstance();
}

}  // namespace
