// The guild search page and its filter popup against the sample server.

#include <gtest/gtest.h>

#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/strings/RefCountryName.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"

namespace socialscreen {
namespace {

// The search page, its filter popup and the guild row are driven through taps or direct calls, and
// checked by the requests that were sent and the rows left on screen. Opening the page without a
// guild sends one search at once and starts a cool-down, so a test that wants a further search
// waits it out first. Replies come from the sample server unless a test overrides them, and an
// override stays in place until the next one. The later tests call the filter, its default country
// and the ranking row without opening the page.
class FindGuildTest : public SocialScreenTest {
 protected:
  void OpenSearch() {
    ASSERT_TRUE(SocialInstall::OpenSocialPage());
    ui.Step(2);
  }
  // Rows shown by the list, top to bottom, by name.
  std::vector<std::string> RowNames() const {
    // The list's cells may include inactive ones, so these are skipped; what remains is what a
    // player would read.
    std::vector<std::string> names;
    for (engine::GameObject* cell : screens.find_guild->loop_scroll_rect->cells()) {
      if (cell->activeSelf()) names.push_back(cell->GetComponent<UISocial_Guild_Item>()->txt_name->text());
    }
    return names;
  }
  // Turns the page's interval into frames of 0.02 s: 3 s gives about 150 steps. The 5 extra cover
  // the rounding down of the division and land clearly past the end.
  void WaitCoolDown() { ui.Step(static_cast<int>(screens.find_guild->find_interval() / 0.02f) + 5); }
  UIFindGuild_Option& Filter() { return *screens.find_option; }
  void AnswerSearch(json reply) {
    // The reply is captured by value, so it outlives the call that set it and can be packed again
    // for later searches.
    answers->SetOverride(MessageID::Guild_Search, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
};

TEST_F(FindGuildTest, AFirstActivationWithoutAGuildSearchesWithTheResetFilter) {
  OpenSearch();
  EXPECT_EQ(screens.social->current_tab(), 3);
  EXPECT_TRUE(ui.IsActive("Social/Pages/FindGuild"));
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab0/Title"), Ui("GUILD_TAB_CREATE"));
  const auto sent = Sent(MessageID::Guild_Search);
  // No button has been pressed yet, so this single request comes from the activation itself.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Text(*sent[0], "search_string"), "");
  EXPECT_EQ(sent[0]->getLong("min_member_count"), 1);
  EXPECT_EQ(sent[0]->getLong("max_member_count"), 50);
  EXPECT_EQ(sent[0]->getLong("min_cp"), 0);
  EXPECT_EQ(Text(*sent[0], "cc"), "ANY");
  EXPECT_TRUE(Flag(*sent[0], "is_able_to_join"));
  // The closed guild is not joinable: two rows, in reply order.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Iron Owls", "Tide Keepers"}));
  EXPECT_FALSE(ui.IsActive("FindGuild/NoGuild"));
  EXPECT_FALSE(ui.IsActive("FindGuild/Loading"));
  // A second activation with results held searches no more.
  screens.social->OnTab(1);
  // Leaves for another tab and returns; the count below stays at 1 because the two rows are still
  // held.
  screens.social->OnTab(3);
  EXPECT_EQ(Sent(MessageID::Guild_Search).size(), 1u);
}

TEST_F(FindGuildTest, AGuildMemberOpensOnTheGuildPageAndSearchesNothing) {
  Sync(json::parse(R"({"/user": {"/guild": {"": {"c": ["guild_id"], "r": [[301]]}}}})"));
  // Refreshes the screen's user data after the sync, so that opening already knows about guild 301
  // and chooses the guild page.
  screens.social->InitUserData();
  OpenSearch();
  EXPECT_EQ(screens.social->current_tab(), 0);
  EXPECT_EQ(ui.TextOf("Social/Tabs/Tab0/Title"), Ui("SOCIAL_TAB_CLAN"));
  // Even a visit to the search tab sends nothing for a player who has a guild.
  screens.social->OnTab(3);
  ui.Step(2);
  EXPECT_TRUE(Sent(MessageID::Guild_Search).empty());
}

TEST_F(FindGuildTest, RowsShowTheGuildAsTextAndFallBackForMissingEmblemsAndCountries) {
  // Guild 7 carries an icon, a background and a country without data, plus markup and a
  // placeholder in its texts; guild 8 has valid values for comparison.
  AnswerSearch(json::parse(R"({"data": {"c": ["rank", "guild_id", "point", "name", "icon", "background",
      "member_cur_count", "member_max_count", "slogan", "cc"],
      "r": [[1, 7, 120, "<b>Bold</b> {0}", 99, 98, 4, 30, "<color=red>x</color>", "ZZ"],
            [2, 8, 90, "Korea Club", 2, 3, 10, 30, "hi", "KR"]]}})"));
  OpenSearch();
  ASSERT_EQ(RowNames().size(), 2u);
  const auto& cells = screens.find_guild->loop_scroll_rect->cells();
  const auto* first = cells[0]->GetComponent<UISocial_Guild_Item>();
  // Names and slogans are shown as typed: neither the tags nor the {0} are interpreted.
  EXPECT_EQ(first->txt_name->text(), "<b>Bold</b> {0}");
  EXPECT_EQ(first->txt_promotion->text(), "<color=red>x</color>");
  EXPECT_EQ(first->txt_user_count->text(), "4/30");
  EXPECT_EQ(first->txt_point->text(), "120");
  // Background 98 and icon 99 fall back to the first emblem of their kind, and country ZZ to a
  // dash, instead of leaving the parts blank.
  EXPECT_EQ(first->icon_flag_back->sprite(), "icon_guild_bg01");
  EXPECT_EQ(first->icon_flag_symbol->sprite(), "icon_guild_symbol01");
  EXPECT_EQ(first->txt_cc->text(), "-");
  const auto* second = cells[1]->GetComponent<UISocial_Guild_Item>();
  // Background 3 and icon 2 give the two-digit names, so the two fields cannot have been swapped
  // unnoticed.
  EXPECT_EQ(second->icon_flag_back->sprite(), "guild_back_03");
  EXPECT_EQ(second->icon_flag_symbol->sprite(), "guild_symbol_02");
  EXPECT_EQ(second->txt_cc->text(), "Korea");
}

TEST_F(FindGuildTest, EmptyFailedAndMalformedRepliesLeaveTheRightRows) {
  OpenSearch();
  ASSERT_EQ(screens.find_guild->list_guild_ranker().size(), 2u);
  struct Case {
    const char* what;
    std::function<void()> answer;
    size_t rows_after;
    bool notice;
  };
  // The cases run in order on one page and build on each other. The two rows from opening become
  // 0, then 1, and the refusal and the two unusable replies must leave that one row alone.
  // Reordering them changes the expected counts.
  const std::vector<Case> cases = {
      {"a table of no rows empties the list and shows the notice",
       [&] { AnswerSearch(json::parse(R"({"data": {"c": ["guild_id"], "r": []}})")); }, 0, true},
      {"rows with a mistyped column keep its default",
       [&] { AnswerSearch(json::parse(R"({"data": {"c": ["guild_id", "name", "point"], "r": [[5, "Five", "lots"]]}})")); },
       1, false},
      {"a refusal keeps the rows and shows the notice", [&] { Refuse(MessageID::Guild_Search); }, 1, true},
      {"no table changes nothing", [&] { AnswerSearch(json::parse(R"({"other": 1})")); }, 1, false},
      {"a table that is not a table changes nothing", [&] { AnswerSearch(json::parse(R"({"data": 12})")); }, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.answer();
    // The previous search's cool-down must pass first, or the tap would be ignored and the new
    // answer never requested.
    WaitCoolDown();
    ui.Tap("FindGuild/Find");
    EXPECT_EQ(screens.find_guild->list_guild_ranker().size(), c.rows_after);
    EXPECT_EQ(ui.IsActive("FindGuild/NoGuild"), c.notice);
    // The screen lock must be gone after a refusal or an unusable reply as well, not just after a
    // good one.
    EXPECT_FALSE(UIScreenLock::IsShown());
    if (c.rows_after == 1) {
      // The text "lots" in the point column leaves the number at 0 while the rest of the row is
      // kept. The later cases see the same row again.
      EXPECT_EQ(screens.find_guild->list_guild_ranker()[0]->point, 0);
    }
  }
}

TEST_F(FindGuildTest, TheButtonsComeBackOnlyAfterTheCoolDown) {
  OpenSearch();
  engine::Button* find = screens.find_guild->btn_find;
  EXPECT_FALSE(find->interactable());
  EXPECT_TRUE(GuildScreenKit::IsGrey(find->gameObject()->GetComponent<engine::Image>()));
  ui.Tap("FindGuild/Find");
  // Still the request from opening: the tap during the cool-down added none.
  EXPECT_EQ(Sent(MessageID::Guild_Search).size(), 1u);
  ui.Step(140);  // 2.8 s of the 3 s
  EXPECT_FALSE(find->interactable());
  // Brings the total to 155 steps, 3.1 s, just past the interval.
  ui.Step(15);
  EXPECT_TRUE(find->interactable());
  EXPECT_TRUE(screens.find_guild->btn_find_option->interactable());
  EXPECT_FALSE(GuildScreenKit::IsGrey(find->gameObject()->GetComponent<engine::Image>()));
}

TEST_F(FindGuildTest, TheFilterSearchesOnlyWhenSomethingChanged) {
  OpenSearch();
  WaitCoolDown();
  ui.Tap("FindGuild/Option");
  ui.Step(5);
  ASSERT_TRUE(ui.IsActive("FindGuildOption"));
  // The popup's own range ends at the configured 30, the page's reset one at 50.
  ui.Tap("FindGuildOption/Panel/Confirm");
  ASSERT_EQ(Sent(MessageID::Guild_Search).size(), 2u);
  EXPECT_EQ(Sent(MessageID::Guild_Search)[1]->getLong("max_member_count"), 30);
  // Waited out before the unchanged confirm, so the missing request there is due to the unchanged
  // filter and not to the cool-down.
  WaitCoolDown();
  ui.Tap("FindGuild/Option");
  ui.Step(5);
  ui.Tap("FindGuildOption/Panel/Confirm");
  EXPECT_EQ(Sent(MessageID::Guild_Search).size(), 2u) << "nothing changed";
  // The name field belongs to the page, yet changing it makes the popup's confirm search again
  // with the filter otherwise untouched.
  ui.Type("FindGuild/Name", "owl");
  ui.Tap("FindGuild/Option");
  ui.Step(5);
  ui.Tap("FindGuildOption/Panel/Confirm");
  ASSERT_EQ(Sent(MessageID::Guild_Search).size(), 3u);
  EXPECT_EQ(Text(*Sent(MessageID::Guild_Search)[2], "search_string"), "owl");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Iron Owls"}));
}

TEST_F(FindGuildTest, ArrowsKeepTheRangeTenWideInsideItsBoundsAndGreyAtTheBounds) {
  Filter().Show();
  ui.Step(5);
  // Taken by reference, so the checks below see the values the arrows change.
  GuildFindOption& f = Filter().find_option();
  const auto grey = [&](int i) { return GuildScreenKit::IsGrey(Filter().icon_btn_arrow[static_cast<size_t>(i)]); };
  // Grey is only the look; this reads whether the arrow's base still takes touches.
  const auto deaf = [&](int i) {
    return !Filter().icon_btn_arrow_base[static_cast<size_t>(i)]->gameObject()->GetComponent<engine::RaycastTarget>()->raycastTarget();
  };
  // At the start: the least is 1 and the most the configured 30.
  EXPECT_TRUE(grey(UIFindGuild_Option::Min_Left) && deaf(UIFindGuild_Option::Min_Left));
  EXPECT_TRUE(grey(UIFindGuild_Option::Max_Right));
  EXPECT_TRUE(grey(UIFindGuild_Option::Point_Left));
  ui.Tap("FindGuildOption/Panel/Min/Left");
  EXPECT_EQ(f.min_user_count, 1) << "a grey arrow takes no touch";
  // More presses than the range allows. The least stops at 20, ten below the most of 30, and there
  // both inner arrows turn grey.
  for (int i = 0; i < 25; ++i) Filter().OnBtnMinArrow(false);
  EXPECT_EQ(f.min_user_count, 20);
  EXPECT_TRUE(grey(UIFindGuild_Option::Min_Right) && grey(UIFindGuild_Option::Max_Left));
  // For either arrow pair true lowers and false raises. Lowering the most to below 30 would leave
  // less than ten above 20, so it stays.
  Filter().OnBtnMaxArrow(true);
  EXPECT_EQ(f.max_user_count, 30) << "the range never narrows below ten";
  Filter().OnBtnMaxArrow(false);
  EXPECT_EQ(f.max_user_count, 30) << "capped at the configured most";
  EXPECT_EQ(ui.TextOf("FindGuildOption/Panel/Min/Value"), "20");
  // Runs well past the lower bound to show that the least stops at 1.
  for (int i = 0; i < 30; ++i) Filter().OnBtnMinArrow(true);
  EXPECT_EQ(f.min_user_count, 1);
  for (int i = 0; i < 9; ++i) Filter().OnBtnMinPointArrow(false);
  // 500 is the top of the points, as the grey right arrow confirms.
  EXPECT_EQ(f.min_point, 500);
  EXPECT_TRUE(grey(UIFindGuild_Option::Point_Right));
  EXPECT_FALSE(grey(UIFindGuild_Option::Point_Left));
  ui.Tap("FindGuildOption/Panel/Joinable/Switch");
  EXPECT_FALSE(f.able_to_join);
  EXPECT_EQ(ui.TextOf("FindGuildOption/Panel/Joinable/Switch/Label"), Ui("UI_OPTIOM_OFF"));
}

TEST_F(FindGuildTest, TheCountryLabelWidensForLongNamesAndTheCountryPopupAnswers) {
  Filter().Show();
  ui.Step(5);
  // Looks the label up anew on each call, so it measures the width after the latest country
  // change.
  auto width = [&] { return ui.Get("FindGuildOption/Panel/Country/NameBox/Name").GetComponent<engine::RectTransform>()->size().x; };
  EXPECT_EQ(ui.TextOf("FindGuildOption/Panel/Country/NameBox/Name"), RefCountryName::GetName("ANY"));
  EXPECT_EQ(width(), 160.0f);
  // Chosen in the country popup, which answers through the install's hook.
  UISelectPopup::hooks().guild_search_set_cc(GuildScreenKit::CountryRow("GS"));
  EXPECT_EQ(ui.TextOf("FindGuildOption/Panel/Country/NameBox/Name"), "South Georgia and the Sandwich Islands");
  EXPECT_EQ(width(), 252.0f);
  Filter().SetCC(GuildScreenKit::CountryRow("KR"));
  // The label narrows again for a short name, so the width follows the current country and does
  // not just grow.
  EXPECT_EQ(width(), 160.0f);
}

TEST_F(FindGuildTest, TheDefaultCountryFallsBackToTheOwnCountryThenTheFirstRowThenSendsAny) {
  struct Case {
    const char* rows;
    std::string user_cc;
    std::string code;
  };
  // In order: an ANY row wins even over the player's own KR; without one, KR is chosen although it
  // comes second; FR has no row, so the first row, US, is used; an empty table still yields ANY.
  const std::vector<Case> cases = {
      {R"([["ANY", "ui_area_any", 0], ["KR", "Korea", 1]])", "KR", "ANY"},
      {R"([["US", "United States", 2], ["KR", "Korea", 1]])", "KR", "KR"},
      {R"([["US", "United States", 2], ["KR", "Korea", 1]])", "FR", "US"},
      {R"([])", "FR", "ANY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    reftest::LoadTables({{"RefCountryName", std::string(R"({"c":["code","name","ranking_content_id"],"r":)") + c.rows + "}"}});
    UserDataManager::instance().game_data()->user_cc = c.user_cc;
    // Built fresh in each round, after the table and the player's country are set, so no earlier
    // choice carries over.
    GuildFindOption option;
    EXPECT_EQ(option.cc_code(), c.code);
  }
}

TEST_F(FindGuildTest, RankingRowsShowACrownOrTheNumber) {
  auto* icons = engine.CreateGameObject("Icons")->AddComponent<Others_IconsData_Manager>();
  // Two crowns are loaded, so rank 3 has none and falls back to its number.
  icons->sprite_ranker_crown = {std::make_shared<IconSprite>(IconSprite{"crown_1"}),
                                std::make_shared<IconSprite>(IconSprite{"crown_2"})};
  engine::GameObject* o = engine.CreateGameObject("RankRow");
  auto* row = o->AddComponent<UISocial_Guild_Item>();
  row->icon_ranking = engine.CreateGameObject("Crown", o)->AddComponent<engine::Image>();
  row->txt_ranking = engine.CreateGameObject("Rank", o)->AddComponent<engine::Text>();
  int scope = 0;
  // Captures the variable by reference, so changing scope in the loop changes what the row sees
  // without a new hook.
  SocialHooks::Get().ranking_scope_tab = [&] { return scope; };
  struct Case {
    int rank;
    int scope;
    bool crown;
  };
  // Rank 1 is tried under both scopes: it has a crown in scope 0 and shows its number in scope 1,
  // so the rank alone does not decide.
  for (const Case& c : {Case{1, 0, true}, Case{1, 1, false}, Case{3, 0, false}}) {
    scope = c.scope;
    auto ranker = std::make_shared<GuildRanker>();
    ranker->rank = c.rank;
    row->Setup(ranker);
    EXPECT_EQ(row->icon_ranking->gameObject()->activeSelf(), c.crown) << c.rank << " " << c.scope;
    EXPECT_EQ(row->txt_ranking->gameObject()->activeSelf(), !c.crown);
    if (!c.crown) {
      EXPECT_EQ(row->txt_ranking->text(), std::to_string(c.rank));
    }
  }
  row->Setup(std::shared_ptr<GuildRanker>());
  EXPECT_FALSE(o->activeSelf()) << "no row hides the cell";
}

TEST_F(FindGuildTest, RemovingAGuildNotListedStillRefills) {
  OpenSearch();
  screens.find_guild->RemoveGuildRanker(999);
  // An unknown id removes nothing, and both rows remain after the refill.
  EXPECT_EQ(screens.find_guild->list_guild_ranker().size(), 2u);
  screens.find_guild->RemoveGuildRanker(301);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Tide Keepers"}));
}

}  // namespace
}  // namespace socialscreen
