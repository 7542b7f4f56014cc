// The attendance board against the loopback server: rows of four slots,
// the slot looks by status, the claim of a step and the new cycle's
// disappear / rebuild / appear, and the look-ups the notifications use.

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/quests/QuestScreensFixture.h"
#include "engine/ui/text/TextMaterial.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/text/QText.h"
#include "ui/screens/quests/attendance/UIEventReward.h"
#include "ui/screens/quests/attendance/UIEventReward_Item.h"
#include "userdata/cards/CardItem.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace questtest {
namespace {

// Builds the sync tree of attendance 1 with one slot per entry of statuses. Index i becomes step i
// + 1 and slot id 100 + step, odd steps get reward type 10 and even ones 30, and the amount is 50
// * step. So index 2 gives slot 103, step 3, type 10, amount 150, the numbers the claim and
// look-up tests expect.
json Chain(const std::vector<int>& statuses) {
  json rows = json::array();
  for (size_t i = 0; i < statuses.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    rows.push_back({100 + step, 1, step, step % 2 == 0 ? 30 : 10, 0, 50 * step, statuses[i]});
  }
  // The attendance row is the same whatever the length of statuses. A chain of four still says
  // max_step 7, so the count of items a test expects comes from the slot rows.
  return {{"/user", {{"/attendance", {{"", {{"c", {"attend_id", "attend_step", "attend_cnt", "status", "seed", "max_step", "next_attend_remain_tick", "is_updated"}},
                                            {"r", {{1, 3, 3, 0, 0, 7, 3600000, true}}}}},
                                      {"/slot", {{"", {{"c", {"slot_id", "attend_id", "attend_step", "reward_type", "reward_ref_id", "reward_amount", "reward_status"}},
                                                       {"r", rows}}}}}}}}}};
}

// Starts each test from a seven-slot chain in which step 3 is the only claimable one: steps 1 and
// 2 are claimed, step 6 has status 3 and the rest are 0.
class AttendanceBoardTest : public QuestScreenTest {
 protected:
  void SetUp() override {
    QuestScreenTest::SetUp();
    // The chain is merged first and the board reads it afterwards. Tests that change the number of
    // slots or the kind of a reward repeat both calls in this order before they open the board.
    Sync(Chain({2, 2, 1, 0, 0, 3, 0}));
    Board().InitUserData();
  }
  UIEventReward2& Board() { return *screens.attendance; }
  void Open() {
    Board().Show();
    Frames(3);
  }
  // The index is zero-based, so Item(2) is step 3. The list is read again on each call, which
  // gives the current item even after the board has rebuilt its slots. The index is not checked.
  UIEventReward_Item& Item(size_t i) { return *Board().list_reward_item()[i]; }
  // Null counts as not active, so EXPECT_FALSE(Active(...)) also passes for an object that does
  // not exist.
  static bool Active(engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
};

TEST_F(AttendanceBoardTest, SevenSlotsLayOutAsRowsOfFourAndThreeAndAShorterChainHidesTheSecond) {
  Open();
  ASSERT_EQ(Board().list_reward_item().size(), 7u);
  ASSERT_EQ(Board().list_tr_vertical().size(), 2u);
  // Indexes 3 and 4 are the two sides of the row break: the fourth slot ends the first row and the
  // fifth starts the second.
  EXPECT_EQ(Item(3).transform().parent(), &Board().list_tr_vertical()[0]->transform());
  EXPECT_EQ(Item(4).transform().parent(), &Board().list_tr_vertical()[1]->transform());
  EXPECT_EQ(Item(2).txt_day->text(), "Day 3");
  EXPECT_TRUE(Active(Item(2).btn_claim->gameObject())) << "status 1 is claimable";
  EXPECT_TRUE(Active(Item(0).tr_check)) << "status 2 is claimed";
  EXPECT_FALSE(Active(Item(5).btn_claim->gameObject()));
  EXPECT_NE(Item(5).img_reward->materialName().find("Grayscale"), std::string::npos) << "status 3 is grey";
  // A claimed slot keeps the image's default material; its check mark alone tells it apart, and
  // grey is left to status 3.
  EXPECT_EQ(Item(0).img_reward->materialName(), "");
  EXPECT_EQ(Item(2).image_size(), 37.0f);
  EXPECT_TRUE(Board().getAttendanceNoticeState());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("attendance_board")));
  Board().OnBtnClose();
  // The next sync names steps 1 to 4 only and says nothing about 5 to 7. Emptying the manager
  // first makes sure that the board finds four slots and not the old seven.
  UserDataManager::instance().attendance_manager().Reset();
  Sync(Chain({1, 0, 0, 0}));
  Board().InitUserData();
  Open();
  EXPECT_EQ(Board().list_reward_item().size(), 4u);
  EXPECT_TRUE(Active(Board().list_tr_vertical()[0]));
  EXPECT_FALSE(Active(Board().list_tr_vertical()[1]));
}

TEST_F(AttendanceBoardTest, AClaimSendsTheStepAndRedrawsTheItem) {
  json after = Chain({2, 2, 2, 0, 0, 3, 0});
  // The reply carries slot rows but no attendance row, and the test ends with no rebuild. The
  // new-cycle test below leaves that row in and gets one.
  after["/user"]["/attendance"].erase("");
  // The answer has to be in place before the tap, because the tap is what sends the request.
  Answer(MessageID::AttendanceReward, {{"sync_data", after}});
  Open();
  ui.Tap(*Item(2).btn_claim->gameObject());
  Await(MessageID::AttendanceReward, 1);
  const auto sent = Sent(MessageID::AttendanceReward);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("attendance_id"), 1);
  EXPECT_EQ(sent[0]->getLong("attendance_step"), 3);
  ASSERT_EQ(flights.size(), 1u);
  // Step 3 is odd, so its type is 10, and its amount is 50 * 3 = 150.
  EXPECT_EQ(flights[0].reward_type, 10);
  EXPECT_EQ(flights[0].reward_amount, 150);
  EXPECT_EQ(flights[0].reward_set, nullptr) << "no common output, no set";
  // The lock and the check mark are read only after the fly-in has ended, since its end finishes
  // the claim.
  EndFlyIn();
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_TRUE(Active(Item(2).tr_check));
  EXPECT_EQ(Board().sequence().rebuilt, 0);
}

TEST_F(AttendanceBoardTest, AFailedClaimLogsAndKeepsTheBoard) {
  // Makes the server answer with code 5 and the text "refused", which the second log line must
  // repeat. The first log line names the attendance and the step that were asked for.
  Refuse(MessageID::AttendanceReward);
  Open();
  ui.Tap(*Item(2).btn_claim->gameObject());
  Await(MessageID::AttendanceReward, 1);
  EXPECT_TRUE(Logged("id : 1, step : 3"));
  EXPECT_TRUE(Logged("code : 5, msg : refused"));
  // No fly-in starts here, so there is no end of one to release the lock; the failure path has to
  // do it.
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_TRUE(flights.empty());
  EXPECT_TRUE(Active(Item(2).btn_claim->gameObject()));
}

TEST_F(AttendanceBoardTest, ClaimingTheLastOpenStepOfANewCyclePlaysDisappearRebuildAppear) {
  // Replaces the chain from SetUp so that step 7 is the only one left to claim. Step 6 has status
  // 3 and does not hold the cycle open.
  Sync(Chain({2, 2, 2, 2, 2, 3, 1}));
  // The reply is already the next cycle, with step 1 claimable and the other six at 0, and it
  // includes the attendance row.
  Answer(MessageID::AttendanceReward, {{"sync_data", Chain({1, 0, 0, 0, 0, 0, 0})}});
  Open();
  ui.Tap(*Item(6).btn_claim->gameObject());
  Await(MessageID::AttendanceReward, 1);
  EndFlyIn();
  Seconds(1.0f);
  EXPECT_EQ(Board().sequence().rebuilt, 0) << "the slots disappear one a second first";
  // Sixteen seconds have passed in all. Seven slots leaving at one a second take about seven of
  // them, and the rest covers the rebuild and the seven appearances.
  Seconds(15.0f);
  EXPECT_EQ(Board().sequence().disappeared, 7);
  EXPECT_EQ(Board().sequence().rebuilt, 1);
  EXPECT_EQ(Board().sequence().appeared, 7);
  EXPECT_TRUE(Active(Board().list_reward_item()[0]->btn_claim->gameObject())) << "the new cycle's first step";
}

TEST_F(AttendanceBoardTest, NotificationTimesFallInsideTheDay) {
  // With a fixed offset of zero the local hour equals the UTC hour, so the expected times do not
  // depend on the machine's own zone.
  platform::DeviceTimeZone::SetFixedOffset(std::chrono::hours(0));
  Now() = At(2026, 12, 30, 12);
  struct Case {
    Util::DateTime next;
    Util::DateTime expected;
  };
  // With the clock at 12:00, 23:30 moves to 10:00 the next day, which is 22 hours or 79200 seconds
  // away. 07:00 moves to 10:00 of the same day, already past, so -7200 is expected. 21:40 stays as
  // it is, 34800 seconds away.
  const std::vector<Case> cases = {{At(2026, 12, 30, 23, 30), At(2026, 12, 31, 10)},
                                   {At(2026, 12, 30, 7, 0), At(2026, 12, 30, 10)},
                                   {At(2026, 12, 30, 21, 40), At(2026, 12, 30, 21, 40)}};
  for (const Case& c : cases) {
    auto attendance = std::make_shared<UserAttendance>();
    // The field holds a remaining time in milliseconds, not a point in time: 11.5 hours until
    // 23:30 is 41400000. It must be set before UpdateNextRemainTime is called.
    attendance->next_attend_remain_tick = std::chrono::duration_cast<std::chrono::milliseconds>(c.next - Now()).count();
    attendance->UpdateNextRemainTime();
    EXPECT_NEAR(UIEventReward2::PushUseLocalSecond(attendance.get()),
                std::chrono::duration<double>(c.expected - Now()).count(), 1.0);
  }
  EXPECT_EQ(UIEventReward2::PushUseLocalSecond(nullptr), 0.0);
  // Takes the fixed offset away again so that it does not reach later tests. The checks above are
  // EXPECTs, which do not return early, so this line is reached even when one fails.
  platform::DeviceTimeZone::SetFixedOffset(std::nullopt);
}

TEST_F(AttendanceBoardTest, LookUps) {
  EXPECT_TRUE(UIEventReward2::CheckMarkComBackAttendance(3, 1)) << "no marks at all";
  EXPECT_EQ(UIEventReward2::getAttendanceReward_Step(1, 3)->slot_id, 103);
  // A step past the end of the chain gives null, while the list look-up below gives an empty list
  // when nothing matches.
  EXPECT_EQ(UIEventReward2::getAttendanceReward_Step(1, 9), nullptr);
  EXPECT_EQ(UIEventReward2::getRefAttendanceReward(1, 1).size(), 7u);
  EXPECT_TRUE(UIEventReward2::getRefAttendanceReward(1, 2).empty());
  EXPECT_EQ(UIEventReward2::getUserAttendance_Type(2), nullptr);
  // Two rows of one type: the later row names the attendance.
  reftest::LoadTables({{"RefAttendance", R"({"c":["id","revision","type","begin_time","end_time","max_step","option_condition","option_stepping","option_repeat","option_payment","mail_type","mail_expire_offset_day"],
    "r":[[1,1,1,0,0,7,0,1,1,0,1,7],[8,1,1,0,0,7,0,1,1,0,1,7]]})"}});
  // Attendance 1 from SetUp and attendance 8 now both have type 1, so the look-up has two
  // candidates and must return id 8. The row fills just three columns, since values are matched to
  // the names in "c".
  Sync({{"/user", {{"/attendance", {{"", {{"c", {"attend_id", "attend_step", "status"}}, {"r", {{8, 1, 0}}}}}}}}}});
  ASSERT_NE(UIEventReward2::getUserAttendance_Type(1), nullptr);
  EXPECT_EQ(UIEventReward2::getUserAttendance_Type(1)->attend_id, 8);
  EXPECT_EQ(UIEventReward2::getRewardString(nullptr), "");
}

// An item shown inside a notification banner ends that banner on its
// animation's event 0; a board item has no banner to end.
TEST_F(AttendanceBoardTest, AnimationEventZeroEndsTheBannerHoldingTheItem) {
  Open();
  Item(0).OnAnimationProcess(0);
  EXPECT_TRUE(Active(Item(0).gameObject()));
  engine::GameObject* holder = engine.CreateGameObject("Banner");
  holder->SetParent(ui_root, false);
  // The Ref is kept because event 0 may destroy the banner; it can still be compared with null
  // afterwards, as the last check does.
  engine::Ref<UINotiBanner> banner(holder->AddComponent<UINotiBanner>());
  engine::GameObject* view = engine.CreateGameObject("BannerItem");
  // The item sits on a child of the banner's object, so event 0 has to find the banner through the
  // parent.
  view->SetParent(holder, false);
  auto* item = view->AddComponent<UIEventReward_Item>();
  item->OnAnimationProcess(1);
  ASSERT_TRUE(Active(holder)) << "other events leave the banner";
  item->OnAnimationProcess(0);
  // One frame lets a delayed destruction happen. The check then accepts either a destroyed banner
  // or a hidden one.
  Frames(1);
  EXPECT_TRUE(banner.get() == nullptr || !banner->gameObject()->activeSelf());
}

// The older board, registered but opened by nothing: its templates start
// hidden, its registration had the texts redraw, and its close stops the
// tooltip's touch listening.
TEST_F(AttendanceBoardTest, TheOlderBoardHidesItsTemplatesAndItsCloseDropsTheTooltip) {
  UIEventReward& older = *screens.older_attendance;
  EXPECT_FALSE(older.gameObject()->activeSelf());
  EXPECT_FALSE(Active(older.item_source->gameObject()));
  EXPECT_FALSE(Active(older.tr_vertical_root));
  // The counter is static and other code may have raised it already, so the test compares with the
  // value read just before and not with a fixed number.
  const int revision = QText::RefString_Revision;
  older.InitSingleton();
  EXPECT_EQ(QText::RefString_Revision, revision + 1);
  std::vector<bool> listens;
  QuestHooks::Get().card_pack_tooltip_listen = [&](bool listen) { listens.push_back(listen); };
  // Runs both ways of closing, first OnBtnClose and then HideNLockAni, showing the board again
  // before each one.
  for (bool lock : {false, true}) {
    older.gameObject()->SetActive(true);
    if (lock) {
      older.HideNLockAni();
    } else {
      older.OnBtnClose();
    }
    // The close may take several frames, so the board is checked only after forty.
    Frames(40);
    EXPECT_FALSE(older.gameObject()->activeSelf()) << lock;
  }
  // One false per close and no true: neither way of closing starts the listening again.
  EXPECT_EQ(listens, (std::vector<bool>{false, false}));
}

TEST_F(AttendanceBoardTest, ACardPackSlotTogglesThePackTooltipAndOtherSlotsDoNot) {
  json chain = Chain({2, 1, 0, 0, 0, 0, 0});
  auto& rows = chain["/user"]["/attendance"]["/slot"][""]["r"];
  // Columns 3, 4 and 5 are reward_type, reward_ref_id and reward_amount, and row 1 is step 2. The
  // slot becomes type 91 with pack 5, amount 1.
  rows[1][3] = 91;
  rows[1][4] = 5;
  rows[1][5] = 1;
  Sync(chain);
  Board().InitUserData();
  bool shown = false;
  std::vector<int32_t> packs;
  // The three hooks stand in for the tooltip and share one flag. Opening has to set it, because
  // the item asks whether the tooltip is shown to decide if a touch opens or closes it.
  QuestHooks::Get().card_pack_tooltip_shown = [&] { return shown; };
  QuestHooks::Get().card_pack_tooltip_open = [&](int32_t pack, int32_t, engine::RectTransform*) {
    packs.push_back(pack);
    shown = true;
  };
  QuestHooks::Get().card_pack_tooltip_close = [&] { shown = false; };
  Open();
  ASSERT_EQ(Item(1).reward_card_pack_id(), 5);
  ui.Tap(*Item(1).img_reward->gameObject());
  EXPECT_EQ(packs, (std::vector<int32_t>{5}));
  EXPECT_TRUE(shown);
  ui.Tap(*Item(1).img_reward->gameObject());
  EXPECT_FALSE(shown) << "a second touch closes it";
  ui.Tap(*Item(0).img_reward->gameObject());
  EXPECT_EQ(packs.size(), 1u) << "a gold slot has no pack";
}

TEST_F(AttendanceBoardTest, ACardSlotShowsItsCardAtLevelOneWithItsRarity) {
  json chain = Chain({2, 1, 3, 0, 0, 0, 0});
  auto& rows = chain["/user"]["/attendance"]["/slot"][""]["r"];
  // Steps 2 and 3 get the same card, two copies of 101, so only their status differs: 1 is
  // claimable and 3 is skipped.
  for (size_t i : {1u, 2u}) {
    rows[i][3] = 90;
    rows[i][4] = 101;
    rows[i][5] = 2;
  }
  Sync(chain);
  Board().InitUserData();
  Open();
  UIEventReward_Item& card = Item(1);
  ASSERT_NE(card.card_view, nullptr);
  EXPECT_TRUE(Active(card.card_view->gameObject()));
  EXPECT_FALSE(Active(card.tr_basic_reward));
  ASSERT_NE(card.card_view->card(), nullptr);
  EXPECT_EQ(card.card_view->card()->ref_id, 101);
  // The amount of 2 appears as "x2" in its own text and does not change the level.
  EXPECT_EQ(card.card_view->card()->level, 1);
  EXPECT_EQ(card.txt_card_amount->text(), "x2");
  ASSERT_NE(card.card_view->refActor(), nullptr);
  EXPECT_EQ(card.txt_rarity->text(), StringManager::GetRarityCard(card.card_view->refActor()->rarity));
  EXPECT_TRUE(Active(card.tr_hero_effect)) << "claimable";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("attendance_card_slots")));
  // Skipped: no hero effect, the card's texts grey.
  UIEventReward_Item& skipped = Item(2);
  EXPECT_FALSE(Active(skipped.tr_hero_effect));
  // A text's grey is read from the TextMaterial component on its object, whereas the reward image
  // reports its material name itself.
  auto* m = skipped.txt_card_amount->gameObject()->GetComponent<engine::TextMaterial>();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m->materialName.find("Grayscale"), std::string::npos);
  // Other kinds keep the plain reward image.
  EXPECT_TRUE(Active(Item(0).tr_basic_reward));
  EXPECT_FALSE(Active(Item(0).card_view->gameObject()));
}

TEST_F(AttendanceBoardTest, ASkinButtonWithoutAKnownSkinOpensNothing) {
  int wardrobes = 0;
  QuestHooks::Get().open_wardrobe = [&](int32_t, int32_t, QuestHooks::Action) { ++wardrobes; };
  Open();
  // Slot 1 is of type 10 with reward_ref_id 0, so the handler has no skin to show. It must neither
  // call the wardrobe hook nor close the board.
  Item(0).OnBtnSkin();
  EXPECT_EQ(wardrobes, 0) << "not a skin slot";
  EXPECT_TRUE(Board().gameObject()->activeSelf());
}

}  // namespace
}  // namespace questtest
