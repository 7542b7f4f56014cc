#pragma once
// Reads the keys of a server message or reply, remembering the first one
// that is missing or of the wrong kind: a handler reads all it needs, then
// acts only when every key was there (else ends its work naming the key).
// Integers are taken in any width that holds the value, since servers write
// the smallest form ("match_id" 5 arrives as a 32-bit int).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class MsgPackValue;
class MsgPackMessage;
class TcpMapPacket;

class PacketFields {
 public:
  explicit PacketFields(const TcpMapPacket& packet);
  explicit PacketFields(const MsgPackMessage& reply);

  int32_t Int(std::string_view key);
  int64_t Long(std::string_view key);
  std::string Text(std::string_view key);
  // A key that may be absent: the fallback then, a wrong kind still fails.
  int64_t LongOr(std::string_view key, int64_t fallback);

  bool ok() const { return bad_key_.empty(); }
  // The first key that failed, or empty.
  const std::string& bad_key() const { return bad_key_; }

 private:
  const MsgPackValue* Find(std::string_view key);
  void Fail(std::string_view key);

  std::function<const MsgPackValue*(std::string_view)> find_;
  std::string bad_key_;
};
