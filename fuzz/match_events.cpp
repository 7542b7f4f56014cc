// Turns bytes into input events for either member of a small offline match
// (a player and a computer member on the sample data and battlefield) and
// plays it twice: nothing may crash, and both runs must agree at every frame.
//
// The first byte picks the heroes: its low and high nibble, each modulo
// the ten sample heroes, the player's and the computer's. Then each 6
// bytes are one input: the member (low bit of byte 0) and the steps
// to run after it (the next 3 bits); the event type (byte 1, signed, so
// most types have no meaning); an int (bytes 2-3, signed); a cell (bytes
// 4-5, signed). Every eighth input is a surrender instead.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "ai/brain/AIBrainFactory.h"
#include "app/headless/HeadlessMatch.h"
#include "app/scripted/MatchScript.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"

namespace {

const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = std::filesystem::path(PROJECT_DATA_DIR);
  return folder;
}

constexpr int32_t kHeroes[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};

// Both members play heroes, units, built-in buildings, a carrier ship and
// spells on the real battlefield with the sample templates, so spawns,
// drops, hero skills and slot events reach actors, not only the rules.
MatchScript Decks(uint8_t heroes) {
  MatchScript s;
  s.player.hero = kHeroes[(heroes & 15) % 10];
  s.player.cards = {100, 101, 2, 307, 400, 407};
  s.computer.hero = kHeroes[(heroes >> 4) % 10];
  s.computer.cards = s.player.cards;
  return s;
}

std::vector<uint64_t> Play(const uint8_t* data, size_t size) {
  std::vector<uint64_t> digests;
  HeadlessMatchOptions options;
  options.data_folder = DataFolder();
  options.bot_difficulty = 0;
  HeadlessMatch match(options, Decks(size > 0 ? data[0] : 0));
  MatchManager& m = match.match();
  for (MatchBrain* brain : m.brains()) {
    brain->card_deck()->AddDeck(0, {100, 1, 0}, false);
    brain->card_deck()->AddDeck(1, {400, 1, 0}, false);
  }
  match.Step();
  for (size_t at = 1, n = 0; at + 6 <= size && !match.finished(); at += 6, ++n) {
    const uint8_t* b = data + at;
    MatchBrain* brain = m.getBrain(b[0] & 1);
    if (n % 8 == 7) {
      brain->TrySurrenderMatch();
    } else {
      auto type = static_cast<int8_t>(b[1]);
      auto i = static_cast<int16_t>(b[2] | (b[3] << 8));
      IntVector2 cell(static_cast<int8_t>(b[4]), static_cast<int8_t>(b[5]));
      brain->Add_PlayEvent(type, {static_cast<int32_t>(i), cell});
    }
    for (int steps = 1 + ((b[0] >> 1) & 7); steps > 0; --steps) {
      match.Step();
      digests.push_back(match.hash());
    }
  }
  return digests;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InstallAIBrains();  // matches with a computer member make its brain
  if (size > 6 * 400) return 0;
  engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
  if (Play(data, size) != Play(data, size)) std::abort();
  return 0;
}
