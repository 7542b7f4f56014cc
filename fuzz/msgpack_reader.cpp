// Feeds arbitrary bytes to the MessagePack object reader, both as a
// registered record class and untyped. Malformed data must end in one of the
// mapping's errors (std::runtime_error), never a crash, a huge allocation or
// a read past the end. Whatever reads must write back and read again to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

#include "foundation/MsgPackUtil.h"
#include "msgpack_reader_records.h"

namespace {

template <class T>
void ReadWriteRead(std::span<const uint8_t> bytes) {
  T value{};
  try {
    MsgPackUtil::Unpack(bytes, value);
  } catch (const std::runtime_error&) {
    return;  // malformed: rejected
  }
  msgpack::sbuffer once;
  MsgPackUtil::Pack(once, value);
  T again{};
  MsgPackUtil::Unpack(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(once.data()), once.size()), again);
  msgpack::sbuffer twice;
  MsgPackUtil::Pack(twice, again);
  if (once.size() != twice.size() || std::memcmp(once.data(), twice.data(), once.size()) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (msgpack_fuzz::Register(), true);
  (void)registered;
  std::span<const uint8_t> bytes(data, size);
  ReadWriteRead<msgpack_fuzz::FuzzReply>(bytes);
  ReadWriteRead<MsgPackValue>(bytes);
  return 0;
}
