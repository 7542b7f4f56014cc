/*
 * Tallies one side's logged play events into seven counters and turns them into the text that ends
 * a battle. OfRunningMatch finds the side's event list in the current match log and hands it to
 * Count, which sorts by event type and, for spawns, asks PlaySpawnKind what the card is. That
 * lookup goes through the player's hero and deck, so the MatchBrain passed in must be the side
 * whose events are counted. MatchEndLine then wraps Text with the outcome, reason and frames.
 */
#include "tools/client/ClientPlays.h"

#include <fmt/format.h>

#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogService.h"
#include "net/wire/SyncConst.h"
#include "refdata/actors/RefActor.h"

namespace {

// The kind of actor a spawn event's card puts down; 0 for none.
int32_t PlaySpawnKind(const MatchBrain& player, const PlayEvent& e) {
  // The parameter packs the card's reference id and one trailing decimal digit: 12345 gives id
  // 1234 and digit 5.
  const int32_t ref_id = e.param_i / 10;
  const int32_t digit = e.param_i % 10;
  const MatchCard* card = nullptr;
  // The hero is matched by id alone, before the deck is searched; the digit matters just for the
  // deck lookup.
  if (player.hero() != nullptr && player.hero()->ref_id() == ref_id) {
    card = player.hero();
  } else if (player.card_deck() != nullptr) {
    card = player.card_deck()->FindRealCard(ref_id, digit);
  }
  return card != nullptr && card->ref_card() != nullptr ? card->ref_card()->type : 0;
}

std::string CountedWord(int32_t n, const char* one, const char* many) { return fmt::format("{} {}", n, n == 1 ? one : many); }

}  // namespace

ClientPlays ClientPlays::Count(const MatchBrain& player, const std::vector<PlayEvent>& events) {
  ClientPlays plays;
  for (const PlayEvent& e : events) {
    switch (e.type) {
      case SyncConst::Event_AddDeckItem:
      case SyncConst::Event_AddDeckItem_Random:
        ++plays.unlocks;
        break;
      case SyncConst::Event_UpgradeTownHall:
        ++plays.upgrades;
        break;
      case SyncConst::Event_ControlHero:
        ++plays.skills;
        break;
      case SyncConst::Event_SpawnActor:
      case SyncConst::Event_SpawnActor_By_DropShip:
        // The event says only that a card was put down, by drop ship or not; the card's type picks
        // the counter. An unresolved card or another type falls to the default and adds nothing.
        switch (PlaySpawnKind(player, e)) {
          case ActorType::Building:
            ++plays.buildings;
            break;
          case ActorType::Character:
            ++plays.units;
            break;
          case ActorType::Hero:
            ++plays.hero;
            break;
          case ActorType::Spell:
            ++plays.spells;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  return plays;
}

ClientPlays ClientPlays::OfRunningMatch(const MatchBrain& player) {
  const MatchLog* log = MatchLogService::current().match_log();
  const int32_t member = player.member_id();
  // The member id indexes the log's members, so with two members an id of 2 gives all-zero counts,
  // as a negative id or an absent log does.
  if (log == nullptr || member < 0 || static_cast<size_t>(member) >= log->members.size()) return {};
  return Count(player, log->members[static_cast<size_t>(member)].event_list);
}

std::string ClientPlays::Text() const {
  return fmt::format("{}, {}, {}, {}, {}, {}, {}", CountedWord(unlocks, "unlock", "unlocks"), CountedWord(units, "unit", "units"),
                     CountedWord(buildings, "building", "buildings"), CountedWord(spells, "spell", "spells"),
                     CountedWord(hero, "hero", "hero"), CountedWord(skills, "skill", "skills"),
                     CountedWord(upgrades, "upgrade", "upgrades"));
}

std::string MatchEndLine(const std::string& outcome, const std::string& reason, int32_t frames,
                         const ClientPlays& plays) {
  return fmt::format("battle: end: {} ({}), {} frames; plays: {}", outcome, reason, frames, plays.Text());
}
