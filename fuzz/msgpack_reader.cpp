// Feeds arbitrary bytes to the MessagePack object reader, both as a
// registered record class and untyped. Malformed data must end in one of the
// mapping's errors (std::runtime_error), never a crash, a huge allocation or
// a read past the end. Whatever reads must write back and read again to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <span>
#include <stdexcept>

#include "foundation/msgpack/MsgPackUtil.h"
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
  // From here on a failure is a finding, not a rejection: say which.
  msgpack::sbuffer once, twice;
  try {
    MsgPackUtil::Pack(once, value);
    T again{};
    MsgPackUtil::Unpack(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(once.data()), once.size()), again);
    MsgPackUtil::Pack(twice, again);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "an accepted value does not write back and read again: %s\n", e.what());
    std::abort();
  }
  if (once.size() != twice.size() || std::memcmp(once.data(), twice.data(), once.size()) != 0) {
    std::fprintf(stderr, "an accepted value reads back to other bytes\n");
    std::abort();
  }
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
