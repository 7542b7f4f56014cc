// The fixture's sync trees and replies, written as readable JSON and packed
// as the server's bytes would be.
#include "social/SocialFixture.h"

#include <fstream>

#include "net/http/MsgPackMessage.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/sync/SyncData.h"

namespace socialtest {

json Table(std::vector<std::string> columns, json rows) {
  json table;
  table["c"] = columns;
  table["r"] = std::move(rows);
  return table;
}

json Sample(const std::string& name) {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/social/" + name);
  return json::parse(file);
}

std::shared_ptr<SyncData> Tree(const json& node) { return logintest::PackNode(node); }

std::shared_ptr<MsgPackMessage> Reply(const json& sync_data, int32_t result) {
  if (result != 1) return MsgPackMessage::createFail(result, std::nullopt);
  json reply;
  if (!sync_data.is_null()) reply["sync_data"] = sync_data;
  return logintest::Pack(reply);
}

}  // namespace socialtest
