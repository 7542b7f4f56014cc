#pragma once
// The ids the online host and the client's start-up take from the game
// server's login reply: the client id (the player, above 0) and the session
// id, both ints. A missing, mistyped or wider one, or a client id that is no
// player's, fails the login where it is read, naming the key.

#include <cstdint>
#include <optional>
#include <string>

class MsgPackMessage;

struct LoginReplyIds {
  int32_t client_id = 0;
  int32_t session_id = 0;
};

// The ids, or none with the reason in `why`.
std::optional<LoginReplyIds> ReadLoginReplyIds(const MsgPackMessage& reply, std::string& why);
