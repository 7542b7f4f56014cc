/*
 * Writes a headless match to a caller's stream as plain text: a header with map, seed and decks, a
 * progress line with both sides' state, and a closing report. The printers at the end of the file
 * are the entry points; the helpers before them turn ids, decks and the match's records into text
 * fragments that the printers join. Names come from the loaded reference tables and unit counts
 * from the current Field, so a report has to be printed while the match still exists. The closing
 * report takes the outcome from the result struct, but reads the sides' figures and the state hash
 * from the match itself.
 */
#include "app/headless/HeadlessMatchReport.h"

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <vector>

#include "actors/BaseActor.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "app/scripted/MatchScript.h"
#include "app/headless/ReplayStateHash.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/stats/MatchFieldRecord.h"
#include "match/session/MatchManager.h"
#include "match/stats/MatchStatistics.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"

namespace {

// A missing row or an empty name leaves the bare id, so an id the tables lack still prints. Id 12
// with a row named "Archer" gives "12 Archer", and without a row just "12".
std::string NameOf(int32_t id, const RefActor* row) {
  return row != nullptr && !row->name.empty() ? fmt::format("{} {}", id, row->name) : std::to_string(id);
}

std::string ActorName(int32_t id) { return NameOf(id, RefDataManager::GetRefData<RefActor>(id)); }

// A card as the match reads it: a challenge match's from the challenge rows.
std::string CardName(const BattleCardItem& card) { return NameOf(card.ref_id, card.ref_data()); }

// In a script deck the hero is a field of its own, so every entry of the card list is printed. The
// overload below works on a list whose first entry is the hero.
std::string DeckText(const MatchScriptDeck& deck) {
  std::string text = fmt::format("hero {}; cards", ActorName(deck.hero));
  for (int32_t card : deck.cards) fmt::format_to(std::back_inserter(text), " {}", ActorName(card));
  return text;
}

// A brain's deck as the match holds it: the hero first.
std::string DeckText(const std::vector<BattleCardItem>& deck) {
  // Has to come before front(), which is undefined on an empty vector.
  if (deck.empty()) return "empty";
  std::string text = fmt::format("hero {}; cards", CardName(deck.front()));
  // Starts at 1 because entry 0 was already printed as the hero: a list of 9 prints one hero and 8
  // cards.
  for (size_t i = 1; i < deck.size(); ++i) fmt::format_to(std::back_inserter(text), " {}", CardName(deck[i]));
  return text;
}

// Walks the field's actor list for the team and counts living characters and heroes; actors that
// are neither are left out. Without a field the count is 0, and null entries in the list are
// skipped.
int32_t UnitsAlive(int32_t team) {
  const Field* field = Field::instance();
  if (field == nullptr) return 0;
  int32_t n = 0;
  for (const BaseActor* a : field->GetActorList(team)) {
    if (a != nullptr && (a->is_character() || a->is_hero()) && !a->is_dead()) ++n;
  }
  return n;
}

// The card deck and the town hall may each be null here: without a deck the population reads 0/0,
// and without a hall its hit points read "-".
std::string SideText(const MatchBrain& brain) {
  const MatchCardDeck* deck = brain.card_deck();
  const BaseActor* hall = brain.town_hall_actor();
  // Mines, refunds and returns add past the cap the hall's refill stops at,
  // so "mana/cap" would read as a broken cap.
  return fmt::format("mana {:.1f} (refill to {:.0f})  pop {}/{}  tier {}  units {}  hall {}", brain.mana(), brain.mana_max(),
                     deck != nullptr ? static_cast<int32_t>(deck->population()) : 0,
                     deck != nullptr ? static_cast<int32_t>(deck->population_max()) : 0, brain.tier(),
                     UnitsAlive(brain.team_type()),
                     hall != nullptr ? fmt::format("{}", static_cast<int32_t>(hall->hp())) : std::string("-"));
}

// Fits only a 1v1, since every team other than 0 reads as the computer. PrintSide uses MemberName
// instead for team matches, where team 0 has computers too.
const char* SideName(int32_t team) { return team == 0 ? "player" : "computer"; }

// The index serves both as the slot in plays_refused and as the Refusal value, so the array and
// the enum must keep the same order. Reasons with a zero count are skipped: counts of 2, 0 and 1
// give two entries, the first and third reasons, joined by a comma.
std::string RefusalsText(const MatchFieldRecord& r) {
  std::string text;
  for (size_t i = 0; i < MatchFieldRecord::kRefusalCount; ++i) {
    if (r.plays_refused[i] == 0) continue;
    if (!text.empty()) text += ", ";
    fmt::format_to(std::back_inserter(text), "{} {}", r.plays_refused[i],
                   MatchFieldRecord::RefusalText(static_cast<MatchFieldRecord::Refusal>(i)));
  }
  return text;
}

// The last argument is a suffix, not the whole plural word, and it is dropped only for exactly 1:
// "1 mine", "0 mines", "3 mines". A word that doesn't change, such as "barracks", passes an empty
// suffix.
std::string Count(int32_t n, const char* thing, const char* plural = "s") {
  return fmt::format("{} {}{}", n, thing, n == 1 ? "" : plural);
}

// A negative frame marks an event that did not happen; frame 0 counts as a real frame.
std::string FrameText(int32_t frame) { return frame < 0 ? std::string("never") : fmt::format("frame {}", frame); }

const char* RoleName(int32_t role) {
  switch (role) {
    case 0: return "main";
    case 1: return "sub 1";
    case 2: return "sub 2";
    default: return "?";
  }
}

// A team match member: "member 2 (team 0 sub 1, computer)".
std::string MemberName(const MatchBrain& brain) {
  return fmt::format("member {} (team {} {}, {})", brain.member_id(), brain.team_type(),
                     RoleName(brain.user_data().role_type), brain.is_ai() ? "computer" : "player");
}

// The cards of the side's deck (its hero's among them) it played at least
// once; the mines and camps every side holds are not of the deck.
size_t DeckCardsPlayed(const MatchBrain& brain) {
  size_t n = 0;
  // Counts deck entries rather than distinct cards, so an id listed twice and played once adds 2.
  // That keeps the number comparable with the deck size printed beside it.
  for (const BattleCardItem& item : brain.deck_list()) n += brain.field_record().Played(item.ref_id) ? 1 : 0;
  return n;
}

// What the side did, as the match's own records saw it.
void PrintSide(std::FILE* out, const MatchBrain& brain, bool team_match) {
  const MatchFieldRecord& r = brain.field_record();
  if (team_match) {
    fmt::print(out, "{}:\n", MemberName(brain));
  } else {
    fmt::print(out, "{} (team {}):\n", SideName(brain.team_type()), brain.team_type());
  }
  const int32_t refused = r.plays_refused_total();
  // The bracketed reasons appear only when something was refused, so a side without refusals gets
  // no empty brackets.
  fmt::print(out, "  card plays: {} applied, {} refused when applied{}\n", r.plays_applied, refused,
             refused > 0 ? " (" + RefusalsText(r) + ")" : std::string());
  fmt::print(out, "  deck cards played: {} of {}\n", DeckCardsPlayed(brain), brain.deck_list().size());
  fmt::print(out, "  on the field: {} and {} came on; {} and {} lost\n", Count(r.units_spawned, "unit"),
             Count(r.buildings_spawned, "building"), Count(r.units_lost, "unit"), Count(r.buildings_lost, "building"));
  fmt::print(out, "  built: {}, {}, {}, {}; spells cast: {}\n", Count(r.mines_built, "mine"),
             Count(r.camps_built, "camp"), Count(r.barracks_built, "barracks", ""), Count(r.towers_built, "tower"),
             r.spells_cast);
  fmt::print(out, "  hits dealt: {} for {:.0f} damage; taken: {} for {:.0f}\n", r.hits_dealt,
             static_cast<float>(r.damage_dealt), r.hits_taken, static_cast<float>(r.damage_taken));
  fmt::print(out, "  first unit on: {}; first hit on the other side: {}\n", FrameText(r.first_unit_frame),
             FrameText(r.first_hit_frame));
  fmt::print(out, "  town hall tier 2: {}; tier 3: {}\n", FrameText(r.tier2_frame), FrameText(r.tier3_frame));
  fmt::print(out, "  at the end: {}\n", SideText(brain));
}

// A team that scored nothing gives 0 rather than a division by zero. A part of 30 in a whole of
// 120 gives 25.
float Percent(IntFloat part, IntFloat whole) {
  return whole > IntFloat::zero ? 100.0f * static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// A member's share of its team's scores, and its ranks in the team.
void PrintTeamShares(std::FILE* out, const MatchManager& m, const MatchBrain& brain) {
  // The sums cover the member's whole team, itself included, so the shares of one team add up to
  // 100% before rounding once it has scored. Attack scores of 50, 30 and 20 print as 50%, 30% and
  // 20%.
  IntFloat attack = IntFloat::zero, defence = IntFloat::zero;
  for (const MatchBrain* other : m.brains()) {
    if (other == nullptr || other->team_type() != brain.team_type()) continue;
    attack += other->statistics().total_attack_score();
    defence += other->statistics().total_defence_score();
  }
  const MatchStatistics& st = brain.statistics();
  const auto& ranks = st.arr_ranks();
  fmt::print(out, "  team shares: attack {:.0f}%, defence {:.0f}%; ranks in the team: attack {}, defence {}, hero kills {}\n",
             Percent(st.total_attack_score(), attack), Percent(st.total_defence_score(), defence), ranks[0],
             ranks[1], ranks[2]);
}

// The team match's shares of damage, healing and buffs.
void PrintTeamStatistics(std::FILE* out, const MatchStatistics& st) {
  const auto& v = st.arr_check_value();
  // The arguments must follow the order of the labels: each placeholder has the same format, so a
  // swapped pair would still compile and print under the wrong label.
  fmt::print(out,
             "  team statistics: damage dealt {:.0f}, buff damage {:.0f}, damage taken {:.0f}, healed {:.0f}, "
             "buff defence {:.0f}, heroes killed {:.0f}; attack score {:.0f}, defence score {:.0f}\n",
             static_cast<float>(v[MatchStatistics::value_type_add_damage_amount]),
             static_cast<float>(v[MatchStatistics::value_type_add_buff_damage]),
             static_cast<float>(v[MatchStatistics::value_type_add_defence]),
             static_cast<float>(v[MatchStatistics::value_type_add_heal_amount]),
             static_cast<float>(v[MatchStatistics::value_type_add_buff_defence]),
             static_cast<float>(v[MatchStatistics::value_type_add_kill_hero]),
             static_cast<float>(st.total_attack_score()), static_cast<float>(st.total_defence_score()));
}

// The script's inputs: those the input side took (the player's card plays
// above say what the match then applied of them) and those it refused.
void PrintScriptedInputs(std::FILE* out, const HeadlessMatch& hm) {
  std::string why;
  for (const auto& [text, count] : hm.input_refusals()) {
    // The first reason opens the bracket and later ones add a comma; the bracket is closed below
    // only if there was a reason.
    fmt::format_to(std::back_inserter(why), "{}{} {}", why.empty() ? " (" : ", ", count, text);
  }
  if (!why.empty()) why += ")";
  const int32_t given = hm.inputs_given();
  const int32_t refused = hm.inputs_refused();
  const int32_t total = hm.script_input_count();
  fmt::print(out, "scripted inputs: {} in the script; {} taken by the input side, {} refused there{}", total, given,
             refused, why);
  // Inputs neither taken nor refused were not reached before the match stopped. With 10 in the
  // script, 7 taken and 1 refused, this adds "2 after the end".
  if (total > given + refused) fmt::print(out, "; {} after the end", total - given - refused);
  fmt::print(out, "\n");
}

}  // namespace

void PrintMatchHeader(std::FILE* out, const HeadlessMatch& hm, const MatchScript& script) {
  // A mode chooses its own map and rewrites both decks at the start: the
  // header shows what the match holds, not what the script asked.
  const bool mode = !hm.options().mode.empty() || static_cast<bool>(hm.options().mode_hooks.rewrite_start);
  const RefMatchMap* map = mode ? hm.match().ref_map() : RefDataManager::GetRefData<RefMatchMap>(hm.options().map_id);
  // If the mode's match gives no map row, the id falls back to the one in the options and the name
  // prints as "?".
  const int32_t map_id = mode && map != nullptr ? map->id : hm.options().map_id;
  fmt::print(out, "map: {} {}\n", map_id, map != nullptr ? map->map_data : std::string("?"));
  fmt::print(out, "seed: {}\n", hm.options().seed);
  // Tested before the team layout, so a mode's match prints this two-deck form and returns even
  // when team() is true.
  if (mode) {
    fmt::print(out, "player deck (team 0, scripted, {} inputs): {}\n", script.events.size(),
               DeckText(hm.player().deck_list()));
    fmt::print(out, "computer deck (team 1, the mode's opponent): {}\n", DeckText(hm.computer().deck_list()));
    return;
  }
  if (hm.team()) {
    fmt::print(out, "team match: the player is member 0, team 0's main; members 1 to 5 are computers (bot {} difficulty {})\n",
               hm.options().bot_id, hm.options().bot_difficulty);
    fmt::print(out, "player deck ({}, scripted, {} inputs): {}\n", MemberName(hm.player()), script.events.size(),
               DeckText(hm.player().deck_list()));
    for (const MatchBrain* brain : hm.match().brains()) {
      // The player's deck was printed just above, so that brain is skipped by address.
      if (brain != nullptr && brain != &hm.player()) {
        fmt::print(out, "{} deck: {}\n", MemberName(*brain), DeckText(brain->deck_list()));
      }
    }
    fmt::print(out, "computers play: {}\n", hm.options().ai_graphs ? "graphs (the behaviour graphs)" : "build-order");
    return;
  }
  // A plain 1v1 prints the decks from the script, through the MatchScriptDeck overload, while the
  // two layouts above read them from the brains.
  fmt::print(out, "player deck (team 0, scripted, {} inputs): {}\n", script.events.size(), DeckText(script.player));
  fmt::print(out, "computer deck (team 1, bot {} difficulty {}): {}\n", hm.options().bot_id,
             hm.options().bot_difficulty, DeckText(script.computer));
  fmt::print(out, "computer plays: {}\n", hm.options().ai_graphs ? "graphs (the behaviour graphs)" : "build-order");
}

// The minute is a whole-number division by 600 frames, so it counts completed minutes: frame 599
// is minute 0 and frame 1250 is minute 2.
void PrintMinuteLine(std::FILE* out, const HeadlessMatch& hm) {
  fmt::print(out, "minute {:>2} (frame {:>5})  player: {}  |  computer: {}\n",
             hm.frame() / HeadlessMatch::kFramesPerMinute, hm.frame(), SideText(hm.player()),
             SideText(hm.computer()));
}

// A negative winner_team means a draw; otherwise it is the number of the winning team.
void PrintMatchResult(std::FILE* out, const HeadlessMatch& hm, const HeadlessMatchResult& r) {
  if (r.winner_team < 0) {
    fmt::print(out, "result: draw ({}) at frame {}\n", r.reason, r.final_frame);
  } else {
    const bool team = hm.team();
    fmt::print(out, "result: {} wins ({}) at frame {}\n",
               team ? fmt::format("team {} ({})", r.winner_team, r.winner_team == 0 ? "the player's" : "the computers'")
                    : std::string(SideName(r.winner_team)),
               r.reason, r.final_frame);
  }
  if (hm.sudden_death_frame() < 0) {
    fmt::print(out, "sudden death: not reached\n");
  } else {
    fmt::print(out, "sudden death: from frame {}\n", hm.sudden_death_frame());
  }
  const MatchManager& m = hm.match();
  // The sections below follow the session's match type, whereas the winner line above follows
  // hm.team().
  const bool team_match = m.match_type() == Const::MatchType_TeamMatch3v3;
  if (team_match) {
    for (const MatchBrain* brain : m.brains()) {
      if (brain == nullptr) continue;
      PrintSide(out, *brain, true);
      PrintTeamStatistics(out, brain->statistics());
      // Takes the whole match as well as the brain, because the shares need the scores of the
      // member's teammates.
      PrintTeamShares(out, m, *brain);
    }
  } else {
    for (const MatchBrain* brain : {&hm.player(), &hm.computer()}) PrintSide(out, *brain, false);
  }
  if (!team_match) {
    fmt::print(out, "damage shares, healing and attack and defence scores: not counted in 1v1 (team matches only)\n");
  }
  PrintScriptedInputs(out, hm);
  // Padded to 16 hex digits, so the hashes of two runs line up and can be compared as text. It is
  // computed from the match as it stands at this call, so stepping the match further first could
  // change it.
  fmt::print(out, "final state hash: {:016x}\n", ReplayStateHash(m));
}
