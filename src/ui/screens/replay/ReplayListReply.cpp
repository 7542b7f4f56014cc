/*
 * Converts the list element by element, so a bad element costs only itself.
 */
#include "ui/screens/replay/ReplayListReply.h"

#include <exception>

#include "foundation/msgpack/MsgPackValue.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/battlelog/UserMatchLog4.h"

ReplayListReply ReplayListReply::Read(const MsgPackMessage& reply) {
  ReplayListReply out;
  const MsgPackValue* list = reply.get("log_list");
  if (list == nullptr || list->IsNull()) return out;
  const MsgPackArray* items = list->AsArray();
  // Without an array nothing can be kept, so the page goes back empty with the error set.
  if (items == nullptr) {
    out.error = "log_list is not a list : " + list->KindName();
    return out;
  }
  for (const MsgPackValue& item : items->items) {
    try {
      // A failed conversion either throws or gives null; null falls through to the last error of
      // the loop.
      if (auto entry = item.AsRecord<UserMatchLog4>()) {
        // A row without its match can't be played or shared: it is dropped.
        if (entry->match_id <= 0) {
          // Only one text is kept, so the last bad element is the one reported.
          out.error = "log_list holds an entry without a match id";
          continue;
        }
        out.entries.push_back(std::move(entry));
        continue;
      }
    } catch (const std::exception& e) {
      out.error = std::string("log_list holds no entry : ") + e.what();
      continue;
    }
    out.error = "log_list holds an empty entry";
  }
  return out;
}
