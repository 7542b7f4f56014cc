// The event part of the notification banner: an attendance step's title,
// body and league-scaled amount by the attendance's type, and the treasure
// tickets with the current event's daily drop as the second line.

#include <filesystem>

#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/events/LuckySpinFixture.h"
#include "ui/screens/events/banner/UIEvent_Banner_Item.h"
#include "refdata/strings/StringManager.h"
#include "userdata/events/EventData.h"

namespace spintest {

// Puts a banner item on a small view of its own, with the reference tables and user data that its
// texts depend on. The tables and the sync come before the item, and the view's icon and plain
// line exist before the item is built on it.
class EventBannerItemTest : public LuckySpinTest {
 protected:
  void SetUp() override {
    LuckySpinTest::SetUp();
    // The attendance ids 1, 2 and 3 have the types 1, 2 and 3. Id 9, used below, has no row on
    // purpose.
    reftest::LoadFresh({UiStrings(), {"RefLeagueGrowth", ReadData("/refdata/RefLeagueGrowth.json")},
                        {"RefAttendance", R"({"c":["id","revision","type","max_step"],"r":[[1,1,1,7],[2,1,2,7],[3,1,3,7]]})"}});
    // Puts the player in league 6, which sets the scaled reward amount, and gives a record for
    // attendance 1 alone.
    Sync({{"/user", {{"/league", {{"", {{"c", {"cur_league_ref_id"}}, {"r", {{6}}}}}}},
                     {"/attendance", {{"", {{"c", {"attend_id", "attend_step", "seed", "max_step"}}, {"r", {{1, 2, 1, 7}}}}}}}}}});
    view = WidgetSamples::Rect("EventView", ui_root, {0, 0}, {900, 150});
    WidgetSamples::Panel("Icon", view, {-370, 0}, {120, 120}, {0.9f, 0.7f, 0.2f, 1});
    WidgetSamples::Label("Line", view, {70, 0}, {720, 120}, 30, "plain");
    item = EventSamples::BannerItem(*view);
  }
  // The step is the same for every slot; the tests vary the attendance, the kind of reward and its
  // amount.
  static UserAttendanceSlot Slot(int32_t attend_id, int32_t type, int32_t amount) {
    UserAttendanceSlot s;
    s.attend_id = attend_id;
    s.attend_step = 2;
    s.reward_type = type;
    s.reward_amount = amount;
    return s;
  }
  static std::string Ui(const char* code) { return StringManager::FindUIString(code); }
  engine::GameObject* view = nullptr;
  UIEvent_Banner_Item* item = nullptr;
};

TEST_F(EventBannerItemTest, AttendanceTitleAndBodyByType) {
  struct Case {
    int32_t attend_id;
    const char* title;
    const char* body;  // null: empty
  };
  // An id without a row falls back to the chain title with an empty body, so an unknown attendance
  // still shows a usable banner.
  for (const Case& c : std::vector<Case>{{1, "ATTENDANCE_ROOKIE_TITLE", "PUSH_ROOKIE_MESSAGE"},
                                         {2, "ATTENDANCE_RETURN_TITLE", "PUSH_RETURNER_MESSAGE"},
                                         {3, "ATTENDANCE_CHAIN_TITLE", "PUSH_EVENT_MESSAGE"},
                                         {9, "ATTENDANCE_CHAIN_TITLE", nullptr}}) {
    SCOPED_TRACE(c.attend_id);
    const UserAttendanceSlot slot = Slot(c.attend_id, 10, 100);
    item->SetupAttendance(&slot);
    EXPECT_EQ(item->txt_title->text(), Ui(c.title));
    // The body takes the amount and the reward's name as a single argument, "100" followed by the
    // name, with no space added here.
    const std::string body = c.body != nullptr ? StringManager::Format(Ui(c.body), {"100" + StringManager::GetRewardString(10, 0)}) : "";
    EXPECT_EQ(item->txt_body->text(), body);
    EXPECT_EQ(item->txt_body2->text(), Ui("ATTENDANCE_REWARD_INFO"));
  }
  // A connect attendance without the player's record: no body.
  Sync({{"/user", {{"/attendance", {{"", {{"c", {"attend_id", "attend_step", "seed", "max_step"}}, {"r", json::array()}}}}}}}});
  // Drops the record from the fixture's sync. Attendance 1 gave the rookie title and body above;
  // without its record it gets the chain title and no body, though its table row is still there.
  UserDataManager::instance().attendance_manager().Reset();
  const UserAttendanceSlot slot = Slot(1, 10, 100);
  item->SetupAttendance(&slot);
  EXPECT_EQ(item->txt_title->text(), Ui("ATTENDANCE_CHAIN_TITLE"));
  EXPECT_EQ(item->txt_body->text(), "");
  item->SetupAttendance(nullptr);  // nothing happens
}

TEST_F(EventBannerItemTest, LeagueScaledAmount) {
  // Reward type 11 grows with the league: 100 becomes 150 in league 6. Type 10, below, keeps its
  // 100 in the same league, so the type decides and not the attendance.
  const UserAttendanceSlot by_league = Slot(2, 11, 100);
  item->SetupAttendance(&by_league);
  EXPECT_EQ(item->txt_reward_amount->text(), "x150");
  const UserAttendanceSlot plain = Slot(2, 10, 100);
  item->SetupAttendance(&plain);
  EXPECT_EQ(item->txt_reward_amount->text(), "x100");
}

TEST_F(EventBannerItemTest, TicketBannerSecondLineOnlyWithACurrentEvent) {
  UserEventTreasure treasure;
  treasure.event_id = 7;
  treasure.ticket_icon = "icon_treasure_ticket";
  treasure.daily_ticket_drop = 2;
  treasure.daily_ticket_drop_max = 10;
  const EventTreasureClientData data(treasure);
  // The last argument is the current event. Without it there are no daily numbers to show, so the
  // second line is hidden while the title part and the amount stay.
  item->SetupTreasureEvent(&data, 3, nullptr);
  EXPECT_FALSE(item->txt_body2->gameObject()->activeSelf());
  EXPECT_EQ(item->txt_reward_amount->text(), "x3");
  EXPECT_EQ(item->txt_body->text(), Ui("EVENT_COIN_NOTI"));
  EXPECT_EQ(item->icon_reward->sprite(), "icon_treasure_ticket");
  // The ticket's icon is 50 wide here, a size that SetupRewardScale changes further down.
  EXPECT_EQ(item->icon_reward->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 50.0f);
  // The same item is set up again, so this also checks that a hidden second line comes back.
  item->SetupTreasureEvent(&data, 3, &treasure);
  EXPECT_TRUE(item->txt_body2->gameObject()->activeSelf());
  EXPECT_EQ(item->txt_body2->text(), StringManager::Format(Ui("EVENT_TRESURE_DETAIL_3"), {"2", "10"}));
  // 90 is the last value that gives the width 60; from 91 on it is 80, so the two calls pin the
  // limit from both sides.
  item->SetupRewardScale(90);
  EXPECT_EQ(item->icon_reward->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 60.0f);
  item->SetupRewardScale(91);
  EXPECT_EQ(item->icon_reward->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 80.0f);
}

TEST_F(EventBannerItemTest, TicketBannerOnTheLobbyBanner) {
  // The lobby banner leaves the event part to this hook, so the test fills it with an item that
  // has a current event. The hook is shared by all banners and stays set until it is replaced.
  UINotiBanner::view_setup().treasure = [](engine::GameObject& v, const EventTreasureClientData& d, int32_t amount) {
    UserEventTreasure current;
    current.daily_ticket_drop = 2;
    current.daily_ticket_drop_max = 10;
    EventSamples::BannerItem(v)->SetupTreasureEvent(&d, amount, &current);
  };
  UINotiBanner* banner = popups->banner_source;
  // The banner is switched on before Show, so it can run during the frames that follow.
  banner->gameObject()->SetActive(true);
  UserEventTreasure treasure;
  treasure.event_id = 7;
  const EventTreasureClientData data(treasure);
  banner->Show(data, 3);
  // Lets a few frames pass so that the banner is laid out before its kind is read and the picture
  // is taken.
  Frames(5);
  EXPECT_EQ(banner->kind(), "event_treasure");
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("event_ticket_banner")));
  // Clears the shared hook, or banners in later tests would still run this test's function.
  UINotiBanner::view_setup().treasure = {};
}

}  // namespace spintest
