// Feeds arbitrary bytes to the player data's own text decoders: the first
// byte picks one, the rest is its input. 0: a single-mode row's `stages`
// (then every query over the clear tree); 1: a season snapshot, as league
// and as challenge; 2: a match-end member in its wire form, then applied.
// Bad input must end in logged lines and empty results, never a throw.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/league/SeasonProfiles.h"
#include "userdata/modes/SingleModeData.h"
#include "userdata/UserDataManager.h"

namespace {

void Stages(const std::string& text) {
  SingleModeDataManager single;
  auto row = std::make_shared<UserSingleMode>();
  row->league_id = 1;
  row->stages = text;
  single.UpdateSingleMode(row);
  bool clear = false;
  for (int32_t stage : {-1, 0, 1, 101}) single.GetSinlgeModeState(1, stage, 1, clear);
  int32_t cleared = 0, all = 0;
  single.GetSinlgeModeClearCount(cleared, all);
}

void Snapshot(const std::string& text) {
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return;
  SeasonProfileManager::GetSnapShotData_League(parsed);
  SeasonProfileManager::GetSnapShotData_Challenge(parsed);
}

void MatchEndMember(const uint8_t* data, size_t size) {
  MatchEndSecondAckMember member;
  try {
    MsgPackReader r(reinterpret_cast<const char*>(data), size);
    member.Unpack(r);
  } catch (const std::runtime_error&) {
    return;  // malformed: rejected by the reader
  }
  member.ExchangeResultRecord();
  UserDataManager::instance().ApplyMatchEndAckMember(member);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    UserDataManager::instance().Init();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: Stages(text); break;
      case 1: Snapshot(text); break;
      default: MatchEndMember(data + 1, size - 1); break;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a player-data text made the decoder throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
