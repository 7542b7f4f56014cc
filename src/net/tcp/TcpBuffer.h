#pragma once
// The receive side of the match-server framing, without a socket: bytes go
// in at `end`, whole frames come out as pooled messages. A frame is a
// compact length L (1 or 2 bytes), then L bytes: the compact message id and
// the body.
//
// The buffer has a fixed size. Leftovers of an unfinished frame move to the
// front before each receive (`Compact`), and 102400 bytes hold the largest
// frame (2 + 32767), so a stream that never lines up with a receive
// boundary cannot make it grow.

#include <cstdint>
#include <vector>

class TcpMessage;

class TcpBuffer {
 public:
  static constexpr int kCapacity = 102400;

  TcpBuffer() : buffer(kCapacity) {}

  // Moves the unconsumed bytes to offset 0.
  void Compact();
  // Where the next receive writes, and how much it may write.
  uint8_t* writable() { return buffer.data() + end; }
  int writable_size() const { return capacity() - end; }
  // A receive wrote `n` bytes at `writable()`.
  void Commit(int n) { end += n; }

  // Parses every whole frame from `begin` and appends its message to `out`,
  // in order. False at the first frame the factory refuses (unknown id,
  // unreadable body): the messages before it are in `out`, and nothing after
  // it may be parsed; the connection is to be closed.
  bool ParseFrames(std::vector<TcpMessage*>& out);

  int getRemainBytes() const { return end - begin; }
  int capacity() const { return static_cast<int>(buffer.size()); }

  std::vector<uint8_t> buffer;
  int begin = 0;
  int end = 0;
};
