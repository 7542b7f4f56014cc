// What the hand shows by the kind of match: a team match keeps four deck
// slots and the allies' panels in place of the mine and camp; a challenge
// and a single-player match have no mine or camp; the map focus belongs to
// the live team match. The deck slots, the default spell and the built-in
// row stand side by side from the left edge of the row, in their order, so
// a hand with fewer slots closes up; the hero's board follows them, laid
// out by its own table (HeroPlacesFor).

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/graphics/Image.h"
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
constexpr float kSlotWidth = 78.0f;
constexpr float kSlotHeight = 110.0f;
constexpr float kSlotGap = kSlotPitch - kSlotWidth;
constexpr float kReturnWidth = 120.0f;
// The upgrade button's own place (the built scene's), kept clear of a raised skill.
constexpr float kUpgradeRestX = 470.0f;
constexpr float kUpgradeWidth = 120.0f;
// The built-in row's x where it shows in most matches: the row's own shift
// is its x against this.
constexpr float kBuiltinRowRest = -80.0f;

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
  if (img_builtinBoad_base != nullptr) img_builtinBoad_base->gameObject()->SetActive(layout_.builtins);
  PlaceSlots();
  if (upgrade != nullptr) upgrade->gameObject()->SetActive(layout_.upgrade);
  if (btn_return != nullptr) btn_return->gameObject()->SetActive(layout_.hero);
}

UICardDeck::HeroPlaces UICardDeck::HeroPlacesFor(int32_t match_type) {
  HeroPlaces p;
  if (match_type == hand_match::kTeam) {
    p.hero = {149.195f, 0.0f};
    p.skill = {171.095f, 52.0f};
    p.return_x = 87.0f;
  }
  if (match_type == hand_match::kSingle) p.builtin_x = 31.6f;
  return p;
}

// The row: deck slots, the default spell, the mine and camp; then the
// hero's board; then the map focus and a team hand's mana base.
void UICardDeck::PlaceSlots() {
  const HeroPlaces places = HeroPlacesFor(hand_match::Type());
  const auto place_x = [this](size_t i, float x) {
    Vector3f at = items[i]->transform().localPosition();
    at.x = x;
    items[i]->transform().SetLocalPosition(at);
  };
  float x = kFirstX;
  for (size_t i = 0; i < kMineSlot && i < items.size(); ++i) {
    if (static_cast<int32_t>(i) >= layout_.deck_slots) continue;
    place_x(i, x);
    x += kSlotPitch;
  }
  // A default spell slot takes a place whenever the configuration leaves one.
  if (items.size() > static_cast<size_t>(kDefaultSpellItem) && config_deck_count_ < kDeckSlotCount && !layout_.map_3v3) {
    place_x(kDefaultSpellItem, x);
    x += kSlotPitch;
  }
  const float builtin_shift = (places.builtin_x - kBuiltinRowRest) * kBoardScale;
  const float builtin_first = x + builtin_shift;
  for (size_t i = kMineSlot; i < kMineSlot + 2 && i < items.size(); ++i) {
    if (!items[i]->gameObject()->activeSelf()) continue;
    place_x(i, x + builtin_shift);
    x += kSlotPitch;
  }
  if (img_builtinBoad_base != nullptr) {
    engine::Transform& base = img_builtinBoad_base->transform();
    const Vector3f at = base.localPosition();
    base.SetLocalPosition({builtin_first + kSlotPitch * 0.5f, at.y, at.z});
  }
  if (items.size() > static_cast<size_t>(kFocusItem) && layout_.hero) x = PlaceHeroBoard(places, x);
  if (items.size() > static_cast<size_t>(kFocusItem) && items[kFocusItem]->gameObject()->activeSelf()) {
    place_x(kFocusItem, x);
    x += kSlotPitch;
  }
  // A team hand's mana base stands after the row, where the mine and camp stand elsewhere.
  if (rt_mana_base_3v3 != nullptr) {
    Vector3f at = rt_mana_base_3v3->transform().localPosition();
    at.x = x - kSlotPitch + kSlotWidth * 0.5f + kSlotGap + rt_mana_base_3v3->size().x * 0.5f;
    rt_mana_base_3v3->transform().SetLocalPosition(at);
  }
}

// The hero, its skill raised beside it and the return button, at the
// board's places scaled into the row from the hero's. The hero takes the
// row's next place, or, where the return button stands before it, the
// place that leaves the button room. Returns the row's next free place.
float UICardDeck::PlaceHeroBoard(const HeroPlaces& places, float x) {
  UICardDeck_Item& hero = *items[kHeroItem];
  UICardDeck_Item& skill = *items[kSkillItem];
  const float row_y = items[0]->transform().localPosition().y;
  float hero_x = x;
  float return_x = hero_x + (places.return_x - places.hero.x) * kBoardScale;
  if (places.return_x < places.hero.x) {
    return_x = x - kSlotPitch + kSlotWidth * 0.5f + kSlotGap + kReturnWidth * 0.5f;
    hero_x = return_x + (places.hero.x - places.return_x) * kBoardScale;
  }
  const Vector2f hero_at{hero_x, row_y + places.hero.y * kBoardScale};
  const Vector2f skill_at = hero_at + (places.skill - places.hero) * kBoardScale;
  const auto put = [](engine::Transform& t, Vector2f at) {
    t.SetLocalPosition({at.x, at.y, t.localPosition().z});
  };
  put(hero.transform(), hero_at);
  put(skill.transform(), skill_at);
  if (btn_return != nullptr) put(btn_return->transform(), {return_x, row_y});
  if (upgrade != nullptr) {
    const float clear_x = skill_at.x + kSlotWidth * 0.5f + kSlotGap + kUpgradeWidth * 0.5f;
    const Vector3f at = upgrade->transform().localPosition();
    upgrade->transform().SetLocalPosition({std::max(kUpgradeRestX, clear_x), at.y, at.z});
  }
  // The board's background behind the hero and its skill.
  if (rt_hero_board_base != nullptr) {
    put(rt_hero_board_base->transform(), (hero_at + skill_at) * 0.5f);
    rt_hero_board_base->SetSize({kSlotWidth + std::abs(skill_at.x - hero_at.x) + 8.0f,
                                 kSlotHeight + std::abs(skill_at.y - hero_at.y) + 10.0f});
  }
  // The hero's caption of a team-style map, over the raised skill.
  if (array_tr_text.size() > 1) {
    engine::Transform& caption = array_tr_text[1]->transform();
    put(caption, {hero_at.x, std::max(hero_at.y, skill_at.y) + kSlotHeight * 0.5f + 14.0f});
  }
  const float right = std::max({hero_at.x, skill_at.x, return_x + (kReturnWidth - kSlotWidth) * 0.5f});
  return right + kSlotPitch;
}

void UICardDeck::ShowBuiltinRow(bool shown) {
  for (size_t i = kMineSlot; i < kMineSlot + 2 && i < items.size(); ++i) items[i]->gameObject()->SetActive(shown);
}
