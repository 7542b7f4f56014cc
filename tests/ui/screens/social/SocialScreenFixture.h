/*
 * Provides the base fixture and the reference data shared by the social screen tests. SetUp loads
 * the tables, builds the screens, creates the player and social data, routes HttpClient to the
 * sample answers and logs in, in that order, because the later steps use the earlier ones. A test
 * then drives the screens through ui, changes the player's data with Sync, turns a call into a
 * refusal with Refuse and inspects the recorded requests with Sent. Much of this state is
 * process-wide, so TearDown removes it again before the next test.
 */
#pragma once
// The social screens on the sample popup root (PopupTestFixture.h), with the
// notices, the screen lock and the country popup, the player data and social
// data on the sample player, and every game-server call answered by the
// sample server's answer table in process (its bytes written and read back
// as the wire would). Guild reference data: every configuration key, three
// emblem backgrounds and five symbols (and a row of another type), countries
// and areas with and without a flag or a row.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/SampleAnswers.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/select/SelectPopupSamples.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/SocialInstall.h"
#include "ui/screens/social/SocialSamples.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/chat/UISelectEmoticon.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/mail/UIMail.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/mail/UIMailDetail.h"
#include "ui/screens/social/mail/UIMail_RequestHelp.h"
#include "ui/screens/social/notice/UIMail_Notice.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/match/UIGuildshipMatch_Confirm.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"
#include "ui/screens/social/guild/UIFindGuild_Option.h"
#include "ui/screens/social/guild/UIGuild_FlagChange.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/LoginReplyFixture.h"

namespace socialscreen {

using json = nlohmann::ordered_json;

// The hash of a text as decimal digits, ready to go unquoted into a table's JSON as a numeric id.
inline std::string Key(std::string_view text) { return std::to_string(Util::MakeHashCode(text)); }

// Every configuration key the guild screens read.
inline RefDataTableText GuildConfig() {
  const std::vector<std::pair<const char*, int>> values = {
      {"retry_interval_sec_search_guild", 3}, {"common_max_member_default", 30}, {"config_min_cp_cutline", 0},
      {"config_max_cp_cutline_search", 500},   {"config_interval_cp_cutline_search", 100},
      {"config_max_cp_cutline", 1500},         {"config_interval_cp_cutline", 100},
      {"common_foundation_payment_type", 10},  {"common_foundation_payment_amount", 5000},
      {"common_max_name_string", 12},          {"common_min_name_string", 3},
      {"retry_interval_sec_check_guild_name", 2}, {"config_max_slogan_string", 20},
      {"config_max_explanation_string", 150}};
  std::string rows;
  for (const auto& [key, value] : values) {
    // The comma is written before every row but the first, and ".0" makes the value a
    // floating-point number. The first entry becomes [h, 3.0], where h is the hash of its key.
    rows += (rows.empty() ? "" : ",") + std::string("[") + Key(key) + ", " + std::to_string(value) + ".0]";
  }
  return {"RefGuildConfig", R"({"c":["id","value"],"r":[)" + rows + "]}"};
}

// Types are mixed and ids repeat between them: id 1 is both a symbol (type 1) and a background
// (type 2), so a picture is found by type and id together. The type 0 row belongs to neither
// group.
inline const RefDataTableText kGuildImages = {"RefGuildImage", R"({"c":["image_type","image_id","image"],"r":[
  [2, 1, "guild_back_01"], [1, 1, "guild_symbol_01"], [0, 9, "guild_other_09"], [2, 2, "guild_back_02"],
  [1, 2, "guild_symbol_02"], [1, 3, "guild_symbol_03"], [2, 3, "guild_back_03"], [1, 4, "guild_symbol_04"],
  [1, 5, "guild_symbol_05"]]})"};

inline const RefDataTableText kCountries = {"RefCountryName", R"({"c":["code","name","ranking_content_id"],"r":[
  ["ANY", "ui_area_any", 0], ["KR", "Korea", 1], ["US", "United States", 2], ["XK", "Kosovo", 0],
  ["GS", "South Georgia and the Sandwich Islands", 7]]})"};

// The path is appended as it is, so it must start with a slash.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// The interface strings with the sample server's own rows added.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    json row = {Util::MakeHashCode(code), "sample", text, text};
    // A sample row starts with four values and is filled with empty strings up to the table's
    // column count, so that it is as wide as the column list. With six columns, two are added.
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

// A suite that overrides SetUp calls this one first, since the screens, the answers and the
// player's data do not exist before it. The engine and ui_root come from PopupTest.
class SocialScreenTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    // Captures the log from before the tables load until just before the base TearDown.
    quiet_ = std::make_unique<engine::LogCapture>();
    reftest::LoadFresh({UiStrings(), GuildConfig(), kGuildImages, kCountries,
                        {"RefLeague", ReadData("/refdata/RefLeague.json")},
                        {"RefHonorPlayerIcon", ReadData("/refdata/RefHonorPlayerIcon.json")},
                        {"RefGuildMemberAuthority", ReadData("/refdata/RefGuildMemberAuthority.json")},
                        {"RefBlacklist", ReadData("/refdata/RefBlacklist.json")}});
    RefBlackListManager::Setup();
    BuildScreens();
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://guild.test", 7001}; });
    // Whatever an earlier test in the process left behind is dropped first. SocialData is
    // installed after the player data is initialised and, in TearDown, uninstalled before that
    // data is destroyed.
    UserDataManager::DestroyInstance();
    SocialData::Uninstall();
    UserDataManager::instance().Init();
    SocialData::Install();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    // The reply is delivered before the transport returns, so no network wait is involved. The
    // lambda holds this and reads answers, so answers is created first and TearDown removes the
    // transport before anything else.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
      on_reply(MsgPackMessage::Read(bytes));
    });
    // The player's data is filled before InitUserData runs on the screens below. A test that
    // changes the guild later may have to call InitUserData again on the screen concerned.
    Login();
    SocialInstall::Install();
    for (UISingletonBase* s : Screens()) s->InitUserData();
  }
  void TearDown() override {
    HttpClient::SetTransport(nullptr);
    SocialInstall::Uninstall();
    // Hooks set by a test often capture local variables of its body, which no longer exist here,
    // so all of them are replaced by empty ones.
    SocialHooks::Get() = {};
    TurnOnManager::StackClear();
    SocialData::Uninstall();
    UserDataManager::DestroyInstance();
    LocalPref::SetAccountHook(nullptr);
    quiet_.reset();
    uitest::PopupTest::TearDown();
  }

  void BuildScreens() {
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    // The network loading screen is looked up, not built: it is already on the popup root. The
    // lock, the notices and the select popup are ready before the social screens are built.
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    UISelectPopup* select = SelectPopupSamples::BuildSelectPopup(*ui_root);
    select->InitSingleton();
    // Switched off after it has registered, so the popup starts closed.
    select->gameObject()->SetActive(false);
    screens = SocialSamples::BuildSocialScreens(*ui_root);
    for (UISingletonBase* s : Screens()) s->InitSingleton();
  }
  // Both initialisation passes, InitSingleton in BuildScreens and InitUserData in SetUp, walk this
  // list. A screen added to SocialSamples::Screens but not here gets neither from this fixture.
  std::vector<UISingletonBase*> Screens() const {
    return {screens.social, screens.find_guild, screens.find_option, screens.info, screens.setting,
            screens.flag_change, screens.guild_page, screens.input_chat, screens.select_emoticon,
            screens.mail, screens.mail_box, screens.mail_help, screens.friends,
            screens.mail_notice, screens.support_response, screens.support_request,
            screens.guildship_confirm, screens.mail_detail, screens.invite_friend};
  }
  // Asks the sample answers directly instead of going through HttpClient, and writes and reads the
  // reply as the transport does, so the data comes from decoded bytes here too.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  // The player's data takes a sync tree written as JSON.
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }

  // The requests of one message id so far.
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int32_t message_id) const {
    // Matches keep the order in which they were recorded. Nothing is cleared between steps, so a
    // count covers the whole test so far.
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : answers->requests()) {
      if (r->getLong(NetConst::Message_ID) == message_id) out.push_back(r);
    }
    return out;
  }
  static std::string Text(const MsgPackMessage& m, std::string_view key) {
    const MsgPackValue* v = m.get(key);
    const std::string* s = v != nullptr ? v->Get<std::string>() : nullptr;
    return s != nullptr ? *s : std::string("<none>");
  }
  // False for a missing key or a value of another type as well as for a false one, so a false
  // result does not prove that the flag was sent.
  static bool Flag(const MsgPackMessage& m, std::string_view key) {
    const MsgPackValue* v = m.get(key);
    const bool* b = v != nullptr ? v->Get<bool>() : nullptr;
    return b != nullptr && *b;
  }
  // Whether a toast of that text is up (never for an empty text: a string
  // missing from the samples must not pass for a toast).
  bool Toast(const std::string& text) const {
    // EXPECT is used because ASSERT cannot return from a function with a result; the test is
    // marked as failed and the lookup still runs.
    EXPECT_FALSE(text.empty()) << "a toast text is empty";
    UIInform* inform = UIInform::instance();
    return inform != nullptr && inform->Find(text) != nullptr;
  }
  // Expected texts come from the same string table as the screens' own, so a test names the key
  // and not the wording.
  static std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }
  static std::string UiFormat(std::string_view key, std::vector<std::string> args) {
    return StringManager::Format(StringManager::FindUIString(key), args);
  }
  // Answers one call with a refusal from now on.
  void Refuse(int32_t message_id, int32_t code = 18) {
    // The code is captured by value because the answer outlives this call. The override goes away
    // with answers, which SetUp creates anew for the next test.
    answers->SetOverride(message_id, [code](const MsgPackMessage&) {
      auto m = std::make_shared<MsgPackMessage>();
      m->put("result", MsgPackValue(code));
      m->put("error_message", MsgPackValue(std::string("refused")));
      return m;
    });
  }

  // Bound to the engine of the base class, which is constructed before this member.
  screen_test::ScreenDriver ui{engine};
  // Filled by BuildScreens; the pointers in it are not usable before SetUp.
  SocialSamples::Screens screens;
  std::unique_ptr<SampleAnswers> answers;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace socialscreen
