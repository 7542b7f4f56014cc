// Turns bytes into input events for either member of a small offline match
// (a player and a computer member on the sample data) and plays it twice:
// nothing may crash, and both runs must agree at every frame.
//
// Each 6 bytes are one input: the member (low bit of byte 0) and the steps
// to run after it (the next 3 bits); the event type (byte 1, signed, so
// most types have no meaning); an int (bytes 2-3, signed); a cell (bytes
// 4-5, signed). Every eighth input is a surrender instead.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "actors/buildings/Barracks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/LocalMatchServer.h"
#include "match/MatchBrain.h"
#include "match/MatchCardDeck.h"
#include "match/MatchManager.h"
#include "match/MatchStateDigest.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

void LoadSampleOnce() {
  static bool loaded = false;
  if (loaded) return;
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  auto folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "refdata";
  RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(folder)));
  loaded = true;
}

MatchStartMember Member(int32_t member_id, int32_t client_id, int32_t hero) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = member_id;
  m.array_deck = {{hero, 1, 0}, {100, 1, 0}, {101, 1, 0}, {400, 1, 0}, {407, 1, 0}};
  return m;
}

std::vector<uint64_t> Play(const uint8_t* data, size_t size) {
  std::vector<uint64_t> digests;
  engine::Engine engine;
  LocalMatchServer server(1001);
  MatchServerLink::Install(&server);
  MatchManager* m = MatchManager::InitSingleton();
  m->SetMatchType(4);
  m->SetTrainingOption(1, 1009, 1, 0);
  TcpMapPacket start(8);
  start.put("array_member", std::vector<MatchStartMember>{Member(0, 1001, 1000), Member(1, 0, 1009)});
  if (!m->StartGame(start)) std::abort();
  for (MatchBrain* brain : m->brains()) {
    brain->card_deck()->AddDeck(0, {100, 1, 0}, false);
    brain->card_deck()->AddDeck(1, {400, 1, 0}, false);
    brain->card_builder().OnAddBarracks(engine.CreateGameObject("barracks")->AddComponent<Barracks>());
  }
  m->setMatchReady();
  m->FixedStepTick();
  for (size_t at = 0, n = 0; at + 6 <= size; at += 6, ++n) {
    const uint8_t* b = data + at;
    MatchBrain* brain = m->getBrain(b[0] & 1);
    if (n % 8 == 7) {
      brain->TrySurrenderMatch();
    } else {
      auto type = static_cast<int8_t>(b[1]);
      auto i = static_cast<int16_t>(b[2] | (b[3] << 8));
      IntVector2 cell(static_cast<int8_t>(b[4]), static_cast<int8_t>(b[5]));
      brain->Add_PlayEvent(type, {static_cast<int32_t>(i), cell});
    }
    for (int steps = 1 + ((b[0] >> 1) & 7); steps > 0; --steps) {
      m->FixedStepTick();
      digests.push_back(MatchStateDigest(*m));
    }
  }
  m->DestroySingleton();
  MatchServerLink::Install(nullptr);
  return digests;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 6 * 400) return 0;
  LoadSampleOnce();
  if (Play(data, size) != Play(data, size)) std::abort();
  return 0;
}
