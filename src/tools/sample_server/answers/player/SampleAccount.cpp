/*
 * Changes the hero or the name in the player's game row and replies with that one column. The row
 * belongs to the caller and is held by reference, so an edit shows at once to whoever else reads
 * the table, and the table must outlive this object. Answer checks a value before it writes, so a
 * refused call leaves the row as it was.
 */
#include "tools/sample_server/answers/player/SampleAccount.h"

#include <string>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;

// An empty text has no other character either, so it counts as blank.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// The game row's changed column alone: the client's other columns stand.
std::shared_ptr<MsgPackMessage> SampleAccount::Changed(const std::string& column) const {
  const json table = {{"c", {column}}, {"r", {{game_.at("r").at(0).at(Col(game_, column))}}}};
  return ReplyJson::Pack({{"sync_data", {{"/user", {{"/game", {{"", table}}}}}}}});
}

std::shared_ptr<MsgPackMessage> SampleAccount::Answer(int32_t message_id, const MsgPackMessage& request) {
  json& game = game_.at("r").at(0);
  if (message_id == MessageID::ChangeHero) {
    const int64_t hero = request.getLong("hero");
    if (hero <= 0) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "hero must be a hero's id");
    game.at(Col(game_, "hero")) = hero;
    return Changed("hero");
  }
  if (message_id == MessageID::RenameUser) {
    const MsgPackValue* value = request.get("name");
    const std::string* name = value != nullptr ? value->Get<std::string>() : nullptr;
    if (name == nullptr || Blank(*name)) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "name is blank");
    // The limit is in bytes, not characters: twelve three-byte UTF-8 characters already fill the
    // 36.
    if (name->size() > kMaxNameBytes) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "name is too long");
    game.at(Col(game_, "name")) = *name;
    return Changed("name");
  }
  return nullptr;
}
