/*
 * Renders a headless match as text on a stream the caller passes. The print functions read the
 * match and its script, while the helpers turn one actor, one deck or one side into a piece of a
 * line, so the minute lines and the closing lines show a side in the same format. Unit counts come
 * from the Field singleton and not from the match passed in, so they describe whichever field is
 * current at the time of printing.
 */
#include "app/HeadlessMatchReport.h"

#include <fmt/format.h>

#include <iterator>
#include <string>

#include "actors/BaseActor.h"
#include "app/HeadlessMatch.h"
#include "app/HeadlessMatchResult.h"
#include "app/MatchScript.h"
#include "field/Field.h"
#include "match/MatchBrain.h"
#include "match/MatchCardDeck.h"
#include "match/MatchManager.h"
#include "match/MatchStatistics.h"
#include "refdata/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefMatchMap.h"

namespace {

// An id with no reference row, or with an empty name, prints as the bare number, so gaps in the
// reference data do not break a report line.
std::string ActorName(int32_t id) {
  const RefActor* row = RefDataManager::GetRefData<RefActor>(id);
  return row != nullptr && !row->name.empty() ? fmt::format("{} {}", id, row->name) : std::to_string(id);
}

// A deck with hero 5 named Foo, card 7 named Bar and card 9 without a row gives "hero 5 Foo; cards
// 7 Bar 9".
std::string DeckText(const MatchScriptDeck& deck) {
  std::string text = fmt::format("hero {}; cards", ActorName(deck.hero));
  for (int32_t card : deck.cards) fmt::format_to(std::back_inserter(text), " {}", ActorName(card));
  return text;
}

// Dead actors may still be in the field's list, hence the test on each one. Without a field the
// count is 0, which reads the same as a side with no units left.
int32_t UnitsAlive(int32_t team) {
  const Field* field = Field::instance();
  if (field == nullptr) return 0;
  int32_t n = 0;
  for (const BaseActor* a : field->GetActorList(team)) {
    if (a != nullptr && (a->is_character() || a->is_hero()) && !a->is_dead()) ++n;
  }
  return n;
}

// A side without a deck shows population 0/0. A missing hall actor shows "-", which keeps it apart
// from a hall whose hit points print as 0.
std::string SideText(const MatchBrain& brain) {
  const MatchCardDeck* deck = brain.card_deck();
  const BaseActor* hall = brain.town_hall_actor();
  return fmt::format("mana {:.1f}/{:.0f}  pop {}/{}  tier {}  units {}  hall {}", brain.mana(), brain.mana_max(),
                     deck != nullptr ? static_cast<int32_t>(deck->population()) : 0,
                     deck != nullptr ? static_cast<int32_t>(deck->population_max()) : 0, brain.tier(),
                     UnitsAlive(brain.team_type()),
                     hall != nullptr ? fmt::format("{}", static_cast<int32_t>(hall->hp())) : std::string("-"));
}

// Every team but 0 reads as the computer, negative ones too, so a draw must be sorted out before
// this is called.
const char* SideName(int32_t team) { return team == 0 ? "player" : "computer"; }

}  // namespace

void PrintMatchHeader(std::FILE* out, const HeadlessMatch& hm, const MatchScript& script) {
  const int32_t map_id = hm.options().map_id;
  const RefMatchMap* map = RefDataManager::GetRefData<RefMatchMap>(map_id);
  fmt::print(out, "map: {} {}\n", map_id, map != nullptr ? map->map_data : std::string("?"));
  fmt::print(out, "seed: {}\n", hm.options().seed);
  fmt::print(out, "player deck (team 0, scripted, {} inputs): {}\n", script.events.size(), DeckText(script.player));
  fmt::print(out, "computer deck (team 1, bot {} difficulty {}): {}\n", hm.options().bot_id,
             hm.options().bot_difficulty, DeckText(script.computer));
}

void PrintMinuteLine(std::FILE* out, const HeadlessMatch& hm) {
  // The division drops the remainder: a frame halfway through the third minute prints as minute 2.
  fmt::print(out, "minute {:>2} (frame {:>5})  player: {}  |  computer: {}\n",
             hm.frame() / HeadlessMatch::kFramesPerMinute, hm.frame(), SideText(hm.player()),
             SideText(hm.computer()));
}

void PrintMatchResult(std::FILE* out, const HeadlessMatch& hm, const HeadlessMatchResult& r) {
  // A negative team means that nobody won. ResultOf also gives -1 for a surrender whose member has
  // no brain, and that prints as a draw with the reason "surrender".
  if (r.winner_team < 0) {
    fmt::print(out, "result: draw ({}) at frame {}\n", r.reason, r.final_frame);
  } else {
    fmt::print(out, "result: {} wins ({}) at frame {}\n", SideName(r.winner_team), r.reason, r.final_frame);
  }
  MatchManager& m = hm.match();
  const MatchManager::MatchInfo& info = m.match_info();
  fmt::print(out, "statistics: tier 2 at frame {}, tier 3 at frame {}, heroes killed {}, mines destroyed {}\n",
             info.tier2_upgrade_frame, info.tier3_upgrade_frame, info.kill_hero, info.kill_mine);
  // Looping over addresses avoids copying the brains and keeps the player's line first.
  for (const MatchBrain* brain : {&hm.player(), &hm.computer()}) {
    const MatchStatistics& st = brain->statistics();
    const auto& v = st.arr_check_value();
    // The casts hand fmt plain floats, which the fixed-point format specs need.
    fmt::print(out,
               "  {}: damage dealt {:.0f}, buff damage {:.0f}, damage taken {:.0f}, healed {:.0f}, buff defence {:.0f}, "
               "heroes killed {:.0f}; attack score {:.0f}, defence score {:.0f}\n",
               SideName(brain->team_type()), static_cast<float>(v[MatchStatistics::value_type_add_damage_amount]),
               static_cast<float>(v[MatchStatistics::value_type_add_buff_damage]),
               static_cast<float>(v[MatchStatistics::value_type_add_defence]),
               static_cast<float>(v[MatchStatistics::value_type_add_heal_amount]),
               static_cast<float>(v[MatchStatistics::value_type_add_buff_defence]),
               static_cast<float>(v[MatchStatistics::value_type_add_kill_hero]),
               static_cast<float>(st.total_attack_score()), static_cast<float>(st.total_defence_score()));
    fmt::print(out, "    at the end: {}\n", SideText(*brain));
  }
  fmt::print(out, "scripted inputs: {} given, {} refused\n", hm.inputs_given(), hm.inputs_refused());
  // Padding to sixteen hex digits lets the hashes of two runs be compared as text: 0x1f prints as
  // 000000000000001f.
  fmt::print(out, "final state hash: {:016x}\n", hm.hash());
}
