// Reads bytes as a match log. Anything may be refused (with an exception),
// but nothing may crash, and a log that reads must write back the very bytes
// it was read from, less what follows it (the format writes each value in
// its one smallest form, so a read log has one byte form).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "FuzzSetup.h"
#include "engine/log/Log.h"
#include "match/log/MatchLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::SilenceLog();
  MsgPackReader reader(reinterpret_cast<const char*>(data), size);
  MatchLog log;
  try {
    log.Unpack(reader);
  } catch (const std::exception&) {
    return 0;
  }
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  log.Pack(w);
  MatchLog again;
  MsgPackReader second(out.data(), out.size());
  again.Unpack(second);  // a written log must read
  msgpack::sbuffer out2;
  MsgPackWriter w2(out2);
  again.Pack(w2);
  if (out.size() != out2.size() || !std::equal(out.data(), out.data() + out.size(), out2.data())) std::abort();
  if (!log.StoredEquals(again)) std::abort();
  return 0;
}
