#pragma once
// Replies that carry records of the object mapping (notices, friends, best
// matches), written and read back as the server's bytes would be.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/msgpack/MsgPackValue.h"
#include "net/http/MsgPackMessage.h"

namespace socialtest {

// A list of records of one class.
template <class T>
MsgPackValue RecordList(const std::vector<std::shared_ptr<T>>& records) {
  auto array = std::make_shared<MsgPackArray>();
  array->kind = MsgPackValue::Storage(MsgPackRecordRef{}).index();
  array->record_entry = MsgPackRecordSlot<T>::entry;
  for (const auto& record : records) array->items.push_back(MsgPackValue::Record(record));
  return MsgPackValue(std::move(array));
}

// A successful reply with these entries.
inline std::shared_ptr<MsgPackMessage> RecordReply(std::vector<std::pair<std::string, MsgPackValue>> entries) {
  MsgPackMessage::RegisterTypes();
  MsgPackMessage message;
  message.put("result", MsgPackValue(1));
  for (auto& [key, value] : entries) message.put(key, std::move(value));
  return MsgPackMessage::Read(message.Write());
}

}  // namespace socialtest
