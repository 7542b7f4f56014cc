// The recurring prompts: shortages, the full card-pack warning, the update
// prompts and the review steps, and the addresses they may open.

#include "app/config/AppConfig.h"
#include "engine/app/Application.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/json/JsonObject.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/prompts/PromptFixture.h"

namespace uitest {
namespace {

// Fixture that swaps the shop, menu and tutorial for hooks writing to one log, so a test can check
// both what a button led to and in which order.
class PromptsTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    // The list of opened addresses is shared by the whole process, so it is emptied before and
    // after each test.
    engine::Application::ClearOpenedURLs();
    auto& h = UIPopupRoot::hooks();
    h.bottom_menu_tab = [this](int tab) { log.push_back("tab " + std::to_string(tab)); };
    // Logged in whole hundredths, so a scroll position of 0.16 reads "scroll 16".
    h.cash_shop_scroll = [this](float at) { log.push_back("scroll " + std::to_string(static_cast<int>(at * 100))); };
    // Reads the member on each call, so a test can turn the tutorial on or off half-way.
    h.tutorial_running = [this] { return tutorial; };
  }
  void TearDown() override {
    // Tests write the configuration's static fields directly; without the reset, their values
    // would reach the next test.
    AppConfig::Reset();
    engine::Application::ClearOpenedURLs();
    PromptTest::TearDown();
  }
  // The open popup whose text is `text`, or null.
  UIPopup* WithText(const std::string& text) const {
    // The text has to match exactly, which is why the tests load short strings of their own for
    // the prompts they look for.
    for (UIPopup* p : OpenPopups()) {
      if (p->text_desc->text() == text) return p;
    }
    return nullptr;
  }
  void TapButton(UIPopup* p, size_t index) {
    // A failed assertion here leaves only this helper; the calling test goes on with its next
    // line.
    ASSERT_NE(p, nullptr);
    // Settled before the tap and again after it, so the next lookup sees what the button brought
    // about.
    Settle();
    ASSERT_LT(index, p->button_list.size());
    Tap(*p->button_list[index]->gameObject());
    Settle();
  }
  bool tutorial = false;
};

TEST_F(PromptsTest, ShortagePromptsLeadToTheShopAtTheirScrollOrBackToTheCaller) {
  UseUIStrings({{"SHOP_CASHSHOP_NOT_ENOUGH_RUBY_WITH_BUY", "ruby?"}, {"SHOP_CASHSHOP_NOT_ENOUGH_GOLD_WITH_BUY", "gold?"}});
  // Without a callback the prompt deals with the shortage itself, by way of the shop.
  popups->SpawnNotEnoughRuby(nullptr);
  TapButton(WithText("ruby?"), 1);
  popups->SpawnnotEnoughGold();
  TapButton(WithText("gold?"), 1);
  popups->SpawnnotEnoughGold();
  TapButton(WithText("gold?"), 0);  // NO calls nothing
  // With a callback, button 0 runs it, and neither the tab nor the scroll hook is called.
  popups->SpawnNotEnoughRuby([this](UIPopup&) { log.push_back("other"); });
  TapButton(WithText("ruby?"), 0);
  // Two entries for each of the two shop visits, nothing for the refused gold prompt, then the
  // callback.
  EXPECT_EQ(log, (std::vector<std::string>{"tab 1", "scroll 16", "tab 1", "scroll 0", "other"}));
}

TEST_F(PromptsTest, APartialBuyTheRubiesCannotPayEndsInTheRubyShortagePrompt) {
  UseUIStrings({{"SHOP_LACK_GOLD_BUY_RUBY", "pay with rubies?"}, {"SHOP_CASHSHOP_NOT_ENOUGH_RUBY_WITH_BUY", "ruby?"}});
  auto& h = UIPopupRoot::hooks();
  // Turns the 500 gold of the offer into a price of 50 rubies, which is the figure expected in the
  // log.
  h.ruby_price_of_gold = [](int64_t gold) { return static_cast<int32_t>(gold / 10); };
  // The partial-buy manager: too few rubies, so it offers the ruby prompt.
  h.can_pay_ruby = [this](int32_t price, std::function<void()> shortage) {
    log.push_back("price " + std::to_string(price));
    // The callback is captured by value because the prompt runs it long after this hook has
    // returned.
    popups->SpawnNotEnoughRuby([shortage](UIPopup&) { shortage(); });
    return false;
  };
  UIPopup* offer = popups->SpawnPopupPartialBuy(10, 500, [this] { log.push_back("confirm"); },
                                                [this] { log.push_back("other"); });
  ASSERT_EQ(offer, WithText("pay with rubies?"));
  EXPECT_EQ(offer->button_list[1]->icon_payment->sprite(), "pay_ruby");
  TapButton(offer, 1);
  TapButton(WithText("ruby?"), 0);
  // Declining the second prompt comes back through the shortage callback to the offer's own
  // "other"; "confirm" must not appear.
  EXPECT_EQ(log, (std::vector<std::string>{"price 50", "other"}));
  // When the rubies suffice, the caller's purchase runs.
  h.can_pay_ruby = [](int32_t, std::function<void()>) { return true; };
  TapButton(popups->SpawnPopupPartialBuy(10, 500, [this] { log.push_back("confirm"); }, nullptr), 1);
  EXPECT_EQ(log.back(), "confirm");
}

TEST_F(PromptsTest, TheFullCardPackWarningNeedsThreePacksAndAKeyAndShowsOncePerRun) {
  // One situation and the answer expected for it. The first three cases each miss one condition: a
  // third pack, a key, or being outside the tutorial. The fourth meets them all and warns; the
  // fifth repeats it and stays silent, so the order matters.
  struct Slots {
    int packs;
    int64_t keys;
    bool in_tutorial;
    bool warned;
  };
  // One popup root per run: the cases run in order on the same one.
  const Slots cases[] = {{2, 5, false, false}, {3, 0, false, false}, {3, 5, true, false},
                         {3, 5, false, true},  {3, 5, false, false}};
  int packs = 0;
  int64_t keys = 0;
  auto& h = UIPopupRoot::hooks();
  h.reward_slot = [&packs](int32_t slot, int32_t& ref_id, int32_t& type) {
    ref_id = 7;
    // Slots count from 1, so with packs at 2, slots 1 and 2 report type 91 and the rest 90.
    type = slot <= packs ? 91 : 90;
    return true;
  };
  h.unpack_key_count = [&keys] { return keys; };
  for (const Slots& c : cases) {
    packs = c.packs;
    keys = c.keys;
    tutorial = c.in_tutorial;
    // Compared with the number before the call, since a warning opened by an earlier case stays
    // open.
    const size_t before = OpenPopups().size();
    EXPECT_EQ(popups->CheckFullWinnerCardPack(), c.warned) << c.packs << " " << c.keys;
    EXPECT_EQ(OpenPopups().size(), before + (c.warned ? 1 : 0));
  }
  // The fifth case met every condition too, yet the counter stays at 1.
  EXPECT_EQ(popups->check_full_winner_cardpack(), 1);
  // The built-in texts stand in for strings missing from the table.
  UIPopup* warning = WithText(
      "If you join the battle when the card pack slots are full, you can not receive new card pack.");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->text_title->text(), "Card pack slots are full!");
}

TEST_F(PromptsTest, ClientUpdatePromptsShowOncePerRunExceptTheExceptedHeroOne) {
  AppConfig::suggest_update = true;
  // One place is switched on and one off, so the first call below is refused by its setting alone.
  AppConfig::custom_config = JsonObject(R"({"update": {"renewbattle": true, "newcard": false}})");
  EXPECT_FALSE(popups->CheckInduceUpdates_Client("newcard", 0));
  // True means the prompt was shown and the caller has to stop; the second call returns false and
  // lets it go on.
  EXPECT_TRUE(popups->CheckInduceUpdates_Client("renewbattle", 3));
  EXPECT_FALSE(popups->CheckInduceUpdates_Client("renewbattle", 3));  // let through now
  // Code 2 has not been shown yet, but the limit is shared with the code 3 prompt above. Code 4 is
  // exempt and appears twice in a row.
  EXPECT_EQ(popups->SpanwPopupInduceUpdates(2, UIPopupRoot::InduceUpdatesType::ClientCall), nullptr);
  EXPECT_NE(popups->SpanwPopupInduceUpdates(4, UIPopupRoot::InduceUpdatesType::ClientCall), nullptr);
  EXPECT_NE(popups->SpanwPopupInduceUpdates(4, UIPopupRoot::InduceUpdatesType::ClientCall), nullptr);
}

TEST_F(PromptsTest, ServerUpdatePromptsShowForTheirCodeRangeEveryTime) {
  using T = UIPopupRoot::InduceUpdatesType;
  // Codes 1000 to 1099 are accepted, both ends included; 999 and 1100 are the nearest ones
  // outside.
  EXPECT_EQ(popups->SpanwPopupInduceUpdates(999, T::NetCall), nullptr);
  EXPECT_EQ(popups->SpanwPopupInduceUpdates(1100, T::NetCall), nullptr);
  // 1099 comes twice because server prompts have no limit per run.
  for (int code : {1000, 1099, 1099}) EXPECT_NE(popups->SpanwPopupInduceUpdates(code, T::NetCall), nullptr) << code;
  tutorial = true;
  EXPECT_EQ(popups->SpanwPopupInduceUpdates(1000, T::NetCall), nullptr);
}

TEST_F(PromptsTest, AnExceptedHeroStopsTheBattleEvenWhenTheTutorialHidesThePrompt) {
  UIPopupRoot::hooks().is_excepted_actor = [](int32_t hero) { return hero == 1004; };
  tutorial = true;
  // The answer does not depend on the prompt: the hero is refused even though the tutorial keeps
  // the popup from opening.
  EXPECT_TRUE(popups->ExptionActorsPopup(1004));
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_FALSE(popups->ExptionActorsPopup(1000));
}

TEST_F(PromptsTest, TheUpdateButtonOpensOnlySafeStoreAddresses) {
  // An address and whether the button should open it. Of these, only the https and market ones
  // open; plain http, other schemes and an empty address do not.
  struct Case {
    std::string market_url;
    bool opened;
  };
  const Case cases[] = {{"https://store.example.com/app", true},
                        {"market://details?id=game", true},
                        {"javascript:alert(1)", false},
                        {"http://store.example.com/app", false},
                        {"file:///data/app", false},
                        {"", false}};
  for (const Case& c : cases) {
    // Emptied for each case, so the count below belongs to this address alone.
    engine::Application::ClearOpenedURLs();
    AppConfig::market_url = c.market_url;
    TapButton(popups->SpanwPopupInduceUpdates(1000, UIPopupRoot::InduceUpdatesType::NetCall), 0);
    EXPECT_EQ(engine::Application::openedURLs().size(), c.opened ? 1u : 0u) << c.market_url;
  }
}

TEST_F(PromptsTest, ReviewStepsLeadToTheStoreOrTheFeedbackQuestion) {
  UseUIStrings({{"REQUEST_REVIEW_STEP1", "enjoying?"},
                {"REQUEST_REVIEW_STEP2_AOS", "rate us?"},
                {"REQUEST_REVIEW_STEP3", "tell us?"}});
  UIPopupRoot::hooks().options_feedback = [this] { log.push_back("feedback"); };
  popups->ShowReviewPopup();
  // The first question comes 2 s after the request: absent at 1.9 s, there at 2.1 s.
  Seconds(1.9);
  EXPECT_EQ(WithText("enjoying?"), nullptr);
  Seconds(0.2);
  TapButton(WithText("enjoying?"), 0);  // NO: the feedback question, not the end
  // Agreeing here calls the feedback hook, and the log shows it ran once.
  TapButton(WithText("tell us?"), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"feedback"}));
  // Without a configured address, the app's own store page.
  TapButton(popups->SpawnReviewPopup(1), 1);
  // The whole list is compared, so this also shows that the earlier answers opened no address.
  EXPECT_EQ(engine::Application::openedURLs(), (std::vector<std::string>{UIPopupRoot::store_page_url}));
  // A step number past the last question gives no popup.
  EXPECT_EQ(popups->SpawnReviewPopup(3), nullptr);
}

}  // namespace
}  // namespace uitest
