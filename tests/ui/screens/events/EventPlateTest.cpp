// The treasure board against the loopback server: the board and collection
// sized from the event, a cell opened (also one without a record, a trap,
// replies with fields missing or mistyped, refusals), the replacement of a
// finished board (free, by itself after the last cell) and of an unfinished
// one (paid or at price 0), the texts and their once-a-second refresh, the
// ticket banner after a match and the cash shop page's entry.

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefCardPack.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/events/LuckySpinFixture.h"
#include "ui/screens/events/plate/PlateRewardLook.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/plate/UIEventPlate_Item.h"
#include "ui/screens/events/shop/EventShopSlotView.h"
#include "userdata/events/EventData.h"

namespace spintest {

namespace {

// Column order of the event table. Replies carry tables as "c" (column names) and "r" (rows), and
// values are matched to names by position, so EventRow must list its values in this same order.
const std::vector<std::string> kEventCols = {"event_id", "ticket_count", "daily_ticket_drop", "daily_ticket_drop_max",
                                             "remain_begin_tick", "remain_end_tick", "remain_end_tick_drop",
                                             "remain_daily_reset_tick"};
// A cell record: {1, 4, 3, 10, 0, 50, false} is event 1, column 4, row 3, reward type 10 with
// amount 50, already open. Reward type 0 stands for the trap.
const std::vector<std::string> kCellCols = {"event_id", "col", "row", "reward_type", "reward_ref_id", "reward_amount", "closed"};

// The tick columns are milliseconds counted from now, negative for the past. The event began a day
// ago (-86400000) and by default ends in 14 days, its ticket drop in 7, while the daily reset is
// 10 hours away.
json EventRow(int tickets, int drop, int drop_max, int64_t end_ms = 1209600000, int64_t drop_end_ms = 604800000) {
  return json::array({1, tickets, drop, drop_max, -86400000, end_ms, drop_end_ms, 36000000});
}
// Wraps the one row into the row list itself. The empty key under "/treasure" holds the event's
// own table, beside its subtables "/matrix" and "/group".
json EventSync(const json& row) {
  return {{"/user", {{"/event", {{"/treasure", {{"", {{"c", kEventCols}, {"r", {row}}}}}}}}}}};
}
// Takes a list of rows, so a single cell still needs the outer array: {{1, 4, 3, ...}}, not {1, 4,
// 3, ...}.
json CellTable(const json& rows) { return {{"c", kCellCols}, {"r", rows}}; }

}  // namespace

// Drives the real board with taps and checks both the requests the server received and what the
// screen shows. Three messages matter: Trial opens a cell, Reset replaces an unfinished board and
// Complete a finished one. The sample event starts with 20 tickets, 3 for a cell and 10 for a new
// board of 5 columns by 4 rows. A test changes user data with Sync and a server answer with
// Script, then waits with Settle or RunUntil before it looks at the result.
class EventPlateTest : public LuckySpinTest {
 protected:
  // Builds the notice layer and the reward fly-in as well as the board, because an opened cell
  // hands its reward to the fly-in and the replacement asks through a popup.
  void SetUp() override {
    LuckySpinTest::SetUp();
    NoticeSamples::BuildNoticeLayer(*ui_root)->InitSingleton();
    fly_in = RewardSamples::BuildRewardRoot(*ui_root);
    fly_in->InitSingleton();
    plate().InitSingleton();
    plate().InitUserData();
    for (int32_t id : {MessageID::EventTreasureTrial, MessageID::EventTreasureReset, MessageID::EventTreasureComplete}) {
      // The lambda looks up answers when a request arrives, not here. A test that calls SetAnswer
      // or Script later replaces this default for that one message.
      game.SetAnswer(id, [this](const MsgPackMessage& r) { return answers->Call(r); });
    }
    // Reports that no card count is known for any pack. Tests that need a count install their own
    // hook.
    EventHooks::Get().pack_total_cards = [](int32_t, int32_t) { return std::optional<int32_t>(); };
  }
  // The banner hook is static and the banner test fills it with a lambda that refers to its local
  // variables, so it is emptied here before another test could call it.
  void TearDown() override {
    UINotiBanner::view_setup().treasure = {};
    LuckySpinTest::TearDown();
  }

  UIEventPlate& plate() { return *screens.event_plate; }
  // Cells lie row by row: (4, 3) is 4 + 3 * 5 = 19, the last of 20. There is no range check, so
  // the board must have been built first.
  UIEventPlate_Item* Cell(int col, int row) { return plate().list_event_item()[static_cast<size_t>(col + row * 5)]; }
  // Looks at the object's own switch, not at its parents, so an icon can count as shown while the
  // whole board is off. Null counts as hidden.
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  // Filters the server's record of the whole test, in the order of arrival. Counts therefore add
  // up over several taps.
  std::vector<std::shared_ptr<MsgPackMessage>> Requests(int32_t id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == id) out.push_back(r);
    }
    return out;
  }
  // Waits for n requests of this kind since the start of the test, and for an answer to everything
  // received. For one more request pass the earlier count plus one. A timeout is not reported
  // here; it shows in the checks that follow.
  void Settle(int32_t id, size_t n) {
    RunUntil([&] { return Requests(id).size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    // A condition that is never true makes RunUntil run for its full time. These 200 ms let the
    // client take in the answer that the server has already sent.
    RunUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  // Taps the cell and lets the reply, flip and fly-in run to their end.
  void OpenCell(int col, int row) {
    // Counted before the tap, so that Settle waits for this tap's request and not for an earlier
    // one.
    const size_t before = Requests(MessageID::EventTreasureTrial).size();
    ui.Tap(*Cell(col, row)->gameObject());
    Settle(MessageID::EventTreasureTrial, before + 1);
    // The screen lock is held from the tap to the end of the fly-in, so its release marks the end
    // of the whole sequence.
    RunUntil([] { return !UIScreenLock::IsShown(); }, std::chrono::seconds(10));
    Frames(3);
  }
  void Open() {
    plate().Show();
    Frames(5);
  }
  // Gives the same fixed reply to each request of this kind, whatever it asks. The reply is copied
  // into the lambda and may be a temporary.
  void Script(int32_t id, const json& reply) {
    game.SetAnswer(id, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  // Confirms the open replace popup.
  void ConfirmPopup() {
    Frames(40);  // its opening animation ends before it takes a touch
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_FALSE(OpenPopups().empty());
    // Button 1 is yes, button 0 is no.
    ui.Tap(*OpenPopups()[0]->button_list[1]->gameObject());
    Frames(5);
  }
  // Tells that the sound was played at some time, not when or how often.
  bool Sounded(const std::string& name) const { return std::find(sounds.begin(), sounds.end(), name) != sounds.end(); }
  // Reads the user data, not the label, so tests can compare the two. It needs a valid event,
  // since the pointer is used without a check.
  static int Tickets() { return UserDataManager::instance().event_manager().GetValidUserEventTreasure()->ticket_count; }
  // Every cell but (4, 3) open with 100 gold.
  static void AllButOneOpen() {
    json rows = json::array();
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 5; ++col) {
        // Left without a record instead of being sent as closed; the board treats both as a closed
        // cell.
        if (col == 4 && row == 3) continue;
        rows.push_back({1, col, row, 10, 0, 100, false});
      }
    }
    Sync({{"/user", {{"/event", {{"/treasure", {{"/matrix", {{"", CellTable(rows)}}}}}}}}}});
  }

  UIRewardRoot* fly_in = nullptr;
};

TEST_F(EventPlateTest, LoginSizesTheBoardAndItsCollectionFromTheEvent) {
  EXPECT_EQ(plate().open_coin_value(), 3);
  EXPECT_EQ(plate().reset_coin_value(), 10);
  // 5 columns by 4 rows.
  EXPECT_EQ(plate().open_max_count(), 20);
  const Vector2f cell = plate().grid_board->cellSize;
  const Vector2f gap = plate().grid_board->spacing;
  EXPECT_EQ(plate().grid_board->constraintCount, 5);
  // Gaps lie between cells only: 5 cells have 4 gaps across, and 4 rows have 3 gaps down.
  EXPECT_FLOAT_EQ(plate().rt_board->sizeDelta().x, gap.x * 4 + cell.x * 5);
  EXPECT_FLOAT_EQ(plate().rt_board->sizeDelta().y, gap.y * 3 + cell.y * 4);
  // 12 groups: 3 rows of 5 entries, 20 above and below.
  const auto* grid = plate().grid_confirm;
  // 12 entries at 5 a row round up to 3 rows with 2 gaps; the 40 is the margin of 20 at both ends.
  EXPECT_FLOAT_EQ(plate().rt_confirm->sizeDelta().y, grid->spacing.y * 2 + grid->cellSize.y * 3 + 40);
  // The arguments are gap, entry height and number of entries. Five entries fill one row: 100 + 40
  // = 140. The sixth starts a second row: 2 * 100 + 10 + 40 = 250.
  EXPECT_FLOAT_EQ(UIEventPlate::ConfirmHeight(10, 100, 5), 140);
  EXPECT_FLOAT_EQ(UIEventPlate::ConfirmHeight(10, 100, 6), 250);
}

TEST_F(EventPlateTest, BoardShowsOpenClosedAndTrapCellsAndTheGroupsFound) {
  Open();
  // Has to stop the test on failure, because Cell indexes the list without a check.
  ASSERT_EQ(plate().list_event_item().size(), 20u);
  // Gold open, the trap, the keys; (4, 3) has no record and shows closed.
  EXPECT_TRUE(Shown(Cell(0, 0)->icon_back));
  EXPECT_EQ(Cell(0, 0)->txt_amount->text(), "100");
  EXPECT_FALSE(Shown(Cell(0, 0)->icon_front));
  EXPECT_TRUE(Shown(Cell(1, 0)->icon_trap));
  // A trap has neither a reward icon nor an amount; its own icon takes their place.
  EXPECT_FALSE(Shown(Cell(1, 0)->icon_reward));
  EXPECT_FALSE(Shown(Cell(1, 0)->txt_amount));
  EXPECT_EQ(Cell(1, 0)->icon_trap->sprite(), "icon_event_trap");
  EXPECT_EQ(Cell(2, 1)->txt_amount->text(), "x3");
  // The null record itself is part of the check: the faces below must be drawn without one.
  EXPECT_EQ(Cell(4, 3)->event_matrix(), nullptr);
  EXPECT_TRUE(Shown(Cell(4, 3)->icon_front));
  EXPECT_EQ(Cell(4, 3)->icon_front->sprite(), "event_treasure_back");
  // A face the icon set does not hold falls back to the default.
  EXPECT_EQ(Cell(0, 0)->icon_back->sprite(), "event_treasure_default_front");
  EXPECT_FALSE(plate().is_complete());
  ASSERT_EQ(plate().list_confirm_item().size(), 12u);
  // Found and total number of cells that hold this reward. The sample's open 100 gold cell counts
  // here as one of two.
  EXPECT_EQ(plate().list_confirm_item()[0]->txt_count->text(), "1/2");
  EXPECT_EQ(plate().list_confirm_item()[7]->txt_count->text(), "0/1");
  // Texts: title, price, tickets, paid replacement.
  EXPECT_EQ(plate().txt_title->text(), "Treasure hunt");
  EXPECT_EQ(plate().txt_price_line->text(), "3 tickets a cell");
  EXPECT_EQ(plate().txt_ticket->text(), "x20");
  EXPECT_EQ(plate().txt_reset_price->text(), "10");
  EXPECT_TRUE(plate().tr_reset_price->activeSelf());
  EXPECT_FALSE(plate().tr_free_label->activeSelf());
  // Taken from daily_ticket_drop and daily_ticket_drop_max, not from the tickets held.
  EXPECT_EQ(plate().txt_tooltip[2]->text(), "Tickets found today: 4 / 10");
  EXPECT_NE(plate().txt_event_end->text().find("Event ends in "), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("event_plate_board")));
}

TEST_F(EventPlateTest, NoEventLeavesTheBoardShutWithItsDefaults) {
  UserDataManager::instance().event_manager().Reset();
  // Takes the fixture down and brings up only its base part, so that the board can be initialised
  // again, this time without an event. The framework still calls TearDown at the end.
  EventPlateTest::TearDown();
  LuckySpinTest::SetUp();
  // Has to come after the base set-up and before InitUserData, so that the board finds no event
  // when it reads its settings.
  UserDataManager::instance().event_manager().Reset();
  plate().InitSingleton();
  plate().InitUserData();
  EXPECT_EQ(plate().user_event_treasure(), nullptr);
  EXPECT_EQ(plate().open_coin_value(), 3);
  // The default price of a new board is 3, unlike the 10 that the sample event sets.
  EXPECT_EQ(plate().reset_coin_value(), 3);
  EXPECT_EQ(plate().open_max_count(), 20);
  plate().Show();
  Frames(3);
  // Show is refused while there is no event, so the object stays off.
  EXPECT_FALSE(plate().gameObject()->activeSelf());
}

TEST_F(EventPlateTest, ARandomPackCellCountsItsCardsAtThePlayersLeague) {
  // The sample player is in league 3; the event shop would ask league 1.
  reftest::LoadTables({{"RefCardPack", R"({"c":["id","effect_string"],"r":[[2,"random_card"]]})"}});
  // Keeps the league of each question, since the text alone would not show which league was asked
  // for.
  std::vector<int32_t> leagues;
  EventHooks::Get().pack_total_cards = [&](int32_t, int32_t league) {
    leagues.push_back(league);
    return std::optional<int32_t>(9);
  };
  // Reward type 91 with reference 2 is the random-card pack loaded above. Its record says amount
  // 1, so "x9" can only come from the hook.
  Sync({{"/user", {{"/event", {{"/treasure", {{"/matrix", {{"", CellTable({{1, 0, 0, 91, 2, 1, false}})}}}}}}}}}});
  Open();
  EXPECT_EQ(Cell(0, 0)->txt_amount->text(), "x9");
  // Stops here if the hook was not asked, because front() on an empty vector is undefined.
  ASSERT_FALSE(leagues.empty());
  EXPECT_EQ(leagues.front(), 3);
}

TEST_F(EventPlateTest, OpeningACellWithoutRecordSendsItsPlaceAndFliesWhatTheServerChose) {
  Open();
  OpenCell(4, 3);
  const auto sent = Requests(MessageID::EventTreasureTrial);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("event_id"), 1);
  EXPECT_EQ(sent[0]->getLong("col"), 4);
  EXPECT_EQ(sent[0]->getLong("row"), 3);
  // The sample layout holds 500 gold there.
  ASSERT_NE(Cell(4, 3)->event_matrix(), nullptr);
  EXPECT_FALSE(Cell(4, 3)->event_matrix()->closed);
  EXPECT_EQ(Cell(4, 3)->txt_amount->text(), "500");
  EXPECT_TRUE(Shown(Cell(4, 3)->icon_reward));
  // 20 tickets less the price of 3.
  EXPECT_EQ(Tickets(), 17);
  EXPECT_EQ(plate().txt_ticket->text(), "x17");
  // The 500 gold belongs to the seventh group, whose count must follow the opened cell.
  EXPECT_EQ(plate().list_confirm_item()[6]->txt_count->text(), "1/2");
  EXPECT_TRUE(Sounded("luckyspin_get_01"));
  EXPECT_NE(std::find(log.begin(), log.end(), "account_lock"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "prepare_cards"), log.end());
  // The fly-in still keeps its last reward after it has ended, which lets the test read it here.
  ASSERT_NE(fly_in->current_info(), nullptr);
  EXPECT_EQ(fly_in->current_info()->reward_type, 10);
  EXPECT_EQ(fly_in->current_info()->reward_amount, 500);
  EXPECT_FALSE(UIScreenLock::IsShown());
  bool used = false;
  // The animator records its calls by hashed name, so the expected name is hashed for the
  // comparison.
  for (const auto& call : plate().ticket_animator->calls()) used = used || call.id == engine::NameHash("usecandy");
  EXPECT_TRUE(used);
  // An open cell takes no second request.
  ui.Tap(*Cell(4, 3)->gameObject());
  Frames(10);
  EXPECT_EQ(Requests(MessageID::EventTreasureTrial).size(), 1u);
}

TEST_F(EventPlateTest, ATrapPlaysItsSoundAndEndsWithoutTheDelay) {
  Open();
  // Takes a cell record, lets the server answer with it and taps the place it names. Returns the
  // engine time until the lock is released.
  const auto time_to_end = [&](const json& cell) {
    Script(MessageID::EventTreasureTrial,
           {{"sync_data", {{"/user", {{"/event", {{"/treasure", {{"/matrix", {{"", CellTable(json::array({cell}))}}}}}}}}}}},
            {"common_output", {{"c", {"reward_data_set"}}, {"r", {{{{"c", {"reward_gold"}}, {"r", {{0}}}}}}}}}});
    // From the tap to the lock released: the flip, then the fly-in's end delay.
    const double start = engine.time().time();
    // Indexes 1 and 2 are col and row in the order of kCellCols.
    ui.Tap(*Cell(static_cast<int>(cell[1]), static_cast<int>(cell[2]))->gameObject());
    RunUntil([] { return !UIScreenLock::IsShown(); }, std::chrono::seconds(10));
    return engine.time().time() - start;
  };
  const double trap = time_to_end({1, 3, 0, 0, 0, 0, false});
  EXPECT_TRUE(Sounded("ghost_boo"));
  EXPECT_TRUE(Shown(Cell(3, 0)->icon_trap));
  // Uses another cell, because the first one is open by now and would send nothing.
  const double gold = time_to_end({1, 4, 0, 10, 0, 100, false});
  // The half second of margin keeps frame timing from deciding the result: a trap that took 1.0
  // must be beaten by a gold cell of more than 1.5.
  EXPECT_LT(trap + 0.5, gold) << "trap " << trap << " gold " << gold;
}

TEST_F(EventPlateTest, RepliesWithFieldsMissingOrMistypedStillReleaseTheLock) {
  // One broken reply with the state it must leave behind. The reply is unused when refused is set.
  struct Case {
    const char* name;
    json reply;
    bool refused;
    int tickets_after;  // what the sync left
    bool cell_open;
  };
  // What a good reply would sync: 17 tickets after paying 3, and in with_cell also the opened
  // cell. The cases leave out or spoil one part at a time.
  const json tickets_sync = {{"/event", {{"/treasure", {{"", {{"c", kEventCols}, {"r", {EventRow(17, 4, 10)}}}}}}}}};
  json with_cell = tickets_sync;
  with_cell["/event"]["/treasure"]["/matrix"] = {{"", CellTable({{1, 4, 3, 10, 0, 50, false}})}};
  // The column holds text instead of a number. The row must not be merged, so the cell stays
  // closed.
  const json bad_cell = {{"/event", {{"/treasure", {{"/matrix", {{"", {{"c", kCellCols}, {"r", {{1, "four", 3, 10, 0, 50, false}}}}}}}}}}}};
  const std::vector<Case> cases = {
      // No common output: the spent tickets and the cell still merge.
      {"no common_output", {{"sync_data", {{"/user", with_cell}}}}, false, 17, true},
      {"common_output mistyped", {{"sync_data", {{"/user", with_cell}}}, {"common_output", 5}}, false, 17, true},
      {"no sync_data", {{"common_output", {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}}}}, false, 20, false},
      {"cell column mistyped", {{"sync_data", {{"/user", bad_cell}}}}, false, 20, false},
      {"refused", {}, true, 20, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from 20 tickets and a closed (4, 3), whatever the one before has merged.
    Sync(EventSync(EventRow(20, 4, 10)));
    Sync({{"/user", {{"/event", {{"/treasure", {{"/matrix", {{"", CellTable({{1, 4, 3, 0, 0, 0, true}})}}}}}}}}}});
    // Draws the cells from the records just synced, so that the tap meets a closed cell.
    plate().SetupBoard();
    if (c.refused) {
      game.SetAnswer(MessageID::EventTreasureTrial, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "refused"); });
    } else {
      Script(MessageID::EventTreasureTrial, c.reply);
    }
    ui.Tap(*Cell(4, 3)->gameObject());
    RunUntil([] { return false; }, std::chrono::milliseconds(300));
    // The point of the test: a lock that stayed on would block the screen after a bad reply.
    EXPECT_TRUE(RunUntil([] { return !UIScreenLock::IsShown(); }, std::chrono::seconds(10)));
    Frames(30);
    EXPECT_EQ(Tickets(), c.tickets_after);
    const auto& cell = Cell(4, 3)->event_matrix();
    // A cell without a record counts as closed, as it does on the board.
    EXPECT_EQ(cell != nullptr && !cell->closed, c.cell_open);
    // No reward may stay behind on the cell, or it could be taken for the next opening's.
    EXPECT_EQ(Cell(4, 3)->reward_data(), nullptr);
  }
}

TEST_F(EventPlateTest, TooFewTicketsWarnAndSendNothing) {
  Open();
  // 2 tickets are below both prices, 3 for a cell and 10 for a new board.
  Sync(EventSync(EventRow(2, 4, 10)));
  ui.Tap(*Cell(4, 3)->gameObject());
  Frames(10);
  EXPECT_TRUE(Requests(MessageID::EventTreasureTrial).empty());
  // A paid replacement with fewer tickets than its price: the same.
  ui.Tap(*plate().tr_reset_price->parent());
  Frames(10);
  EXPECT_TRUE(OpenPopups().empty());
  // The flag must stay clear too, since no popup opened whose answer could clear it.
  EXPECT_FALSE(plate().on_popup());
}

TEST_F(EventPlateTest, TheLastCellOpensTheFreeReplacementWhichSendsComplete) {
  // Synced before the board opens, so it starts one cell short of complete.
  AllButOneOpen();
  Open();
  EXPECT_FALSE(plate().is_complete());
  Script(MessageID::EventTreasureTrial,
         {{"sync_data", {{"/user", {{"/event", {{"/treasure", {{"/matrix", {{"", CellTable({{1, 4, 3, 10, 0, 100, false}})}}}}}}}}}}},
          {"common_output", {{"c", {"reward_data_set"}}, {"r", {{{{"c", {"reward_gold"}}, {"r", {{100}}}}}}}}}});
  OpenCell(4, 3);
  EXPECT_TRUE(plate().is_complete());
  // Nobody pressed the replace button; the last cell's opening brought up the popup by itself.
  EXPECT_TRUE(plate().on_popup());
  EXPECT_TRUE(plate().tr_free_label->activeSelf());
  ASSERT_EQ(OpenPopups().size(), 1u);
  // The new board arrives closed.
  json closed = json::array();
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) closed.push_back({1, col, row, 0, 0, 0, true});
  }
  Script(MessageID::EventTreasureComplete,
         {{"sync_data", {{"/user", {{"/event", {{"/treasure", {{"/matrix", {{"", CellTable(closed)}}}}}}}}}}}});
  // The reply was scripted above because the yes button sends the request at once.
  ConfirmPopup();
  Settle(MessageID::EventTreasureComplete, 1);
  // A finished board must go through Complete and not through the message for unfinished boards.
  EXPECT_TRUE(Requests(MessageID::EventTreasureReset).empty());
  EXPECT_EQ(Requests(MessageID::EventTreasureComplete)[0]->getLong("event_id"), 1);
  // The answer alone does not end the replacement; the flag clears after the cells have turned.
  EXPECT_TRUE(RunUntil([&] { return !plate().replacing(); }, std::chrono::seconds(10)));
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_FALSE(plate().is_complete());
  for (UIEventPlate_Item* item : plate().list_event_item()) EXPECT_TRUE(Shown(item->icon_front));
  EXPECT_TRUE(Sounded("challenge_card_select"));
  EXPECT_TRUE(Sounded("effect_deck"));
  EXPECT_TRUE(Sounded("random_open"));
}

TEST_F(EventPlateTest, APaidReplacementSpendsTicketsAndTurnsEveryCell) {
  Open();
  // The price label sits inside the replace button, so its parent takes the tap.
  ui.Tap(*plate().tr_reset_price->parent());
  Frames(10);
  EXPECT_TRUE(plate().on_popup());
  ConfirmPopup();
  Settle(MessageID::EventTreasureReset, 1);
  EXPECT_TRUE(RunUntil([&] { return !plate().replacing(); }, std::chrono::seconds(10)));
  // 20 tickets less the price of 10.
  EXPECT_EQ(Tickets(), 10);
  EXPECT_EQ(plate().txt_ticket->text(), "x10");
  bool used = false;
  for (const auto& call : plate().ticket_animator->calls()) used = used || call.id == engine::NameHash("usecandy");
  EXPECT_TRUE(used);
  for (UIEventPlate_Item* item : plate().list_event_item()) EXPECT_TRUE(Shown(item->icon_front));
  // The count found goes back from 1 to 0, while the total of the group stays 2.
  EXPECT_EQ(plate().list_confirm_item()[0]->txt_count->text(), "0/2");
  // The server's new layout: (0, 0) now holds what (1, 0) held before.
  OpenCell(0, 0);
  EXPECT_TRUE(Shown(Cell(0, 0)->icon_trap));
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(EventPlateTest, AnEntryCompleteOnBothBoardsDoesNotReplayItsCheck) {
  const std::vector<std::string> cols = {"event_id", "group_id", "reward_type", "reward_ref_id", "reward_amount", "item_count",
                                         "item_count_max"};
  // Group 1 with both of its 2 cells found. The same table serves as the state before the
  // replacement and as the server's reply, so the entry is complete on both boards.
  const json complete = {{"", {{"c", cols}, {"r", {{1, 1, 10, 0, 100, 2, 2}}}}}};
  Sync({{"/user", {{"/event", {{"/treasure", {{"/group", complete}}}}}}}});
  Script(MessageID::EventTreasureReset, {{"sync_data", {{"/user", {{"/event", {{"/treasure", {{"/group", complete}}}}}}}}}});
  Open();
  // Counts how often the first entry's animator was told to play "check".
  const auto checks = [&] {
    int n = 0;
    for (const auto& call : plate().list_confirm_item()[0]->animator->calls()) n += call.id == engine::NameHash("check");
    return n;
  };
  // Opening the board plays it once; the count below is measured against this.
  ASSERT_EQ(checks(), 1);
  plate().OnBtnReset();
  Frames(10);
  ConfirmPopup();
  Settle(MessageID::EventTreasureReset, 1);
  ASSERT_TRUE(RunUntil([&] { return !plate().replacing(); }, std::chrono::seconds(10)));
  EXPECT_EQ(checks(), 1);
  EXPECT_FALSE(plate().list_confirm_item()[0]->is_max()) << "the next completion plays it again";
}

TEST_F(EventPlateTest, AFreeUnfinishedReplacementSendsResetWithoutTheTicketAnimation) {
  // The same event, its new board free of charge.
  std::vector<std::string> cols = kEventCols;
  json row = EventRow(20, 4, 10);
  const std::vector<std::pair<std::string, json>> client = {
      {"contains_client_data", true}, {"col", 5}, {"row", 4}, {"group", 12}, {"ticket_value", 3}, {"board_value", 0},
      {"title_icon", "t"}, {"frontface_icon", "f"}, {"backface_icon", "b"}, {"ticket_icon", "i"}, {"trap_icon", "x"}};
  // Names and values are matched by position, so both lists must grow together. The board_value of
  // 0 makes the new board free.
  for (const auto& [name, value] : client) {
    cols.push_back(name);
    row.push_back(value);
  }
  json tree;
  tree["/user"]["/event"]["/treasure"][""] = {{"c", cols}, {"r", {row}}};
  Sync(tree);
  // SetUp has already read the sample event's prices, so the board must read them again to see the
  // price of 0.
  plate().InitUserData();
  Open();
  EXPECT_EQ(plate().txt_reset_price->text(), "Free");
  EXPECT_TRUE(plate().tr_free_label->activeSelf());
  EXPECT_FALSE(plate().tr_reset_price->activeSelf());
  plate().OnBtnReset();
  Frames(10);
  // Drops the calls made while the board opened, so that what is left belongs to the replacement.
  plate().ticket_animator->ClearCalls();
  ConfirmPopup();
  Settle(MessageID::EventTreasureReset, 1);
  EXPECT_TRUE(RunUntil([&] { return !plate().replacing(); }, std::chrono::seconds(10)));
  EXPECT_TRUE(plate().ticket_animator->calls().empty());
  // Being free does not make the board finished: the message depends on the open cells, not on the
  // price.
  EXPECT_TRUE(Requests(MessageID::EventTreasureComplete).empty());
}

TEST_F(EventPlateTest, AFailedReplacementLogsAndReleasesTheLock) {
  game.SetAnswer(MessageID::EventTreasureReset, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "refused"); });
  Open();
  plate().OnBtnReset();
  Frames(10);
  ConfirmPopup();
  Settle(MessageID::EventTreasureReset, 1);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_FALSE(plate().replacing());
  EXPECT_TRUE(Logged("UIEventPlate ComPleteBoardChange ack.failed"));
  // A refusal must not cost the 10 tickets.
  EXPECT_EQ(Tickets(), 20);
  // Answering no redraws the button and clears the flag.
  plate().OnBtnReset();
  // Waits out the popup's opening animation, as ConfirmPopup does, before tapping no.
  Frames(50);
  ui.Tap(*OpenPopups()[0]->button_list[0]->gameObject());
  Frames(10);
  EXPECT_FALSE(plate().on_popup());
}

TEST_F(EventPlateTest, SwitchedOffMidReplacementTheLockIsReleased) {
  Open();
  plate().OnBtnReset();
  Frames(10);
  ConfirmPopup();
  // Waits for the replacement to be under way, so that the board is switched off in the middle of
  // it.
  ASSERT_TRUE(RunUntil([&] { return plate().replacing(); }, std::chrono::seconds(10)));
  ASSERT_TRUE(UIScreenLock::IsShown());
  plate().gameObject()->SetActive(false);
  Frames(3);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_FALSE(plate().replacing());
}

TEST_F(EventPlateTest, SwitchedOffMidOpenTheLockIsReleased) {
  // Off before the reply arrives, and off while the cell flips.
  for (const bool after_reply : {false, true}) {
    SCOPED_TRACE(after_reply ? "while flipping" : "before the reply");
    // Opened again on each pass, since the first one leaves the board switched off.
    Open();
    const size_t before = Requests(MessageID::EventTreasureTrial).size();
    // A different cell for each pass, because the first pass's reply may have opened (2, 0) even
    // with the board off.
    UIEventPlate_Item* cell = Cell(after_reply ? 3 : 2, 0);
    ui.Tap(*cell->gameObject());
    ASSERT_TRUE(UIScreenLock::IsShown());
    if (after_reply) {
      // An open record shows that the reply has been merged, while the cell is still turning.
      ASSERT_TRUE(RunUntil([&] { return cell->event_matrix() != nullptr && !cell->event_matrix()->closed; }));
    }
    plate().gameObject()->SetActive(false);
    // Waits for the answer even with the board off, so a late reply is covered as well.
    Settle(MessageID::EventTreasureTrial, before + 1);
    Frames(3);
    EXPECT_FALSE(UIScreenLock::IsShown());
    EXPECT_FALSE(plate().opening());
  }
}

TEST_F(EventPlateTest, TheDailyMaximumReplacesThePriceLineAndTheEventEndSwitchesTheBoardOff) {
  struct Case {
    int drop, max;
    int64_t drop_end_ms;
    bool note, countdown;
  };
  // At the maximum the note shows, with a countdown only while tickets still drop. 9 of 10 keeps
  // the price line, and so does 5 of 0: a maximum of 0 means there is no limit.
  for (const Case& c : {Case{10, 10, 604800000, true, true}, Case{10, 10, -1000, true, false}, Case{9, 10, 604800000, false, false},
                        Case{5, 0, 604800000, false, false}}) {
    SCOPED_TRACE(std::to_string(c.drop) + "/" + std::to_string(c.max));
    Sync(EventSync(EventRow(20, c.drop, c.max, 1209600000, c.drop_end_ms)));
    Open();
    EXPECT_EQ(plate().tr_daily_max->activeSelf(), c.note);
    EXPECT_EQ(plate().tr_price_line->activeSelf(), !c.note);
    EXPECT_EQ(plate().txt_daily_countdown->gameObject()->activeSelf(), c.countdown);
    if (c.countdown) {
      EXPECT_NE(plate().txt_daily_countdown->text().find("More tickets in "), std::string::npos);
    }
  }
  // Under a second left: the next refresh switches the board off.
  Sync(EventSync(EventRow(20, 0, 10, 1500)));
  Open();
  // With 1500 ms left the board still opens; it must go off by itself about half a second later.
  ASSERT_TRUE(plate().gameObject()->activeSelf());
  RunUntil([&] { return !plate().gameObject()->activeSelf(); }, std::chrono::seconds(5));
  EXPECT_FALSE(plate().gameObject()->activeSelf());
}

TEST_F(EventPlateTest, TicketBannerWaitsForTheSeasonEndAndShowsTheGain) {
  std::vector<int32_t> shown;
  UINotiBanner::view_setup().treasure = [&](engine::GameObject&, const EventTreasureClientData&, int32_t amount) {
    shown.push_back(amount);
  };
  bool season_end = true;
  // While this answers true the banner has to wait.
  EventHooks::Get().season_end_busy = [&] { return season_end; };
  plate().Check_n_Show();  // no gain yet
  Sync(EventSync(EventRow(23, 7, 10)));
  plate().Check_n_Show();
  // Long enough for a banner to appear if it did not wait.
  RunUntil([] { return false; }, std::chrono::milliseconds(1500));
  EXPECT_TRUE(shown.empty());
  season_end = false;
  RunUntil([&] { return !shown.empty(); }, std::chrono::seconds(5));
  // Exactly one banner, with 23 - 20 = 3. The first check, without a gain, must not have added
  // one.
  EXPECT_EQ(shown, std::vector<int32_t>{3});
  EXPECT_EQ(plate().user_event_treasure()->prev_ticket_count(), 23);
  // Just reached the rookie league's cut-line: remembered, no banner.
  EventHooks::Get().rookie_league_rank_up = [] { return true; };
  Sync(EventSync(EventRow(25, 9, 10)));
  plate().Check_n_Show();
  RunUntil([] { return false; }, std::chrono::milliseconds(1500));
  EXPECT_EQ(shown.size(), 1u);
  // The 2 new tickets count as seen, so a later check does not announce them.
  EXPECT_EQ(plate().user_event_treasure()->prev_ticket_count(), 25);
}

TEST_F(EventPlateTest, CashShopEntryShowsTheBoardsTimeAndOpensIt) {
  engine::Text* label = WidgetSamples::Label("TreasureSlot", ui_root, {0, -500}, {600, 100}, 26, "");
  EventShopSlotView* view = EventSamples::EventShopSlot(*label->gameObject());
  view->Setup_EventPlate();
  EXPECT_TRUE(label->gameObject()->activeSelf());
  // Distinguishes this entry from an ordinary coin shop one, as the same view class serves both.
  EXPECT_EQ(view->show_type(), 1);
  EXPECT_EQ(label->text(), "Treasure hunt");
  EXPECT_FALSE(view->txt_sell_end_time->text().empty());
  const std::string ticket = plate().client_data()->ticket_icon;
  EXPECT_EQ(view->icon_event->sprite(), ticket);
  EXPECT_EQ(view->icon_event_shadow->sprite(), ticket);
  EXPECT_EQ(view->icon_banner->sprite(), plate().client_data()->title_icon);
  ui.Tap(*label->gameObject());
  Frames(3);
  EXPECT_TRUE(plate().gameObject()->activeSelf());
  // An ended event hides the entry.
  Sync(EventSync(EventRow(20, 0, 10, -1000)));
  // The entry is hidden when it is set up again, not by the sync itself.
  view->Setup_EventPlate();
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

// Needs neither server nor screen: the look is worked out from type, reference and amount. The
// count function is empty in the table because none of its rows is a random-card pack.
TEST(PlateRewardLookTest, AmountTextAndScaleByRewardKind) {
  reftest::LoadFresh({{"RefCardPack", R"({"c":["id","effect_string"],"r":[[2,"random_card"],[3,""]]})"}});
  struct Case {
    int32_t type, ref, amount;
    bool trap, shown;
    const char* text;
    float scale;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, true, false, "", 1.0f},     {10, 0, 150, false, true, "150", 1.0f}, {30, 0, 5, false, true, "5", 1.04f},
      {70, 0, 25, false, true, "x25", 1.12f}, {90, 100, 2, false, true, "x2", 1.0f},  {91, 3, 1, false, true, "x1", 1.47f},
      {100, 7, 1, false, false, "", 1.0f},  {120, 0, 30, false, true, "30", 1.0f},  {121, 0, 5, false, true, "5", 1.0f},
      {170, 1, 1, false, false, "", 1.3f},  {171, 1, 1, false, false, "", 1.3f},   {131, 3, 1, false, false, "", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Small kinds differ in detail: type 10 writes "150" but type 70 writes "x25", and type 91 is
    // enlarged to 1.47.
    const auto look = PlateRewardLook::Of(c.type, c.ref, c.amount, {});
    EXPECT_EQ(look.trap, c.trap);
    EXPECT_EQ(look.show_amount, c.shown);
    if (c.shown) {
      EXPECT_EQ(look.amount, c.text);
    }
    EXPECT_FLOAT_EQ(look.scale, c.scale);
  }
  // A random-card pack: the rarity label, and the league's card count
  // when that row exists.
  const auto none = PlateRewardLook::Of(91, 2, 1, [](int32_t) { return std::optional<int32_t>(); });
  // Without a count the pack hides its amount, rather than showing the 1 from the record.
  EXPECT_FALSE(none.show_amount);
  const auto counted = PlateRewardLook::Of(91, 2, 1, [](int32_t) { return std::optional<int32_t>(12); });
  EXPECT_EQ(counted.amount, "x12");
  EXPECT_TRUE(counted.show_amount);
}

}  // namespace spintest
