// Six host processes play one online team match (3v3) from login to result
// against a loopback game server and the loopback relay: the game server
// names each a waiting room (team 0's members in one, team 1's in the
// other), the relay answers the rooms (ready, the room host's start, the
// match server named once both teams are queued) and then grants the
// match's frames. It drops one member's link mid-match, which reconnects;
// team 1's main gives the match up, which ends it on all six.
//
// All six must compute the same state at every frame, and the saved logs,
// replayed, must give those states again.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/headless/HeadlessReplay.h"
#include "app/headless/ReplayStateHash.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "support/HostProcesses.h"
#include "support/LoopbackHttpsServer.h"
#include "support/LoopbackMatchRelay.h"
#include "support/TestCertificates.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/match/MatchStartMember.h"

namespace {

namespace fs = std::filesystem;
using Relay = testing_support::LoopbackMatchRelay;
using Clock = std::chrono::steady_clock;
using namespace testing_support;

constexpr int kMembers = 6;
constexpr int32_t kFirstClient = 1001;
constexpr int64_t kMatchId = (int64_t{1} << 33) + 301;
constexpr int64_t kFirstRoom = 501;  // team 0's room; team 1's is the next
constexpr int32_t kTeamMap = 300;
constexpr int32_t kDropFrame = 40;
constexpr int32_t kSurrenderFrame = 150;
constexpr int kDroppedMember = 2;

int32_t ClientOf(int member) { return kFirstClient + member; }
int TeamOf(int member) { return member % 2; }
// Members 0 and 1 are the mains (and their rooms' hosts), 2 and 3 the
// first subs, 4 and 5 the second.
int RoleOf(int member) { return member / 2; }

const std::array<std::vector<int32_t>, kMembers> kDecks = {{
    {1008, 100, 101, 102, 104, 400, 401, 2, 10, 407},
    {1009, 100, 101, 102, 104, 400, 401, 2, 10, 407},
    {1003, 105, 107, 108, 109, 111, 402, 403, 11, 302},
    {1000, 105, 107, 108, 109, 111, 402, 403, 11, 302},
    {1005, 112, 113, 114, 106, 110, 404, 406, 30, 304},
    {1002, 112, 113, 114, 106, 110, 404, 406, 30, 304},
}};

// Each member puts two deck cards into slots and plays the first near its
// team's main hall (team 1 holds the high rows); team 1's main surrenders.
std::string ScriptOf(int member) {
  std::string deck;
  for (int32_t card : kDecks[static_cast<size_t>(member)]) deck += " " + std::to_string(card);
  const int32_t first = kDecks[static_cast<size_t>(member)][1];
  const int32_t second = kDecks[static_cast<size_t>(member)][2];
  const int y = TeamOf(member) == 0 ? 14 : 30;
  std::string s = fmt::format("deck player  {}\ndeck computer{}\n5 slot 0 {}\n5 slot 1 {}\n", deck, deck, first, second);
  s += fmt::format("{} card {} {} {}\n", 60 + 5 * member, first, 16 + member, y);
  s += fmt::format("{} card {} {} {}\n", 100 + 5 * member, second, 16 + member, y);
  if (member == 1) s += fmt::format("{} surrender\n", kSurrenderFrame);
  return s;
}

MatchStartMember Member(int member) {
  MatchStartMember m;
  m.client_id = ClientOf(member);
  m.user_data.member_id = member;
  m.user_data.team_type = TeamOf(member);
  m.user_data.role_type = RoleOf(member);
  m.user_data.name = "member" + std::to_string(member);
  for (int32_t card : kDecks[static_cast<size_t>(member)]) m.array_deck.push_back({card, 1, 0});
  return m;
}

// The game server: logins in arrival order get the members' client ids, and
// each create-room request (one per member, in the same order) names its
// team's waiting room on the relay.
class GameServer {
 public:
  GameServer(const testing_support::TestCertificate& cert, int relay_port) : https_(cert) {
    https_.server().Post("/game", [this, relay_port](const httplib::Request& req, httplib::Response& res) {
      std::vector<uint8_t> bytes(req.body.begin(), req.body.end());
      std::shared_ptr<MsgPackMessage> request = MsgPackMessage::Read(bytes);
      auto reply = MsgPackMessage::createFail(1, std::nullopt);
      const int64_t id = request != nullptr ? request->getLong(NetConst::Message_ID) : 0;
      if (id == MessageID::Login) {
        const int n = logins_++;
        reply->put("client_id", MsgPackValue(ClientOf(n)));
        reply->put("session_id", MsgPackValue(int32_t{5000 + n}));
      } else if (id == MessageID::Match_WaitingRoomCreateByGuild) {
        const int n = rooms_++;
        reply->put("server_addr", MsgPackValue(std::string("127.0.0.1")));
        reply->put("server_port", MsgPackValue(int32_t{relay_port}));
        reply->put("match_type", MsgPackValue(int32_t{12}));
        reply->put("room_id", MsgPackValue(kFirstRoom + TeamOf(n)));
      }
      std::vector<uint8_t> out = reply->Write();
      res.set_content(std::string(out.begin(), out.end()), "application/octet-stream");
    });
    https_.Start();
  }
  std::string Url() const { return https_.BaseUrl(); }
  int logins() const { return logins_; }
  int rooms() const { return rooms_; }

 private:
  testing_support::LoopbackHttpsServer https_;
  std::atomic<int> logins_{0};
  std::atomic<int> rooms_{0};
};

// The relay taught the two waiting rooms and the match server's side of
// the start, the ready, the reconnection and the end (relay thread).
class MatchServer {
 public:
  explicit MatchServer(Relay& relay) : relay_(relay) {
    relay_.KeyInputsBySender(kMembers);
    AnswerRooms();
    relay_.ReplyTo(TcpMessageID::EnterRoomReq, [this](int c, const Relay::Frame& f) {
      const int member = static_cast<int>(NumberOf(ReadPacket(f), "client_id")) - kFirstClient;
      if (member >= 0 && member < kMembers) match_connection_[static_cast<size_t>(member)] = c;
      relay_.ReplyFrame(c, TcpMessageID::EnterRoomAck, PacketBody(ResultPacket(TcpMessageID::EnterRoomAck, 1)));
      match_connections_.push_back(c);
      if (static_cast<int>(match_connections_.size()) < kMembers) return;
      TcpMapPacket start = ResultPacket(TcpMessageID::MatchStart, 1);
      start.put("map_id", kTeamMap);
      std::vector<MatchStartMember> members;
      for (int m = 0; m < kMembers; ++m) members.push_back(Member(m));
      start.put("array_member", members);
      for (int to : match_connections_) relay_.ReplyFrame(to, TcpMessageID::MatchStart, PacketBody(start));
    });
    relay_.ReplyTo(TcpMessageID::MatchReadyReq, [this](int, const Relay::Frame&) {
      if (++ready_ < kMembers) return;
      for (int to : match_connections_) {
        relay_.ReplyFrame(to, TcpMessageID::MatchReadyAck, PacketBody(ResultPacket(TcpMessageID::MatchReadyAck, 1)));
      }
      started_ = true;
    });
    relay_.ReplyTo(TcpMessageID::ReconnectReq, [this](int c, const Relay::Frame& f) { Readmit(c, ReadPacket(f)); });
    relay_.ReplyTo(TcpMessageID::MatchEndReq, [this](int c, const Relay::Frame& f) {
      const TcpMapPacket req = ReadPacket(f);
      relay_.ReplyFrame(c, TcpMessageID::MatchEndFirstAck, PacketBody(LocalMatchServer::MakeFirstAck(req)));
      relay_.ReplyFrame(c, TcpMessageID::MatchEndSecondAck, PacketBody(LocalMatchServer::MakeSecondAck(req)));
      ++ended_;
    });
  }
  bool started() const { return started_; }
  int reconnects() const { return reconnects_; }
  int ended() const { return ended_; }
  int queued_rooms() const { return queued_rooms_; }
  int connection_of(int member) const { return match_connection_[static_cast<size_t>(member)]; }

 private:
  struct Room {
    std::vector<int> connections;
    std::vector<int> members;
    int ready = 0;
    bool start_asked = false;
    bool queued = false;
  };

  static TcpMapPacket RoomPacket(int32_t id, int64_t room) {
    TcpMapPacket p = ResultPacket(id, 1);
    p.put("room_id", room);
    return p;
  }

  void AnswerRooms() {
    relay_.ReplyTo(TcpMessageID::WaitingRoomEnterReq, [this](int c, const Relay::Frame& f) {
      const TcpMapPacket req = ReadPacket(f);
      const int64_t id = NumberOf(req, "room_id");
      const int member = static_cast<int>(NumberOf(req, "user_id")) - kFirstClient;
      Room& room = rooms_[id];
      room.connections.push_back(c);
      room.members.push_back(member);
      // The room's first member is its host; the ack lists everyone so far.
      TcpMapPacket ack = RoomPacket(TcpMessageID::WaitingRoomEnterAck, id);
      ack.put("match_type", int32_t{12});
      ack.put("host_id", ClientOf(room.members.front()));
      std::vector<int32_t> ids, statuses, grades, roles, slots, heroes, edges, skins, icons;
      std::vector<std::string> names;
      for (size_t i = 0; i < room.members.size(); ++i) {
        ids.push_back(ClientOf(room.members[i]));
        names.push_back("member" + std::to_string(room.members[i]));
        statuses.push_back(0), grades.push_back(1), roles.push_back(i == 0 ? 1 : 0);
        slots.push_back(static_cast<int32_t>(i)), heroes.push_back(kDecks[static_cast<size_t>(room.members[i])][0]);
        edges.push_back(0), skins.push_back(0), icons.push_back(0);
      }
      ack.put("members_id", ids), ack.put("members_name", names), ack.put("members_status", statuses);
      ack.put("members_grade", grades), ack.put("members_role", roles), ack.put("members_slot_id", slots);
      ack.put("members_hero_ref_id", heroes), ack.put("members_hero_edge_id", edges);
      ack.put("members_hero_skin_id", skins), ack.put("members_icon_ref_id", icons);
      relay_.ReplyFrame(c, TcpMessageID::WaitingRoomEnterAck, PacketBody(ack));
    });
    relay_.ReplyTo(TcpMessageID::WaitingRoomChangeStatusReq, [this](int c, const Relay::Frame& f) {
      const TcpMapPacket req = ReadPacket(f);
      const int64_t id = NumberOf(req, "room_id");
      TcpMapPacket ack = RoomPacket(TcpMessageID::WaitingRoomChangeStatusAck, id);
      ack.put("status", static_cast<int32_t>(NumberOf(req, "status_id")));
      relay_.ReplyFrame(c, TcpMessageID::WaitingRoomChangeStatusAck, PacketBody(ack));
      ++rooms_[id].ready;
      MaybeQueue(id);
    });
    relay_.ReplyTo(TcpMessageID::WaitingRoomStartMatchReq, [this](int, const Relay::Frame& f) {
      const int64_t id = NumberOf(ReadPacket(f), "room_id");
      rooms_[id].start_asked = true;
      MaybeQueue(id);
    });
  }

  // A full room whose members are all ready and whose host asked to start
  // is queued: the host's ack, the others' info. With both teams queued,
  // every member hears which match server to go to.
  void MaybeQueue(int64_t id) {
    Room& room = rooms_[id];
    if (room.queued || !room.start_asked || room.ready < 3 || room.connections.size() < 3) return;
    room.queued = true;
    TcpMapPacket ack = RoomPacket(TcpMessageID::WaitingRoomStartMatchAck, id);
    ack.put("estimate_time", int32_t{5});
    TcpMapPacket info = RoomPacket(TcpMessageID::WaitingRoomStartMatchInfo, id);
    info.put("estimate_time", int32_t{5});
    relay_.ReplyFrame(room.connections[0], TcpMessageID::WaitingRoomStartMatchAck, PacketBody(ack));
    for (size_t i = 1; i < room.connections.size(); ++i) {
      relay_.ReplyFrame(room.connections[i], TcpMessageID::WaitingRoomStartMatchInfo, PacketBody(info));
    }
    if (++queued_rooms_ < 2) return;
    for (auto& [room_id, r] : rooms_) {
      TcpMapPacket complete(TcpMessageID::WaitingRoomCompleteMatchInfo);
      complete.put("room_id", room_id);
      complete.put("server_addr", std::string("127.0.0.1"));
      complete.put("server_port", relay_.port());
      complete.put("server_id", int32_t{3});
      complete.put("match_id", kMatchId);
      for (int to : r.connections) relay_.ReplyFrame(to, TcpMessageID::WaitingRoomCompleteMatchInfo, PacketBody(complete));
    }
  }

  // Readmitted at the relay's frame, with every member's grants since the
  // client's own frame.
  void Readmit(int c, const TcpMapPacket& req) {
    const auto from = static_cast<int32_t>(NumberOf(req, "frame"));
    relay_.ReplyFrame(c, TcpMessageID::ReconnectAck, PacketBody(ReconnectAckSince(relay_.grants(), from, kMembers)));
    ++reconnects_;
  }

  Relay& relay_;
  std::map<int64_t, Room> rooms_;
  std::vector<int> match_connections_;
  std::array<std::atomic<int>, kMembers> match_connection_{};
  int ready_ = 0;
  std::atomic<int> queued_rooms_{0};
  std::atomic<bool> started_{false};
  std::atomic<int> reconnects_{0};
  std::atomic<int> ended_{0};
};

HostProcess StartHost(const fs::path& dir, int member, const std::string& url) {
  const std::string name = "m" + std::to_string(member);
  return StartHostProcess(GAME_HOST_PATH, dir, name,
                          {"--game-server", url, "--team", "--ca-file", (dir / "ca.pem").string(), "--script",
                           (dir / (name + ".txt")).string(), "--short-limits"});
}

// A host's frame hashes (index = frame - 1) and how many times it lost its
// link; its event lines are not read here.
struct HostReport {
  std::vector<uint64_t> hashes;
  int losses = 0;
};

HostReport ReadReport(const fs::path& p) {
  HostReport r;
  std::ifstream in(p);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "F") {
      int32_t frame = 0;
      std::string hash;
      fields >> frame >> hash;
      EXPECT_EQ(frame, static_cast<int32_t>(r.hashes.size()) + 1) << "frames must come one by one";
      r.hashes.push_back(std::stoull(hash, nullptr, 16));
    } else if (kind == "D") {
      ++r.losses;
    }
  }
  return r;
}

class SixHostTeamMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    if (!TcpMessageFactory::IsRegistered(TcpMessageID::HeartBeatReq)) TcpMessageFactory::Init();
    MatchRecordTypes::Register();
    dir_ = fs::temp_directory_path() / ("six_host_team_match_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    testing_support::WritePem(ca_.cert.get(), (dir_ / "ca.pem").string());
    for (int m = 0; m < kMembers; ++m) std::ofstream(dir_ / fmt::format("m{}.txt", m)) << ScriptOf(m);
  }
  void TearDown() override {
    for (HostProcess& h : hosts_) KillHost(h);
    if (!HasFailure()) fs::remove_all(dir_);
  }
  std::string Outputs() {
    std::string all;
    for (int m = 0; m < static_cast<int>(hosts_.size()); ++m) {
      all += fmt::format("---- member {} ----\n{}", m, ReadAll(hosts_[static_cast<size_t>(m)].out));
    }
    return all;
  }
  bool AllDone() {
    bool done = true;
    for (HostProcess& h : hosts_) done = PollHost(h) && done;
    return done;
  }

  testing_support::TestCertificate ca_ = testing_support::MakeTestAuthority("six host authority");
  testing_support::TestCertificate cert_ = testing_support::MakeTestServerCertificate(ca_, "IP:127.0.0.1");
  fs::path dir_;
  std::vector<HostProcess> hosts_;
};

TEST_F(SixHostTeamMatch, SixHostsAgreeOnEveryFrameThroughADroppedLink) {
  Relay relay;
  MatchServer server(relay);
  GameServer game(cert_, relay.port());
  const auto deadline = Clock::now() + std::chrono::seconds(100);
  // One at a time: host m logs in and asks for its room m-th, so it is
  // member m.
  for (int m = 0; m < kMembers; ++m) {
    hosts_.push_back(StartHost(dir_, m, game.Url()));
    while (game.rooms() <= m && Clock::now() < deadline && !PollHost(hosts_.back())) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(game.rooms(), m + 1) << Outputs();
  }
  bool dropped = false;
  auto next_tick = Clock::now();
  while (!AllDone() && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!server.started() || server.ended() >= kMembers) {
      next_tick = Clock::now();
      continue;
    }
    if (Clock::now() >= next_tick) {
      relay.Tick();
      next_tick += std::chrono::milliseconds(50);
    }
    if (!dropped && relay.granted_frame() >= kDropFrame) {
      relay.Close(server.connection_of(kDroppedMember), true);
      dropped = true;
    }
  }
  ASSERT_TRUE(AllDone()) << "the hosts did not finish in time\n" << Outputs();
  for (int m = 0; m < kMembers; ++m) EXPECT_EQ(*hosts_[static_cast<size_t>(m)].status, 0) << Outputs();
  EXPECT_EQ(server.queued_rooms(), 2);
  EXPECT_TRUE(dropped);
  EXPECT_GE(server.reconnects(), 1);
  EXPECT_EQ(server.ended(), kMembers);

  std::vector<HostReport> reports;
  for (const HostProcess& h : hosts_) reports.push_back(ReadReport(h.hashes));
  ASSERT_GE(reports[0].hashes.size(), static_cast<size_t>(kSurrenderFrame));
  for (int m = 1; m < kMembers; ++m) {
    SCOPED_TRACE(m);
    ASSERT_EQ(reports[static_cast<size_t>(m)].hashes.size(), reports[0].hashes.size());
    for (size_t i = 0; i < reports[0].hashes.size(); ++i) {
      ASSERT_EQ(reports[static_cast<size_t>(m)].hashes[i], reports[0].hashes[i]) << "frame " << i + 1;
    }
  }
  EXPECT_GE(reports[kDroppedMember].losses, 1);

  // The dropped member's log and a main's, replayed as a member of each
  // team, give the same states.
  for (int owner : {kDroppedMember, 1}) {
    std::string error;
    std::shared_ptr<MatchLog> log = MatchLogFile::Load(hosts_[static_cast<size_t>(owner)].log, error);
    ASSERT_NE(log, nullptr) << error;
    for (int32_t viewer : {0, 3}) {
      SCOPED_TRACE(fmt::format("log of member {} as member {}", owner, viewer));
      HeadlessReplayOptions options;
      options.data_folder = PROJECT_DATA_DIR;
      options.viewer_user_id = -1;
      options.viewer_member = viewer;
      options.views = false;
      HeadlessReplay replay(options, log);
      std::vector<uint64_t> replayed;
      replay.Run([&replayed](const HeadlessReplay& r) { replayed.push_back(ReplayStateHash(r.replay())); });
      ASSERT_EQ(replayed.size(), reports[0].hashes.size());
      for (size_t i = 0; i < replayed.size(); ++i) ASSERT_EQ(replayed[i], reports[0].hashes[i]) << "frame " << i + 1;
      EXPECT_EQ(replay.replay().surrender_member_id(), 1);
    }
  }
}

}  // namespace
