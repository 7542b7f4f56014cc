// The positional lockstep records, the key-value map packets and the
// message factory: exact bytes, the kinds a read accepts, and frames that
// must be refused.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/BattleAIConfig.h"
#include "net/wire/LockstepMessages.h"
#include "net/MatchResultMember.h"
#include "net/NetUtil.h"
#include "net/wire/SummeryData.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs body on a fresh buffer and returns a copy, since the buffer dies with this call. Records
// and hand-written expectations both pass through here, so comparing two results compares exact
// bytes, integer widths included.
Bytes Write(const std::function<void(MsgPackWriter&)>& body) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  body(w);
  return Bytes(out.data(), out.data() + out.size());
}

// A frame payload: compact id, then the body.
Bytes Frame(int id, const Bytes& body) {
  Bytes frame;
  NetUtil::WriteCompactU16(frame, id);
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

// The factory is shared by the whole process and a second Init throws std::logic_error, so id 4 is
// probed to see whether an earlier test has already set it up. Tests that use the factory call
// this first and can then run alone or in any order.
void InitFactory() {
  if (!TcpMessageFactory::IsRegistered(4)) TcpMessageFactory::Init();
}

// Sets every field but frame, which keeps its default. Values the mask leaves out are stored too,
// so a case can show that they are not written.
PlayEvent Event(int32_t type, int32_t mask, int32_t i, float f, IntVector2 v, IntVector2 v2) {
  PlayEvent e;
  e.type = type;
  e.data_mask = mask;
  e.param_i = i;
  e.param_f = f;
  e.param_v = v;
  e.param_v2 = v2;
  return e;
}

// Both functions run separately through Write and must give the same bytes. The expected side
// spells out the values one by one, so a change in order, mask handling or headers fails under
// name.
struct GoldenCase {
  const char* name;
  std::function<void(MsgPackWriter&)> record;    // the record's own Pack
  std::function<void(MsgPackWriter&)> expected;  // the values it must write
};

TEST(MatchWireRecords, GoldenForms) {
  // The two bits make 1 | 32 = 33 and select the tier, both mana floats and the tier-2 frame. The
  // tier-3 frame and the unit build count are filled in to show that unselected values stay out of
  // the bytes.
  SummeryData_Member tier_and_frame(3, SyncConst::SummeryMask_TierNMana | SyncConst::SummeryMask_Tier2_Upgrade);
  tier_and_frame.tier = 2;
  tier_and_frame.mana_gain = 1.5f;
  tier_and_frame.mana_spent = 0.25f;
  tier_and_frame.tier2_upgrade_frame = 300;
  tier_and_frame.tier3_upgrade_frame = 999;  // not selected: not written
  tier_and_frame.unit_build_count.insert({100, 1});
  SummeryData_Member maps(1, SyncConst::SummeryMask_GainNSpentType | SyncConst::SummeryMask_UnitBuild);
  maps.mana_spent_type.insert({4, 10});
  maps.mana_gain_type.insert({0, 7});
  maps.unit_build_count.insert({101, 2});
  maps.unit_build_count.insert({100, 3});  // first-added order, not key order

  const std::vector<GoldenCase> cases = {
      {"type 1, mask 4, (3, 7) is 20, 3, 7",
       [](MsgPackWriter& w) { Event(1, 4, 0, 0, {3, 7}, {}).Pack(w); },
       [](MsgPackWriter& w) {
         // The head joins type and mask in one integer, type * 16 + mask: 1 * 16 + 4 = 20. Mask 4
         // selects param_v, so its two coordinates follow. A mask above 15 would run into the
         // type's part of the head.
         w.WriteInt(20);
         w.WriteInt(3);
         w.WriteInt(7);
       }},
      {"mask 0 is the head alone", [](MsgPackWriter& w) { Event(12, 0, 5, 1.0f, {1, 1}, {2, 2}).Pack(w); },
       [](MsgPackWriter& w) { w.WriteInt(12 * 16); }},
      {"mask 15 is head, int, float, four ints",
       [](MsgPackWriter& w) { Event(0, 15, 1002, 0.5f, {-3, 4}, {5, -6}).Pack(w); },
       [](MsgPackWriter& w) {
         // With type 0 the head is the mask alone, 0 * 16 + 15. The selected values follow in a
         // fixed order: param_i, param_f, param_v, param_v2.
         w.WriteInt(15);
         w.WriteInt(1002);
         w.WriteFloat(0.5f);
         for (int v : {-3, 4, 5, -6}) w.WriteInt(v);
       }},
      {"with frame: the frame first",
       [](MsgPackWriter& w) {
         PlayEvent e = Event(6, 1, 101, 0, {}, {});
         e.frame = 42;
         e.PackWithFrame(w);
       },
       [](MsgPackWriter& w) {
         w.WriteInt(42);
         w.WriteInt(6 * 16 + 1);
         w.WriteInt(101);
       }},
      {"summary mask 1|32: member, mask, tier, two floats, tier-2 frame, no maps",
       [&](MsgPackWriter& w) { tier_and_frame.Pack(w); },
       [](MsgPackWriter& w) {
         w.WriteInt(3);
         w.WriteInt(33);
         w.WriteInt(2);
         w.WriteFloat(1.5f);
         w.WriteFloat(0.25f);
         w.WriteInt(300);
       }},
      {"summary maps: spent then gain type, then unit builds, each a plain count",
       [&](MsgPackWriter& w) { maps.Pack(w); },
       [](MsgPackWriter& w) {
         w.WriteInt(1);
         w.WriteInt(12);
         // Three runs: 1 entry (4, 10) spent, 1 entry (0, 7) gained, 2 entries (101, 2) and (100,
         // 3) built. The counts are ordinary integers, not map headers, so a reader needs the mask
         // to know which runs are there.
         for (int v : {1, 4, 10, 1, 0, 7, 2, 101, 2, 100, 3}) w.WriteInt(v);
       }},
      {"SyncReq: member, array of events",
       [](MsgPackWriter& w) {
         SyncReq req;
         req.member_id = 1;
         req.event_list = {Event(1, 4, 0, 0, {3, 7}, {})};
         req.Pack(w);
       },
       [](MsgPackWriter& w) {
         w.WriteInt(1);
         // The length counts events, not values: a header of 1 is followed by three loose
         // integers. Events have no wrapper of their own, so a reader finds where one ends from
         // the mask in its head.
         w.WriteArrayHeader(1);
         for (int v : {20, 3, 7}) w.WriteInt(v);
       }},
      {"SyncReq_SinglePlay: frame, members, each member's frames",
       [](MsgPackWriter& w) {
         SyncReq_SinglePlay req;
         req.setup(10, {SyncFrameMember(0, {SyncFrame{9, {Event(6, 1, 3, 0, {}, {})}}})});
         req.Pack(w);
       },
       [](MsgPackWriter& w) {
         w.WriteInt(10);
         w.WriteArrayHeader(1);
         w.WriteInt(0);
         w.WriteArrayHeader(1);
         w.WriteInt(9);
         w.WriteArrayHeader(1);
         w.WriteInt(97);
         w.WriteInt(3);
       }},
      {"PingReq: member, time as the smallest integer",
       [](MsgPackWriter& w) {
         PingReq p;
         p.member_id = 2;
         p.time = 1700000000123;
         p.Pack(w);
       },
       [](MsgPackWriter& w) {
         w.WriteInt(2);
         // This time does not fit in 32 bits, so a Pack that narrowed it would fail here.
         w.WriteInt(1700000000123);
       }},
      {"SummeryData: member, frame, plain count",
       [&](MsgPackWriter& w) {
         SummeryData d;
         d.member_id = 1;
         d.frame = 20;
         d.members = {SummeryData_Member(0, 0)};
         d.Pack(w);
       },
       [](MsgPackWriter& w) {
         for (int v : {1, 20, 1, 0, 0}) w.WriteInt(v);
       }},
  };
  for (const GoldenCase& c : cases) EXPECT_EQ(Write(c.record), Write(c.expected)) << c.name;
}

TEST(MatchWireRecords, EventsReadBackAndPositionsStartAtZero) {
  Bytes bytes = Write([](MsgPackWriter& w) {
    for (int v : {20, 3, 7}) w.WriteInt(v);
  });
  MsgPackReader r(bytes);
  // Filled with old values to show what Unpack leaves alone. Head 20 splits into type 20 / 16 = 1
  // and mask 20 % 16 = 4, so param_v is replaced and the other params stay. After a read into a
  // reused event, unselected params are leftovers, not data.
  PlayEvent e = Event(9, 0, 77, 2.0f, {9, 9}, {8, 8});
  e.Unpack(r);
  EXPECT_EQ(e.type, 1);
  EXPECT_EQ(e.data_mask, 4);
  EXPECT_EQ(e.param_v, IntVector2(3, 7));
  EXPECT_EQ(e.param_i, 77);  // not selected: untouched
  EXPECT_EQ(e.param_v2, IntVector2(8, 8));

  PlayEvent full = Event(14, 15, -5, 0.75f, {1, 2}, {3, 4});
  Bytes b = Write([&](MsgPackWriter& w) { full.Pack(w); });
  MsgPackReader r2(b);
  PlayEvent back;
  back.Unpack(r2);
  EXPECT_EQ(back, full);

  // Starts with text in it: the returned line must not contain "old", so earlier content is
  // dropped and not appended to.
  std::string sb = "old";
  EXPECT_EQ(full.makeDebugString(sb), "0\t14\t-5\t0.75\t(1,2)\t(3,4)");
}

TEST(MatchWireRecords, SyncAckAndStatusRead) {
  Bytes body = Write([](MsgPackWriter& w) {
    w.WriteInt(7);
    w.WriteArrayHeader(2);
    w.WriteInt(0);
    w.WriteArrayHeader(1);
    w.WriteInt(5);
    w.WriteArrayHeader(2);
    // Two events end to end: 20 with (3, 7), then 6 * 16 + 1 = 97 with 101. The reader must take
    // exactly two values after the first head, or it would read a coordinate as the next head.
    for (int v : {20, 3, 7, 6 * 16 + 1, 101}) w.WriteInt(v);
    w.WriteInt(1);
    w.WriteArrayHeader(0);
  });
  SyncAck ack;
  MsgPackReader r(body);
  ack.Unpack(r);
  ASSERT_EQ(ack.frame, 7);
  ASSERT_EQ(ack.members.size(), 2u);
  EXPECT_EQ(ack.members[0].frame_list.at(0).frame, 5);
  EXPECT_EQ(ack.members[0].frame_list[0].event_list.at(1).param_i, 101);
  EXPECT_TRUE(ack.members[1].frame_list.empty());

  // Read again, as the pooled message is: a smaller grant keeps nothing of
  // the larger one's records, and the larger one then reads whole.
  Bytes small = Write([](MsgPackWriter& w) {
    w.WriteInt(8);
    w.WriteArrayHeader(1);
    w.WriteInt(1);
    w.WriteArrayHeader(1);
    w.WriteInt(8);
    w.WriteArrayHeader(0);
  });
  ack.Reset();
  MsgPackReader r2(small);
  ack.Unpack(r2);
  ASSERT_EQ(ack.members.size(), 1u);
  EXPECT_EQ(ack.members[0].member_id, 1);
  ASSERT_EQ(ack.members[0].frame_list.size(), 1u);
  EXPECT_EQ(ack.members[0].frame_list[0].frame, 8);
  // The first read left two events in this position, so a count of zero has to clear them, not
  // merely add none.
  EXPECT_TRUE(ack.members[0].frame_list[0].event_list.empty());
  MsgPackReader r3(body);
  // No Reset comes before this read, so Unpack itself must replace the one-member content and grow
  // the lists again.
  ack.Unpack(r3);
  ASSERT_EQ(ack.members.size(), 2u);
  EXPECT_EQ(ack.members[0].member_id, 0);
  EXPECT_EQ(ack.members[0].frame_list.at(0).event_list.size(), 2u);
  EXPECT_TRUE(ack.members[1].frame_list.empty());

  Bytes status = Write([](MsgPackWriter& w) {
    w.WriteArrayHeader(1);
    w.WriteInt(1);
    w.WriteInt(80);
    w.WriteBool(true);
  });
  MatchStatus s;
  MsgPackReader rs(status);
  s.Unpack(rs);
  EXPECT_EQ(s.member_status_list, (std::vector<MatchMemberStatus>{{1, 80, true}}));
}

// The factory reads a grant straight from its bytes; it must give what the
// token reader gives, value or refusal, for every form a writer may use:
// each integer form of at most 32 bits (a uint 32 wraps to its low bits),
// float 32, the three array headers, every event mask, and the forms that
// are refused (64-bit and float 64 forms, nil, text, a body cut short).
TEST(MatchWireRecords, TheParsedGrantEqualsTheTokenReadersInEveryForm) {
  InitFactory();
  engine::LogCapture quiet;
  using Buffer = msgpack::sbuffer;
  using Form = std::function<void(Buffer&)>;
  using ArrayForm = std::function<void(Buffer&, uint32_t)>;
  // Writes header bytes as given. A packer picks the shortest array header for a count, so the
  // longer headers for small counts have to be spelled out.
  auto raw = [](Buffer& b, std::initializer_list<int> bytes) {
    for (int v : bytes) {
      const char c = static_cast<char>(v);
      b.write(&c, 1);
    }
  };
  // Builds a two-member grant with the forms under test in every place they can occur: int_form as
  // the frame and each param_i, array as the member, frame and event lists, float_form as param_f.
  // The other integers take the packer's shortest form, so a refusal of a whole body comes from a
  // form under test.
  auto grant = [](const Form& int_form, const ArrayForm& array, const Form& float_form) {
    Buffer b;
    msgpack::packer<Buffer> p(b);
    int_form(b);  // the frame
    array(b, 2);
    for (int32_t member : {0, 1}) {
      p.pack(member);
      array(b, 1);
      p.pack(12);
      array(b, 2);
      p.pack(5 * 16 + 15);  // every mask bit
      int_form(b);
      float_form(b);
      for (int v : {-3, 40000, 7, -200}) p.pack(v);
      p.pack(6 * 16 + 1);
      int_form(b);
    }
    return Bytes(b.data(), b.data() + b.size());
  };
  // Turns a function on a packer into one on a buffer. The packer holds no bytes itself, so a new
  // one at each call simply appends.
  auto with = [](auto fn) { return [fn](Buffer& b) { msgpack::packer<Buffer> p(b); fn(p); }; };
  using Packer = msgpack::packer<Buffer>;
  // The pack_fix_ calls force a width even where a shorter one would do, so 5 as an int 64 is
  // refused for its form, not its value. The wrapping case must read as 4000000000 - 4294967296 =
  // -294967296. The first nine forms are accepted, the last four refused.
  const std::pair<const char*, Form> ints[] = {
      {"fixnum", with([](Packer& p) { p.pack(9); })},
      {"negative fixnum", with([](Packer& p) { p.pack(-5); })},
      {"int 8", with([](Packer& p) { p.pack_fix_int8(-100); })},
      {"int 8 positive", with([](Packer& p) { p.pack_fix_int8(100); })},
      {"uint 8", with([](Packer& p) { p.pack_fix_uint8(200); })},
      {"int 16", with([](Packer& p) { p.pack_fix_int16(-30000); })},
      {"uint 16", with([](Packer& p) { p.pack_fix_uint16(60000); })},
      {"int 32", with([](Packer& p) { p.pack_fix_int32(-2000000000); })},
      {"uint 32 wraps", with([](Packer& p) { p.pack_fix_uint32(4000000000u); })},
      {"int 64 refused", with([](Packer& p) { p.pack_fix_int64(5); })},
      {"uint 64 refused", with([](Packer& p) { p.pack_fix_uint64(5); })},
      {"nil refused", with([](Packer& p) { p.pack_nil(); })},
      {"text refused", with([](Packer& p) { p.pack(std::string("5")); })},
  };
  const std::pair<const char*, ArrayForm> arrays[] = {
      {"fixarray", [](Buffer& b, uint32_t n) { msgpack::packer<Buffer>(b).pack_array(n); }},
      {"array 16", [raw](Buffer& b, uint32_t n) { raw(b, {0xdc, 0, static_cast<int>(n)}); }},
      {"array 32", [raw](Buffer& b, uint32_t n) { raw(b, {0xdd, 0, 0, 0, static_cast<int>(n)}); }},
      {"map refused", [](Buffer& b, uint32_t n) { msgpack::packer<Buffer>(b).pack_map(n); }},
  };
  const std::pair<const char*, Form> floats[] = {
      {"float 32", with([](Packer& p) { p.pack_float(2.5f); })},
      {"float 64 refused", with([](Packer& p) { p.pack_double(2.5); })},
      {"int refused", with([](Packer& p) { p.pack(2); })},
  };
  // The reference reader: unpacks the body without the factory and turns an exception into an
  // empty result, dropping whatever part of the ack was already filled.
  auto token_read = [](const Bytes& body) -> std::optional<SyncAck> {
    SyncAck ack;
    try {
      MsgPackReader r(body);
      ack.Unpack(r);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    return ack;
  };
  // Sends one body down both paths: both must refuse it, or both must give equal values. A failed
  // ASSERT leaves this lambda alone, so the loops still go on to the other combinations.
  auto same = [&](const Bytes& body, const std::string& name) {
    SCOPED_TRACE(name);
    const std::optional<SyncAck> expected = token_read(body);
    const Bytes frame = Frame(TcpMessageID::SyncAck, body);
    TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()));
    ASSERT_EQ(m != nullptr, expected.has_value());
    if (m == nullptr) return;
    const auto& got = static_cast<const SyncAck&>(*m);
    // The reference got points into the pooled message, so the comparisons must come before Push.
    // Giving the message back also lets later bodies be read into used objects, where leftovers of
    // an earlier grant would show as a difference.
    EXPECT_EQ(got.frame, expected->frame);
    EXPECT_EQ(got.members, expected->members);
    TcpMessageFactory::Push(m);
  };
  int accepted = 0;
  for (const auto& [int_name, int_form] : ints) {
    for (const auto& [array_name, array_form] : arrays) {
      for (const auto& [float_name, float_form] : floats) {
        const Bytes body = grant(int_form, array_form, float_form);
        const std::string name = std::string(int_name) + ", " + array_name + ", " + float_name;
        same(body, name);
        accepted += token_read(body).has_value();
        // Cut short anywhere: the same refusal, or the same prefix read.
        for (size_t cut : {size_t{0}, size_t{1}, body.size() / 2, body.size() - 1}) {
          same(Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut)), name + ", cut at " + std::to_string(cut));
        }
      }
    }
  }
  // Two readers that refused everything would agree as well, so the accepted number is pinned: 9
  // integer forms * 3 headers * 1 float form = 27 of the 13 * 4 * 3 = 156 whole bodies.
  EXPECT_EQ(accepted, 9 * 3);  // the 32-bit forms, the three headers, float 32
}

TEST(MatchWireRecords, OneWayRecordsLogTheOtherWay) {
  engine::LogCapture log;
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  // Packing this record neither throws nor writes a byte. The error line in the log is the sign
  // that nothing was packed.
  SyncAck().Pack(w);
  EXPECT_EQ(out.size(), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "UnsupportedMethod:Pack - SyncAck"));
}

TEST(TcpMessageFactory, PopsByIdAndRefusesUnknownOnes) {
  InitFactory();
  for (int id : {170, 171, 1, 24, 100}) {
    TcpMessage* m = TcpMessageFactory::Pop(id);
    ASSERT_NE(dynamic_cast<TcpMapPacket*>(m), nullptr) << id;
    EXPECT_EQ(m->getID(), id);
    TcpMessageFactory::Push(m);
  }
  // Most of these sit right beside accepted ids (0 and 1, 25 and 24, 99 and 100, 172 and 171),
  // which catches range limits that are off by one.
  for (int id : {0, 25, 99, 113, 172}) EXPECT_EQ(TcpMessageFactory::Pop(id), nullptr) << id;
  TcpMessage* ack = TcpMessageFactory::Pop(10);
  EXPECT_NE(dynamic_cast<SyncAck*>(ack), nullptr);
  TcpMessageFactory::Push(ack);
  EXPECT_THROW(TcpMessageFactory::Init(), std::logic_error);
}

TEST(TcpMessageFactory, AReusedPacketIsEmptyAndKeysArePutOnce) {
  InitFactory();
  auto* p = static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(23));
  p->put("result", 1);
  // A key that is already present is refused, not overwritten, so a packet must be emptied before
  // it is filled again.
  EXPECT_THROW(p->put("result", 2), std::invalid_argument);
  TcpMessageFactory::Push(p);
  auto* again = static_cast<TcpMapPacket*>(TcpMessageFactory::Pop(23));
  // The same address shows that the emptiness checked below comes from a reset and not from a new
  // object. After Push, p is compared but no longer used.
  EXPECT_EQ(again, p);  // the pool's object, reset
  EXPECT_FALSE(again->contains("result"));
  EXPECT_THROW(again->get<int32_t>("result"), std::out_of_range);
  TcpMessageFactory::Push(again);
}

TEST(TcpMessageFactory, ResultKeepsItsWidth) {
  InitFactory();
  auto frame_with_result = [](bool wide) {
    return Frame(22, Write([&](MsgPackWriter& w) {
      // Works on w's own buffer, so the forced 64-bit value lands right after the key. WriteInt
      // would store 1 in its shortest form.
      msgpack::packer<msgpack::sbuffer> raw(w.Buffer());
      w.WriteMapHeader(1);
      w.WriteInt(NetUtil::MakeHashCode("result"));
      if (wide) {
        raw.pack_fix_int64(1);
      } else {
        w.WriteInt(1);
      }
    }));
  };
  Bytes small = frame_with_result(false);
  auto* p = static_cast<TcpMapPacket*>(TcpMessageFactory::ParseMessage(small, 0, static_cast<int>(small.size())));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getResult(), 1);
  EXPECT_EQ(p->packet_size(), static_cast<int>(small.size()) - 1);
  TcpMessageFactory::Push(p);

  Bytes wide = frame_with_result(true);
  p = static_cast<TcpMapPacket*>(TcpMessageFactory::ParseMessage(wide, 0, static_cast<int>(wide.size())));
  ASSERT_NE(p, nullptr);
  // The value 1 would fit an int32_t, but the check goes by the stored kind: a 64-bit form is not
  // narrowed. Reading it takes get<int64_t>, as the next line does.
  EXPECT_THROW(p->getResult(), MsgPackCastError);
  EXPECT_EQ(p->get<int64_t>("result"), 1);
  TcpMessageFactory::Push(p);
}

// A pool keeps what goes back to it until it is handed out again: a large
// received body must not stay behind in it.
TEST(TcpMessageFactory, ALargeReceivedBodyIsNotKeptByItsPool) {
  InitFactory();
  auto frame_of = [](size_t text_bytes) {
    return Frame(24, Write([&](MsgPackWriter& w) {
      w.WriteMapHeader(1);
      w.WriteInt(NetUtil::MakeHashCode("text"));
      w.WriteString(std::string(text_bytes, 'x'));
    }));
  };
  for (const size_t text_bytes : {size_t{100}, size_t{TcpMessageFactory::kMaxPooledBodyBytes} * 4}) {
    Bytes frame = frame_of(text_bytes);
    TcpMessage* m = TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size()));
    ASSERT_NE(m, nullptr) << text_bytes;
    // Measured while the message is out of the pool and later subtracted, so bodies that other
    // tests left there do not count. The body size is also read before Push gives the message
    // away.
    const int64_t before = TcpMessageFactory::PooledBodyBytes(24);
    const int64_t body = m->packet_size();
    TcpMessageFactory::Push(m);
    const int64_t kept = TcpMessageFactory::PooledBodyBytes(24) - before;
    // A body of exactly the limit is still kept. A larger one adds nothing to the pool: it is
    // dropped whole, not trimmed to the limit.
    EXPECT_EQ(kept, body <= TcpMessageFactory::kMaxPooledBodyBytes ? body : 0) << text_bytes;
  }
}

TEST(TcpMessageFactory, MalformedFramesGiveNothing) {
  InitFactory();
  engine::LogCapture log;
  const int32_t key = NetUtil::MakeHashCode("result");
  const std::vector<std::pair<const char*, Bytes>> frames = {
      {"repeated key", Frame(15, Write([&](MsgPackWriter& w) {
         w.WriteMapHeader(2);
         w.WriteInt(key);
         w.WriteInt(1);
         w.WriteInt(key);
         w.WriteInt(2);
       }))},
      {"binary value", Frame(15, Write([&](MsgPackWriter& w) {
         w.WriteMapHeader(1);
         w.WriteInt(key);
         const uint8_t bin[] = {1, 2};
         w.WriteBinary(bin);
       }))},
      {"map that is no record", Frame(15, Write([&](MsgPackWriter& w) {
         w.WriteMapHeader(1);
         w.WriteInt(key);
         w.WriteMapHeader(1);
         w.WriteInt(1);
         w.WriteInt(2);
       }))},
      {"entries missing", Frame(15, Write([](MsgPackWriter& w) { w.WriteMapHeader(3); }))},
      {"SyncAck cut short", Frame(10, Write([](MsgPackWriter& w) {
         w.WriteInt(7);
         // The header promises a million members and no bytes follow, so the count alone must not
         // be enough to produce a message.
         w.WriteArrayHeader(1000000);
       }))},
      {"SyncAck frame as a float", Frame(10, Write([](MsgPackWriter& w) {
         w.WriteFloat(7);
         w.WriteArrayHeader(0);
       }))},
      {"no id bytes", Bytes{}},
  };
  for (const auto& [name, frame] : frames) {
    EXPECT_EQ(TcpMessageFactory::ParseMessage(frame, 0, static_cast<int>(frame.size())), nullptr) << name;
  }
  Bytes ok = Frame(5, {});
  EXPECT_EQ(TcpMessageFactory::ParseMessage(ok, 0, 5), nullptr) << "length past the buffer";
}

TEST(TcpMapPacket, ValuesReadByKind) {
  MsgPackReflectionCache::Register<MatchResultMember>();
  TcpMapPacket p(15);
  p.put("i", 5);
  p.put("l", int64_t{5});
  p.put("s", "text");
  p.put("ints", std::vector<int32_t>{1, 2});
  p.put("result_members", std::vector<MatchResultMember>{{7, 1}, {8, -1}});
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  p.Pack(w);
  TcpMapPacket back;
  MsgPackReader r(out.data(), out.size());
  back.Unpack(r);
  EXPECT_EQ(back.get<int32_t>("i"), 5);
  // p still holds the int64_t that was put, and get does not narrow it.
  EXPECT_THROW(p.get<int32_t>("l"), MsgPackCastError);
  // Written in the smallest form, so it comes back as an int.
  EXPECT_EQ(back.get<int32_t>("l"), 5);
  EXPECT_EQ(back.get<std::string>("s"), "text");
  EXPECT_EQ(back.get<std::vector<int32_t>>("ints"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(TcpMapPacketUtil::MatchEndFirstAck_getResult(back, 7), 1);
  EXPECT_TRUE(TcpMapPacketUtil::MatchEndFirstAck_isDraw(back, 8));
  // Member 9 is not in the list. The answer -2 keeps that apart from the -1 of member 8, which is
  // a draw.
  EXPECT_EQ(TcpMapPacketUtil::MatchEndFirstAck_getResult(back, 9), -2);
  EXPECT_FALSE(TcpMapPacketUtil::MatchEndFirstAck_isWin(back, 9));
  EXPECT_FALSE(TcpMapPacketUtil::MatchEndFirstAck_isDraw(back, 9));
  engine::LogCapture log;
  EXPECT_EQ(TcpMapPacketUtil::MatchEndFirstAck_getResult(TcpMapPacket(15), 7), -2);
}

// Whatever part of a bad body was read is not kept: the packet is read in
// place, entry by entry, and must not answer for keys before the fault or
// for the one whose value broke off.
TEST(TcpMapPacket, AFailedReadLeavesNoEntries) {
  const int32_t a = NetUtil::MakeHashCode("a");
  const int32_t b = NetUtil::MakeHashCode("b");
  const std::vector<std::pair<const char*, Bytes>> bodies = {
      {"second value binary", Write([&](MsgPackWriter& w) {
         w.WriteMapHeader(2);
         w.WriteInt(a);
         w.WriteInt(1);
         w.WriteInt(b);
         const uint8_t bin[] = {1};
         w.WriteBinary(bin);
       })},
      {"second value cut short", Bytes{0x82, 0x01, 0x01, 0x02, 0xd2, 0x00}},
      {"repeated key with a bad value", Write([&](MsgPackWriter& w) {
         w.WriteMapHeader(2);
         w.WriteInt(a);
         w.WriteInt(1);
         w.WriteInt(a);
         // Three elements are promised and none follow. Whether the repeated key or the broken
         // value is noticed first, the read must end in a format error with no entries left, the
         // first value of this key included.
         w.WriteArrayHeader(3);
       })},
  };
  for (const auto& [name, body] : bodies) {
    SCOPED_TRACE(name);
    TcpMapPacket p(15);
    // An entry from before the read has to go as well, so a failed Unpack does not bring back the
    // old content.
    p.put("kept before", 7);
    MsgPackReader r(body);
    EXPECT_THROW(p.Unpack(r), MsgPackFormatError);
    ASSERT_NE(p.param_map(), nullptr);
    EXPECT_TRUE(p.param_map()->empty());
  }
}

TEST(TcpMapPacket, DebugTextHidesTheSessionId) {
  engine::LogCapture log;
  TcpMapPacket p(1);
  p.put("session_id", "secret-session");
  p.put("member_id", 3);
  std::string text = p.printDebug(2);
  EXPECT_EQ(text.rfind("[2] TcpMapPacket[1][0] {", 0), 0u) << text;
  EXPECT_EQ(text.find("secret-session"), std::string::npos);
  // The key is printed as its hash and the value alone is masked, so the text still shows that a
  // session id was present.
  EXPECT_NE(text.find(std::to_string(NetUtil::MakeHashCode("session_id")) + " : ***"), std::string::npos);
  EXPECT_NE(text.find(" : 3"), std::string::npos);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret-session"), std::string::npos);
}

TEST(BattleAIDataFile, RemoteAddressOnlyForPlainNames) {
  // A static hook shared by the whole process. The base it returns ends in a slash, and the file
  // part is appended directly.
  BattleAIDataFile::cdn_base = [](bool primary) { return std::string(primary ? "https://a/" : "https://b/"); };
  BattleAIDataFile f;
  f.file_name = "bot_logic_01";
  EXPECT_EQ(f.getRemoteURL(true), "https://a/ai_data/bot_logic_01.json_enc");
  EXPECT_EQ(f.getRemoteURL(false), "https://b/ai_data/bot_logic_01.json_enc");
  // Empty names, path separators, dots, a query and a percent escape give no address at all,
  // rather than an escaped one.
  for (const char* bad : {"", "../x", "a/b", "a\\b", "a?b=1", "a%2e", ".."}) {
    f.file_name = bad;
    EXPECT_EQ(f.getRemoteURL(true), std::nullopt) << bad;
  }
  // The checks above are EXPECTs, so the hook is cleared even when one of them fails.
  BattleAIDataFile::cdn_base = nullptr;
}

}  // namespace
