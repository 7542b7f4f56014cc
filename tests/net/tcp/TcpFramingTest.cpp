// The match-server framing: the parse loop on its own buffer, and a socket
// against the loopback relay (reads, writes, closes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "net/wire/LockstepMessages.h"
#include "net/tcp/TcpBuffer.h"
#include "net/tcp/TcpMapPacket.h"
#include "support/TcpLinkFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing_support::LoopbackMatchRelay;

// Builds a frame as it travels: compact length, compact id, body. The length counts the id and the
// body but not itself, so Frame(5, {}) is 01 05.
Bytes Frame(int id, const Bytes& body) {
  Bytes payload = LoopbackMatchRelay::Compact(id);
  payload.insert(payload.end(), body.begin(), body.end());
  Bytes frame = LoopbackMatchRelay::Compact(static_cast<int>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

// Gives the body alone, without id or length, so tests can pair it with any id or damage it before
// framing.
Bytes Pack(const TcpMessage& m) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  m.Pack(w);
  return Bytes(b.data(), b.data() + b.size());
}

// The id is a parameter because the tests send the same two-field body as id 12 and as id 13,
// which is read back as a PingAck.
Bytes PingFrame(int id, int32_t member, int64_t time) {
  PingReq p;
  p.member_id = member;
  p.time = time;
  return Frame(id, Pack(p));
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Runs the parser without a socket. Parsed messages collect in out and belong to the test until
// they are pushed back to the factory, which the destructor does for whatever is left.
class TcpBufferTest : public ::testing::Test {
 protected:
  TcpBufferTest() {
    // The factory's registry is shared by all tests in the process, so it is filled only when no
    // earlier test has done so.
    if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
  }
  ~TcpBufferTest() override {
    for (TcpMessage* m : out) TcpMessageFactory::Push(m);
  }
  // One receive: compact, copy in, parse.
  bool Feed(const uint8_t* data, size_t n) {
    // Compacting comes before the size check and the copy, so that space used by frames already
    // parsed can be written again; Commit then makes the copied bytes visible to the parser.
    buffer.Compact();
    EXPECT_LE(n, static_cast<size_t>(buffer.writable_size()));
    std::memcpy(buffer.writable(), data, n);
    buffer.Commit(static_cast<int>(n));
    return buffer.ParseFrames(out);
  }
  bool Feed(const Bytes& b) { return Feed(b.data(), b.size()); }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (TcpMessage* m : out) ids.push_back(m->getID());
    return ids;
  }

  TcpBuffer buffer;
  std::vector<TcpMessage*> out;
  engine::LogCapture log;
};

TEST_F(TcpBufferTest, FramesSplitAtAnyByteArriveOnceInOrder) {
  TcpMapPacket login(TcpMessageID::LoginAck);
  login.put("result", int32_t{1});
  login.put("text", std::string(200, 'x'));  // a two-byte length
  const Bytes stream = Join({PingFrame(12, 3, 77), Frame(5, {}), Frame(2, Pack(login)), PingFrame(13, 4, 1LL << 40)});
  // Cuts run from 0 through the full size, so the split falls inside lengths, ids and bodies, on
  // frame borders, and at both ends, where one of the two receives is empty.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    SCOPED_TRACE(cut);
    // Messages go back to the factory before clear, which would drop the only pointers to them. A
    // new buffer then keeps the cuts independent.
    for (TcpMessage* m : out) TcpMessageFactory::Push(m);
    out.clear();
    buffer = TcpBuffer();
    ASSERT_TRUE(Feed(stream.data(), cut));
    ASSERT_TRUE(Feed(stream.data() + cut, stream.size() - cut));
    ASSERT_EQ(Ids(), (std::vector<int>{12, 5, 2, 13}));
    EXPECT_EQ(static_cast<PingReq*>(out[0])->time, 77);
    EXPECT_EQ(static_cast<TcpMapPacket*>(out[2])->get<std::string>("text").size(), 200u);
    EXPECT_EQ(static_cast<PingAck*>(out[3])->time, 1LL << 40);
    EXPECT_EQ(buffer.getRemainBytes(), 0);
    // With everything consumed, the read position is back at the start, leaving the whole buffer
    // for the next receive.
    EXPECT_EQ(buffer.begin, 0);
  }
}

TEST_F(TcpBufferTest, BytesABodyLeavesUnreadAreSkipped) {
  Bytes ping = PingFrame(12, 1, 2);
  // Adding to the first byte works because this frame's length fits in one byte. The heartbeat
  // behind it is found only if the parser advances by the declared length and not by what the body
  // consumed.
  ping[0] += 2;  // two more bytes in the frame than the body reads
  ping.push_back(0xc0);
  ping.push_back(0xc0);
  ASSERT_TRUE(Feed(Join({ping, Frame(5, {})})));
  EXPECT_EQ(Ids(), (std::vector<int>{12, 5}));
}

TEST_F(TcpBufferTest, AFrameTheFactoryRefusesEndsTheStream) {
  // Each frame here is complete by its length, so waiting for more bytes cannot help: the parser
  // has to report failure. The length-0 frame has no room for an id, and the short body holds one
  // integer where two fields are expected.
  struct Case {
    const char* name;
    Bytes frame;
  };
  Bytes wrong_kind = Frame(12, {0xa1, 'x', 0x01});  // a text where the member id goes
  const Case cases[] = {
      {"length 0", {0x00}},
      {"unknown id 25", {0x01, 25}},
      {"body shorter than its record", Frame(12, {0x01})},
      {"value of the wrong kind", wrong_kind},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TcpMessage* m : out) TcpMessageFactory::Push(m);
    out.clear();
    buffer = TcpBuffer();
    // The bad frame sits between two good ones: the ping before it is still delivered, the
    // heartbeat after it is not. After a failure the caller must use what is in out and stop
    // reading.
    EXPECT_FALSE(Feed(Join({PingFrame(12, 1, 1), c.frame, Frame(5, {})})));
    EXPECT_EQ(Ids(), (std::vector<int>{12}));
    EXPECT_TRUE(log.Contains(LogLevel::kInfo, "fail ProcessSinglePacket"));
  }
}

TEST_F(TcpBufferTest, ALengthStillOnItsWayIsKept) {
  const Bytes frame = Frame(2, Pack([] {
                              TcpMapPacket p(2);
                              p.put("s", std::string(300, 'y'));
                              return p;
                            }()));
  // Confirms the premise: the top bit says that the length has a second byte, so feeding only the
  // first leaves even the length unknown.
  ASSERT_EQ(frame[0] & 0x80, 0x80);
  // An incomplete length is not an error. Feed returns true, nothing is parsed, and the one byte
  // is kept for the next receive.
  ASSERT_TRUE(Feed(frame.data(), 1));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(buffer.getRemainBytes(), 1);
  ASSERT_TRUE(Feed(frame.data() + 1, frame.size() - 1));
  EXPECT_EQ(Ids(), (std::vector<int>{2}));
}

// Sends more than 10 MB in pieces that end in mid-frame, so some unread bytes are nearly always
// carried over. The buffer must reuse its space instead of growing, and no frame may be lost on
// the way.
TEST_F(TcpBufferTest, AStreamNeverAlignedStaysInTheFixedBuffer) {
  TcpMapPacket p(2);
  p.put("s", std::string(1000, 'z'));
  const Bytes frame = Frame(2, Pack(p));
  Bytes stream;
  while (stream.size() < 10u * 1024 * 1024) stream.insert(stream.end(), frame.begin(), frame.end());
  const size_t chunk = 4099;  // never a whole number of frames
  size_t parsed = 0;
  for (size_t at = 0; at < stream.size(); at += chunk) {
    ASSERT_TRUE(Feed(stream.data() + at, std::min(chunk, stream.size() - at)));
    parsed += out.size();
    for (TcpMessage* m : out) TcpMessageFactory::Push(m);
    out.clear();
    ASSERT_EQ(buffer.capacity(), TcpBuffer::kCapacity);
  }
  // The stream was built from whole copies of one frame, so the division is exact and gives the
  // number of messages sent.
  EXPECT_EQ(parsed, stream.size() / frame.size());
}

// ---- a socket against the relay ----

class TcpSocketTest : public testing_support::TcpLinkFixture {
 protected:
  // Connected, and accepted by the relay (which may see it after the
  // client does).
  std::unique_ptr<Link> ConnectToRelay() {
    // The count is taken before connecting, because the relay may accept before Connect returns;
    // taken later, the wait below could miss the new connection and never end well.
    const int before = relay.connections();
    auto link = Connect(relay.port());
    EXPECT_EQ(link->connects, 1);
    EXPECT_TRUE(RunUntil([&] { return relay.connections() > before; }));
    return link;
  }

  LoopbackMatchRelay relay;
};

TEST_F(TcpSocketTest, FramesWrittenOneByteAtATimeArriveOnceInOrder) {
  auto link = ConnectToRelay();
  // The relay sends each byte in a write of its own, so the socket has to assemble even lengths
  // and ids across reads.
  relay.SetFaults(0, {.one_byte_writes = true});
  relay.SendRaw(0, Join({PingFrame(12, 1, 10), PingFrame(12, 2, 20), Frame(5, {})}));
  std::vector<TcpMessage*> got = Receive(*link->socket, 3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(static_cast<PingReq*>(got[0])->member_id, 1);
  EXPECT_EQ(static_cast<PingReq*>(got[1])->member_id, 2);
  EXPECT_EQ(got[2]->getID(), 5);
  Recycle(got);
  EXPECT_EQ(link->closes, 0);
}

TEST_F(TcpSocketTest, WritesFrameEachMessageWithCompactLengths) {
  auto link = ConnectToRelay();
  // Map packets whose id and body take exactly 127 and 128 bytes.
  auto sized = [](int length) {
    auto* p = static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(1));
    // Lengthens the string until id and body together have the wanted size; the 1 stands for the
    // id, which takes one byte. The target must be a size the loop can hit exactly, or it would
    // not end.
    for (size_t n = 0;; ++n) {
      p->Reset();
      p->put("s", std::string(n, 'a'));
      if (1 + static_cast<int>(Pack(*p).size()) == length) return p;
    }
  };
  link->socket->WritePacket(TcpMessageFactory::Pop(TcpMessageID::HeartBeatReq));
  link->socket->WritePacket(sized(127));
  link->socket->WritePacket(sized(128));
  // Sending is asynchronous, so the raw bytes are compared only after the relay has seen all three
  // frames.
  ASSERT_TRUE(RunUntil([&] { return relay.received(0).size() == 3; }));
  const Bytes raw = relay.raw_received(0);
  // Two bytes of heartbeat, then 1 + 127 and 2 + 128: the second length starts at index 2 + 128 =
  // 130. There 128 is written as 80 80, the first length that needs two bytes.
  ASSERT_EQ(raw.size(), 2u + 1 + 127 + 2 + 128);
  EXPECT_EQ((Bytes{raw[0], raw[1]}), (Bytes{0x01, 0x04}));
  EXPECT_EQ(raw[2], 0x7F);
  EXPECT_EQ((Bytes{raw[130], raw[131]}), (Bytes{0x80, 0x80}));
}

// Alternates between the single and the batch call, so both have to feed one ordered stream;
// separate queues could let messages overtake each other.
TEST_F(TcpSocketTest, MessagesWrittenBackToBackGoOutInOrder) {
  auto link = ConnectToRelay();
  for (int i = 0; i < 300; ++i) {
    auto* p = static_cast<PingReq*>(TcpMessageFactory::Pop(TcpMessageID::PingReq));
    p->member_id = i;
    if (i % 3 == 0) {
      link->socket->WritePacket(p);
    } else {
      link->socket->WritePackets({p});
    }
  }
  ASSERT_TRUE(RunUntil([&] { return relay.received(0).size() == 300; }));
  const auto frames = relay.received(0);
  for (int i = 0; i < 300; ++i) {
    // The member id is the first value of the body, and it was set to the message's position.
    LoopbackMatchRelay::Reader r(frames[i].body);
    ASSERT_EQ(r.Int(), i);
  }
}

TEST_F(TcpSocketTest, AMalformedFrameClosesTheLinkOnceAndDropsWhatFollows) {
  const Bytes bad[] = {{0x00}, {0x01, 25}, Frame(12, {0x01})};
  for (const Bytes& frame : bad) {
    auto link = ConnectToRelay();
    // The relay lives through all rounds and numbers connections from 0, so the newest is the
    // count less one.
    const int member = relay.connections() - 1;
    relay.SendRaw(member, Join({PingFrame(12, 7, 1), frame, PingFrame(12, 8, 1)}));
    ASSERT_TRUE(RunUntil([&] { return link->closes > 0; }));
    // One close has been seen by now; the extra time lets a second one, or a late message, show up
    // before the checks.
    Settle();
    std::vector<TcpMessage*> got;
    link->socket->DumpReadList(got);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(static_cast<PingReq*>(got[0])->member_id, 7);
    Recycle(got);
    EXPECT_EQ(link->closes, 1);
    EXPECT_FALSE(link->socket->connected());
  }
}

// The string exceeds the 32,767 bytes a length can state. The heartbeat queued ahead of it in the
// same batch must not go out either, so a batch is framed completely before anything is sent.
TEST_F(TcpSocketTest, AMessageTooLargeForAFrameSendsNothingAndClosesOnce) {
  engine::LogCapture log;
  auto link = ConnectToRelay();
  auto* p = static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(1));
  p->put("s", std::string(40000, 'a'));
  link->socket->WritePackets({TcpMessageFactory::Pop(TcpMessageID::HeartBeatReq), p});
  ASSERT_TRUE(RunUntil([&] { return link->closes > 0; }));
  Settle();
  EXPECT_EQ(link->closes, 1);
  EXPECT_EQ(relay.bytes_received(0), 0);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "WriteCompactU16 fail : value > 32767"));
}

TEST_F(TcpSocketTest, ShutdownFromBothThreadsReportsOneClose) {
  auto link = ConnectToRelay();
  // Two threads race to shut down and a third call follows once they are done. Only one of the
  // three may lead to a report, or the owner would handle the same loss twice.
  std::thread other([&] { link->socket->Shutdown(); });
  link->socket->Shutdown();
  other.join();
  link->socket->Shutdown();
  ASSERT_TRUE(RunUntil([&] { return link->closes > 0; }));
  Settle();
  EXPECT_EQ(link->closes, 1);
  EXPECT_FALSE(link->socket->connected());
  // Writes after the close are dropped, not sent later.
  link->socket->WritePacket(TcpMessageFactory::Pop(TcpMessageID::HeartBeatReq));
  Settle();
  EXPECT_EQ(relay.bytes_received(0), 0);
}

TEST_F(TcpSocketTest, ThePeerClosingOrResettingReportsOneClose) {
  // An orderly close and a reset reach the socket in different ways, as end of stream or as an
  // error, and both must end in a single report.
  for (bool reset : {false, true}) {
    auto link = ConnectToRelay();
    relay.Close(relay.connections() - 1, reset);
    ASSERT_TRUE(RunUntil([&] { return link->closes > 0; }));
    Settle();
    EXPECT_EQ(link->closes, 1);
  }
}

TEST_F(TcpSocketTest, ARefusedConnectIsACloseAndAnUnknownHostAFailedConnect) {
  int closed_port = 0;
  {
    LoopbackMatchRelay gone;
    // The relay is destroyed at the end of this block, which leaves a port number that was just
    // valid but has no listener, so the connect is refused.
    closed_port = gone.port();
  }
  auto refused = Connect(closed_port);
  Settle();
  // A refused connect is reported through the close callback alone; the connect callback does not
  // run, not even with false. Callers waiting for the outcome need to handle both callbacks.
  EXPECT_EQ(refused->connects, 0);
  EXPECT_EQ(refused->connect_failures, 0);
  EXPECT_EQ(refused->closes, 1);

  auto link = std::make_unique<Link>();
  // The callbacks capture the raw pointer, so link has to outlive them; it stays in scope until
  // the test ends.
  Link* l = link.get();
  // Names under .invalid are reserved and never resolve. Failing before any connection attempt,
  // this calls the connect callback with false and reports no close.
  l->socket->ConnectToServer(
      "no-such-host.invalid", 80, [l](TcpSocket&, bool ok) { ok ? ++l->connects : ++l->connect_failures; },
      [l](TcpSocket&) { ++l->closes; });
  ASSERT_TRUE(RunUntil([l] { return l->connect_failures > 0; }));
  EXPECT_EQ(l->closes, 0);
}

}  // namespace
