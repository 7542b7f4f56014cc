/*
 * Fallbacks for messages without their own Pack or Unpack: they log and touch no data.
 */
#include "net/TcpMessage.h"

#include "engine/Log.h"

void TcpMessage::Pack(MsgPackWriter& w) const {
  (void)w;
  engine::LogError("UnsupportedMethod:Pack - {}", ClassName());
}

void TcpMessage::Unpack(MsgPackReader& r) {
  (void)r;
  engine::LogError("UnsupportedMethod:Unpack - {}", ClassName());
}
