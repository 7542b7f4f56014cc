/*
 * Fetches table text from a reply, telling an absent key (null) from a value of another kind
 * (exception).
 */
#include "userdata/sync/ClientSyncData.h"

const std::string* ClientSyncData::TableText(int32_t key, const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get(key);
  if (value == nullptr) return nullptr;
  const auto* text = value->Get<std::string>();
  if (text == nullptr) throw TableFormatError("reply value is not table text : " + value->KindName());
  return text;
}
