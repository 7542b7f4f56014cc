#pragma once
// Turns outgoing messages into frames, one batch at a time, in buffers kept
// from batch to batch: a warm writer allocates nothing per message beyond
// what a message's own body needs.

#include <cstdint>
#include <span>
#include <vector>

#include <msgpack.hpp>

#include "foundation/MsgPackWriter.h"

class TcpMessage;

class TcpFrameWriter {
 public:
  TcpFrameWriter() = default;
  TcpFrameWriter(const TcpFrameWriter&) = delete;
  TcpFrameWriter& operator=(const TcpFrameWriter&) = delete;

  // Starts a new batch.
  void clear() { _size = 0; }
  // Appends one frame: compact length, compact id, body. False, with the
  // batch unchanged, when the body fails to write or the id and body are
  // over 32767 bytes (a length a frame cannot carry); both are logged.
  bool Append(const TcpMessage& m);
  std::span<const uint8_t> bytes() const { return {_write_buffer.data(), _size}; }

 private:
  // A body packed by the message's general writer, then copied in.
  [[gnu::noinline]] bool AppendPacked(const TcpMessage& m, int id);

  // The batch's storage only grows; `_size` bytes of it are the batch, so a
  // frame is written in place without resizing (and zeroing) the vector.
  std::vector<uint8_t> _write_buffer;
  size_t _size = 0;
  msgpack::sbuffer _write_buffer_single;
  MsgPackWriter _msgpack_writer{_write_buffer_single};
};
