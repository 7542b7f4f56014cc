#pragma once
// Who hears how a reconnection goes: the attempt about to start, then the
// outcome once (1 readmitted, else a failure code) with the server's
// answer when there is one.

#include <cstdint>

class TcpMapPacket;

class MatchReconnectListener {
 public:
  virtual ~MatchReconnectListener() = default;
  virtual void ReconnectProgress(int32_t try_count) = 0;
  // `ack` is valid only during the call.
  virtual void ReconnectCallback(int32_t result, const TcpMapPacket* ack) = 0;
};
