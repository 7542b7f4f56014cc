// What the hand shows by the kind of match: a team match keeps four deck
// slots and the allies' panels in place of the mine and camp; a challenge
// and a single-player match have no mine or camp; the map focus belongs to
// the live team match.

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"

namespace {

constexpr size_t kMineSlot = MatchCardDeck::kSlotCount;
constexpr size_t kHeroSlot = kMineSlot + 2;

}  // namespace

UICardDeck::Layout UICardDeck::LayoutFor(int32_t match_type, bool replay, bool map_3v3, int32_t deck_count) {
  Layout l;
  l.deck_slots = deck_count;
  if (match_type == hand_match::kTeam) {
    l.deck_slots = std::min(deck_count, hand_match::kTeamDeckSlots);
    l.builtins = false;
    l.upgrade = false;
    l.focus_map = !replay;
  } else if (match_type == hand_match::kSingle) {
    l.builtins = false;
    l.hero = false;
  } else if (match_type == hand_match::kChallenge || map_3v3) {
    l.builtins = false;
    l.upgrade = false;
  }
  return l;
}

void UICardDeck::ApplyLayout() {
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  layout_ = LayoutFor(match->match_type(), match->is_replay(), match->is_3v3_map_style(), config_deck_count_);
  for (size_t i = 0; i < items.size(); ++i) {
    bool shown = true;
    if (i < kMineSlot) shown = static_cast<int32_t>(i) < layout_.deck_slots;
    if (i == kMineSlot || i == kMineSlot + 1) shown = layout_.builtins;
    if (i == kHeroSlot || i == kHeroSlot + 1) shown = layout_.hero;
    if (i == kHeroSlot + 2) shown = layout_.focus_map;
    items[i]->gameObject()->SetActive(shown);
  }
  if (upgrade != nullptr) upgrade->gameObject()->SetActive(layout_.upgrade);
  if (btn_return != nullptr) btn_return->gameObject()->SetActive(layout_.hero);
}

void UICardDeck::ShowBuiltinRow(bool shown) {
  for (size_t i = kMineSlot; i < kMineSlot + 2 && i < items.size(); ++i) items[i]->gameObject()->SetActive(shown);
}
