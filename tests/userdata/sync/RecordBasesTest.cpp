// The record bases: copy and row updates, the slot-id merge, single rows,
// and the two walks of a manager's part of the tree.

#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/sync/UserDataBase.h"
#include "userdata/quests/UserQuest.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;

// The defaults 7 and "none" differ from 0 and the empty string on purpose of the checks below: a
// field put back to its default can be told from one that was blanked.
struct Slot : SyncRecord<Slot, MultiRowDataBase> {
  int32_t slot_id = 0;
  int32_t level = 7;
  std::string name = "none";
  static constexpr std::string_view msgpack_name = "Slot";
  static void MsgPackFields(auto& f) {
    f("slot_id", &Slot::slot_id);
    f("level", &Slot::level);
    f("name", &Slot::name);
  }
  // The merge files each row under this id, so it decides whether a row updates a held object or
  // adds a new one.
  int32_t GetSlotId() const override { return slot_id; }
};

nlohmann::json Table(const char* text) { return ParseTableText(text); }

TEST(RecordBases, MergeKeepsHeldObjectsAndAddsNewOnes) {
  tsl::ordered_map<int32_t, std::shared_ptr<Slot>> map;
  MultiRowDataBase::UpdateDictionary(map, Table(R"({"c":["slot_id","level","name"],"r":[[1,2,"a"]]})"));
  std::shared_ptr<Slot> held = map.at(1);
  int32_t revision = held->revision();

  auto touched = MultiRowDataBase::UpdateDictionary(map, Table(R"({"c":["slot_id","level"],"r":[[1,5],[2,6]]})"));
  ASSERT_EQ(touched.size(), 2u);
  EXPECT_EQ(touched[0], held);  // the same object, updated in place
  EXPECT_EQ(held->level, 5);
  // One merge counts once however many columns changed, so the revision goes up by exactly one
  // here.
  EXPECT_EQ(held->revision(), revision + 1);
  // The server sends whole rows: a column it left out takes the default.
  EXPECT_EQ(held->name, "none");
  EXPECT_EQ(touched[1], map.at(2));
  EXPECT_EQ(map.at(2)->level, 6);
}

// A direct row update differs from the merge above: a column the table leaves out keeps its value
// instead of going back to the default.
TEST(RecordBases, RowUpdateKeepsUnsentFieldsAndBlanksOnNoRows) {
  Slot slot;
  slot.name = "kept";
  slot.Update(Table(R"({"c":["level"],"r":[[3]]})"));
  EXPECT_EQ(slot.level, 3);
  EXPECT_EQ(slot.name, "kept");
  // A fresh record stands at revision 1 and each update adds one, so the two updates here give 2
  // and then 3.
  EXPECT_EQ(slot.revision(), 2);

  // Columns without a single row blank the record: level becomes 0 and not its default 7, name
  // becomes empty and not "none". The blanking counts as an update too.
  slot.Update(Table(R"({"c":["level","name"],"r":[]})"));
  EXPECT_EQ(slot.level, 0);
  EXPECT_EQ(slot.name, "");
  EXPECT_EQ(slot.revision(), 3);
}

TEST(RecordBases, MalformedTableChangesNothingHeld) {
  tsl::ordered_map<int32_t, std::shared_ptr<Slot>> map;
  MultiRowDataBase::UpdateDictionary(map, Table(R"({"c":["slot_id","level"],"r":[[1,2]]})"));
  // The second row is no list: the whole table fails before any row lands.
  EXPECT_THROW(MultiRowDataBase::UpdateDictionary(map, Table(R"({"c":["slot_id","level"],"r":[[1,9],5]})")),
               TableFormatError);
  // The first row of the bad table was sound and would have set level to 9. Level 2 and revision 1
  // show that it was not applied either.
  EXPECT_EQ(map.at(1)->level, 2);
  EXPECT_EQ(map.at(1)->revision(), 1);
}

TEST(RecordBases, SingleRowWithoutTableLogsAndCreates) {
  std::shared_ptr<Slot> holder;
  engine::LogCapture log;
  // The node has no table, yet the holder gets a default record, so later code finds an object
  // there. The warning names it by msgpack_name.
  SyncDataUser_SingleRow(holder, *Node());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->revision(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "can't get data!! - Slot"));
  SyncDataUser_SingleRow(holder, *Node(R"({"c":["level"],"r":[[4]]})"));
  EXPECT_EQ(holder->level, 4);
}

TEST(RecordBases, TickOfAnyRangeSaturates) {
  UserQuest quest;
  for (int64_t tick : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    // The tick travels as quoted text and is read into the 64-bit field all the same. The raw
    // value is kept exactly; only the time derived from it is limited, so the largest tick stays
    // in the future and the smallest does not wrap round into it.
    quest.Update(Table(("{\"c\":[\"slot_id\",\"renew_remain_tick\"],\"r\":[[2,\"" + std::to_string(tick) + "\"]]}").c_str()));
    EXPECT_EQ(quest.renew_remain_tick, tick);
    EXPECT_EQ(quest.renew_remain_time() > Util::Ticks::zero(), tick > 0);
  }
}

// Records the order in which paths are visited. The handlers are added in Reset, so Reset has to
// run before the first Update, and they capture this, so a copy of a Walker would still write to
// the first one.
class Walker : public SyncHandler {
 public:
  std::vector<std::string> calls;
  bool stop_at_quest = false;
  void Reset() override {
    SyncHandler::Reset();
    AddHandler("/user/quest", [this](SyncParam& p) {
      calls.push_back(p.cur_path);
      // The path is recorded before the stop, since StopChild holds back the children and not the
      // call already running.
      if (stop_at_quest) p.StopChild();
    });
    AddHandler("/user/quest/renew", [this](SyncParam& p) { calls.push_back(p.cur_path); });
  }

 protected:
  std::string_view class_name() const override { return "Walker"; }
};

TEST(SyncHandlerWalk, ParentFirstThenChildrenOrStop) {
  auto quest = Node(R"({"c":[],"r":[]})");
  Add(*quest, "renew", Node(R"({"c":[],"r":[]})"));
  Walker walker;
  walker.Reset();
  walker.Update("/user/quest", *quest);
  EXPECT_EQ(walker.calls, (std::vector<std::string>{"/user/quest", "/user/quest/renew"}));
  EXPECT_EQ(walker.revision(), 2);

  walker.calls.clear();
  walker.stop_at_quest = true;
  walker.Update("/user/quest", *quest);
  EXPECT_EQ(walker.calls, (std::vector<std::string>{"/user/quest"}));
  // The walk that was stopped leaves the revision at the 2 the full walk had reached.
  EXPECT_EQ(walker.revision(), 2);
}

TEST(SyncHandlerWalk, LogsDuplicatesMissingHandlersAndNonNodes) {
  Walker walker;
  walker.Reset();
  engine::LogCapture log;
  walker.AddHandler("/user/quest", [](SyncParam&) { FAIL() << "the first callback stays"; });
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "already exists handdler - /user/quest"));

  auto node = Node(R"({"c":[],"r":[]})");
  // A child key should lead to another node; a plain number there is logged. Both warnings come
  // from one Update, so a path without a handler does not keep the walk from going on to its
  // children.
  node->map_data.emplace("/odd", MsgPackValue(5));
  walker.Update("/user/other", *node);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "can't find handler!! - class[Walker], base_path[/user/other] "));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "invalid sync_data type!! - element[/odd], type["));
}

TEST(PlainWalk, AppliesKnownPathsInOrderAndLogsTheRest) {
  auto flag = Node();
  Add(*flag, "other", Node(R"({"c":[],"r":[]})"));
  // The own table is added after the child on purpose of the order check: this walk follows the
  // order of the keys, so the child is seen first, unlike the handler walk, which takes the parent
  // first.
  flag->map_data.emplace("", MsgPackValue(std::string(R"({"c":[],"r":[]})")));
  std::vector<std::string> seen;
  int32_t revision = 0;
  engine::LogCapture log;
  PlainSyncWalk("/user/flag", *flag, {"unknown!! : ", "not found!! : "},
                [&](const std::string& path, const nlohmann::json&) {
                  seen.push_back(path);
                  // Returning false marks a path as unknown, which is logged with the first of the
                  // two prefixes and does not end the walk.
                  return path == "/user/flag";
                },
                revision);
  // The node's own table comes at its place among the keys.
  EXPECT_EQ(seen, (std::vector<std::string>{"/user/flag/other", "/user/flag"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "unknown!! : /user/flag/other"));
  // The revision rises from 0 to 2 although only one of the two paths was accepted.
  EXPECT_EQ(revision, 2);
}

}  // namespace
