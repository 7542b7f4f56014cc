// Match results in the guild chat: a shared 1v1 and 3v3 result and a
// guild-ship match's end, their player places and columns, and the play
// button, which fetches the stored replay once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "match/log/MatchLogRecorder.h"
#include "net/Base64.h"
#include "net/ClientCodeVersion.h"
#include "net/http/ProtocolDate.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchConfig.h"
#include "replay/UserMatchLogManager.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Owner.h"
#include "ui/screens/social/match/UISocial_ChatItem_Replay.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

namespace socialscreen {
namespace {

// Base of the banners' event times. Each slot adds a second, so slot 2 comes one second after slot
// 1.
constexpr int64_t kBaseMs = 1'690'000'000'000;

// Reads the whole stored log as raw bytes. A file that cannot be opened gives an empty vector, not
// an error here.
std::vector<uint8_t> FixtureLog() {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/match_log/match_log_v4.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ReplayCellTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")}});
    ProtocolDate::Init();
    UserMatchLogManager::InitSingleton();
    // The replay type does not read logs itself but goes through this reader, so it is set before
    // any replay is fetched.
    UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
  }
  void TearDown() override {
    // Taken down in reverse order of SetUp: the log manager goes before the base fixture.
    UserMatchLogManager::DestroySingleton();
    SocialScreenTest::TearDown();
  }
  // Puts the sample player into guild 301. Both the user's guild id and the guild's data are
  // synced before the guild info and the social screen are refreshed from them.
  void JoinGuild() {
    json guild;
    const json all = json::parse(ReadData("/sample_server/guilds.json"));
    for (const json& g : all["guilds"]) {
      // The first column of the guild's first row is its id.
      if (g[""]["r"][0][0] == 301) guild = g;
    }
    guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, 4, 3, 320, ""});
    Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
    screens.social->InitUserData();
  }
  static json Player(int32_t user, const std::string& name, int team, json extra = json::object()) {
    json p = {{"user_id", user}, {"user_name", name}, {"team_type", team}, {"player_icon", 1},
              {"hero", 1000},    {"hero_edge", 2},    {"point", 1200},    {"rank", 0}};
    // An extra replaces a default of the same name or adds a new key: {"point", 1234} overrides
    // 1200, while guild_name is absent unless given.
    for (const auto& [k, v] : extra.items()) p[k] = v;
    return p;
  }
  // A result banner: a shared replay (type 5) or a guild-ship match's end
  // (type 4, status 4), of the log owner `players[owner]`.
  static void Result(int slot, int match_type, const std::vector<json>& players, size_t owner, int cp, int ranking,
                     const std::string& msg, bool guildship = false) {
    // Slot 1 becomes match "55001", which DrawSlot() finds as 55000 + slot. The two agree only for
    // single-digit slots. The replay also carries the current code version and revision.
    json replay = {{"user_id", players[owner]["user_id"]},
                   {"match_id", "5500" + std::to_string(slot)},
                   {"match_type", match_type},
                   {"client_code_version", ClientCodeVersion::kCurrent},
                   {"refdata_revision", static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision))}};
    // Each player is stored as JSON text under member_0, member_1 and so on, inside data that is
    // itself turned into text below.
    for (size_t i = 0; i < players.size(); ++i) replay["member_" + std::to_string(i)] = players[i].dump();
    const json user = {{"user_id", 9101}, {"user_name", "Ann"}, {"user_grade", 4}, {"user_icon", 1}, {"user_league", 5}};
    // The guild-ship form has no cp or ranking, so those two arguments have no effect when
    // `guildship` is true.
    json lv2 = guildship ? json{{"user_hero", 1000}, {"user_hero_edge", 2}, {"user_hero_skin", 0}, {"status", 4},
                                {"match_type", 10}, {"map_id", 1}, {"join_user_name", "Bo"}, {"join_user_icon", 1},
                                {"join_user_hero", 1000}, {"join_user_hero_skin", 0}}
                         : json{{"cp", cp}, {"ranking", ranking}};
    lv2["replay"] = replay;
    const json data = {{"data_lv1", {{"common_user_info", user}, {"msg", msg}, {"data_lv2", lv2}}}};
    // The values follow the column names in `table` below, and both lists have to change together.
    const json row = {slot, kBaseMs + slot * 1000, 20191216, 90 + slot, guildship ? 4 : 5, guildship ? 4 : 1, 9101,
                      data.dump()};
    const json table = {{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type", "banner_status",
                               "owner_user_id", "data"}},
                        {"r", json::array({row})}};
    Sync(json{{"/guild", {{"/banner", {{"", table}}}}}});
  }
  void Open() {
    // The guild messages are set up from the synced data, so call Result() before Open().
    GuildMessageManager_Client::instance().SetGuildMessage();
    ASSERT_TRUE(SocialInstall::OpenSocialPage());
    ui.Step(3);
  }
  UISocial_ChatItem_Replay* Draw(int idx) {
    // One copy of the list's cell template serves all draws. A cell from an earlier call may
    // therefore show another message after the next one, so read what you need before drawing
    // again.
    if (row_ == nullptr) {
      engine::LoopScrollRect& list = *screens.guild_page->loop_scroll_rect;
      engine::GameObject* copy = engine::GameObject::Instantiate(*list.cell_template, list.content->gameObject());
      copy->SetActive(true);
      row_ = copy->GetComponent<UISocial_ChatItem_Owner>();
    }
    row_->gameObject()->SetActive(true);
    row_->ScrollCellIndex(idx);
    // The cast gives nullptr when the message is shown by another kind of cell.
    return dynamic_cast<UISocial_ChatItem_Replay*>(row_->shown_cell());
  }
  // The cell of the result banner of that slot.
  UISocial_ChatItem_Replay* DrawSlot(int slot) {
    // Draws the messages in turn and stops at the match, which leaves the row showing the cell
    // that is returned. Without a match the result is nullptr.
    const auto& keys = screens.guild_page->ListMessage_Key();
    for (size_t i = 0; i < keys.size(); ++i) {
      UISocial_ChatItem_Replay* cell = Draw(static_cast<int>(i));
      if (cell != nullptr && cell->user_match_log()->match_id == 55000 + slot) return cell;
    }
    return nullptr;
  }
  // A hidden place gives "", so the position in the result is still the player's place: a 1v1 has
  // two names followed by four empty strings.
  static std::vector<std::string> ShownNames(const UISocial_ChatItem_Replay& cell) {
    std::vector<std::string> names;
    for (const UISocial_ChatItem_Replay_Player* p : cell.arr_players) {
      names.push_back(p->gameObject()->activeSelf() ? p->txt_player_name->text() : "");
    }
    return names;
  }
  // The replay query answered with a stored log of these bytes.
  void ServeReplay(std::vector<uint8_t> bytes) {
    // The answer repeats the match id that was asked for, so one override serves any match. The
    // table travels as JSON text, and the log within it as Base64.
    answers->SetOverride(MessageID::MatchLog_QueryReplay, [bytes](const MsgPackMessage& request) {
      json table = {{"c", {"user_id", "match_id", "replay_data"}}, {"r", json::array()}};
      const MsgPackValue* id = request.get("match_id");
      // Get gives a pointer, which may be null, so a missing or mistyped id is answered as 0.
      const int64_t* match = id != nullptr ? id->Get<int64_t>() : nullptr;
      table["r"].push_back({9101, std::to_string(match != nullptr ? *match : 0), EncodeBase64(bytes)});
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put("result", MsgPackValue(1));
      reply->put("replay_data", MsgPackValue(table.dump()));
      return reply;
    });
  }

 private:
  // Made by the first Draw() and used by all later ones. The fixture never deletes it.
  UISocial_ChatItem_Owner* row_ = nullptr;
};

TEST_F(ReplayCellTest, ARanked1v1ShareShowsTwoPlacesWithPointsAndTheSharersStanding) {
  JoinGuild();
  // Bo's points came mistyped: the place shows the default.
  Result(1, 1, {Player(9101, "Ann", 0, {{"point", 1234}}), Player(9102, "Bo", 1, {{"rank", 3}}),
                }, 0, 1500, 7, "Look at this finish");
  // Cy has text where numbers belong, for both the points and the hero. The cell has to fall back
  // to "0" and the random hero picture instead of failing.
  Result(2, 1, {Player(9101, "Ann", 0), Player(9102, "Cy", 1, {{"point", "lots"}, {"hero", "x"}})}, 0, 0, 0, "");
  Open();
  ASSERT_EQ(screens.guild_page->ListMessage_Key().size(), 2u);
  UISocial_ChatItem_Replay* cell = DrawSlot(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->txt_share_title->text(), UiFormat("GUILD_REPLAY_TITLE", {"Ann"}));
  EXPECT_EQ(cell->txt_share_subtitle->text(), "Look at this finish");
  EXPECT_EQ(ShownNames(*cell), (std::vector<std::string>{"Ann", "Bo", "", "", "", ""}));
  for (engine::GameObject* base : cell->tr_player_base) EXPECT_FALSE(base->activeSelf()) << "one row: no columns";
  EXPECT_EQ(cell->arr_players[0]->txt_league_point->text(), "1234");
  // Bo has rank 3, so his place shows the champions' text for that rank and not his 1200 points.
  EXPECT_EQ(cell->arr_players[1]->txt_league_point->text(), RefLeague::GetChampionsLeaguePointString(10, 3));
  EXPECT_FALSE(cell->arr_players[0]->tr_guild_root->activeSelf());
  // These two are the cp and ranking given to Result(), which are the sharer's standing and not
  // values of the player entries.
  EXPECT_EQ(cell->league_point(), 1500);
  EXPECT_EQ(cell->rank(), 7);
  EXPECT_TRUE(cell->btn_play->interactable());

  cell = DrawSlot(2);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->txt_share_subtitle->text(), Ui("MAIL_SHARE_DESC")) << "no message";
  EXPECT_EQ(cell->arr_players[1]->txt_league_point->text(), "0") << "a mistyped point reads as the default";
  EXPECT_EQ(cell->arr_players[1]->icon_hero->sprite(), "icon_card_hero_random");
}

TEST_F(ReplayCellTest, A3v3ShareFillsSixPlacesOwnSideLeftWithColumnsAndGuilds) {
  JoinGuild();
  // The log's owner plays on team 1: team 1 takes the even places.
  const std::vector<json> players = {
      Player(9201, "Red1", 0, {{"guild_name", "Reds"}}),   Player(9101, "Ann", 1, {{"guild_name", "Blues"}}),
      Player(9202, "Red2", 0, {{"guild_name", ""}}),       Player(9102, "Bo", 1),
      Player(9203, "Red3", 0, {{"guild_icon", 2}, {"guild_background", 9}}), Player(9103, "Cy", 1)};
  // Owner index 1 is Ann on team 1. Her side takes places 0, 2 and 4 (Ann, Bo, Cy) and the Reds
  // take 1, 3 and 5, each side in the order given.
  Result(1, 12, players, 1, 0, 0, "");
  Result(2, 1, {Player(9101, "Ann", 0), Player(9102, "Bo", 1)}, 0, 0, 0, "");
  Open();
  UISocial_ChatItem_Replay* cell = DrawSlot(2);
  ASSERT_NE(cell, nullptr);
  // The height is copied before the next draw, because the same row is then filled with the 3v3
  // result.
  const float one_row = cell->gameObject()->GetComponent<engine::RectTransform>()->size().y;
  cell = DrawSlot(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(ShownNames(*cell), (std::vector<std::string>{"Ann", "Red1", "Bo", "Red2", "Cy", "Red3"}));
  for (engine::GameObject* base : cell->tr_player_base) EXPECT_TRUE(base->activeSelf());
  EXPECT_EQ(cell->arr_players[1]->txt_guild_name->text(), "Reds");
  // Place 3 is Red2 with an empty guild name, and place 2 below is Bo with no such key. Both have
  // to show the same text.
  EXPECT_EQ(cell->arr_players[3]->txt_guild_name->text(), Ui("CLAN_NOT_IN_A_CLAN"));
  EXPECT_EQ(cell->arr_players[2]->txt_guild_name->text(), Ui("CLAN_NOT_IN_A_CLAN")) << "the key missing";
  EXPECT_FALSE(cell->arr_players[0]->tr_point_root->activeSelf());
  EXPECT_TRUE(cell->arr_players[5]->icon_guild->gameObject()->activeSelf()) << "symbol 2 has a row";
  // Place 5 is Red3, whose background has no entry and falls back to the first picture, while the
  // symbol is still shown.
  EXPECT_EQ(cell->arr_players[5]->icon_guild_back->sprite(), "icon_guild_bg01") << "background 9 has none";
  EXPECT_FALSE(cell->arr_players[1]->icon_guild->gameObject()->activeSelf()) << "symbol 0 hides";
  EXPECT_EQ(cell->league_point(), 0) << "not a ranked match";
  EXPECT_GT(cell->gameObject()->GetComponent<engine::RectTransform>()->size().y, one_row + 150.0f)
      << "three rows make the cell taller";
}

TEST_F(ReplayCellTest, AGuildshipMatchsEndShowsItsResultWithoutStanding) {
  JoinGuild();
  Result(1, 1, {Player(9101, "Ann", 0), Player(9102, "Bo", 1)}, 0, 0, 0, "", true);
  Open();
  UISocial_ChatItem_Replay* cell = DrawSlot(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->txt_share_title->text(), Ui("GUILD_MATCH_RESULT"));
  EXPECT_EQ(cell->txt_share_subtitle->text(), Ui("MAIL_SHARE_DESC"));
  EXPECT_EQ(cell->league_point(), 0);
  EXPECT_EQ(cell->rank(), 0);
  std::string opened_name;
  // Starts at -1 so that the 0 checked below can only have come from the hook.
  int32_t opened_points = -1;
  SocialHooks::Get().open_battle_log_info = [&](const std::shared_ptr<UserMatchLog4>&, const std::string& name,
                                                int32_t points, int32_t) {
    opened_name = name;
    opened_points = points;
  };
  ui.Tap(*cell->btn_details->gameObject());
  EXPECT_EQ(opened_name, "Ann");
  EXPECT_EQ(opened_points, 0);
}

// The first press fetches the replay and starts it, and the second starts it again from the copy
// kept on the match log. The second match has nothing kept, so its press has to fetch, and gets
// bytes that cannot be read.
TEST_F(ReplayCellTest, PlayFetchesTheReplayOnceAndAnUnreadableOneDisablesTheButton) {
  JoinGuild();
  Result(1, 1, {Player(9101, "Ann", 0), Player(9102, "Bo", 1)}, 0, 0, 0, "");
  Result(2, 1, {Player(9101, "Ann", 0), Player(9103, "Cy", 1)}, 0, 0, 0, "");
  Open();
  int started = 0;
  SocialHooks::Get().start_replay = [&](const std::shared_ptr<UserMatchLog4>&) { ++started; };
  ServeReplay(FixtureLog());
  UISocial_ChatItem_Replay* cell = DrawSlot(1);
  ASSERT_NE(cell, nullptr);
  ui.Tap(*cell->btn_play->gameObject());
  ui.Step(3);
  ui.Tap(*cell->btn_play->gameObject());
  ui.Step(3);
  EXPECT_EQ(Sent(MessageID::MatchLog_QueryReplay).size(), 1u) << "the second press uses the kept replay";
  EXPECT_EQ(started, 2);
  ASSERT_NE(cell->user_match_log()->replay_data, nullptr);

  // Replaces the good answer before slot 2 is first pressed.
  ServeReplay({1, 2, 3});
  cell = DrawSlot(2);
  ASSERT_NE(cell, nullptr);
  ui.Tap(*cell->btn_play->gameObject());
  ui.Step(3);
  EXPECT_TRUE(Toast(Ui("ERROR_LOAD_REPLAY")));
  EXPECT_FALSE(cell->btn_play->interactable());
  // Still the two starts of the first match: the unreadable replay must not start.
  EXPECT_EQ(started, 2);
}

TEST_F(ReplayCellTest, PictureOfTheChatWithSharedResults) {
  JoinGuild();
  Result(1, 1, {Player(9101, "Ann", 0, {{"point", 1234}}), Player(9102, "Bo", 1, {{"rank", 3}})}, 0, 1500, 7,
         "Look at this finish");
  // The second result is a 3v3 from Ann's side with guild names on only two players, so the
  // picture holds both layouts.
  Result(2, 12,
         {Player(9101, "Ann", 0, {{"guild_name", "Blues"}}), Player(9201, "Red1", 1, {{"guild_name", "Reds"}}),
          Player(9102, "Bo", 0), Player(9202, "Red2", 1), Player(9103, "Cy", 0), Player(9203, "Red3", 1)},
         0, 0, 0, "");
  Open();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_guild_chat_replays")));
}

}  // namespace
}  // namespace socialscreen
