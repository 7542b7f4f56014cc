#pragma once
// The bytes of the reference-data endpoint: the bundle (one MessagePack map
// of table name to a binary of JSON text) and the revision (one MessagePack
// integer). A small strict reader of just those forms: every length is
// checked against the bytes that remain before anything is read or sized
// from it.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

class RefDataFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RefDataBundleReader {
 public:
  explicit RefDataBundleReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint32_t ReadMapHeader();
  // A str value (the table name).
  std::string_view ReadString();
  // A bin value (also the old raw str form), as a view into the bytes.
  std::string_view ReadBinary();
  // Any one value, nested ones included.
  void Skip();
  // A MessagePack integer within the int32 range.
  int32_t ReadInt32();

 private:
  uint8_t Byte();
  uint64_t BigEndian(size_t n);
  std::string_view Take(uint64_t n);

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// The revision reply or file: one MessagePack integer; none when unreadable.
std::optional<int32_t> ReadRevisionBytes(std::span<const uint8_t> bytes);
// One MessagePack integer in its smallest form.
std::vector<uint8_t> WriteRevisionBytes(int32_t revision);
