#pragma once
// The game-server requests the player data sends itself. The client sits
// above the player data, so it installs an implementation of this; the
// default one (nothing installed) sends nothing. Each completion gets the
// reply's result code (1 = success; 70 to 73 for a transport failure) on the
// main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MsgPackMessage;

class UserDataServer {
 public:
  using ResultCallback = std::function<void(int32_t result)>;
  using ReplyCallback = std::function<void(const MsgPackMessage& reply)>;

  virtual ~UserDataServer() = default;
  // The request carries the hero under "hero".
  virtual void ChangeHero(int32_t hero, ResultCallback done) = 0;
  // Two parallel lists, in the order given.
  virtual void Quest_UpdateMulti(const std::vector<int32_t>& slot_list, const std::vector<int32_t>& progress_list,
                                 ResultCallback done) = 0;
  // The reply's "list_result" table holds the excluded cards.
  virtual void QueryExcludedCardList(ReplyCallback done) = 0;
  // The user grade the login reply gave.
  virtual int32_t user_grade() const = 0;
};
