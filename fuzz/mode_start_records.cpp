// Byte-built start records for the scripted-opponent modes, on the sample
// data: each is rewritten for its mode and started, or refused with one
// line before any brain exists; a started match plays 30 frames. Input: a
// mode byte (even: single, odd: challenge), the practice choice (3 bytes),
// a draft (count byte, then 2-byte card ids), then members: a count byte
// and per member client, member id, team, castle level and a deck (count
// byte, then 2-byte card ids). Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "match/server/LocalMatchServer.h"
#include "match/session/MatchManager.h"
#include "match/server/MatchServerLink.h"
#include "match/server/TcpMapPacket.h"
#include "match/modes/ModeMatchKinds.h"
#include "match/modes/ModeMatchStart.h"
#include "match/modes/ModeScreens.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  int32_t U16() { return U8() | U8() << 8; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Ids the sample data knows, so most decks reach the match; other values
// are taken as they are.
int32_t CardId(int32_t raw) {
  static const int32_t known[] = {1, 3, 5, 10, 100, 101, 102, 104, 106, 116, 211, 215, 301, 311, 400, 401,
                                  406, 407, 500, 1000, 1002, 1008, 1009};
  const auto n = static_cast<int32_t>(sizeof(known) / sizeof(known[0]));
  return raw < 0x8000 ? known[raw % n] : raw - 0x8000;
}

std::vector<BattleCardItem> Deck(Bytes& in, size_t limit) {
  std::vector<BattleCardItem> deck;
  const size_t n = in.U8() % limit;
  for (size_t i = 0; i < n; ++i) deck.emplace_back(CardId(in.U16()), 1 + in.U8() % 12, 0);
  return deck;
}

class FuzzScreens : public ModeScreens {
 public:
  PracticeChoice GetCurSelectedInfo() const override { return stage; }
  std::vector<BattleCardItem> GetSelectedDeck() const override { return draft; }
  PracticeChoice stage;
  std::vector<BattleCardItem> draft;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_setup::LoadSampleData();
  Bytes in(data, size);
  const ModeMatchKind* kind = ModeMatchKinds::Find(in.U8() % 2 == 0 ? "single" : "challenge");
  FuzzScreens screens;
  screens.stage = {in.U8() % 4, in.U8() % 4, in.U8() % 4};
  screens.draft = Deck(in, 4);
  std::vector<MatchStartMember> members;
  const size_t count = in.U8() % 4;
  for (size_t i = 0; i < count; ++i) {
    MatchStartMember m;
    m.client_id = in.U8() % 2 == 0 ? 1001 : 0;
    m.user_data.member_id = in.U8() % 4;
    m.user_data.team_type = in.U8() % 2;
    m.user_data.castle_level = in.U8() % 12;
    m.array_deck = Deck(in, 16);
    members.push_back(std::move(m));
  }
  engine::Engine engine;
  engine.time().setFixedDeltaTime(0.1f);
  auto* server = engine.CreateGameObject("MatchServer")->AddComponent<LocalMatchServer>(1001);
  MatchServerLink::Install(server);
  ModeScreens::Install(&screens);
  TcpMapPacket record(8);
  record.put("array_member", members);
  std::string refusal;
  MatchManager* match = StartModeMatch(*kind, record, {}, refusal);
  if (match == nullptr) {
    MatchManager* made = MatchManager::instance();
    if (refusal.empty() || (made != nullptr && !made->brains().empty() && !made->start_game())) std::abort();
  } else {
    match->setMatchReady();
    for (int i = 0; i < 32; ++i) engine.Tick(0.1);
    if (match->frame() > 31) std::abort();
  }
  if (MatchManager* m = MatchManager::instance()) {
    m->ClearMatch();
    m->DestroySingleton();
  }
  ModeScreens::Install(nullptr);
  MatchServerLink::Install(nullptr);
  return 0;
}
