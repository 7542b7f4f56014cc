/*
 * Keeps the open rooms in memory, in a map from code to room. Add opens a room and drops the
 * host's earlier one, Join gives the second seat away once, and Cancel removes a room for its host
 * alone. Join and Cancel hand back copies, so a caller can go on using a room after it has left
 * the map.
 */
#include "tools/sample_server/answers/matches/SamplePrivateRooms.h"

#include "net/constants/NetConst.h"

namespace {

// No 0/O or 1/I: a code is read aloud and typed.
constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t kCodeLength = 6;

}  // namespace

std::string SamplePrivateRooms::Add(const Room& room, std::optional<int64_t>& replaced) {
  replaced.reset();
  for (auto it = rooms_.begin(); it != rooms_.end(); ++it) {
    if (it->second.host != room.host) continue;
    replaced = it->second.match_id;
    rooms_.erase(it);
    break;
  }
  // sizeof counts the closing null character: 33 bytes for 32 symbols, so the highest index picked
  // is 31.
  std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string code;
  // A code in use is drawn again, since the assignment below would overwrite that room.
  do {
    code.clear();
    for (size_t i = 0; i < kCodeLength; ++i) code += kAlphabet[pick(random_)];
  } while (rooms_.count(code) != 0);
  rooms_[code] = room;
  return code;
}

std::optional<SamplePrivateRooms::Room> SamplePrivateRooms::Join(const std::string& code, int64_t user_id,
                                                                 Refusal& refusal) {
  auto it = rooms_.find(code);
  if (it == rooms_.end()) {
    refusal = {NetConst::ErrorCode::INVALID_ROOM_ID, "no room has that code"};
    return std::nullopt;
  }
  if (it->second.host == user_id) {
    refusal = {NetConst::ErrorCode::INVALID_CONDITION, "the player's own room"};
    return std::nullopt;
  }
  if (it->second.joined) {
    refusal = {NetConst::ErrorCode::REACH_TO_LIMIT, "the room is full"};
    return std::nullopt;
  }
  it->second.joined = true;
  return it->second;
}

std::optional<SamplePrivateRooms::Room> SamplePrivateRooms::Cancel(int64_t match_id, int64_t user_id) {
  for (auto it = rooms_.begin(); it != rooms_.end(); ++it) {
    if (it->second.match_id != match_id || it->second.host != user_id) continue;
    Room room = it->second;
    rooms_.erase(it);
    return room;
  }
  return std::nullopt;
}
