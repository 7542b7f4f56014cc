// Parses bytes as one match-server frame payload, under every registered id
// in turn (the input's own id bytes are replaced): unknown ids and bodies
// that fail give nothing, nothing crashes, and every message goes back to
// its pool.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSetup.h"
#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "userdata/match/MatchRecordTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::RegisterMessages();
  static const int ids[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
                            17,  18,  19,  20,  21,  22,  23,  24,  25,  100, 101, 102, 110, 111, 112, 114,
                            120, 121, 122, 130, 131, 132, 140, 141, 142, 153, 160, 161, 162, 170, 171};
  std::vector<uint8_t> frame;
  for (int id : ids) {
    frame.clear();
    NetUtil::WriteCompactU16(frame, id);
    frame.insert(frame.end(), data, data + size);
    TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()));
    if (m != nullptr) {
      // Written-only classes log and write nothing; the others must write.
      msgpack::sbuffer out;
      MsgPackWriter w(out);
      m->Pack(w);
      TcpMessageFactory::Push(m);
    }
  }
  return 0;
}
