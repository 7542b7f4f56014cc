// What the hand shows by the kind of match: a team match keeps four deck
// slots and the allies' panels in place of the mine and camp; a challenge
// and a single-player match have no mine or camp; the map focus belongs to
// the live team match. The slots shown stand side by side from the left
// edge of the row, in their order, so a hand with fewer slots closes up;
// the return button stands above the hero wherever it lands.

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"

namespace {

constexpr size_t kMineSlot = UICardDeck::kMineItem;
constexpr size_t kHeroSlot = UICardDeck::kHeroItem;
// The row's pitch and first place (the built scene's, UICardDeck.Build).
constexpr float kSlotPitch = 82.0f;
constexpr float kFirstX = -492.0f;

}  // namespace

UICardDeck::Layout UICardDeck::LayoutFor(int32_t match_type, bool replay, bool map_3v3, int32_t deck_count) {
  Layout l;
  l.deck_slots = deck_count;
  l.map_3v3 = map_3v3;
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

UICardDeck::Boards UICardDeck::BoardsFor(int32_t match_type, bool map_3v3) {
  Boards b;
  if (match_type == hand_match::kSingle) {
    b.keep_hero_board_base = true;
    b.pop_base_width = 180.0f;
    b.pop_base_x = -25.4f;
  } else if (match_type == hand_match::kChallenge || match_type == hand_match::kTeam) {
    b.hero_board_base = false;
    b.pop_base_x = -14.0f;
    b.pop_base_width = 196.0f;
  } else if (map_3v3) {
    b.hero_board_base = false;
    b.pop_base_width = 150.85f;
    b.pop_base_x = -1.639999f;
  }
  if (map_3v3) {
    b.pop_root_x = 18.0f;
    b.pop_count_x = 113.14f;
  }
  // The player's panel counts no population in these; a team match uses its compact block.
  b.pop_box = match_type != hand_match::kChallenge && match_type != hand_match::kSingle &&
              match_type != hand_match::kTeam;
  if (match_type == hand_match::kTeam) b.outline_width = 1516.0f;
  b.labels = map_3v3;
  b.mana_base_3v3 = match_type == hand_match::kTeam;
  return b;
}

namespace {

void SetX(engine::RectTransform* rt, float x) {
  if (rt == nullptr) return;
  Vector2f at = rt->anchoredPosition();
  at.x = x;
  rt->SetAnchoredPosition(at);
}

void SetWidth(engine::RectTransform* rt, float width) {
  if (rt != nullptr) rt->SetSize({width, rt->size().y});
}

}  // namespace

void UICardDeck::ApplyBoards(const Boards& boards) {
  if (rt_hero_board_base != nullptr && !boards.keep_hero_board_base)
    rt_hero_board_base->gameObject()->SetActive(boards.hero_board_base);
  SetX(rt_pop_base, boards.pop_base_x);
  SetWidth(rt_pop_base, boards.pop_base_width);
  SetX(rt_pop_root, boards.pop_root_x);
  SetX(rt_pop_count_root, boards.pop_count_x);
  if (rt_pop_root != nullptr) rt_pop_root->gameObject()->SetActive(boards.pop_box);
  SetWidth(rt_effect_outline, boards.outline_width);
  for (engine::GameObject* label : array_tr_text) label->SetActive(boards.labels);
  if (rt_mana_base_3v3 != nullptr) rt_mana_base_3v3->gameObject()->SetActive(boards.mana_base_3v3);
}

void UICardDeck::ApplyLayout() {
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr) return;
  layout_ = LayoutFor(match->match_type(), match->is_replay(), match->is_3v3_map_style(), config_deck_count_);
  ApplyBoards(BoardsFor(match->match_type(), match->is_3v3_map_style()));
  // The background lies on the hero's board, which hides with the hero.
  if (!layout_.hero && rt_hero_board_base != nullptr) rt_hero_board_base->gameObject()->SetActive(false);
  for (size_t i = 0; i < items.size(); ++i) {
    bool shown = true;
    if (i < kMineSlot) shown = static_cast<int32_t>(i) < layout_.deck_slots;
    if (i == kMineSlot || i == kMineSlot + 1) shown = layout_.builtins;
    if (i == kHeroSlot || i == kHeroSlot + 1) shown = layout_.hero;
    if (i == kHeroSlot + 2) shown = layout_.focus_map;
    // The default spell slot shows with its card (Bind), at the place of the
    // first deck slot the configuration leaves out.
    if (static_cast<int32_t>(i) == kDefaultSpellItem) continue;
    items[i]->gameObject()->SetActive(shown);
  }
  PlaceSlots();
  if (upgrade != nullptr) upgrade->gameObject()->SetActive(layout_.upgrade);
  if (btn_return != nullptr) btn_return->gameObject()->SetActive(layout_.hero);
}

// The order along the row: deck slots, the default spell, mine and camp,
// hero, skill, focus.
void UICardDeck::PlaceSlots() {
  std::vector<size_t> order;
  order.reserve(items.size());
  for (size_t i = 0; i < kMineSlot && i < items.size(); ++i) order.push_back(i);
  if (items.size() > static_cast<size_t>(kDefaultSpellItem)) order.push_back(kDefaultSpellItem);
  for (size_t i = kMineSlot; i < items.size() && i < static_cast<size_t>(kDefaultSpellItem); ++i) order.push_back(i);
  float x = kFirstX;
  for (size_t i : order) {
    UICardDeck_Item& item = *items[i];
    const bool deck_slot_shown = i < kMineSlot && static_cast<int32_t>(i) < layout_.deck_slots;
    const bool default_slot = static_cast<int32_t>(i) == kDefaultSpellItem;
    // A default spell slot takes a place whenever the configuration leaves one.
    const bool takes_place = default_slot ? config_deck_count_ < kDeckSlotCount && !layout_.map_3v3
                                          : (i < kMineSlot ? deck_slot_shown : item.gameObject()->activeSelf());
    if (!takes_place) continue;
    Vector3f at = item.transform().localPosition();
    at.x = x;
    item.transform().SetLocalPosition(at);
    x += kSlotPitch;
    if (i == kHeroSlot) FollowHero(at.x);
  }
}

// The return button stands above the hero, its board behind the hero and
// its skill, the second label over the hero.
void UICardDeck::FollowHero(float hero_x) {
  auto follow = [](engine::Transform& t, float x) {
    Vector3f at = t.localPosition();
    at.x = x;
    t.SetLocalPosition(at);
  };
  if (btn_return != nullptr) follow(btn_return->transform(), hero_x);
  if (rt_hero_board_base != nullptr) follow(rt_hero_board_base->transform(), hero_x + kSlotPitch * 0.5f);
  if (array_tr_text.size() > 1) follow(array_tr_text[1]->transform(), hero_x);
}

void UICardDeck::ShowBuiltinRow(bool shown) {
  for (size_t i = kMineSlot; i < kMineSlot + 2 && i < items.size(); ++i) items[i]->gameObject()->SetActive(shown);
}
