// The quest detail against the loopback server: icon counts of gold
// claims, the doubled claim after a video (and its cancel), one request per
// claim, the card-pack claim opening the reveal with the server's set,
// replies missing the slot or its progress, the hero and unit layouts, the
// practice shortcut, the quests a castle actor may walk for and the unit's
// deploy voice on opening.

#include <filesystem>

#include "actors/templates/ActorTemplateLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/RewardRecords.h"
#include "ui/screens/quests/QuestScreensFixture.h"

namespace questtest {
namespace {

// Tests put a quest in a slot, set the reply to its claim, open the detail and press its buttons.
// They then read the detail's recorded volleys, the requests the server got and what the fixture's
// hooks noted.
class QuestDetailTest : public QuestScreenTest {
 protected:
  UIQuestInfoDetail_2& Detail() { return *screens.detail; }
  // Quest looks the slot up at the time of the call, so a Sync that changes the slot has to come
  // before Open.
  void Open(int32_t slot) {
    Detail().Show(Quest(slot));
    Frames(3);
  }
  // The value is the player's new total, not the gain, and travels as text. This name hides the
  // fixture's Gold() that reads the store, which is why tests call that one as
  // QuestScreenTest::Gold().
  static json Gold(int64_t gold) { return {{"/user", {{"/game", {{"", {{"c", {"gold"}}, {"r", {{std::to_string(gold)}}}}}}}}}}; }
  // Also a new total, so a test that wants a gain adds it to the current cash first.
  static json Cash(int64_t cash) { return {{"/user", {{"/game", {{"", {{"c", {"cash_system"}}, {"r", {{cash}}}}}}}}}}; }
  void AnswerClaim(int32_t slot, const json& sync, json extra = json::object()) {
    json reply = {{"slot_id", slot}, {"progress", 0}, {"renew_remain_tick", 3600000}, {"renew_count", 1}, {"sync_data", sync}};
    // Extra keys are written last: they add to the standard reply or replace a value in it.
    for (auto& [k, v] : extra.items()) reply[k] = v;
    Answer(MessageID::Quest_Complete, reply);
  }
  // The claim, its reply and the whole presentation.
  void Claim() {
    ui.Tap(*Detail().btn_reward->gameObject());
    Await(MessageID::Quest_Complete, Sent(MessageID::Quest_Complete).size() + 1);
    // The presentation runs on game time. Twenty icons leaving 0.1 s apart need about two seconds,
    // so five cover the largest volley and its ending.
    Seconds(5);
  }
};

TEST_F(QuestDetailTest, GoldClaimsFlyATenthOfTheGoldCappedAtTwenty) {
  struct Case {
    int64_t paid;
    int icons;
  };
  // 135 / 10 gives 13 icons in whole numbers; 250 / 10 would give 25 and is cut to 20. The table
  // promises 135 for quest 101 in both cases, so the count follows the gold the reply brings, not
  // the table.
  for (const Case& c : {Case{135, 13}, Case{250, 20}}) {
    SCOPED_TRACE(c.paid);
    // Progress 3 meets quest 101's goal of 3. The slot is filled again for each case because the
    // claim before it left the slot at state 0.
    Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {{7001, 1, 101, 1, 1, 0, 0, 0, 3, 1, 0, 0}}}}}}}}}});
    const int64_t before = QuestScreenTest::Gold();
    AnswerClaim(1, Gold(before + c.paid));
    Open(1);
    Claim();
    ASSERT_FALSE(Detail().volleys().empty());
    EXPECT_EQ(Detail().volleys().back().icons, c.icons);
    // The first number is the reward type, 10 for gold as in kQuests, and the second is how many
    // steps the account bar counts up.
    EXPECT_EQ(count_ups.back(), (std::pair<int32_t, int32_t>{10, c.icons}));
    EXPECT_EQ(Quest(1)->state, 0) << "the slot waits for its next quest";
    EXPECT_FALSE(Detail().gameObject()->activeSelf());
    EXPECT_FALSE(UIScreenLock::IsShown());
  }
}

// Rubies fly one icon each, at most twenty (the lock lasts while they fly).
TEST_F(QuestDetailTest, RubyClaimsFlyAnIconPerRubyCappedAtTwenty) {
  struct Case {
    int64_t paid;
    int icons;
  };
  // Quest 201 lists 10 rubies, yet a reply paying 300 flies 20 icons, so here too the amount comes
  // from the change in cash.
  for (const Case& c : {Case{10, 10}, Case{300, 20}}) {
    SCOPED_TRACE(c.paid);
    Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {{7001, 2, 201, 1, 1, 0, 0, 0, 2, 1, 0, 0}}}}}}}}}});
    AnswerClaim(2, Cash(UserDataManager::instance().game_data()->Cash() + c.paid));
    Open(2);
    Claim();
    ASSERT_FALSE(Detail().volleys().empty());
    EXPECT_EQ(Detail().volleys().back().icons, c.icons);
    EXPECT_EQ(count_ups.back(), (std::pair<int32_t, int32_t>{30, c.icons}));
  }
}

// Something else hid the detail while its presentation ran (the pack's
// reveal, a page switch): the lock still goes at the end.
TEST_F(QuestDetailTest, ADetailHiddenDuringThePresentationStillReleasesTheLock) {
  AnswerClaim(2, Cash(10));
  Open(2);
  ui.Tap(*Detail().btn_reward->gameObject());
  ASSERT_TRUE(UIScreenLock::IsShown());
  // The detail goes inactive before the reply is handled, so the presentation and the release of
  // the lock cannot depend on its object staying active.
  Detail().gameObject()->SetActive(false);
  Await(MessageID::Quest_Complete, 1);
  Seconds(5);
  ASSERT_EQ(Detail().volleys().size(), 1u) << "the presentation ran";
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_TRUE(Detail().btn_reward->interactable());
}

TEST_F(QuestDetailTest, ADoubledClaimAfterAVideoFliesTwoVolleysHalfASecondApart) {
  // Plays a video that was watched to the end: it ignores the cancel action and sends the claim at
  // once, with the 1 that arrives as ad_bonus.
  QuestHooks::Get().show_video_double = [this](QuestHooks::Action) { Detail().SendQuestComplete(1); };
  AnswerClaim(2, Cash(10));
  Open(2);
  // Switched on by hand, so the test does not depend on when the detail itself offers the double
  // reward.
  Detail().btn_double_reward->gameObject()->SetActive(true);
  ui.Tap(*Detail().btn_double_reward->gameObject());
  Await(MessageID::Quest_Complete, 1);
  Seconds(6);
  const auto sent = Sent(MessageID::Quest_Complete);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("slot_id"), 2);
  EXPECT_EQ(sent[0]->getLong("ad_bonus"), 1);
  ASSERT_EQ(Detail().volleys().size(), 2u);
  EXPECT_EQ(Detail().volleys()[0].icons, 10);
  EXPECT_EQ(Detail().volleys()[1].icons, 10);
  // The first volley's ten icons leave 0.1 s apart, then half a second.
  EXPECT_NEAR(Detail().volleys()[1].at - Detail().volleys()[0].at, 1.5f, 0.05f);
}

TEST_F(QuestDetailTest, AVideoNotWatchedReEnablesTheClaim) {
  // Calls cancel straight away, as when the player leaves the video early.
  QuestHooks::Get().show_video_double = [](QuestHooks::Action cancel) { cancel(); };
  Open(2);
  Detail().OnBtnComplete_Double();
  EXPECT_TRUE(Detail().btn_reward->interactable());
  Frames(5);
  EXPECT_TRUE(Sent(MessageID::Quest_Complete).empty());
}

TEST_F(QuestDetailTest, ADoublePressSendsOneClaim) {
  AnswerClaim(2, Cash(10));
  Open(2);
  Detail().OnBtnComplete();
  // No frame runs between the two calls, so the second press must be stopped by state set in the
  // first, not by a later redraw of the button.
  Detail().OnBtnComplete();
  Await(MessageID::Quest_Complete, 1);
  // Keeps running frames for a while, since a second request would reach the server after the
  // first.
  RunUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(Sent(MessageID::Quest_Complete).size(), 1u);
  EXPECT_EQ(Sent(MessageID::Quest_Complete)[0]->getLong("ad_bonus"), 0);
}

TEST_F(QuestDetailTest, ACardPackClaimOpensTheRevealWithTheServersSet) {
  // The set is a table within a table: one reward_data_set column whose single row holds another
  // table with reward_cash 7. It travels as dumped text in common_output, so the client has to
  // parse it a second time.
  const json set = {{"c", {"reward_data_set"}}, {"r", {{{{"c", {"reward_cash"}}, {"r", {{7}}}}}}}};
  // The sync part is empty: the pack claim changes no currency, and the reveal gets its content
  // from common_output alone.
  AnswerClaim(3, json::object(), {{"common_output", set.dump()}});
  Open(3);
  EXPECT_TRUE(Detail().tr_cardpack_reward->activeSelf());
  EXPECT_FALSE(Detail().tr_other_reward->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("quest_detail_complete")));
  Claim();
  ASSERT_EQ(reveals.size(), 1u);
  ASSERT_NE(reveals[0], nullptr);
  EXPECT_EQ(reveals[0]->reward_cash, 7);
  ASSERT_FALSE(Detail().volleys().empty());
  EXPECT_EQ(Detail().volleys()[0].icons, 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"prepare_cards"}));
}

TEST_F(QuestDetailTest, ARefusedOrIncompleteReplyKeepsTheSlotAndReleasesTheLock) {
  struct Case {
    const char* name;
    std::function<void()> answer;
  };
  // A reply counts as a success only with both slot_id and a numeric progress; each case breaks
  // one of these or refuses outright.
  const std::vector<Case> cases = {
      {"refused", [this] { Refuse(MessageID::Quest_Complete); }},
      {"no slot_id", [this] { Answer(MessageID::Quest_Complete, {{"progress", 0}}); }},
      {"no progress", [this] { Answer(MessageID::Quest_Complete, {{"slot_id", 2}}); }},
      {"progress as text", [this] { Answer(MessageID::Quest_Complete, {{"slot_id", 2}, {"progress", "zero"}}); }},
  };
  size_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.answer();
    Open(2);
    ui.Tap(*Detail().btn_reward->gameObject());
    // Sent counts from the start of the test, so the expected number grows by one with every case.
    Await(MessageID::Quest_Complete, ++n);
    EXPECT_TRUE(Logged("Quest_Complete Fail"));
    EXPECT_FALSE(UIScreenLock::IsShown());
    EXPECT_FALSE(Detail().send_req());
    EXPECT_TRUE(Detail().btn_reward->interactable());
    // The slot stays complete at 2 of 2, which also lets the next case open and claim it without
    // another Sync.
    EXPECT_EQ(Quest(2)->state, 1);
    EXPECT_EQ(Quest(2)->progress, 2);
    EXPECT_TRUE(Detail().volleys().empty());
  }
}

TEST_F(QuestDetailTest, HeroAndUnitQuestsTakeTheirLayoutsAndPracticeQuestsAShortcut) {
  // Quest 200 is about a hero (1008), quest 201 about a unit (101).
  Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {{7001, 1, 200, 1, 1, 0, 0, 0, 0, 1, 0, 0}}}}}}}}}});
  Open(1);
  EXPECT_EQ(Detail().layout_index(), UIQuestInfoDetail_2::kHeroLayout);
  EXPECT_TRUE(Detail().tr_portrait_pivot->activeSelf());
  EXPECT_FALSE(Detail().tr_unit_portrait->activeSelf());
  EXPECT_TRUE(Detail().btn_shortcut->gameObject()->activeSelf());
  EXPECT_TRUE(Detail().btn_ok->gameObject()->activeSelf());
  EXPECT_FALSE(Detail().btn_change->gameObject()->activeSelf()) << "group 2 cannot be replaced now";
  const auto desc_width = [this] { return Detail().tr_desc_texts.at(0)->sizeDelta().x; };
  EXPECT_EQ(desc_width(), Detail().desc_text_size[UIQuestInfoDetail_2::kHeroLayout].x);
  // The shortcut makes two requests of the lobby: the press of tab 4, then the practice screen.
  Detail().OnBtnShotCut();
  EXPECT_EQ(tabs, (std::vector<int>{4}));
  EXPECT_EQ(opened, (std::vector<std::string>{"practice"}));
  Seconds(1);
  // Slot 2 holds a quest of the same type, but complete at 2 of 2, so it offers the reward where
  // the running one offered the shortcut.
  Open(2);
  EXPECT_EQ(Detail().layout_index(), UIQuestInfoDetail_2::kUnitLayout);
  EXPECT_TRUE(Detail().tr_unit_portrait->activeSelf());
  EXPECT_FALSE(Detail().btn_shortcut->gameObject()->activeSelf());
  EXPECT_TRUE(Detail().btn_reward->gameObject()->activeSelf());
  EXPECT_EQ(desc_width(), Detail().desc_text_size[UIQuestInfoDetail_2::kUnitLayout].x);
  // Without different widths for the two layouts, the width checks above could not tell one from
  // the other.
  EXPECT_NE(Detail().desc_text_size[0].x, Detail().desc_text_size[1].x);
}

TEST_F(QuestDetailTest, ARunningQuestThatCannotBeReplacedWarnsWithTheStringsText) {
  // Slot 2 is complete in the fixture; progress 0 turns it into a running quest, the case in which
  // a change is refused.
  Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {{7001, 2, 201, 1, 1, 0, 0, 0, 0, 1, 0, 0}}}}}}}}}});
  Open(2);
  Detail().OnBtnChange();
  Frames(2);
  ASSERT_NE(UIInform::instance(), nullptr);
  EXPECT_NE(UIInform::instance()->Find("이 퀘스트는 교체할 수 없습니다."), nullptr);
}

TEST_F(QuestDetailTest, QuestsInClientListTheSlotsNamingAnActor) {
  // An actor no quest names gets null, not an empty list, so callers must test the pointer first.
  EXPECT_EQ(UIQuestInfoDetail_2::GetQuestInClient(999), nullptr);
  const auto quests = UIQuestInfoDetail_2::GetQuestInClient(101);
  ASSERT_NE(quests, nullptr);
  // Slots 2 and 3 name actor 101 and come back in slot order; slot 1's quest names actor 100 and
  // is left out.
  ASSERT_EQ(quests->size(), 2u);
  EXPECT_EQ((*quests)[0]->slot_id, 2);
  EXPECT_EQ((*quests)[1]->slot_id, 3);
}

TEST_F(QuestDetailTest, ATouchOnTheCardPackIconHoldsThePackTooltipAndATouchElsewhereClosesIt) {
  std::vector<int32_t> opened_packs;
  int closes = 0;
  QuestHooks::Get().card_pack_tooltip_open = [&](int32_t pack, int32_t, engine::RectTransform* over) {
    opened_packs.push_back(pack);
    EXPECT_NE(over, nullptr);
  };
  QuestHooks::Get().card_pack_tooltip_close = [&] { ++closes; };
  Open(3);
  // A hold of 0.1 s spans several frames, so the open hook is called again and again while the
  // finger stays down.
  ui.Hold(ui.Centre(*Detail().img_cardpack_icon->gameObject()), 0.1);
  ASSERT_FALSE(opened_packs.empty()) << "down and held both keep it open";
  EXPECT_GT(opened_packs.size(), 1u);
  // Pack 5 is the reward_ref_id of quest 301 in slot 3.
  EXPECT_EQ(opened_packs[0], 5);
  EXPECT_EQ(closes, 0);
  ui.Tap(*Detail().txt_title->gameObject());
  EXPECT_GT(closes, 0);
  // A quest paying gold never asks for the tooltip.
  const size_t before = opened_packs.size();
  Detail().Hide();
  Seconds(1);
  Open(1);
  // Taps the point where the icon lies, because a gold quest need not show the icon itself.
  ui.Tap(ui.Centre(*Detail().img_cardpack_icon->gameObject()));
  EXPECT_EQ(opened_packs.size(), before);
}

TEST_F(QuestDetailTest, ClosingSlidesThePortraitOutAndTheNextShowPutsItBack) {
  int raised = 0;
  int restored = 0;
  QuestHooks::Get().menu_canvas_skin = [&] { ++raised; };
  QuestHooks::Get().menu_restore_layer = [&] { ++restored; };
  // Quest 200 is about hero 1008, so the detail takes the hero layout with the portrait pivot that
  // slides.
  Sync({{"/user", {{"/quest", {{"", {{"c", QuestSlots()["c"]}, {"r", {{7001, 1, 200, 1, 1, 0, 0, 0, 0, 1, 0, 0}}}}}}}}}});
  Open(1);
  EXPECT_EQ(raised, 1) << "a hero's model raises the bottom menu's canvas";
  const Vector3f home = Detail().tr_portrait_pivot->transform().localPosition();
  Detail().OnClose();
  Seconds(0.2f);
  const float mid = Detail().tr_portrait_pivot->transform().localPosition().x;
  // The pivot leaves towards smaller x, so a value above kPivotOutX after 0.2 s means the slide is
  // still running.
  EXPECT_GT(mid, UIQuestInfoDetail_2::kPivotOutX) << "still on its way";
  Seconds(1);
  EXPECT_NEAR(Detail().tr_portrait_pivot->transform().localPosition().x, UIQuestInfoDetail_2::kPivotOutX, 0.5f);
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
  EXPECT_GE(restored, 1) << "and the hidden detail puts it back";
  Open(1);
  // Compared exactly: the next show puts the pivot back in place and does not leave it where the
  // slide ended.
  EXPECT_EQ(Detail().tr_portrait_pivot->transform().localPosition().x, home.x);
}

// Opening a quest plays its unit's deploy voice, taken from the unit's
// template when the castle does not show it; a unit without a template
// says nothing and its quest still opens.
TEST_F(QuestDetailTest, OpeningAQuestPlaysItsUnitsDeployVoice) {
  engine::GameObject* s = engine.CreateGameObject("Sound");
  auto* sound = s->AddComponent<SoundControl>();
  sound->bgm_source = engine.CreateGameObject("bgm", s)->AddComponent<engine::AudioSource>();
  sound->effect_source = engine.CreateGameObject("fx", s)->AddComponent<engine::AudioSource>();
  sound->InitSingleton();
  // Quest 101 is about unit 100 (template "Actor/goblin"), quest 201 about
  // unit 101, whose template is missing.
  ActorTemplateLoader::Load({{"Actor/goblin", "goblin.json",
                              R"({"class": "Character", "sounds": [{"name": "deploy", "clips": [{"name": "voice_goblin_deploy", "length": 0.5}]}]})"}},
                            engine.templates());
  // Lists every clip played since the test began, so an unchanged list after the second opening
  // proves that nothing new was played.
  const auto plays = [sound] {
    std::vector<std::string> clips;
    for (const auto& play : sound->effect_source->plays()) clips.push_back(play.clip);
    return clips;
  };
  Open(1);
  EXPECT_EQ(plays(), (std::vector<std::string>{"voice_goblin_deploy"}));
  Detail().Hide();
  Seconds(1);
  Open(2);
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  EXPECT_EQ(plays(), (std::vector<std::string>{"voice_goblin_deploy"})) << "no voice for a unit without a template";
}

}  // namespace
}  // namespace questtest
