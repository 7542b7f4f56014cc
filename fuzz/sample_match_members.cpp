// Feeds arbitrary bytes to the sample match server as one member's stream:
// the frames are taken off it, each body read by the decoder of its id,
// and what reads goes to a running match of two members (its inputs, its
// ready and its end), as the server's thread would hand it on. A body that
// does not read is refused with the decoders' error; nothing else may
// throw, and every answer the match sends must be a frame the link
// carries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSetup.h"
#include "net/tcp/TcpMessageID.h"
#include "tools/sample_server/match/MemberMessages.h"
#include "tools/sample_server/match/SampleMatchRoom.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

namespace mm = member_messages;

class Sink : public SampleMatchRoom::Link {
 public:
  void Send(const std::vector<uint8_t>& frame) override {
    if (frame.size() > mm::kMaxFrameLength + 2) std::abort();
  }
  bool online() const override { return true; }
  const void* id() const override { return this; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::SilenceLog();
  MatchRecordTypes::Register();
  auto a = std::make_shared<Sink>();
  auto b = std::make_shared<Sink>();
  SampleMatchRoom room(77, 1, 1);
  for (auto [link, client] : {std::pair{a, 1}, std::pair{b, 2}}) {
    MatchStartMember m;
    m.client_id = client;
    m.array_deck = {{1008, 1, 0}};
    room.Seat(m, client * 10, link);
    room.Enter(client);
  }
  room.Step(0);
  room.Ready(1);
  room.Step(0);
  std::vector<uint8_t> stream(data, data + size);
  std::vector<mm::Frame> frames;
  try {
    mm::TakeFrames(stream, frames);
  } catch (const MemberMessageError&) {
  }
  for (const mm::Frame& f : frames) {
    try {
      switch (f.id) {
        case TcpMessageID::SyncReq:
          (void)room.Input(2, mm::ReadSyncReq(f.body));
          break;
        case TcpMessageID::MatchReadyReq:
          (void)room.Ready(2);
          break;
        case TcpMessageID::MatchEndReq:
          (void)room.End(2, mm::ReadMapPacket(f.id, f.body));
          break;
        default: {
          const TcpMapPacket p = mm::ReadMapPacket(f.id, f.body);
          (void)mm::Whole(p, "client_id");
          (void)mm::Whole(p, "frame");
        }
      }
    } catch (const MemberMessageError&) {
    }
    room.Step(0);
  }
  return 0;
}
