/*
 * Builds small sync trees by hand, looks tables up by path, decodes them into records and sends
 * them through MessagePack and back. A node keeps its own table as JSON text under the empty key
 * and its children under "/name" in the same map. Typed reads on a tree go from the record's
 * registered name to a path and from there to the table, so the path registry has to be filled
 * first, which the fixture does. Replies can also carry such tables directly under their own keys,
 * without a tree, and raw bytes travel as a binary record.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "userdata/sync/BinaryData.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncData.h"

namespace {

// A stand-in of the quest record with the registered name, so that the path
// registry finds it.
struct UserQuest : ClientSyncData {
  int32_t slot_id = 0;
  int32_t count = 0;
  // The type description is built once, on the first call, and shared afterwards. Its name is what
  // the registry maps to "/user/quest"; under another name the typed reads below would not find
  // the table.
  static const RecordType& Type() {
    using Self = UserQuest;
    static const RecordType type = RecordType::Of<Self>("UserQuest", {RECORD_FIELD(slot_id), RECORD_FIELD(count)});
    return type;
  }
};

std::shared_ptr<SyncData> Node(std::optional<std::string> table = std::nullopt) {
  auto node = std::make_shared<SyncData>();
  // Without a table the empty key is left out altogether, which is how a node with children only
  // differs from one with an empty table.
  if (table) node->map_data.emplace("", MsgPackValue(*table));
  return node;
}

void AddChild(SyncData& parent, const std::string& name, std::shared_ptr<SyncData> child) {
  parent.map_data.emplace("/" + name, MsgPackValue::Record(std::move(child)));
}

class SyncTree : public ::testing::Test {
 protected:
  SyncTree() {
    SyncData::RegisterTypes();
    SyncData::Init();
    auto user = Node();
    AddChild(*user, "quest", Node(R"({"c":["slot_id","count"],"r":[[1,5],[2,6]]})"));
    AddChild(*root_, "user", user);
  }
  // The initializer runs before the constructor's body, so the root already exists when the user
  // node is hung below it.
  std::shared_ptr<SyncData> root_ = Node();
};

TEST_F(SyncTree, WalksPaths) {
  auto table = SyncData::GetSyncData(root_.get(), "/user/quest");
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["r"].size(), 2u);
  // A path that leads past the last node gives an empty result and does not throw.
  EXPECT_FALSE(SyncData::GetSyncData(root_.get(), "/user/quest/renew"));
  EXPECT_FALSE(SyncData::GetSyncData(root_.get(), "/user"));  // children but no table
  engine::LogCapture log;
  EXPECT_FALSE(SyncData::GetSyncData(nullptr, "/user"));
  EXPECT_FALSE(SyncData::GetSyncData(root_.get(), nullptr));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "root_sync_data is null!!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "path is null!!"));
}

TEST_F(SyncTree, RecordsAtTheRegisteredPath) {
  // The path comes from the registry and cannot be worked out from the name: CardItem lies at
  // "/user/card", with no trace of "Item".
  EXPECT_EQ(SyncData::GetPath("UserQuestRenew"), "/user/quest/renew");
  EXPECT_EQ(SyncData::GetPath("CardItem"), "/user/card");
  auto rows = root_->GetDataArray<UserQuest>();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1]->count, 6);
  // The table has two rows, and the single read on a tree takes the first, slot 1. The single read
  // on a reply key, tested further down, refuses two rows instead.
  EXPECT_EQ(root_->GetDataSingle<UserQuest>()->slot_id, 1);
}

TEST_F(SyncTree, TravelsInsideAReply) {
  MsgPackMessage reply;
  reply.put(NetConst::Message_Result, MsgPackValue(1));
  reply.put(NetConst::Message_SyncData, MsgPackValue::Record(root_));
  // The reply is written to bytes and read again, so the records come from a newly decoded tree
  // and not from root_.
  auto read = MsgPackMessage::Read(reply.Write());
  auto root = read->get(NetConst::Message_SyncData)->AsRecord<SyncData>();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetDataArray<UserQuest>()->size(), 2u);
}

TEST(ClientSyncData, TablesUnderReplyKeys) {
  MsgPackMessage reply;
  reply.put("list_result", MsgPackValue(std::string(R"({"c":["slot_id"],"r":[[4],[5]]})")));
  reply.put("one", MsgPackValue(std::string(R"({"c":["slot_id"],"r":[[9]]})")));
  reply.put("number", MsgPackValue(3));
  auto many = ClientSyncData::GetSyncDataMulti<UserQuest>("list_result", reply);
  ASSERT_TRUE(many);
  EXPECT_EQ(many->size(), 2u);
  EXPECT_EQ(ClientSyncData::GetSyncDataSingle<UserQuest>("one", reply)->slot_id, 9);
  // A missing key is an ordinary empty result, while a key whose value is not a table, like the
  // number below, throws. Callers have to handle the two separately.
  EXPECT_FALSE(ClientSyncData::GetSyncDataMulti<UserQuest>("absent", reply));
  engine::LogCapture log;
  // Two rows are too many for a single read: it warns with the class and the count and returns
  // null, so the caller never gets an arbitrary row.
  EXPECT_EQ(ClientSyncData::GetSyncDataSingle<UserQuest>("list_result", reply), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "not single data - class[UserQuest], count[2]"));
  EXPECT_THROW(ClientSyncData::GetSyncDataMulti<UserQuest>("number", reply), TableFormatError);
}

TEST(BinaryData, TravelsAsKeyAndBinary) {
  BinaryData::RegisterTypes();
  auto payload = std::make_shared<BinaryData>();
  payload->data = {1, 2, 255};
  MsgPackMessage message;
  message.put("body", MsgPackValue::Record(payload));
  std::vector<uint8_t> bytes = message.Write();
  // The body: the class pair, then the key of "data" and a bin 8 of 3 bytes.
  std::vector<uint8_t> tail = {0xC4, 0x03, 1, 2, 255};
  // The size is checked first and ends the test on failure, because stepping back five bytes from
  // the end of a shorter buffer would be undefined.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
  auto read = MsgPackMessage::Read(bytes)->get("body")->AsRecord<BinaryData>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->data, payload->data);
}

}  // namespace
