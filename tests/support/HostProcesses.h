#pragma once
// Host processes for the multi-host tests (tests/process/): starting one
// with its hash, log and output files, polling it, and the relay-side
// pieces those tests share (packet bodies, readmission with the grants).

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "support/LoopbackMatchRelay.h"

namespace testing_support {

struct HostProcess {
  pid_t pid = -1;
  std::filesystem::path hashes, log, out;
  std::optional<int> status;
};

// Starts `program` with `args` and, after them, --hash-out DIR/NAME.hashes
// and --save-log DIR/NAME.log; its output goes to DIR/NAME.out.
HostProcess StartHostProcess(const std::string& program, const std::filesystem::path& dir, const std::string& name,
                             std::vector<std::string> args);
// Starts `program` with `args`, its output to `out_file`.
HostProcess StartProcess(const std::string& program, const std::filesystem::path& out_file, std::vector<std::string> args);
// The state hashes of a --hash-out file's "F frame hash" lines, in order.
std::vector<uint64_t> FrameHashes(const std::filesystem::path& path);
// Whether it has ended (its exit status then set).
bool PollHost(HostProcess& host);
// Ends it if it still runs.
void KillHost(HostProcess& host);
std::string ReadAll(const std::filesystem::path& path);

// A message's body as the relay frames it, and a map packet the relay
// received, through the codec.
std::vector<uint8_t> PacketBody(const TcpMessage& message);
TcpMapPacket ReadPacket(const LoopbackMatchRelay::Frame& frame);
TcpMapPacket ResultPacket(int32_t id, int32_t result);
// A whole number of the packet however the wire narrowed it.
int64_t NumberOf(const TcpMapPacket& packet, const char* key);

// The readmission answer: the relay's frame and every member's (0 ..
// members-1) grants after the client's own frame `from`.
TcpMapPacket ReconnectAckSince(const std::vector<LoopbackMatchRelay::Granted>& grants, int32_t from, int members);

}  // namespace testing_support
