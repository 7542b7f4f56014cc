#pragma once
// The base of every match-server message: a fixed or pooled id, a body
// writer and reader, and whether a sender keeps the object after sending.
// A message can also sit inside other MessagePack data, written and read by
// its own Pack and Unpack.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/msgpack/CustomSerializer.h"

class TcpFrameWriter;

class TcpMessage : public CustomSerializer {
 public:
  ~TcpMessage() override = default;

  virtual int32_t getID() const = 0;
  // Called with the id whenever the factory hands the object out; records
  // have fixed ids and ignore it.
  virtual void setID(int32_t id) { (void)id; }
  // The base logs "UnsupportedMethod:Pack - " (or Unpack) with the class
  // name and writes or reads nothing.
  void Pack(MsgPackWriter& w) const override;
  void Unpack(MsgPackReader& r) override;
  // Appends this message's frame to a batch: by default its body packed by
  // the general writer. The records sent every step override it to write
  // their bodies straight into the frame, the same bytes as Pack.
  virtual bool AppendFrame(TcpFrameWriter& w) const;
  // The message received every step also reads its body straight from the
  // frame, in the forms the server writes: false when it has no such form
  // or the body holds another, or is cut short (the factory then reads it
  // with the token reader, whose value or refusal stands).
  virtual bool ReadRawBody(const uint8_t* data, size_t size) {
    (void)data;
    (void)size;
    return false;
  }
  // A message with an owner is kept by whoever built it, not pooled after
  // sending or dispatch.
  virtual bool HasOwner() const { return false; }
  // Clears the object when its pool hands it out again.
  virtual void Reset() {}

  // The class name used in log lines.
  virtual const char* ClassName() const = 0;

  int32_t packet_size() const { return _packet_size; }
  void setPacketSize(int32_t size) { _packet_size = size; }

 protected:
  TcpMessage() = default;
  TcpMessage(const TcpMessage&) = default;
  TcpMessage& operator=(const TcpMessage&) = default;

  // The body size of a received message (frame length minus the id's bytes).
  int32_t _packet_size = 0;
};
