// Guild founding and settings, and the emblem chooser, against the sample
// server.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/strings/RefCountryName.h"
#include "support/SampleWallet.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/social/SocialScreenFixture.h"

namespace socialscreen {
namespace {

// The clock is handed over as a plain function, which cannot capture anything, so the held time
// lives in a static that both HeldNow and the tests reach. A test moves the time by changing
// Held().
Util::DateTime& Held() {
  static Util::DateTime now;
  return now;
}
Util::DateTime HeldNow() { return Held(); }

class GuildSettingTest : public SocialScreenTest {
 protected:
  // The base comes first, since it provides `answers`. The time is set anew for every test, so
  // seconds added by an earlier one do not carry over.
  void SetUp() override {
    SocialScreenTest::SetUp();
    // The founding's price: the seed holds half of it.
    SampleWallet::SetGold(*answers, SamplePlayer::kSeedUserId, 5000);
    Held() = Util::DateTimeFromUnixTimestamp(1'700'000'000'000);
    previous_clock_ = Util::SetUtcClock(&HeldNow);
  }
  void TearDown() override {
    // The clock is process-wide; left in place, it would hold the time still for other tests as
    // well.
    Util::SetUtcClock(previous_clock_);
    SocialScreenTest::TearDown();
  }
  UIGuild_Setting& Form() { return *screens.setting; }
  void OpenCreate() {
    // Show(false) opens the form for founding, Show(true) for the settings of the own guild.
    Form().Show(false);
    ui.Step(3);
  }
  engine::InputField& Input(size_t i) { return *Form().arr_input_field[i]; }
  void TypeName(const std::string& name) {
    // The field is emptied first, so it ends up with this name alone, whatever the test put there
    // before.
    Input(0).set_text({});
    ui.Type("GuildSetting/Panel/Form/NameRow/Name", name);
  }
  void TapCheck() { ui.Tap("GuildSetting/Panel/Form/NameRow/Check"); }
  void TapConfirm() { ui.Tap("GuildSetting/Panel/Confirm"); }
  void ConfirmPopup() {
    Settle();
    ASSERT_FALSE(OpenPopups().empty());
    ui.Tap(*OpenPopups().back()->button_list.back()->gameObject());
  }
  // Founds a guild on the sample server and opens its settings.
  void OwnGuild(int32_t min_cp, int64_t cc_change_in_ms = 0) {
    // The name check comes before the founding because Establish itself carries no name.
    GuildScreenKit::Client()->Guild_Create_CheckName("Owl Nest", [](auto r) { GuildScreenKit::ApplySync(r); });
    GuildScreenKit::Client()->Guild_Create_Establish(2, 3, "old slogan", "old text", 2, min_cp, "KR",
                                                     [](auto r) { GuildScreenKit::ApplySync(r); });
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
    // 0 keeps the server's own profile. Any other value replaces the profile's settings with a row
    // whose next country change lies that many milliseconds after the held time. This must be in
    // place before Show(true) reads it.
    if (cc_change_in_ms != 0) {
      // The guild's country may change again only that much later.
      const int64_t at = Util::UnixTimestampFromDateTime(Held()) + cc_change_in_ms;
      const json setting = {{"/guild", {{"/setting", {{"", {{"c", {"recruitment_type", "join_min_cp", "next_cc_change_time"}},
                                                            {"r", {{2, min_cp, at}}}}}}}}}};
      answers->SetOverride(MessageID::Guild_Info_Profile,
                           [setting](const MsgPackMessage&) { return ReplyJson::Pack(json{{"sync_data", setting}}); });
    }
    Form().Show(true);
    ui.Step(3);
  }
  // Times are compared through the same formatter that the screen uses, so the tests do not depend
  // on the wording of a language.
  std::string Span(int64_t seconds) const {
    return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds));
  }

 private:
  // The clock in force before the test, kept for TearDown.
  Util::UtcClock previous_clock_ = nullptr;
};

TEST_F(GuildSettingTest, CreateModeStartsOnTheOwnCountryOrAny) {
  UserDataManager::instance().game_data()->user_cc = "KR";
  OpenCreate();
  EXPECT_EQ(Form().txt_title->text(), Ui("GUILD_CREATE_TITLE"));
  EXPECT_TRUE(Form().tr_name_root->activeSelf());
  EXPECT_FALSE(Form().tr_btn_close->activeSelf());
  EXPECT_EQ(Form().txt_set_cc->text(), "Korea");
  EXPECT_EQ(Form().txt_type->text(), Ui("GUILD_INFO_TYPE_1"));
  EXPECT_EQ(Form().txt_select_cc_btn_title->text(), Ui("GUILD_SEARCH_CHANGE"));
  UserDataManager::instance().game_data()->user_cc = "FR";
  OpenCreate();
  // The form does not start on FR and falls back to the entry for any country.
  EXPECT_EQ(Form().ref_cc()->code, "ANY");
}

TEST_F(GuildSettingTest, TypingDropsCharactersPastTheBasicPlane) {
  OpenCreate();
  // The four bytes are one UTF-8 character above U+FFFF, which the input drops while keeping its
  // neighbours. The literal is split before the c because c is a hex digit and would otherwise be
  // read as part of the last escape.
  TypeName("Ab\xF0\x9F\x98\x80" "c");
  EXPECT_EQ(Input(0).text(), "Abc");
  ui.Type("GuildSetting/Panel/Form/SloganRow/Slogan", "\xF0\x9F\x8E\x89ok");
  EXPECT_EQ(Input(1).text(), "ok");
}

TEST_F(GuildSettingTest, NameRulesComeInOrderAndABannedNameEmptiesTheInput) {
  OpenCreate();
  struct Case {
    const char* name;
    const char* warning;
    bool emptied;
  };
  // Three to twelve code units; "dumbo" is a banned word.
  const std::vector<Case> cases = {
      {"ab", "GUILD_ALARM_NAME_SHORT", false},
      {"xdumbox", "GUILD_ALARM_NAME_BAN", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input(0).set_text(c.name);
    TapCheck();
    EXPECT_TRUE(Toast(Ui(c.warning)));
    EXPECT_EQ(Input(0).text().empty(), c.emptied);
    EXPECT_TRUE(Sent(MessageID::Guild_Create_CheckName).empty());
    UIInform::instance()->RemoveAllActivateItem();
  }
  // Longer than the input takes (pasted): refused too.
  EXPECT_FALSE(Form().CheckName("abcdefghijklm"));
  EXPECT_TRUE(Toast(Ui("ERROR_CHECK_LENGTH")));
  // Short beats banned.
  reftest::LoadTables({{"RefBlacklist", R"({"c":["id","text"],"r":[[1,"ab"]]})"}});
  // The banned words are built from the table, so Setup has to run again after it is replaced.
  // "ab" now breaks both rules, and the warning shows which one is tested first.
  RefBlackListManager::Setup();
  Input(0).set_text("ab");
  TapCheck();
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_NAME_SHORT")));
  EXPECT_FALSE(Toast(Ui("GUILD_ALARM_NAME_BAN")));
}

TEST_F(GuildSettingTest, TheNameCheckTrimsAndOnlyTheCheckedNameFounds) {
  OpenCreate();
  TypeName("  New Owls  ");
  // An accepted check is remembered in double_check. The button is then locked for two seconds,
  // which limits how often names can be sent.
  TapCheck();
  auto sent = Sent(MessageID::Guild_Create_CheckName);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(*sent[0], "name"), "New Owls");
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_NAME_OK")));
  EXPECT_TRUE(Form().double_check());
  EXPECT_FALSE(Form().btn_double_check->interactable());
  ui.Step(105);
  EXPECT_TRUE(Form().btn_double_check->interactable()) << "back after the configured two seconds";
  UIInform::instance()->RemoveAllActivateItem();
  // Checking the accepted name again repeats the good news from memory, which is why the count of
  // requests stays at 1.
  TapCheck();
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_NAME_OK")));
  EXPECT_EQ(Sent(MessageID::Guild_Create_CheckName).size(), 1u) << "the accepted name is not sent again";
  TypeName("New Owls 2");
  // The name differs from the accepted one, so confirming is refused before the question about
  // founding comes up, and the earlier check no longer counts.
  TapConfirm();
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_NAME_NOTCHECK")));
  EXPECT_FALSE(Form().double_check());
  EXPECT_TRUE(OpenPopups().empty());
  // A name in use.
  ui.Step(105);
  TypeName("Iron Owls");
  TapCheck();
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_NAME_USED")));
  EXPECT_FALSE(Form().double_check());
}

TEST_F(GuildSettingTest, FoundingMasksTheSloganAndSendsTheForm) {
  UserDataManager::instance().game_data()->user_cc = "KR";
  OpenCreate();
  TypeName("New Owls");
  TapCheck();
  Input(1).set_text("no dumbo here");
  Input(2).set_text("about us");
  // In both arrow methods false means the right arrow: the type goes from 1 to 2 and the least
  // points from 0 to 100, the values expected in the request below.
  Form().OnBtnTypeArrow(false);
  Form().OnBtnPointArrow(false);
  TapConfirm();
  // The mask is written back into the input when confirming, so the player sees the text that will
  // be sent before answering the popup.
  EXPECT_EQ(Input(1).text(), "no ***** here");
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(OpenPopups()[0]->text_desc->text(), UiFormat("GUILD_CREATE_CHECK", {"New Owls"}));
  ConfirmPopup();
  const auto sent = Sent(MessageID::Guild_Create_Establish);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(*sent[0], "slogan"), "no ***** here");
  EXPECT_EQ(Text(*sent[0], "description"), "about us");
  EXPECT_EQ(sent[0]->getLong("recruitment_type"), 2);
  EXPECT_EQ(sent[0]->getLong("min_cp"), 100);
  EXPECT_EQ(sent[0]->getLong("icon"), 1);
  EXPECT_EQ(sent[0]->getLong("background"), 1);
  EXPECT_EQ(Text(*sent[0], "cc"), "KR");
  EXPECT_TRUE(Toast(UiFormat("GUILD_ALARM_CREATE_SUCCESS", {"New Owls"})));
  EXPECT_TRUE(GuildScreenKit::IsGuildMember());
  EXPECT_TRUE(ui.IsActive("Social"));
  ui.Step(30);
  EXPECT_FALSE(ui.IsActive("GuildSetting"));
}

TEST_F(GuildSettingTest, AnUnpayablePriceOrARefusedFoundingSendsOrChangesNothing) {
  bool payable = false;
  std::function<void()> paid;
  // The hook stands in for the purchase check. It returns false, as when the gold is missing, and
  // keeps the continuation, so the test decides when the purchase has gone through.
  SocialHooks::Get().check_purchase = [&](int32_t type, int32_t amount, std::function<void()> then) {
    EXPECT_EQ(type, 10);
    EXPECT_EQ(amount, 5000);
    paid = std::move(then);
    return payable;
  };
  OpenCreate();
  TypeName("New Owls");
  TapCheck();
  TapConfirm();
  EXPECT_TRUE(OpenPopups().empty()) << "waiting for the gold purchase";
  ASSERT_TRUE(paid);
  // Calling the continuation takes up the confirmation where it stopped, without a second tap.
  paid();
  ASSERT_EQ(OpenPopups().size(), 1u) << "asked after the purchase";
  Refuse(MessageID::Guild_Create_Establish);
  ConfirmPopup();
  // The request did go out and was refused: the player has no guild, and the typed name is still
  // there for another try.
  EXPECT_EQ(Sent(MessageID::Guild_Create_Establish).size(), 1u);
  EXPECT_FALSE(GuildScreenKit::IsGuildMember());
  EXPECT_TRUE(ui.IsActive("GuildSetting")) << "the form stays with its inputs";
  EXPECT_EQ(Input(0).text(), "New Owls");
}

TEST_F(GuildSettingTest, LeastPointsStepWithinZeroAndTheCeiling) {
  OwnGuild(1450);
  EXPECT_EQ(Form().txt_title->text(), Ui("GUILD_INFO_SETTING"));
  EXPECT_FALSE(Form().tr_name_root->activeSelf());
  EXPECT_EQ(Form().league_point(), 1450);
  // A step is 100 points: 1450 + 100 would be 1550 and is held at the ceiling of 1500. The right
  // arrow, index 1, turns grey there.
  Form().OnBtnPointArrow(false);
  EXPECT_EQ(Form().league_point(), 1500);
  EXPECT_TRUE(GuildScreenKit::IsGrey(Form().icon_btn_arrow[1]));
  EXPECT_EQ(Form().txt_condition_point->text(), "1500");
  // Out of the first guild on the server too: a member founds no other.
  GuildScreenKit::Client()->Guild_Leave_Quit([](auto r) { GuildScreenKit::ApplySync(r); });
  // The server has let the player go, but the client keeps its own record of the guild in two
  // places. Both are cleared before the next guild is founded.
  GuildDataManager_Client::instance().Quit_Guild();
  GuildScreenKit::MyStore()->LeaveGuild();
  answers->ClearOverrides();
  SampleWallet::SetGold(*answers, SamplePlayer::kSeedUserId, 5000);  // the second founding's price
  OwnGuild(50);
  EXPECT_FALSE(GuildScreenKit::IsGrey(Form().icon_btn_arrow[0]));
  // 50 - 100 would be -50 and is held at 0.
  Form().OnBtnPointArrow(true);
  EXPECT_EQ(Form().league_point(), 0);
  EXPECT_TRUE(GuildScreenKit::IsGrey(Form().icon_btn_arrow[0]));
  // This goes through a real touch, unlike the direct calls above, since a grey arrow is stopped
  // at the button and not in the method.
  ui.Tap("GuildSetting/Panel/Form/Points/Left");
  EXPECT_EQ(Form().league_point(), 0) << "the grey arrow takes no touch";
}

TEST_F(GuildSettingTest, TheRecruitmentTypeWraps) {
  OpenCreate();
  // The types run from 1 to 3: left from 1 wraps to 3, and right from 3 wraps to 1.
  ui.Tap("GuildSetting/Panel/Form/Type/Left");
  EXPECT_EQ(Form().guild_type_index(), 3);
  EXPECT_EQ(Form().txt_type->text(), Ui("GUILD_INFO_TYPE_3"));
  ui.Tap("GuildSetting/Panel/Form/Type/Right");
  EXPECT_EQ(Form().guild_type_index(), 1);
}

TEST_F(GuildSettingTest, TheCountryCoolDownCountsEachSecondThenTheButtonOpens) {
  // The argument is in milliseconds: an hour and five minutes are 3'900'000, shown as a span of
  // 3900 seconds.
  OwnGuild(0, (3600 + 300) * 1000);
  EXPECT_FALSE(Form().btn_select_cc->interactable());
  EXPECT_TRUE(GuildScreenKit::IsGrey(Form().btn_select_cc->gameObject()->GetComponent<engine::Image>()));
  EXPECT_EQ(Form().txt_select_cc_btn_title->text(), Span(3900));
  // Two clocks are involved. The held time decides how much is left, while the steps let the
  // form's own second pass so that it draws the text again. Moving just one of them would leave
  // the text unchanged or late.
  Held() += std::chrono::seconds(1);
  ui.Step(55);
  EXPECT_EQ(Form().txt_select_cc_btn_title->text(), Span(3899));
  // 1 + 3900 seconds have now passed, one more than the wait, so the next tick finds nothing left
  // and opens the button.
  Held() += std::chrono::seconds(3900);
  ui.Step(55);
  EXPECT_TRUE(Form().btn_select_cc->interactable());
  EXPECT_EQ(Form().txt_select_cc_btn_title->text(), Ui("GUILD_SEARCH_CHANGE"));
}

TEST_F(GuildSettingTest, SavingMasksSendsAndShowsTheGuild) {
  OwnGuild(300);
  EXPECT_EQ(Input(1).text(), "old slogan");
  EXPECT_EQ(Input(2).text(), "old text");
  // "cheater" is a banned word of seven letters and is sent as seven stars.
  Input(1).set_text("cheater welcome");
  // True is the left arrow, taking the type from the founded 2 to 1. Points, symbol and background
  // are not touched, so the request repeats the values given at the founding: 300, 2 and 3.
  Form().OnBtnTypeArrow(true);
  TapConfirm();
  const auto sent = Sent(MessageID::Guild_Set_Desc_N_Setting);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(*sent[0], "slogan"), "******* welcome");
  EXPECT_EQ(sent[0]->getLong("recruitment_type"), 1);
  EXPECT_EQ(sent[0]->getLong("min_cp"), 300);
  EXPECT_EQ(sent[0]->getLong("icon"), 2);
  EXPECT_EQ(sent[0]->getLong("background"), 3);
  // The client's own record takes over the masked text, so the info screen opened next shows the
  // same slogan as the server holds.
  EXPECT_EQ(GuildScreenKit::MyStore()->join_guild_desc()->slogan, "******* welcome");
  ui.Step(30);
  EXPECT_TRUE(ui.IsActive("GuildInfo"));
  EXPECT_FALSE(ui.IsActive("GuildSetting"));
}

// Built on the setting fixture because the chooser is opened from that form and hands its result
// back to it. The held clock and the gold come along.
class FlagChangeTest : public GuildSettingTest {
 protected:
  UIGuild_FlagChange& Chooser() { return *screens.flag_change; }
  std::vector<int> Ids(const std::vector<UIGuild_FlageItem*>& items) const {
    std::vector<int> ids;
    for (auto* i : items) ids.push_back(i->ref_image()->image_id);
    return ids;
  }
  static bool Selected(const UIGuild_FlageItem* item) { return item->tr_select->activeSelf(); }
  void OpenAt(int back, int symbol) {
    // The pair is written straight into the form and drawn by RefreshFlag before the chooser
    // opens, because the chooser starts from the form's current ids.
    Form()._current_back_id = back;
    Form()._current_symbol_id = symbol;
    Form().RefreshFlag();
    Form().OnBtnFlagSetting();
    ui.Step(3);
  }
};

TEST_F(FlagChangeTest, OffersEveryBackgroundAndSymbolInTableOrderAndSelectsTheCurrentPair) {
  OpenCreate();
  OpenAt(2, 4);
  EXPECT_EQ(Ids(Chooser().list_flag_back()), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(Chooser().list_flag_symbol()), (std::vector<int>{1, 2, 3, 4, 5}));
  // Ids start at 1 and the lists at 0, so background 2 is at index 1 and symbol 4 at index 3.
  EXPECT_TRUE(Selected(Chooser().list_flag_back()[1]));
  EXPECT_FALSE(Selected(Chooser().list_flag_back()[0]));
  EXPECT_TRUE(Selected(Chooser().list_flag_symbol()[3]));
  EXPECT_EQ(Chooser().icon_flag_back->sprite(), "guild_back_02");
  EXPECT_EQ(Chooser().icon_flag_symbol->sprite(), "guild_symbol_04");
  EXPECT_FALSE(ui.IsActive("GuildSetting")) << "the form waits hidden";
}

TEST_F(FlagChangeTest, OnlyAConfirmedChangeReachesTheForm) {
  OpenCreate();
  OpenAt(2, 4);
  // Index 2 is background 3. The choice marks the item inside the chooser at once, but closing
  // without confirming leaves the form at 2.
  ui.Tap(*Chooser().list_flag_back()[2]->gameObject());
  EXPECT_TRUE(Selected(Chooser().list_flag_back()[2]));
  EXPECT_FALSE(Selected(Chooser().list_flag_back()[1]));
  ui.Tap("GuildFlagChange/Panel/Close");
  ui.Step(3);
  EXPECT_TRUE(ui.IsActive("GuildSetting")) << "back from under the chooser";
  EXPECT_EQ(Form()._current_back_id, 2);
  OpenAt(2, 4);
  ui.Tap(*Chooser().list_flag_back()[2]->gameObject());
  // The second tap makes sure that choosing is not a toggle.
  ui.Tap(*Chooser().list_flag_back()[2]->gameObject());
  EXPECT_TRUE(Selected(Chooser().list_flag_back()[2])) << "choosing the chosen one keeps it";
  ui.Tap("GuildFlagChange/Panel/Confirm");
  ui.Step(3);
  EXPECT_EQ(Form()._current_back_id, 3);
  EXPECT_EQ(Form().icon_flag_back->sprite(), "guild_back_03");
  // Without a change the form's emblem is not drawn again.
  OpenAt(3, 4);
  // A made-up sprite serves as a marker: any redraw would replace it. It is set after OpenAt,
  // whose RefreshFlag would otherwise overwrite it.
  Form().icon_flag_back->set_sprite("drawn_before");
  ui.Tap("GuildFlagChange/Panel/Confirm");
  EXPECT_EQ(Form().icon_flag_back->sprite(), "drawn_before");
}

}  // namespace
}  // namespace socialscreen

namespace socialscreen {
namespace {

// Replies that succeed without what they should carry.
TEST_F(GuildSettingTest, RepliesWithoutTheirSyncDataChangeNothingOrNameNoGuild) {
  // The reply is an empty object: the request counts as successful, but there is no sync_data to
  // apply.
  const auto bare = [](const MsgPackMessage&) { return ReplyJson::Pack(json::object()); };
  answers->SetOverride(MessageID::Guild_Create_CheckName, bare);
  OpenCreate();
  TypeName("New Owls");
  TapCheck();
  EXPECT_FALSE(Form().double_check()) << "no sync data: the name is not taken as checked";
  EXPECT_FALSE(Toast(Ui("GUILD_ALARM_NAME_OK")));
  // A checked name, then a founding that brings no guild.
  answers->ClearOverrides();
  ui.Step(105);
  // The name was not accepted the first time, so the same text is sent again and not answered from
  // memory.
  TapCheck();
  ASSERT_TRUE(Form().double_check());
  answers->SetOverride(MessageID::Guild_Create_Establish, bare);
  TapConfirm();
  Settle();
  ui.Tap(*OpenPopups().back()->button_list.back()->gameObject());
  // The founding is still reported as a success. With no guild to take the name from, the toast
  // carries this fixed text in its place, and the player remains without a guild.
  EXPECT_TRUE(Toast(UiFormat("GUILD_ALARM_CREATE_SUCCESS", {"join_guild == null"})));
  Settle();
  EXPECT_FALSE(GuildScreenKit::IsGuildMember());
  // A sync tree of the wrong kind reads as none.
  answers->SetOverride(MessageID::Guild_Join_Req, [](const MsgPackMessage&) {
    // A number in place of the tree must be taken as no sync data instead of failing. Since
    // nothing says that the player was admitted, the screen treats the join as a request, even
    // though this guild is open to all.
    return ReplyJson::Pack(json{{"sync_data", 7}});
  });
  UIInform::instance()->RemoveAllActivateItem();
  screens.info->Show(301, nullptr);
  ui.Step(3);
  ASSERT_EQ(screens.info->button_role(), UIGuild_Info::ButtonRole::Join);
  ui.Tap("Details/Main");
  EXPECT_EQ(Sent(MessageID::Guild_Join_Req).size(), 1u);
  EXPECT_TRUE(Toast(UiFormat("GUILD_ALARM_REQUEST_2", {"Iron Owls"}))) << "not admitted: asked";
  EXPECT_FALSE(GuildScreenKit::IsGuildMember());
}

}  // namespace
}  // namespace socialscreen
