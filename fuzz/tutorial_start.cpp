// Feeds byte-built start records to the tutorial's rewrite and, when the
// match accepts the rewritten record, plays 30 frames: a record of any
// shape is refused with a log line or played, never anything else. Twice,
// with equal state hashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ai/brain/AIBrainFactory.h"
#include "app/headless/HeadlessMatch.h"
#include "app/scripted/MatchScript.h"
#include "app/scripted/TutorialStart.h"
#include "engine/log/Log.h"
#include "userdata/match/MatchStartMember.h"
#include "match/server/TcpMapPacket.h"

namespace {

std::filesystem::path DataFolder() { return std::filesystem::path(PROJECT_DATA_DIR); }

// Known cards, an unknown one and a hero, for the decks built from bytes.
constexpr int32_t kCards[] = {1003, 1001, 100, 101, 102, 3, 5, 10, 302, 304, 9999, 0};

// Members from the bytes after the first: a count, then per member its
// client (the local one or another), team and a deck of up to 8 cards.
std::vector<MatchStartMember> MembersOf(const uint8_t* data, size_t size) {
  std::vector<MatchStartMember> members;
  size_t at = 0;
  const int count = size > 0 ? data[at++] % 4 : 0;
  for (int i = 0; i < count && at < size; ++i) {
    MatchStartMember m;
    const uint8_t b = data[at++];
    m.client_id = (b & 1) != 0 ? 1001 : 0;
    m.user_data.member_id = (b >> 1) & 3;
    m.user_data.team_type = (b >> 3) & 1;
    m.user_data.castle_level = 1 + ((b >> 4) & 3);
    const int cards = at < size ? data[at++] % 9 : 0;
    for (int c = 0; c < cards && at < size; ++c) {
      m.array_deck.push_back({kCards[data[at++] % (sizeof(kCards) / sizeof(kCards[0]))], 1, 0});
    }
    members.push_back(std::move(m));
  }
  return members;
}

std::vector<uint64_t> Play(const uint8_t* data, size_t size) {
  std::vector<uint64_t> digests;
  static const MatchScript script = LoadMatchScript((DataFolder() / "scripts" / "tutorial" / "step1.txt").string());
  const int32_t step = size > 0 ? data[0] % 6 : 0;  // 5: a step without a script
  HeadlessMatchOptions options;
  options.data_folder = DataFolder();
  options.max_frames = 30;
  options.mode_hooks = TutorialModeHooks(step, {});
  const std::vector<MatchStartMember> members = MembersOf(data + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  HeadlessModeHooks hooks = options.mode_hooks;
  options.mode_hooks.rewrite_start = [members, hooks](TcpMapPacket& start) {
    // The packet takes a key once: the host's members give way to these.
    TcpMapPacket built(start.msg_id);
    for (const auto& [key, value] : *start.param_map()) {
      if (key != Util::MakeHashCode("array_member")) built.put(key, value);
    }
    built.put("array_member", members);
    start = std::move(built);
    return hooks.rewrite_start(start);
  };
  try {
    HeadlessMatch match(options, script);
    while (!match.finished()) {
      const int32_t frame = match.frame();
      match.Step();
      if (match.frame() != frame) digests.push_back(match.hash());
    }
  } catch (const HeadlessMatchError&) {
    digests.push_back(0);
  }
  return digests;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InstallAIBrains();  // matches with a computer member make its brain
  if (size > 64) return 0;
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  if (Play(data, size) != Play(data, size)) std::abort();
  return 0;
}
