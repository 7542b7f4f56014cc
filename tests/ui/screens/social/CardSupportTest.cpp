// Card support: the answers screen listing the guild's requests, each
// request's donation cell (what it shows, the checks before a donation, the
// donation and its reply, a request served in full), the request screen
// (rarity tabs, the card list, the checks and the request), against the
// sample server.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/screens/social/support/UIGuild_Support_CardRow.h"
#include "ui/screens/social/support/UISocial_ChatItem_Supprot.h"
#include "userdata/PlayerProgression.h"
#include "userdata/account/UserGameData.h"

namespace socialscreen {
namespace {

// Research 9 and 10 at the rates a test sets.
class Research : public PlayerProgression {
 public:
  // Both rates are multipliers, so 1 leaves the table values unchanged. A test that needs a bonus
  // sets its rate before it opens the screen.
  float donation = 1.0f, reward = 1.0f;
  float ResearchValueRate(int32_t id) const override { return id == 9 ? donation : id == 10 ? reward : 1.0f; }
};

// Builds the rarity table with rows for 1, 2 and 4. Rarity 3 is left out on purpose, because the
// tooltip and tab tests expect it to be hidden. The flag fills all seven weekdays of rarity 1 with
// the same value, so the result does not depend on the day the tests run.
std::string Rarities(bool normal_today) {
  const char* day = normal_today ? "true" : "false";
  return std::string(R"({"c":["card_rarity","reward_type","reward_ref_id","reward_amount","statistics_type","statistics_point",
    "sunday","monday","tuesday","wednesday","thursday","friday","saturday"],"r":[
    [1, 10, 0, 10, 1, 1, )") + day + "," + day + "," + day + "," + day + "," + day + "," + day + "," + day + R"(],
    [2, 10, 0, 50, 1, 5, true, true, true, true, true, true, true],
    [4, 10, 0, 1000, 1, 100, true, true, true, true, true, true, true]]})";
}

class CardSupportTest : public SocialScreenTest {
 protected:
  // The base set-up comes first, since the tables, the research and the hook are laid over what it
  // prepares.
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")},
                         {"RefGuildCardSupportRarity", Rarities(true)},
                         {"RefGuildCardSupportLeague", ReadData("/refdata/RefGuildCardSupportLeague.json")}});
    PlayerProgression::Install(&research);
    // The lobby's tab redraws the answers after a donation's chat refresh.
    SocialHooks::Get().chat_update_succeeded = [this] {
      // The order matters: the manager first rebuilds its messages from the synced data, then the
      // screen takes its list from the manager, and last the cells are redrawn from that list.
      GuildMessageManager_Client::instance().SetGuildMessage();
      screens.support_response->RefreshMessage();
      screens.support_response->RefreshLoop();
    };
  }
  // The research object is a member of this fixture and was installed by address, so it is taken
  // out here, before the fixture is destroyed and the address becomes invalid.
  void TearDown() override {
    PlayerProgression::Install(nullptr);
    SocialScreenTest::TearDown();
  }

  // The player in the sample guild 301 (with its three requests) at that
  // grade, having given `given` today; league row `league`.
  void Member(int grade, int given = 0, int league = 1, int64_t next_request_ms = 0) {
    // The sample file keeps each table under an empty key, as column names "c" and rows "r". The
    // guild's id is the first value of its first row, which is what the search compares with 301.
    json guild;
    const json all = json::parse(ReadData("/sample_server/guilds.json"));
    for (const json& g : all["guilds"]) {
      if (g[""]["r"][0][0] == 301) guild = g;
    }
    // The player is added to the member rows with the grade under test, because the right to
    // donate is read from that grade.
    guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, grade, 3, 320, ""});
    // The reset is fixed at three hours from now, which the wait text in the refusal test depends
    // on. The time until the next request is the caller's, and 0 lets the player ask at once.
    const json support = {{"c", {"request_card_ref_id", "request_card_amount", "response_card_amount",
                                 "response_card_limit_ref_id", "next_request_tick", "next_reset_tick"}},
                          {"r", {{0, 0, given, league, next_request_ms, 3 * 3'600'000}}}};
    Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}, {"/cardsupport", {{"", support}}}}}}},
              {"/guild", guild}});
    GuildDataManager_Client::instance().UpdateMyGuildInfo();
    GuildMessageManager_Client::instance().SetGuildMessage();  // later rows are news, not the login's
    // The screens read the user's data when they are initialised, so they are run again after the
    // sync. Otherwise a second Member call in the same test would leave them with the earlier
    // values.
    for (UISingletonBase* s : std::initializer_list<UISingletonBase*>{screens.social, screens.support_request,
                                                                     screens.support_response}) {
      s->InitUserData();
    }
    answers->Call(*JoinRequest());  // the sample server's player joins 301 too
  }
  static std::shared_ptr<MsgPackMessage> JoinRequest() {
    auto m = std::make_shared<MsgPackMessage>();
    m->put(NetConst::Message_ID, MsgPackValue(MessageID::Guild_Join_Req));
    m->put("guild_id", MsgPackValue(int64_t{301}));
    return m;
  }
  // A request row of the guild: (slot, user, sequence, card, asked, given).
  static void Request(int slot, int user, int seq, int card, int asked, int given, int64_t at_ms) {
    // The columns are not in the order of the parameters: the event time comes third in the row
    // but last in the call. The banner is always 0.
    const json table = {{"c", {"slot_id", "user_id", "event_time", "request_sequence", "request_card_ref_id",
                               "request_card_amount", "response_card_amount", "banner_id"}},
                        {"r", {{slot, user, at_ms, seq, card, asked, given, 0}}}};
    Sync(json{{"/guild", {{"/cardsupport", {{"/request", {{"", table}}}}}}}});
  }
  void Open() {
    // Rows synced after Member, such as those from Request, reach the message list only through
    // this call, so it has to come before the page opens.
    GuildMessageManager_Client::instance().SetGuildMessage();
    ASSERT_TRUE(SocialInstall::OpenSocialPage());
    ui.Step(2);
    screens.guild_page->OnBtnSupport();
    ui.Step(12);  // the list fills once the screen shows, a tenth of a second on
    // A failed ASSERT in a helper returns from the helper only, not from the test that called it.
    ASSERT_TRUE(ui.IsActive("SupportResponse"));
  }
  UIGuild_SupportResponse& Answers() { return *screens.support_response; }
  // The shown cell of that member's request.
  UISocial_ChatItem_Supprot* CellOf(int user) {
    // The scroll list reuses its cells, so inactive ones are skipped and a cell without a message
    // is passed over before its user is read.
    for (engine::GameObject* o : Answers().loop_scroll_rect->cells()) {
      auto* cell = o->GetComponent<UISocial_ChatItem_Supprot>();
      if (o->activeSelf() && cell->support_msg() != nullptr && cell->support_msg()->ack_user.user_id == user) return cell;
    }
    // With no match, the failure lists each cell as active flag and user, for example "1:9101
    // 0:none", which tells an unfilled list from a wrongly filled one.
    std::string seen;
    for (engine::GameObject* o : Answers().loop_scroll_rect->cells()) {
      auto* cell = o->GetComponent<UISocial_ChatItem_Supprot>();
      seen += std::to_string(o->activeSelf()) + ":" +
              (cell->support_msg() != nullptr ? std::to_string(cell->support_msg()->ack_user.user_id) : "none") + " ";
    }
    // ADD_FAILURE is used because ASSERT macros cannot be used in a function that returns a value.
    // The test goes on after it, so callers check the pointer for null before using it.
    ADD_FAILURE() << "no cell shows the request of " << user << "; cells " << seen;
    return nullptr;
  }
  // Searches the calls the animator has recorded, comparing hashed trigger names. Old calls stay
  // in the record until ClearCalls, so a test that wants a fresh trigger must clear them first.
  static bool Triggered(UISocial_ChatItem_Supprot& cell, std::string_view trigger) {
    for (const auto& call : cell.new_chat_ani->calls()) {
      if (call.kind == engine::Animator::CallKind::SetTrigger && call.id == engine::NameHash(trigger)) return true;
    }
    return false;
  }

  Research research;
};

TEST_F(CardSupportTest, TheAnswersListTheRequestsOldestFirstAndEachCellShowsItsOwn) {
  Member(4);
  Request(804, 7001, 1, 101, 5, 0, 1699992000000);
  Open();
  const auto& list = Answers().list_message();
  // The sample guild's three requests plus the player's own, which carries the latest event time
  // and so comes last.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->ack_user.user_id, 9101);
  EXPECT_EQ(list[1]->ack_user.user_id, 9102);
  EXPECT_EQ(list[2]->ack_user.user_id, 9103);
  EXPECT_EQ(list[3]->ack_user.user_id, 7001);

  UISocial_ChatItem_Supprot* ann = CellOf(9101);
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->txt_title->text(), UiFormat("GUILD_REQUEST_FROM", {"Ann"}));
  EXPECT_EQ(ann->txt_gauge_count->text(), "2/5");
  EXPECT_FLOAT_EQ(ann->img_gauge->fillAmount(), 0.4f);
  const auto goblin = UserDataManager::instance().FindCard(100);
  // A card at its highest level has no next upgrade, so the infinity sign takes the place of the
  // cost. The expected text is worked out from the player's card, so it follows changes in the
  // sample data.
  const std::string need = goblin->is_max_level() ? "∞" : std::to_string(goblin->upgrade_card_cost());
  EXPECT_EQ(ann->txt_possesion_count->text(), "5/<size=18>" + need + "</size>");
  EXPECT_FALSE(ann->button_grey());
  EXPECT_FALSE(ann->txt_my_response_count->gameObject()->activeSelf());

  UISocial_ChatItem_Supprot* bo = CellOf(9102);  // a dragon the player lacks
  ASSERT_NE(bo, nullptr);
  EXPECT_EQ(bo->txt_possesion_count->text(), "0/<size=18>1</size>");
  EXPECT_TRUE(GuildScreenKit::IsGrey(bo->icon_card));
  EXPECT_TRUE(bo->button_grey());
  // A greyed button still takes the press, so that it can tell the player why the donation is
  // refused.
  ui.Tap(*bo->btn_support->gameObject());
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_DONATE_LACK")));

  UISocial_ChatItem_Supprot* mine = CellOf(7001);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->txt_title->text(), Ui("GUILD_REQUEST_FROM_MY"));
  EXPECT_TRUE(mine->button_grey());
  ui.Tap(*mine->btn_support->gameObject());
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_DONATE_SELF")));
  // This covers both presses above: neither the missing card nor the player's own request may
  // reach the server.
  EXPECT_TRUE(Sent(MessageID::Guild_CardSupport_Response).empty());
}

TEST_F(CardSupportTest, ADonationIsSentAndTheGaugeGrowsToTheNewCount) {
  Member(4);
  Open();
  UISocial_ChatItem_Supprot* ann = CellOf(9101);
  ASSERT_NE(ann, nullptr);
  // Ann's request starts at 2 of 5 with nothing from the player, so this press should lead to 3/5,
  // a fill of 0.6 and an own count of 1.
  ui.Tap(*ann->btn_support->gameObject());
  const auto sent = Sent(MessageID::Guild_CardSupport_Response);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("ref_id"), 100);
  EXPECT_EQ(sent[0]->getLong("target_user_id"), 9101);
  EXPECT_EQ(sent[0]->getLong("seq"), 3);
  // The slot and the request time are checked only for being there, while the card, the target and
  // the sequence must match the request shown.
  EXPECT_NE(sent[0]->get("slot_id"), nullptr);
  EXPECT_NE(sent[0]->get("req_time"), nullptr);
  ui.Step(10);
  // The donation refreshes the list, and a refresh may hand the request to another pooled cell, so
  // the cell is looked up again before it is read.
  ann = CellOf(9101);
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->my_response_count(), 1);
  EXPECT_EQ(ann->txt_gauge_count->text(), "3/5");
  EXPECT_FLOAT_EQ(ann->img_gauge->fillAmount(), 0.6f);
  EXPECT_EQ(ann->txt_my_response_count->text(), "<size=20>x1</size>");
  EXPECT_TRUE(ann->btn_support->interactable());
  EXPECT_EQ(Answers().cur_remain_response_count(), 11) << "12 a day in league row 1, one given";
}

TEST_F(CardSupportTest, ARequestServedInFullCompletesAndLeavesWhenItsCellGoesInactive) {
  Member(4);
  Open();
  for (int i = 0; i < 2; ++i) {  // 1 of 3 given: two more serve it
    UISocial_ChatItem_Supprot* cell = CellOf(9103);
    ASSERT_NE(cell, nullptr);
    // The count goes from 1 to 2 and then to 3 of 3. The frames after each press let the reply and
    // the redraw finish, and the cell is looked up anew in each pass.
    ui.Tap(*cell->btn_support->gameObject());
    ui.Step(12);
  }
  UISocial_ChatItem_Supprot* cy = nullptr;
  cy = CellOf(9103);
  ASSERT_NE(cy, nullptr);
  EXPECT_TRUE(cy->disable());
  EXPECT_EQ(cy->txt_gauge_count->text(), "3/3");
  // The record is emptied here so that the "complete" trigger found below must have come after the
  // request was full.
  cy->new_chat_ani->ClearCalls();
  ui.Step(30);  // 0.3 s later
  EXPECT_TRUE(Triggered(*cy, "complete"));
  // The count is taken while the full request is still listed: it is dropped when its completion
  // animation reports its end, not when the last card is given.
  const size_t before = GuildMessageManager_Client::instance().dic_guild_message_support().Count();
  cy->OnAnimationProcess(5);  // the completion hides the cell
  // One of the sample guild's three requests is gone from the screen's list, and the next check
  // makes sure the manager dropped it too. If only the screen had, the next refresh would bring it
  // back.
  EXPECT_EQ(Answers().list_message().size(), 2u);
  EXPECT_EQ(static_cast<size_t>(GuildMessageManager_Client::instance().dic_guild_message_support().Count()), before - 1);
}

// Each case breaks one check and passes the others, so the toast names the check that refused.
// Grade 4 may donate and grade 5 may not, 12 is the whole daily amount in league row 1, and 9 is
// the most one member may give to a request.
TEST_F(CardSupportTest, TheChecksBeforeADonationRefuseInTheirOrder) {
  struct Case {
    const char* name;
    int grade, given;
    int64_t mine_before;
    std::string toast;
  };
  // An empty toast marks the case whose text holds a remaining time. It cannot be written down
  // beforehand, so it is built inside the loop.
  const std::vector<Case> cases = {
      {"a grade without the donation right", 5, 0, 0, Ui("GUILD_ALARM_PERMISSION")},
      {"nothing left to give today", 4, 12, 0, ""},
      {"the most one member may give to it", 4, 0, 9, UiFormat("GUILD_ALARM_DONATE_LIMIT_ONE", {"9"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Member(c.grade, c.given);
    if (c.mine_before > 0) {
      // The row names Ann's request by its slot, user and sequence 3, so the 9 cards count against
      // that request and not against another one of hers.
      const json mine = {{"c", {"slot_id", "request_user_id", "request_sequence", "response_card_amount"}},
                         {"r", {{801, 9101, 3, c.mine_before}}}};
      Sync(json{{"/user", {{"/guild", {{"/cardsupport", {{"/response", {{"", mine}}}}}}}}}});
    }
    Open();
    // Toasts from the case before would still be found and could make this one pass, so they are
    // removed first.
    UIInform::instance()->RemoveAllActivateItem();
    // Sent messages pile up over the whole test, so each case compares with the count at its own
    // start.
    const size_t sent = Sent(MessageID::Guild_CardSupport_Response).size();
    UISocial_ChatItem_Supprot* ann = CellOf(9101);
    ASSERT_NE(ann, nullptr);
    ann->OnBtnSupprot();
    // The reset is 3 h away, give or take the second the test took.
    std::vector<std::string> toasts = {c.toast};
    if (c.toast.empty()) {
      toasts.clear();
      // The text may have been made before or after a second ticked over, so both 10800 and 10799
      // seconds are accepted.
      for (int64_t s : {3 * 3600, 3 * 3600 - 1}) {
        toasts.push_back(UiFormat("GUILD_ALARM_TIME_DONATE",
                                  {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(s))}));
      }
    }
    bool shown = false;
    for (const std::string& t : toasts) shown = shown || UIInform::instance()->Find(t) != nullptr;
    EXPECT_TRUE(shown) << toasts[0];
    EXPECT_EQ(Sent(MessageID::Guild_CardSupport_Response).size(), sent);
    screens.support_response->OnBtnClose();
  }
}

// Every refusal must leave the cell as it was, with the gauge at 2/5 and the button usable, which
// also lets the loop press the same request again. Only the toast and the refresh of the support
// data depend on the code.
TEST_F(CardSupportTest, ARefusedDonationIsToastedUnlessTheServerSpokeAndCode18RefreshesTheSupportData) {
  Member(4);
  Open();
  int refreshed = 0;
  SocialHooks::Get().support_refresh_now = [&] { ++refreshed; };
  struct Case {
    int code;
    bool toast;
    int refresh;
  };
  for (const Case& c : {Case{18, true, 1}, Case{30, true, 0}, Case{200, false, 0}}) {
    SCOPED_TRACE(c.code);
    UIInform::instance()->RemoveAllActivateItem();
    refreshed = 0;
    // The refusal is set up anew in each pass, before the press, because the code differs from
    // case to case.
    Refuse(MessageID::Guild_CardSupport_Response, c.code);
    UISocial_ChatItem_Supprot* ann = CellOf(9101);
    ASSERT_NE(ann, nullptr);
    ann->OnBtnSupprot();
    EXPECT_EQ(UIInform::instance()->Find(Ui("GUILD_ALARM_DONATE_FAIL")) != nullptr, c.toast);
    EXPECT_EQ(refreshed, c.refresh);
    EXPECT_TRUE(ann->btn_support->interactable());
    EXPECT_EQ(ann->txt_gauge_count->text(), "2/5");
  }
}

// A reply with result 1 counts as a success even when the rest cannot be read. The donation must
// then still finish, with one chat refresh and the button usable again, or the cell would stay
// locked.
TEST_F(CardSupportTest, ADonationReplyWithItsFieldsMissingOrMistypedStillEndsTheDonation) {
  Member(4);
  Open();
  int refreshed = 0;
  // Replaces the fixture's hook, so the list is not redrawn here and the calls are only counted.
  SocialHooks::Get().chat_update_succeeded = [&] { ++refreshed; };
  struct Case {
    const char* name;
    json reply;
  };
  // The cases go from absent fields to a wrong type, a table text cut off before its closing
  // brace, and plain text where a tree is expected.
  const std::vector<Case> cases = {
      {"no sync data, no output", json{{"result", 1}}},
      {"output not a table", json{{"result", 1}, {"common_output", 7}, {"sync_data", json::object()}}},
      {"output a broken table", json{{"result", 1}, {"common_output", "{\"c\":[\"x\"]"}}},
      {"sync data not a tree", json{{"result", 1}, {"sync_data", "nonsense"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    refreshed = 0;
    answers->SetOverride(MessageID::Guild_CardSupport_Response,
                         [reply = c.reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
    UISocial_ChatItem_Supprot* ann = CellOf(9101);
    ASSERT_NE(ann, nullptr);
    ann->OnBtnSupprot();
    EXPECT_EQ(refreshed, 1) << "the chat is refreshed once";
    EXPECT_TRUE(ann->btn_support->interactable());
  }
}

TEST_F(CardSupportTest, ARequestOfNoCardsFillsNothingAndAMaxLevelCardReadsInfinity) {
  Member(4);
  Request(805, 9101, 4, 100, 0, 0, 1699993000000);  // asked for 0: the gauge divided by it
  Open();
  UISocial_ChatItem_Supprot* ann = CellOf(9101);
  ASSERT_NE(ann, nullptr);
  // Dividing 0 given by 0 asked would give NaN, which is not equal to anything, so the check
  // passes only if the fill is really set to 0.
  EXPECT_FLOAT_EQ(ann->img_gauge->fillAmount(), 0.0f);
  // With nothing asked for there is nothing left to give, so the cell is treated like a request
  // already served.
  EXPECT_TRUE(ann->disable());
}

TEST_F(CardSupportTest, TheDayTextScalesTheMaximumByResearchAndTheWaitRedrawsByItsHours) {
  research.donation = 1.25f;  // 14 × 1.25 = 17.5 in league row 4
  struct Case {
    int given;
    int remain;
    std::string count;
  };
  // The remaining count is rounded down, not towards zero: 17.5 - 3 = 14.5 gives 14, and 17.5 - 18
  // = -0.5 gives -1. Once the given count passes the maximum it is shown in colour, while the
  // maximum keeps its fraction.
  for (const Case& c : {Case{3, 14, "3"}, Case{18, -1, "<color=#CA3434ff>18</color>"}}) {
    // The wait is 3 h 20 min, or 200 minutes of 60'000 ms. It is kept well above an hour because
    // the redraw rate checked below changes with the hours left.
    Member(4, c.given, 4, (3 * 60 + 20) * 60'000LL);
    Open();
    EXPECT_EQ(Answers().cur_remain_response_count(), c.remain);
    EXPECT_NE(Answers().txt_desc2->text().find(UiFormat("GUILD_DONATE_DESC_2", {c.count, "17.5"})), std::string::npos)
        << Answers().txt_desc2->text();
    screens.support_response->OnBtnClose();
  }
  const float now = engine.time().time();
  // With hours left the text changes slowly, so a redraw every 30 seconds is enough. The wide
  // tolerance allows for the frames that ran since the screen was filled.
  EXPECT_NEAR(Answers().next_update_time(), now + 30.0f, 0.5f) << "3 h 20 min left: every 30 s";
  EXPECT_FALSE(Answers().btn_request->interactable());
  EXPECT_TRUE(Answers().txt_request_remain_time->gameObject()->activeSelf());

  Member(4, 0, 4, 40 * 60'000LL);
  Open();
  EXPECT_NEAR(Answers().next_update_time(), engine.time().time() + 1.0f, 0.5f) << "40 min left: every second";
  Member(4, 0, 4, 0);
  // The screen is still open from the step before, so only its request part is refreshed. A wait
  // of 0 must turn the button on and hide the time.
  Answers().RefreshRequest();
  EXPECT_TRUE(Answers().btn_request->interactable());
  EXPECT_FALSE(Answers().txt_request_remain_time->gameObject()->activeSelf());
}

TEST_F(CardSupportTest, TheTooltipStaysOnItsOwnTouchClosesOnTheNextAndIsBuiltOncePerLanguageAndResearch) {
  Member(4);
  Open();
  ui.Tap("SupportResponse/Panel/Info");
  EXPECT_TRUE(Answers().tr_tooltip->activeSelf()) << "the touch that opened it leaves it open";
  EXPECT_EQ(Answers().tooltip_builds(), 1);
  // The texts are indexed by rarity less one, so index 2 is rarity 3, the one missing from the
  // table.
  EXPECT_FALSE(Answers().arr_txt_rarity_tooltip[2]->gameObject()->activeSelf()) << "rarity 3 has no row";
  // Index 1 is rarity 2, whose row has 5 points and a reward of 50. The reward rate is still 1
  // here, so the numbers appear as they stand in the table.
  EXPECT_NE(Answers().arr_txt_rarity_tooltip[1]->text().find(":5, 50"), std::string::npos)
      << Answers().arr_txt_rarity_tooltip[1]->text();
  // A touch in the corner, away from the info button, has to close the tooltip.
  ui.Tap(Vector2f{10, 10});
  EXPECT_FALSE(Answers().tr_tooltip->activeSelf());
  ui.Tap("SupportResponse/Panel/Info");
  EXPECT_EQ(Answers().tooltip_builds(), 1) << "nothing changed: not rebuilt";
  // The tooltip was opened again above, so it is closed before the language changes. The next
  // press then opens it, and that is when it is built again.
  Answers().InActiveToolTip();
  // Language 1 becomes 2 and anything else becomes 1, so the language differs from the current one
  // whatever it was at the start.
  StringManager::set_cur_language_type(static_cast<int32_t>(StringManager::cur_language_type()) == 1 ? 2 : 1);
  Answers().OnBtnToolTip();
  EXPECT_EQ(Answers().tooltip_builds(), 2) << "a language change rebuilds it";
}

TEST_F(CardSupportTest, TheRequestScreenListsTheChosenRarityAndSendsTheChosenCard) {
  Member(4);
  Sync(json{{"/user", {{"/card", {{"", {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}},
                                       {"r", {{7001, 701, 1, 1, 0, false}}}}}}}}}});  // unlocked past the last league
  Open();
  ui.Tap("SupportResponse/Panel/Request");
  ASSERT_TRUE(ui.IsActive("SupportRequest"));
  UIGuild_Support& request = *screens.support_request;
  EXPECT_EQ(request.current_rarity(), 1);
  EXPECT_EQ(request.txt_rarity_desc[0]->text(), UiFormat("GUILD_REQUEST_AMOUNT_1", {"5"}));
  EXPECT_FALSE(request.txt_tap[2]->gameObject()->parent()->activeSelf()) << "rarity 3 has no row";
  // Rows are pooled, so only the active ones count as listed. The comparison below also fixes
  // their order, and card 701 must be missing from it although the player owns it.
  std::vector<int32_t> listed;
  for (UIGuild_Support_CardRow* row : request.list_item_card()) {
    if (row->gameObject()->activeSelf()) listed.push_back(row->card()->ref_id);
  }
  EXPECT_EQ(listed, (std::vector<int32_t>{100, 101, 102, 2, 10}));

  // The same row is pressed three times: the first press selects it, the second clears it, and the
  // third selects it again for sending. The marker with the send button follows the selection.
  UIGuild_Support_CardRow* goblin = request.list_item_card()[0];
  ui.Tap(*goblin->gameObject());
  EXPECT_EQ(request.current_selected_item(), goblin);
  EXPECT_TRUE(request.tr_select_btn->activeSelf());
  ui.Tap(*goblin->gameObject());
  EXPECT_EQ(request.current_selected_item(), nullptr) << "a second press deselects";
  EXPECT_FALSE(request.tr_select_btn->activeSelf());

  ui.Tap(*goblin->gameObject());
  ui.Tap("SupportRequest/Panel/Marker/Send");
  const auto sent = Sent(MessageID::Guild_CardSupport_Request);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("ref_id"), 100);
  ui.Step(5);
  EXPECT_FALSE(ui.IsActive("SupportRequest"));
  // The new request is the latest, so in a list kept oldest first it is the last entry.
  EXPECT_EQ(Answers().list_message().back()->ack_user.user_id, 7001) << "the player's request is listed";
  EXPECT_FALSE(Answers().btn_request->interactable()) << "the next request waits";

  // The screen is opened directly, since the button that normally leads here is off while the
  // player waits. This shows that the check before sending refuses a second request by itself.
  request.Show();
  ui.Tap(*request.list_item_card()[0]->gameObject());
  EXPECT_FALSE(request.CheckRequest(true));
  EXPECT_EQ(Sent(MessageID::Guild_CardSupport_Request).size(), 1u);
}

TEST_F(CardSupportTest, ARarityNotOfferedTodayIsRefusedFromItsTabAndTheSend) {
  // Replaces the fixture's table with one in which rarity 1 is off on every weekday. It must be
  // loaded before the screens are filled.
  reftest::LoadTables({{"RefGuildCardSupportRarity", Rarities(false)}});
  Member(4);
  Open();
  UIInform::instance()->RemoveAllActivateItem();
  ui.Tap("SupportResponse/Panel/Request");
  UIGuild_Support& request = *screens.support_request;
  // The screen opens on rarity 1, which is refused, so the choice stays 0 instead of moving to
  // another rarity. CheckRequest below refuses for the same reason.
  EXPECT_EQ(request.current_rarity(), 0) << "no tab is chosen";
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_DONATE_RARITY")));
  EXPECT_TRUE(request.array_tap_inactive[0]->activeSelf());
  EXPECT_FALSE(request.CheckRequest(false));
  // Rarity 2 is offered every day, so its tab still works after the refusal.
  ui.Tap("SupportRequest/Panel/Tab2");
  EXPECT_EQ(request.current_rarity(), 2);
}

TEST_F(CardSupportTest, PicturesOfTheAnswersAndTheRequestScreen) {
  Member(4);
  Request(803, 9103, 2, 104, 3, 3, 1699991200000);  // served in full
  Open();
  Settle();
  // The test checks only that the picture was written; it is not compared with an earlier one.
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_support_response")));
  ui.Tap("SupportResponse/Panel/Request");
  // A card is selected first, so the picture also holds the selection marker and its button.
  ui.Tap(*screens.support_request->list_item_card()[1]->gameObject());
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("social_support_request")));
}

}  // namespace
}  // namespace socialscreen
