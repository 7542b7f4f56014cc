// Bytes as a saved match log, set up for a replay on the sample data: the
// log is refused (by the reader or the replay's set-up, in one line) or it
// plays 30 frames. Nothing may crash, hang or leak, and a refused log sets
// nothing up.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FuzzSetup.h"
#include "ai/brain/AIBrainFactory.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "match/log/MatchLogRecorder.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "replay/MatchManager_Replay.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InstallAIBrains();  // matches with a computer member make its brain
  fuzz_setup::LoadSampleData();
  std::shared_ptr<MatchLog> log;
  try {
    log = MatchLogRecorder::ReadLog(std::vector<uint8_t>(data, data + size));
  } catch (const std::exception&) {
    return 0;
  }
  engine::Engine engine;
  engine.time().setFixedDeltaTime(0.1f);
  MatchManager_Replay* r = MatchManager_Replay::InitSingleton_Replay();
  r->PrepareMatch(MatchManager_Replay::MakeEntry(log, log->members.empty() ? 0 : log->members[0].client_id));
  if (!r->StartGame_Replay()) {
    if (r->refusal().empty() || r->refusal().find('\n') != std::string::npos || !r->brains().empty()) std::abort();
  } else {
    r->setMatchReady();
    for (int i = 0; i < 30 && !r->replay_finished(); ++i) engine.Tick(0.1);
    if (r->frame() > 30) std::abort();
  }
  r->DestroySingleton();
  return 0;
}
