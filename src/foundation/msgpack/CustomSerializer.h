#pragma once
// A record that writes and reads its own body. Its class is still registered
// and its header still counts its listed fields, but after the class pair
// everything is whatever its Pack writes; its Unpack reads the same back.

class MsgPackWriter;
class MsgPackReader;

class CustomSerializer {
 public:
  virtual ~CustomSerializer() = default;
  virtual void Pack(MsgPackWriter& writer) const = 0;
  virtual void Unpack(MsgPackReader& reader) = 0;
};
