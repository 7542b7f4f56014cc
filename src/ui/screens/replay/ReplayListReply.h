#pragma once
// Reads the "log_list" of a replay list reply: an array of battle-log
// entries. A missing list is an empty page; a list of another kind, or an
// element that is no entry or has no match id, is reported in `error` and
// the usable entries are kept.

#include <memory>
#include <string>
#include <vector>

class MsgPackMessage;
struct UserMatchLog4;

struct ReplayListReply {
  std::vector<std::shared_ptr<UserMatchLog4>> entries;
  std::string error;

  static ReplayListReply Read(const MsgPackMessage& reply);
};
