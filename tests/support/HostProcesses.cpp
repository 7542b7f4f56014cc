#include "support/HostProcesses.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "foundation/msgpack/MsgPackWriter.h"
#include "net/tcp/TcpMessageFactory.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/LockstepMessages.h"

namespace testing_support {

HostProcess StartHostProcess(const std::string& program, const std::filesystem::path& dir, const std::string& name,
                             std::vector<std::string> args) {
  const std::filesystem::path hashes = dir / (name + ".hashes");
  const std::filesystem::path log = dir / (name + ".log");
  for (const std::string& a : {std::string("--hash-out"), hashes.string(), std::string("--save-log"), log.string()}) {
    args.push_back(a);
  }
  HostProcess h = StartProcess(program, dir / (name + ".out"), std::move(args));
  h.hashes = hashes;
  h.log = log;
  return h;
}

HostProcess StartProcess(const std::string& program, const std::filesystem::path& out_file, std::vector<std::string> args) {
  HostProcess h;
  h.out = out_file;
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int out = ::open(h.out.string().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  h.pid = fork();
  if (h.pid == 0) {
    // Only async-signal-safe calls between fork and exec: the test has threads.
    dup2(out, 1);
    dup2(out, 2);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ::close(out);
  return h;
}

std::vector<uint64_t> FrameHashes(const std::filesystem::path& p) {
  std::vector<uint64_t> hashes;
  std::ifstream in(p);
  std::string kind, hash;
  int32_t frame = 0;
  while (in >> kind) {
    if (kind != "F") {
      std::string rest;
      std::getline(in, rest);
      continue;
    }
    if (!(in >> frame >> hash)) break;
    hashes.push_back(std::stoull(hash, nullptr, 16));
  }
  return hashes;
}

bool PollHost(HostProcess& h) {
  if (h.status) return true;
  int status = 0;
  if (waitpid(h.pid, &status, WNOHANG) != h.pid) return false;
  h.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

void KillHost(HostProcess& h) {
  if (h.pid <= 0 || PollHost(h)) return;
  kill(h.pid, SIGKILL);
  waitpid(h.pid, nullptr, 0);
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<uint8_t> PacketBody(const TcpMessage& m) {
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  m.Pack(w);
  return std::vector<uint8_t>(b.data(), b.data() + b.size());
}

TcpMapPacket ReadPacket(const LoopbackMatchRelay::Frame& f) {
  std::vector<uint8_t> payload = LoopbackMatchRelay::Compact(f.id);
  payload.insert(payload.end(), f.body.begin(), f.body.end());
  TcpMessage* m = TcpMessageFactory::ParseMessage(payload, 0, static_cast<int>(payload.size()));
  if (m == nullptr) throw std::runtime_error("unreadable map packet");
  TcpMapPacket out = *static_cast<TcpMapPacket*>(m);
  TcpMessageFactory::Push(m);
  return out;
}

TcpMapPacket ResultPacket(int32_t id, int32_t result) {
  TcpMapPacket p(id);
  p.put("result", result);
  return p;
}

int64_t NumberOf(const TcpMapPacket& p, const char* key) {
  try {
    return p.get<int64_t>(key);
  } catch (const std::exception&) {
    return p.get<int32_t>(key);
  }
}

namespace {

PlayEvent ToPlayEvent(const LoopbackMatchRelay::Event& e) {
  PlayEvent p;
  p.type = e.type;
  p.data_mask = e.mask;
  p.param_i = e.param_i;
  p.param_f = e.param_f;
  p.param_v = IntVector2(e.vx, e.vy);
  p.param_v2 = IntVector2(e.v2x, e.v2y);
  return p;
}

}  // namespace

TcpMapPacket ReconnectAckSince(const std::vector<LoopbackMatchRelay::Granted>& grants, int32_t from, int members) {
  std::vector<SyncFrameMember> list;
  for (int member = 0; member < members; ++member) {
    SyncFrameMember entry;
    entry.member_id = member;
    for (int32_t frame = from + 1; frame <= static_cast<int32_t>(grants.size()); ++frame) {
      SyncFrame sf;
      sf.frame = frame;
      auto it = grants[static_cast<size_t>(frame - 1)].find(member);
      if (it != grants[static_cast<size_t>(frame - 1)].end()) {
        for (const LoopbackMatchRelay::Event& e : it->second) sf.event_list.push_back(ToPlayEvent(e));
      }
      entry.frame_list.push_back(sf);
    }
    list.push_back(entry);
  }
  TcpMapPacket ack = ResultPacket(TcpMessageID::ReconnectAck, 1);
  ack.put("frame", static_cast<int32_t>(grants.size()));
  ack.put("member_sync_list", list);
  return ack;
}

}  // namespace testing_support
