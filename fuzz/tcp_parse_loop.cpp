// The receive side of the match-server link over fuzzer-chunked bytes: the
// first byte of the input picks the chunk sizes, the rest is the stream.
// The buffer never grows past its fixed size, every message goes back to
// its pool, and the stream ends at the first refused frame, once.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSetup.h"
#include "engine/log/Log.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpMessageFactory.h"
#include "userdata/match/MatchRecordTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::RegisterMessages();
  if (size == 0) return 0;
  const size_t step = 1 + data[0] % 61;
  ++data;
  --size;
  TcpBuffer buffer;
  std::vector<TcpMessage*> out;
  int refusals = 0;
  for (size_t at = 0; at < size && refusals == 0;) {
    buffer.Compact();
    const size_t n = std::min({step, size - at, static_cast<size_t>(buffer.writable_size())});
    if (n == 0) std::abort();  // a full buffer could take no more bytes
    std::memcpy(buffer.writable(), data + at, n);
    buffer.Commit(static_cast<int>(n));
    at += n;
    if (!buffer.ParseFrames(out)) ++refusals;
    if (buffer.capacity() != TcpBuffer::kCapacity || buffer.begin > buffer.end) std::abort();
    for (TcpMessage* m : out) TcpMessageFactory::Push(m);
    out.clear();
  }
  return 0;
}
