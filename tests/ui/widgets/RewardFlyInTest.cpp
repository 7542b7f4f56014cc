// The reward fly-in over the lobby's account bar and menu, linked as the
// client links them: how many icons a reward flies and when they leave,
// where each type lands, the card's enlarge wait and the new-card screen
// first, the card pack handed to the reveal, the types that fly nothing,
// essence rarities, and presentations that overlap.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/assembly/shop/RewardFlyInLink.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/GameConstShop.h"
#include "support/ScreenDriver.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/lobby/LobbySamples.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace uitest {
namespace {

using json = nlohmann::ordered_json;
namespace RT = GameConst::RewardType;
using MoveInfo = UIRewardRoot::MoveInfo;

// Puts the real lobby screens, the screen lock and the reward root under one interface root and
// joins them through the link, so the tests see flights land on the widgets themselves. Rewards
// start from a panel that stands for a claim button.
class RewardFlyInTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The icons' curves draw on the interface's random stream: the same
    // curves whatever ran before.
    UIRandom::Stream().seed(0x5eed5eedu);
    // The project's own tables, because the card and pack tests use ids that have to exist in
    // them.
    reftest::LoadTables({{"RefActor", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefActor.json")},
                         {"RefCardPack", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefCardPack.json")}});
    // User data live in a singleton, so they are rebuilt for each test. The gold total is set
    // before the lobby reads it, which gives the bar a known start of 100.
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    Gold(100);
    lobby = LobbySamples::BuildLobbyScreens(*ui_root);
    PopupSamples::BuildScreenLock(*ui_root);
    root = RewardSamples::BuildRewardRoot(*ui_root);
    // Runs only once the lobby, the lock and the reward root have all been built under the root it
    // is given.
    UISingletonBase::InitSingletons(*ui_root);
    lobby.menu->InitUserData();
    lobby.account->InitUserData();
    lobby.main->Show();
    lobby.account->Show();
    source = WidgetSamples::Panel("ClaimButton", ui_root, {-300, -500}, {120, 120}, {0.3f, 0.6f, 0.4f, 1});
    RewardFlyInLink::Install();
    Settle();
  }
  void TearDown() override {
    // The link is removed first, while the lobby and the user data it was installed over are still
    // there.
    RewardFlyInLink::Uninstall();
    UserDataManager::DestroyInstance();
    PopupTest::TearDown();
  }
  // Sends a sync packet shaped like a server reply: "c" lists the columns and "r" the rows. The
  // value is the new total, not an addition: 135 after 100 leaves 135.
  static void Gold(int64_t gold) {
    UserDataManager::instance().SyncData(
        logintest::PackNode(json{{"/user", {{"/game", {{"", {{"c", {"gold"}}, {"r", json::array({{gold}})}}}}}}}}).get());
  }
  std::shared_ptr<MoveInfo> Info(int32_t type, int32_t ref_id, int32_t amount, bool canvas = true) {
    return std::make_shared<MoveInfo>(type, ref_id, amount, &source->transform(), canvas);
  }
  // Copies on their way (they fly in their destination's parent).
  std::vector<UIMoveToObj*> Flying() const {
    // Inactive movers and those that have arrived are left out, so the result holds only the
    // copies still in the air at this frame.
    std::vector<UIMoveToObj*> out;
    for (UIMoveToObj* m : ui_root->GetComponentsInChildren<UIMoveToObj>()) {
      if (m->gameObject()->activeInHierarchy() && !m->arrived()) out.push_back(m);
    }
    return out;
  }
  // The arguments go in the order end, start, middle, which is not the order they run in. The log
  // is held by reference and has to outlive the presentation.
  void Actions(std::vector<std::string>& log) {
    root->SetupAction([&log] { log.push_back("end"); }, [&log] { log.push_back("start"); },
                      [&log] { log.push_back("middle"); });
  }
  void FramesUntilIdle(int limit = 400) {
    // Gives up after the limit without failing, so callers check the result themselves. A small
    // limit also serves to show that the root is still busy.
    for (int i = 0; i < limit && root->busy(); ++i) Frames(1);
  }

  LobbySamples::Screens lobby;
  UIRewardRoot* root = nullptr;
  engine::Image* source = nullptr;
};

// Gold 35 gives 3, raised to 5; 5000 gives 500, cut to 20; 60 gives 6 and stays. Cash 7 flies 7
// and 300 is cut to 20. A negative amount gives 0, not a negative count.
TEST(RewardFlyInCounts, GoldFliesATenthOfItsAmountBetweenFiveAndTwentyOthersTheirAmountUpToTwenty) {
  struct Case {
    int32_t type, amount, icons;
  };
  for (const Case c : {Case{RT::gold, 35, 5}, Case{RT::gold, 5000, 20}, Case{RT::gold_by_league, 60, 6},
                       Case{RT::cash, 7, 7}, Case{RT::cash, 300, 20}, Case{RT::unpack_key, 3, 3},
                       Case{RT::event_coin, -4, 0}}) {
    EXPECT_EQ(UIRewardRoot::ObtainCount(c.type, c.amount), c.icons) << c.type << " " << c.amount;
  }
}

TEST(RewardFlyInCounts, EssenceRaritiesSplitTheIconsByCountAndOneEntryColoursThemAll) {
  auto entry = [](int rarity, int count) {
    auto e = std::make_shared<RewardMysticEssenceInfo>();
    e->rarity = rarity;
    e->count = count;
    return e;
  };
  RewardDataSetForClient reward;
  // Shared by all the calls below, so each one must also drop what the call before left in it.
  std::vector<int> out;
  // Counts 3 and 1 make a total of 4, so 8 icons split into 6 of rarity 2 and 2 of rarity 4.
  reward.array_reward_mystic_essence = {entry(2, 3), entry(4, 1)};
  UIRewardRoot::FillEssenceRarities(&reward, 8, out);
  EXPECT_EQ(out, (std::vector<int>{2, 2, 2, 2, 2, 2, 4, 4}));
  // Each entry's share of 5 icons is 2.5 and is rounded down to 2, so the list may be shorter than
  // the number of icons.
  reward.array_reward_mystic_essence = {entry(1, 1), entry(3, 1)};
  UIRewardRoot::FillEssenceRarities(&reward, 5, out);
  EXPECT_EQ(out, (std::vector<int>{1, 1, 3, 3}));  // the fifth icon keeps rarity 3
  // A null entry is accepted and gives a single rarity of 1, which then serves for all the icons.
  reward.array_reward_mystic_essence = {nullptr};
  UIRewardRoot::FillEssenceRarities(&reward, 5, out);
  EXPECT_EQ(out, (std::vector<int>{1}));
  // The counts add up to 0, so there is nothing to divide by, and the list must come back empty
  // although the last call left a 1 in it.
  reward.array_reward_mystic_essence = {entry(1, 0), entry(2, 0)};  // nothing to share
  UIRewardRoot::FillEssenceRarities(&reward, 5, out);
  EXPECT_TRUE(out.empty());
}

TEST_F(RewardFlyInTest, GoldFliesToTheBarsCounterInPairsBehindTheLockAndCountsTheBarUp) {
  // The bar is locked while the total is still 100, and only then does the total change. In the
  // other order the bar could already show 135 before any icon lands.
  lobby.account->LockUpdate_SaveValue();
  Gold(135);
  std::vector<std::string> log;
  Actions(log);
  root->Show(Info(RT::gold, 0, 35));
  // Nothing to wait for: the first icon leaves at once, the others in pairs 0.05 s apart.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "middle"}));
  EXPECT_TRUE(UIScreenLock::IsShown());
  Frames(1);
  EXPECT_EQ(root->obtain_count(), 5);
  EXPECT_EQ(root->launched(), 1);
  // A frame is 0.02 s and the first one counts as time 0. Three more reach 0.06 s, past the first
  // pause of 0.05 s: 1 + 2 = 3 icons. Another three reach 0.12 s and bring the last pair, 5 in
  // all.
  Frames(3);
  EXPECT_EQ(root->launched(), 3);
  Frames(3);
  EXPECT_EQ(root->launched(), 5);
  // At half flight the icons are between the claim button and the gold counter.
  Frames(26);  // about 0.63 s in: the first icons are half way (progress t^1.5)
  // 0.63 to the power 1.5 is about 0.5, which puts the first icons of a one-second flight half
  // way.
  const Vector3f from = source->transform().position();
  const Vector3f to = lobby.account->icon_gold->transform().position();
  const std::vector<UIMoveToObj*> flying = Flying();
  // Without this the loop below would pass with nothing in the air.
  ASSERT_FALSE(flying.empty());
  for (const UIMoveToObj* m : flying) {
    const Vector3f at = m->transform().position();
    // Measured in the screen plane only; depth is ignored.
    const float gone = std::hypot(at.x - from.x, at.y - from.y);
    EXPECT_GT(gone, 5.0f) << "left the claim button";
    EXPECT_GT(std::hypot(to.x - at.x, to.y - at.y), 20.0f) << "not at the counter yet";
  }
  screen_test::ScreenDriver(engine).Screenshot("reward_fly_in_gold_half_flight");
  FramesUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "end"}));
  EXPECT_FALSE(UIScreenLock::IsShown());
  // The root is idle and the lock gone before the counter has finished, so the text is read only
  // after another 150 frames, about 3 s.
  Frames(150);  // the flights of a second and the last count-up
  EXPECT_EQ(lobby.account->gold->text(), "135");  // counted up to the real total by the arrivals
}

TEST_F(RewardFlyInTest, ThreeIconsLeaveAtZeroAndAFiftiethAndTheEndDelayStartsAtATenth) {
  std::vector<std::string> log;
  Actions(log);
  // The second argument is the end delay in seconds, counted from the end of the launch loop and
  // not from this call.
  root->Show(Info(RT::unpack_key, 0, 3), 0.3f);
  Frames(1);
  EXPECT_EQ(root->launched(), 1);
  Frames(3);  // 0.05 s later: the pair
  EXPECT_EQ(root->launched(), 3);
  // The loop pauses once more (to 0.1 s), then 0.3 s of end delay: done near 0.4 s.
  Frames(15);  // 0.36
  EXPECT_TRUE(root->busy());
  // The two checks stand on either side of 0.4 s: still busy at 0.36, idle at 0.44.
  Frames(4);  // 0.44
  EXPECT_FALSE(root->busy());
  EXPECT_EQ(log.back(), "end");
  // The keys went to the castle tab, which counts every arrival in.
  EXPECT_EQ(lobby.menu->move_icon_count(), 3);
  // The root is idle while the keys are still flying. Another 60 frames, 1.2 s, let all three land
  // and bring the tab's count from 3 to 0.
  Frames(60);
  EXPECT_EQ(lobby.menu->move_icon_count(), 0);
}

TEST_F(RewardFlyInTest, TypesWithoutAFlightFlyNothingButStillRunTheirDelayAndActions) {
  engine::LogCapture logged;
  for (const int32_t type : {RT::none, RT::item, RT::castle_exp, RT::attendance, RT::emoticon, RT::buff,
                             RT::penalty_guard}) {
    std::vector<std::string> log;
    Actions(log);
    root->Show(Info(type, 1, 5), 0.1f);
    // Two frames are well inside the 0.1 s delay, so being busy here shows that the delay runs
    // even with nothing to launch.
    Frames(2);
    EXPECT_TRUE(root->busy()) << type;  // waiting its end delay
    FramesUntilIdle();
    EXPECT_EQ(root->launched(), 0) << type;
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "end"})) << type;
    EXPECT_EQ(lobby.menu->move_icon_count(), 0) << type;  // the tabs are never locked for arrivals
    EXPECT_FALSE(UIScreenLock::IsShown());
  }
  // Not flying takes two forms: type 50 falls through to a branch that logs its number, while 0
  // must pass without that warning.
  EXPECT_TRUE(logged.Contains(engine::LogLevel::kWarning, "_current_info.reward_type default: 50"));
  EXPECT_FALSE(logged.Contains(engine::LogLevel::kWarning, "_current_info.reward_type default: 0"));
}

TEST_F(RewardFlyInTest, ACardWaitsForItsEnlargeAndANewCardForTheNewCardScreenThenFliesOneCopyWithItsCount) {
  bool new_card_screen = false;
  std::shared_ptr<CardItem> presented;
  // The two hooks play the new-card screen: showing a card raises the flag, the root polls it, and
  // the test closes the screen by clearing it.
  RewardRootHooks::Get().show_new_card = [&](std::shared_ptr<CardItem> card) {
    presented = card;
    new_card_screen = true;
  };
  RewardRootHooks::Get().new_card_shown = [&] { return new_card_screen; };
  auto info = Info(RT::card, 10000, 3);
  info->new_card = true;
  root->Show(info);
  // No frame has run yet, so the card's state has to be set inside Show itself.
  EXPECT_EQ(root->reward_card->card()->card_state, CardItem::kNew);
  Frames(5);
  ASSERT_NE(presented, nullptr);
  EXPECT_EQ(presented->ref_id, 10000);
  EXPECT_TRUE(root->reward_card->gameObject()->activeSelf());  // swelling at the claim button
  EXPECT_TRUE(root->reward_card_product);
  Frames(40);  // the enlarge has ended; the new-card screen is still up
  // Two separate waits hold the launch back. The enlarge is over here, yet nothing has left, so
  // the open screen alone is what still holds it.
  EXPECT_FALSE(root->reward_card_product);
  EXPECT_EQ(root->launched(), 0);
  EXPECT_FALSE(UIScreenLock::IsShown());  // the waits before the launch leave input free
  // Closing the screen is enough: within two frames the card at the button is hidden and its copy
  // is on the way.
  new_card_screen = false;
  Frames(2);
  EXPECT_EQ(root->launched(), 1);
  EXPECT_FALSE(root->reward_card->gameObject()->activeSelf());
  const std::vector<UIMoveToObj*> flying = Flying();
  // An amount of 3 flies one copy and not three; the number appears on the card as "x3".
  ASSERT_EQ(flying.size(), 1u);
  const auto* copy = flying[0]->GetComponent<UICard>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->txt_level->text(), "x3");
  EXPECT_FALSE(flying[0]->GetComponent<engine::Image>()->enabled());
  FramesUntilIdle();
  Frames(60);
  EXPECT_EQ(lobby.menu->move_icon_count(), 0);
}

TEST_F(RewardFlyInTest, APackHandsItsRewardToTheRevealFliesTheFirstResultsPackAndWaitsForTheRevealToClose) {
  engine::LogCapture logged;
  auto reward = std::make_shared<RewardDataSetForClient>();
  auto result = std::make_shared<CardPackUnpackResultForClient>();
  // Differs on purpose from the id 1 passed to Show below. The result's id has to win, and the
  // mismatch has to be logged.
  result->card_pack_ref_id = 3;
  reward->array_card_pack_unpack_result = {result};
  std::shared_ptr<RewardDataSetForClient> handed;
  bool reveal = false;
  engine::GameObject* pack_image = WidgetSamples::Panel("PackImage", ui_root, {0, 200}, {200, 200}, {1, 1, 1, 1})->gameObject();
  RewardRootHooks& hooks = RewardRootHooks::Get();
  // Keeps what it was handed, so the test can check that the reveal gets the very same reward
  // object, and marks the reveal as open.
  hooks.show_quest_reward = [&](std::shared_ptr<RewardDataSetForClient> r, const std::string&) {
    handed = std::move(r);
    reveal = true;
  };
  hooks.card_pack_shown = [&] { return reveal; };
  hooks.card_pack_target = [&] { return RewardRootHooks::Target{&pack_image->transform(), nullptr}; };
  std::vector<std::string> log;
  Actions(log);
  // The reward has to be set before Show, which reads the first result's pack id at once: the id
  // is already 3 before any frame runs.
  root->SetupRewardInfo(reward);
  root->Show(Info(RT::unpack_card_pack, 1, 1));
  EXPECT_EQ(root->current_info()->reward_ref_id, 3);
  EXPECT_TRUE(logged.Contains(engine::LogLevel::kWarning, "card pack ref_id order different"));
  Frames(2);
  EXPECT_EQ(handed, reward);
  EXPECT_EQ(root->launched(), 1);
  // 60 frames are about 1.2 s, longer than one flight, so a root that is still busy afterwards is
  // waiting for the reveal and not for the icon.
  FramesUntilIdle(60);
  EXPECT_TRUE(root->busy());  // the reveal is still open
  EXPECT_TRUE(UIScreenLock::IsShown());
  // Nothing but this flag changes, so the end action that follows comes from the reveal closing.
  reveal = false;
  FramesUntilIdle();
  EXPECT_EQ(log.back(), "end");
}

TEST_F(RewardFlyInTest, AnExplicitDestinationReceivesTheArrivalsAndAShowWhileOneRunsWaitsItsTurn) {
  engine::GameObject* node = WidgetSamples::Panel("Node", ui_root, {300, 0}, {80, 80}, {1, 1, 1, 1})->gameObject();
  std::vector<std::string> log;
  // Only the end action is given here; the other two may be left out.
  root->SetupAction([&log] { log.push_back("first"); });
  // This form names the destination, the object told of arrivals and the message it gets, so the
  // usual place for the type is not looked up.
  root->Show(std::make_shared<MoveInfo>(RT::unpack_key, 0, 2, &source->transform(), &node->transform(),
                                        lobby.menu->gameObject(), "OnMoveIconComplete"));
  // Set while the first presentation is running. It has to belong to the next Show and must not
  // replace the first one's action, which the order in the log proves.
  root->SetupAction([&log] { log.push_back("second"); });
  root->Show(Info(RT::event_coin, 1, 4));
  // The count covers only those waiting; the running one is not in it and stays the current info.
  EXPECT_EQ(root->queued(), 1u);
  EXPECT_EQ(root->current_info()->reward_type, RT::unpack_key);
  // One wait covers both, so the root must not look idle in the gap between them.
  FramesUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  // The last info stays readable after the presentation has ended.
  EXPECT_EQ(root->current_info()->reward_type, RT::event_coin);
  EXPECT_EQ(root->queued(), 0u);
}

TEST_F(RewardFlyInTest, AMissingDestinationSkipsTheCopiesAndTheNullInfoDoesNothing) {
  root->Show(nullptr);
  // A null info starts nothing, so the root is not busy even right after the call.
  EXPECT_FALSE(root->busy());
  // Replaces the menu's hook with one that returns an empty target, so the skill points have
  // nowhere to land.
  RewardRootHooks::Get().menu_target = [] { return RewardRootHooks::Target{}; };
  std::vector<std::string> log;
  Actions(log);
  root->Show(Info(RT::skill_point, 0, 4));
  FramesUntilIdle();
  // Four icons were due and none leaves, yet the presentation still runs to its end action and
  // releases the lock, so input is not left blocked.
  EXPECT_EQ(root->launched(), 0);
  EXPECT_EQ(log.back(), "end");
  EXPECT_FALSE(UIScreenLock::IsShown());
}

}  // namespace
}  // namespace uitest
