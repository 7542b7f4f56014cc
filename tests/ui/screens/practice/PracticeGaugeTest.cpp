// The practice screen's star gauge and its rewards against the loopback
// server: the grid and items laid out by the thresholds, which reward may be
// claimed, the gauge filling to the stars, the claim with its reply (paid,
// refused, malformed) and the reward presentations that follow it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/PracticeRewardShow.h"
#include "ui/screens/practice/PracticeSamples.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeReward_Item.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "tools/sample_server/answers/quests/SamplePractice.h"
#include "userdata/account/UserGameData.h"

namespace socialscreen {
namespace {

using Item = UIPracticeModeReward_Item;
using State = UIPracticeModeReward_Item::RewardState;

// Builds the practice screen and the shared reward root under one UI root, feeds user data in as
// syncs, then lets each test press a reward and step frames. What the screen would tell the rest
// of the game is caught by hooks set in SetUp, which write into the fixture's fields, so a test
// reads those fields after stepping. The hooks and the item's minimum index are global state, so
// they are set or reset around each test. Records must be synced before the screen is opened or
// its grid rebuilt, because the layout comes from them.
class PracticeGaugeTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefSingleModeStageInfo", ReadData("/refdata/RefSingleModeStageInfo.json")},
                         {"RefSingleModeRewards", ReadData("/refdata/RefSingleModeRewards.json")},
                         {"RefSingleModeConfig", ReadData("/refdata/RefSingleModeConfig.json")},
                         {"RefActor", ReadData("/refdata/RefActor.json")},
                         {"RefCardPack", ReadData("/refdata/RefCardPack.json")}});
    // The minimum index is static on the item class and would otherwise carry over from the test
    // before, changing which reward counts as the lowest claimable one.
    Item::reward_min_index = Item::kNoMinimum;
    screen = PracticeSamples::BuildPracticeScreen(*ui_root);
    screen->InitSingleton();
    screen->InitUserData();
    reward_root = RewardSamples::BuildRewardRoot(*ui_root);
    reward_root->InitSingleton();
    bar = WidgetSamples::Panel("AccountGold", ui_root, {300, 700}, {40, 40}, {1, 0.8f, 0.2f, 1});
    menu = WidgetSamples::Panel("MenuCastle", ui_root, {-300, -700}, {60, 60}, {0.3f, 0.5f, 0.9f, 1});
    RewardRootHooks& fly = RewardRootHooks::Get();
    // Hands back the bar as the place to fly to and notes the reward type asked for, so a test can
    // tell which counter was chosen.
    fly.account_target = [this](int32_t type) {
      bar_types.push_back(type);
      return RewardRootHooks::Target{&bar->transform(), bar->gameObject()};
    };
    fly.account_obtain_increase = [this](int32_t type, int32_t count) { steps.push_back({type, count}); };
    fly.menu_target = [this] { return RewardRootHooks::Target{&menu->transform(), menu->gameObject()}; };
    fly.menu_move_icon_count = [this](int32_t count) { menu_counts.push_back(count); };
    // Leaves the new-card result open after recording the card. The flight to the menu then stays
    // blocked until a test clears new_card_open.
    fly.show_new_card = [this](std::shared_ptr<CardItem> card) {
      new_cards.push_back(card);
      new_card_open = true;
    };
    fly.new_card_shown = [this] { return new_card_open; };
    // Reads the gold at the moment the bar is frozen. If the freeze came after the sync, this
    // would hold the raised amount instead of the old one.
    PracticeHooks::Get().account_lock_save = [this] { gold_at_lock = Gold(); };
  }
  // The hook objects are global and their lambdas capture this fixture, so they are emptied before
  // it goes away; a later call would otherwise reach a dead object.
  void TearDown() override {
    RewardRootHooks::Get() = {};
    PracticeHooks::Get() = {};
    ModeScreens::Install(nullptr);
    SocialScreenTest::TearDown();
  }

  // The sample player with 7 stars and rewards at 5 (card 301), 10 (150
  // gold) and 20 (card pack 1).
  void SamplePlayer() {
    answers->SetPracticeSamples(true);
    Login();
  }
  // Records of (threshold, paid, type, ref id, amount).
  static void Rewards(const json& rows) {
    // The "c" list names the columns and each row must follow that order. The tests use type 10
    // for gold, 30 for rubies, 90 for a card and 91 for a card pack. Syncing a threshold again
    // replaces its record, which is how a test turns a reward from unpaid to paid or back.
    Sync(json{{"/user", {{"/singlemode", {{"/accreward", {{"", {{"c", {"acc_point", "paid", "reward_type", "reward_ref_id", "reward_amount"}},
                                                                  {"r", rows}}}}}}}}}});
  }
  // `stars` cleared levels in league 1.
  static void Stars(int stars) {
    // The stages cell holds JSON as text, not a nested table: Stars(3) sends
    // {"1":[true,true,true]}. Stars(0) still sends the league's row, with an empty list.
    json levels = json::array();
    for (int i = 0; i < stars; ++i) levels.push_back(true);
    Sync(json{{"/user", {{"/singlemode", {{"", {{"c", {"league_id", "stages"}}, {"r", {{1, json{{"1", levels}}.dump()}}}}}}}}}});
  }
  // Answers the claim with this reply from now on.
  void Answer(const json& reply) {
    // The reply is captured by value because the override outlives this call. It stays in force
    // until another override for the same message replaces it.
    answers->SetOverride(MessageID::SingleModeAccReward, [reply](const MsgPackMessage&) { return logintest::Pack(reply); });
  }
  // The body a successful claim carries as sync_data: the same columns as Rewards, with one row
  // whose paid flag is true. The item turns to its paid state through this record, not through the
  // reply's success alone.
  static json PaidSync(int32_t point, int32_t type, int32_t ref_id, int32_t amount) {
    return {{"/user", {{"/singlemode", {{"/accreward", {{"", {{"c", {"acc_point", "paid", "reward_type", "reward_ref_id", "reward_amount"}},
                                                             {"r", {{point, true, type, ref_id, amount}}}}}}}}}}}};
  }
  // Gives -1 when there is no game data, which keeps a missing account apart from one holding zero
  // gold.
  static int64_t Gold() {
    const auto& game = UserDataManager::instance().game_data();
    return game != nullptr ? game->gold : -1;
  }
  // One frame is stepped after showing, too few for the fill to start, so tests can still see the
  // gauge at zero.
  void Open() {
    screen->Show();
    ui.Step(1);
  }
  Item* At(size_t i) const { return screen->reward_items().at(i); }
  std::vector<State> States() const {
    std::vector<State> out;
    for (const Item* item : screen->reward_items()) out.push_back(item->CurState());
    return out;
  }
  // The anchored position depends on the anchor: grid lines count from the gauge's left edge,
  // while reward items count from its centre. Expected item positions therefore subtract half the
  // width.
  static float X(const engine::Component* c) { return c->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x; }
  // Looks for a trigger set on the animator, found by the hash of its name; it does not show that
  // the animation has run.
  static bool Triggered(const Item* item, const char* trigger) {
    return item->animator_state->IsTriggerSet(engine::NameHash(trigger));
  }
  // Counts only icons still under way: inactive objects and those that have arrived are left out,
  // so the check must come before the flight ends.
  std::vector<UIMoveToObj*> Flying() const {
    std::vector<UIMoveToObj*> out;
    for (UIMoveToObj* m : ui_root->GetComponentsInChildren<UIMoveToObj>()) {
      if (m->gameObject()->activeInHierarchy() && !m->arrived()) out.push_back(m);
    }
    return out;
  }
  std::string Text() const { return screen->txt_process_count->text(); }
  // The expected label in rich text: only the star count is coloured and enlarged, the total
  // follows plain.
  static std::string Count(int stars, int of) {
    return "<color=#FBE584FF><size=24>" + std::to_string(stars) + "</size></color>/" + std::to_string(of);
  }

  UIPracticeModeInfo* screen = nullptr;
  UIRewardRoot* reward_root = nullptr;
  engine::Image* bar = nullptr;
  engine::Image* menu = nullptr;
  std::vector<int32_t> bar_types;
  // Pairs of reward type and number of count-up steps, one pair for each time the bar is told to
  // count up.
  std::vector<std::pair<int32_t, int32_t>> steps;
  std::vector<int32_t> menu_counts;
  std::vector<std::shared_ptr<CardItem>> new_cards;
  bool new_card_open = false;
  // Stays -1 until the bar is frozen, so -1 after a claim means that the claim left the bar alone.
  int64_t gold_at_lock = -1;
};

TEST_F(PracticeGaugeTest, SevenStarsOfTwentyMarkTheGridOpenTheFirstRewardAndFillAfterAPause) {
  SamplePlayer();
  Open();
  // The largest threshold sets the scale: rewards at 5, 10 and 20 give 20 parts, each w / 20 wide.
  EXPECT_EQ(screen->gauge_grid_count(), 20);
  ASSERT_EQ(screen->gauge_grids().size(), 19u) << "a line between every two stars";
  const float w = screen->gauge_reward_process->gameObject()->GetComponent<engine::RectTransform>()->size().x;
  EXPECT_FLOAT_EQ(X(screen->gauge_grids()[0]), w / 20);
  ASSERT_EQ(screen->reward_items().size(), 3u);
  // Five parts from the left is w / 4, which from the centre is -w / 4.
  EXPECT_FLOAT_EQ(X(At(0)), w / 20 * 5 - w / 2) << "on line 5";
  EXPECT_FLOAT_EQ(X(At(1)), w / 20 * 10 - w / 2) << "on line 10";
  EXPECT_FLOAT_EQ(X(At(2)), w / 2) << "the largest threshold sits at the right end";
  // Seven stars reach 5 but not 10, so only the first reward opens.
  EXPECT_EQ(States(), (std::vector<State>{State::Activate, State::Normal, State::Normal}));
  const float y = screen->reward_item_source->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(At(i)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y, y) << "the template's height";
  }
  EXPECT_TRUE(At(0)->btn_reward->interactable());
  EXPECT_FALSE(At(1)->btn_reward->interactable());
  EXPECT_TRUE(Triggered(At(0), "new_enable"));
  EXPECT_EQ(At(1)->txt_count->text(), "x150");
  EXPECT_TRUE(screen->rt_reward_info->gameObject()->activeSelf());

  // A second's pause, then a second's fill with the flare at its tip.
  EXPECT_FLOAT_EQ(screen->gauge_reward_process->fillAmount(), 0.0f);
  EXPECT_EQ(Text(), "") << "the count waits for the fill";
  ASSERT_TRUE(ui.StepUntil([this] { return screen->rt_gauge_flare->gameObject()->activeSelf(); }, 120));
  ASSERT_TRUE(ui.StepUntil([this] { return !screen->rt_gauge_flare->gameObject()->activeSelf(); }, 120));
  // 7 of 20 stars is 0.35 of the gauge, and the arrival mark below sits at that same share of the
  // width.
  EXPECT_FLOAT_EQ(screen->gauge_reward_process->fillAmount(), 0.35f);
  EXPECT_EQ(Text(), Count(7, 20));
  EXPECT_TRUE(screen->rt_gauge_flare_arrive->gameObject()->activeSelf());
  EXPECT_NEAR(screen->rt_gauge_flare_arrive->anchoredPosition().x, w * 0.35f, 0.5f);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("practice_star_gauge")));
  ASSERT_TRUE(ui.StepUntil([this] { return !screen->rt_gauge_flare_arrive->gameObject()->activeSelf(); }, 120))
      << "the arrival mark goes a second later";
}

TEST_F(PracticeGaugeTest, AGlobalTweenResetMidFillEndsTheFillAtItsTarget) {
  SamplePlayer();
  Open();
  ASSERT_TRUE(ui.StepUntil([this] { return screen->rt_gauge_flare->gameObject()->activeSelf(); }, 120));
  ui.Step(10);
  // Cancels the running fill ten frames after the flare appeared. The short limit of 5 frames
  // below shows that the screen notices the lost tween itself and jumps to the end value.
  engine::Tweens::cancelAll();
  ASSERT_TRUE(ui.StepUntil([this] { return !screen->rt_gauge_flare->gameObject()->activeSelf(); }, 5))
      << "the fill waits for no completion that will not come";
  EXPECT_FLOAT_EQ(screen->gauge_reward_process->fillAmount(), 0.35f);
  EXPECT_EQ(Text(), Count(7, 20));
}

TEST_F(PracticeGaugeTest, WhichRewardIsClaimableAndHowTheGaugeFills) {
  struct Case {
    const char* name;
    json rows;
    int stars;
    std::vector<State> states;
    bool animates;  // the fill waits and tweens (else set at once)
    float fill;
  };
  // The fill is stars over the largest threshold, held at 1: 12 / 20 is 0.6, 160 / 200 is 0.8, and
  // 25 / 20 becomes 1. Only the lowest unpaid reward can open, even when the stars pass several.
  // An empty or full gauge has nothing to animate and is set at once.
  const std::vector<Case> cases = {
      {"stars past every threshold: only the lowest", {{5, false, 10, 0, 1}, {10, false, 10, 0, 1}, {20, false, 10, 0, 1}}, 25,
       {State::Activate, State::Normal, State::Normal}, false, 1.0f},
      {"the lowest paid: the next one", {{5, true, 10, 0, 1}, {10, false, 10, 0, 1}, {20, false, 10, 0, 1}}, 12,
       {State::Disalble, State::Activate, State::Normal}, true, 0.6f},
      {"not yet reached", {{5, false, 10, 0, 1}, {10, false, 10, 0, 1}}, 4, {State::Normal, State::Normal}, true, 0.4f},
      {"no stars", {{5, false, 10, 0, 1}}, 0, {State::Normal}, false, 0.0f},
      {"thresholds of a hundred and more", {{150, false, 10, 0, 1}, {200, false, 10, 0, 1}}, 160,
       {State::Activate, State::Normal}, true, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one screen, so each starts by clearing what the last one left. Without the
    // reset, an old record at 20 would stay beside the new ones and stretch the scale of a case
    // that ends at 10.
    UserDataManager::instance().single_mode_data_manager().Reset();
    Item::reward_min_index = Item::kNoMinimum;
    screen->RemoveAllGaugeGrid();
    screen->gauge_reward_process->set_fillAmount(0.0f);
    Rewards(c.rows);
    Stars(c.stars);
    Open();
    EXPECT_EQ(States(), c.states);
    if (c.animates) {
      EXPECT_FLOAT_EQ(screen->gauge_reward_process->fillAmount(), 0.0f);
      // Enough frames to outlast both the pause and the fill.
      ui.Step(150);
    }
    EXPECT_NEAR(screen->gauge_reward_process->fillAmount(), c.fill, 1e-5f);
    // The label shows the real star count even when the fill is capped: the first case reads 25 of
    // 20.
    EXPECT_EQ(Text(), Count(c.stars, screen->gauge_grid_count()));
  }
}

TEST_F(PracticeGaugeTest, WithEveryRewardPaidOrNoneThePanelGivesTheListItsPlace) {
  Open();
  EXPECT_FALSE(screen->rt_reward_info->gameObject()->activeSelf()) << "no records";
  // With the reward panel hidden, the list's viewport takes this position and height; the same two
  // values are expected again once everything is paid.
  EXPECT_FLOAT_EQ(screen->rt_viewport->anchoredPosition().y, -111);
  EXPECT_FLOAT_EQ(screen->rt_viewport->size().y, 690);
  EXPECT_TRUE(screen->gauge_grids().empty());

  Rewards({{5, false, 10, 0, 1}});
  Stars(7);
  Open();
  EXPECT_TRUE(screen->rt_reward_info->gameObject()->activeSelf());
  EXPECT_NE(screen->rt_viewport->size().y, 690);
  Rewards({{5, true, 10, 0, 1}});
  // Rebuilds without reopening the screen, so the panel has to hide and the viewport has to move
  // within this call.
  screen->UpdateGaugeGrid();
  EXPECT_FALSE(screen->rt_reward_info->gameObject()->activeSelf()) << "all paid";
  EXPECT_FLOAT_EQ(screen->rt_viewport->anchoredPosition().y, -111);
  EXPECT_FLOAT_EQ(screen->rt_viewport->size().y, 690);
}

TEST_F(PracticeGaugeTest, ASingleOneStarThresholdHasNoLineAndSitsAtTheRightEnd) {
  Rewards({{1, false, 10, 0, 1}});
  Stars(1);
  Open();
  // One part has no inner boundary, so there are no lines; the item lands at w - w / 2, the right
  // end.
  EXPECT_TRUE(screen->gauge_grids().empty());
  ASSERT_EQ(screen->reward_items().size(), 1u);
  const float w = screen->gauge_reward_process->gameObject()->GetComponent<engine::RectTransform>()->size().x;
  EXPECT_FLOAT_EQ(X(At(0)), w / 2);
  EXPECT_EQ(At(0)->CurState(), State::Activate);
  // A second rebuild on unchanged data must discard the old item before making one.
  screen->UpdateGaugeGrid();
  EXPECT_EQ(screen->reward_items().size(), 1u) << "rebuilt, not added to";
}

TEST_F(PracticeGaugeTest, ClaimingANewCardPaysItShowsTheCardAndFliesItToTheMenu) {
  SamplePlayer();
  Open();
  // The claim, its reply and the sync are finished when Click returns, which is why the checks
  // below need no frame step. The presentation does need frames.
  At(0)->btn_reward->Click();
  const auto sent = Sent(MessageID::SingleModeAccReward);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("acc_point"), SamplePractice::kCardPoint);
  EXPECT_EQ(States(), (std::vector<State>{State::Disalble, State::Normal, State::Normal})) << "10 needs 10 stars";
  EXPECT_TRUE(Triggered(At(0), "get_reward"));
  // The snapshot must be taken before the sync adds the card, since afterwards a new card could
  // not be told from one already owned. Card 100 was owned beforehand.
  EXPECT_NE(std::find(At(0)->cards_before_claim().begin(), At(0)->cards_before_claim().end(), 100),
            At(0)->cards_before_claim().end())
      << "the collection before the claim";
  EXPECT_NE(UserDataManager::instance().FindCard(SamplePractice::kCard), nullptr) << "the reply's sync is applied";

  ui.Step(2);
  EXPECT_EQ(menu_counts, (std::vector<int32_t>{1}));
  ASSERT_EQ(new_cards.size(), 1u);
  EXPECT_EQ(new_cards[0]->ref_id, SamplePractice::kCard);
  EXPECT_EQ(new_cards[0]->card_state, CardItem::kNew);
  ui.Step(10);
  EXPECT_TRUE(Flying().empty()) << "the flight waits for the new-card result";
  // Stands for the player closing the new-card result; only then does the icon set off.
  new_card_open = false;
  ui.Step(10);
  const auto flying = Flying();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->dest_pos, &menu->transform());
  EXPECT_FLOAT_EQ(screen->card_move_param.speed, 0.7f);
  EXPECT_TRUE(reward_root->current_info() == nullptr) << "no shared presentation for a card";
}

TEST_F(PracticeGaugeTest, ACardAlreadyOwnedFliesWithoutTheNewCardResult) {
  // Card 100 is already in the collection. Three copies still fly as a single icon.
  Rewards({{5, false, 90, 100, 3}});
  Stars(7);
  Answer({{"sync_data", PaidSync(5, 90, 100, 3)}});
  Open();
  At(0)->btn_reward->Click();
  ui.Step(3);
  EXPECT_TRUE(new_cards.empty());
  EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(PracticeGaugeTest, GoldFreezesTheBarBeforeTheSyncAndFliesOneIconPerCountUpStep) {
  Rewards({{5, false, 10, 0, 150}});
  Stars(7);
  const int64_t before = Gold();
  json paid = PaidSync(5, 10, 0, 150);
  // Adds the raised gold to the same sync that marks the reward paid, so both arrive together.
  paid["/user"]["/game"] = {{"", {{"c", {"gold"}}, {"r", {{before + 150}}}}}};
  Answer({{"sync_data", paid}});
  Open();
  At(0)->btn_reward->Click();
  EXPECT_EQ(gold_at_lock, before) << "frozen at the shown amount";
  EXPECT_EQ(Gold(), before + 150);
  ui.Step(1);
  // The steps are the amount up to a limit: 150 gold is cut to kMaxSteps, while the 7 rubies of
  // the next test stay at 7. One icon flies for each step.
  EXPECT_EQ(steps, (std::vector<std::pair<int32_t, int32_t>>{{10, PracticeRewardShow::kMaxSteps}}));
  EXPECT_EQ(screen->gold_move_param.callback_name, "OnMoveIconCompleteGold");
  EXPECT_EQ(Flying().size(), static_cast<size_t>(PracticeRewardShow::kMaxSteps)) << "every prepared step arrives";
}

TEST_F(PracticeGaugeTest, RubiesGoToTheRubyCounterInAsManyStepsAsTheAmount) {
  Rewards({{5, false, 30, 0, 7}});
  Stars(7);
  Answer({{"sync_data", PaidSync(5, 30, 0, 7)}});
  Open();
  At(0)->btn_reward->Click();
  EXPECT_NE(gold_at_lock, -1) << "rubies freeze the bar too";
  ui.Step(1);
  EXPECT_EQ(bar_types, (std::vector<int32_t>{30}));
  EXPECT_EQ(steps, (std::vector<std::pair<int32_t, int32_t>>{{30, 7}}));
  EXPECT_EQ(Flying().size(), 7u);
}

TEST_F(PracticeGaugeTest, ACardPackWithItsExchangeResultGoesThroughTheSharedFlyIn) {
  Rewards({{5, false, 91, 1, 1}});
  Stars(7);
  // The table in common_output is what sends the pack to the shared reward root, even with a null
  // cell in its only row.
  Answer({{"sync_data", PaidSync(5, 91, 1, 1)}, {"common_output", {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}}}});
  Open();
  At(0)->btn_reward->Click();
  ASSERT_NE(reward_root->current_info(), nullptr);
  EXPECT_EQ(reward_root->current_info()->reward_type, 91);
  EXPECT_EQ(reward_root->current_info()->reward_ref_id, 1);
  EXPECT_EQ(gold_at_lock, -1) << "a pack leaves the bar alone";
  ui.Step(2);
  EXPECT_TRUE(menu_counts.empty()) << "not the screen's own presentation";
}

TEST_F(PracticeGaugeTest, AFailedOrUnreadableReplyIsLoggedAndKeepsWhatItCannotRead) {
  // Capturing starts before the first claim so that its error line is caught.
  engine::LogCapture log;
  Rewards({{5, false, 91, 1, 1}});
  Stars(7);
  Open();
  Refuse(MessageID::SingleModeAccReward);
  At(0)->btn_reward->Click();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, " - Fail PracticeModeReward!! : refused"));
  EXPECT_EQ(At(0)->CurState(), State::Activate) << "a failure changes nothing";
  EXPECT_TRUE(At(0)->btn_reward->interactable()) << "the player may press again";
  EXPECT_FALSE(Triggered(At(0), "get_reward"));

  // A success whose sync cannot be read credited nothing: the bar is not
  // held and nothing plays as if paid.
  Rewards({{5, false, 10, 0, 150}});
  // The reward changes from a pack to gold while the screen stays open, so the minimum is cleared
  // before the rebuild picks the lowest unpaid reward again.
  Item::reward_min_index = Item::kNoMinimum;
  screen->UpdateGaugeGrid();
  // Reports success but carries plain text as its sync. Gold is used because it would normally
  // freeze the bar, so the -1 below proves that the freeze was held back.
  answers->SetOverride(MessageID::SingleModeAccReward, [](const MsgPackMessage&) {
    MsgPackMessage reply;
    reply.put("result", MsgPackValue(1));
    reply.put("sync_data", MsgPackValue(std::string("not a sync")));
    return MsgPackMessage::Read(reply.Write());
  });
  At(0)->btn_reward->Click();
  ui.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "PracticeModeReward sync_data not applied"));
  EXPECT_EQ(gold_at_lock, -1) << "the account bar is not frozen";
  EXPECT_FALSE(Triggered(At(0), "get_reward"));
  EXPECT_TRUE(steps.empty()) << "no count-up";
  EXPECT_EQ(At(0)->CurState(), State::Activate);

  struct Case {
    const char* name;
    json reply;
    State after;
  };
  // The state afterwards follows sync_data alone: a readable one marks the reward paid even when
  // common_output is broken, and a broken common_output costs only the presentation.
  const std::vector<Case> cases = {
      {"no sync data: the record is not marked paid", json::object(), State::Activate},
      {"sync data of the wrong kind", {{"sync_data", 5}}, State::Activate},
      {"common_output of the wrong kind", {{"sync_data", PaidSync(5, 91, 1, 1)}, {"common_output", 7}}, State::Disalble},
      {"common_output that is no table", {{"sync_data", PaidSync(5, 91, 1, 1)}, {"common_output", "{nonsense"}},
       State::Disalble},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the record back to unpaid, since a case with a readable sync leaves it paid and the
    // next claim would have nothing to press.
    Rewards({{5, false, 91, 1, 1}});
    Item::reward_min_index = Item::kNoMinimum;
    screen->UpdateGaugeGrid();
    Answer(c.reply);
    At(0)->btn_reward->Click();
    ui.Step(2);
    EXPECT_EQ(At(0)->CurState(), c.after);
    EXPECT_EQ(reward_root->current_info(), nullptr) << "no pack shown without its exchange result";
  }
}

}  // namespace
}  // namespace socialscreen
