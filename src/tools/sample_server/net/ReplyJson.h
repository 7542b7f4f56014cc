#pragma once
// Replies written as readable JSON and packed as the game server packs
// them: under "sync_data" a key "" holds a node's table (its rows as JSON
// text) and "/name" a child node; "refresh_interval" is the intervals
// record; any other object goes as JSON text, numbers and texts as they are
// (numbers past 32 bits as 64-bit ones).

#include <memory>

#include <nlohmann/json.hpp>

#include "net/http/MsgPackMessage.h"

class SyncData;

namespace ReplyJson {

// A reply with result 1 and the members of `reply`.
std::shared_ptr<MsgPackMessage> Pack(const nlohmann::ordered_json& reply);
// A sync tree written as a reply's "sync_data" is.
std::shared_ptr<SyncData> SyncTree(const nlohmann::ordered_json& tree);
// A refusal: the result code and, when given, its text.
std::shared_ptr<MsgPackMessage> Refusal(int32_t result, const std::string& error_message = {});

}  // namespace ReplyJson
