/*
 * Shows the opponent's deck as far as the match has revealed it. InitBattle binds a brain, resets
 * the view's memory and draws everything once; from then on Update polls revision counters and
 * redraws when one has moved. ComputeFaces decides what each slot may show, and DrawSlot turns
 * that into sprites, reveal animations and slot state. The level labels, the hero and its gauge
 * read the same bound brain. list_unlock_unit_ and hero_shown_ outlive a redraw, so a card or hero
 * already shown is not revealed again within a binding.
 */
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIOpponentDeckSlot.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"

#include <algorithm>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchOpponentDeckWatcher.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/actors/RefActorBasePower.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/strings/PlayerName.h"
#include "refdata/strings/StringManager.h"
#include "userdata/LocalPref.h"

namespace {

constexpr const char* kUnlockState = "unlock";
constexpr int32_t kUnlock = engine::NameHash(kUnlockState);
constexpr int32_t kUnlockIdle = engine::NameHash("unlock_idle");
constexpr int32_t kTeam3v3MatchType = 12;
constexpr int32_t kRankedMatchType = 1;
constexpr int32_t kTrainingMatchType = 4;
constexpr const char* kUnknownSprite = "card_unknown";
constexpr const char* kRandomHeroSprite = "hero_random";

}  // namespace

// Two passes: the first finds the last revealed card, the second fills the faces. With four cards
// and revealed {yes, no, yes, no}, last is 2, so the faces are Card, Unknown, Card, Bare: a hidden
// card before the last revealed one shows as unknown, one after it stays bare. The return value is
// the number of slots to draw, here 4 if count allows it.
int32_t UIOpponentDeck::ComputeFaces(const MatchCardDeck& deck, const MatchOpponentDeckWatcher& watcher,
                                     int32_t count, Faces& faces) {
  faces.fill(Face::Bare);
  const std::vector<bool>& revealed = watcher.revealed();
  const int32_t n = std::clamp(std::min(count, static_cast<int32_t>(revealed.size())), 0, kMaxSlots);
  int32_t last = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (revealed[static_cast<size_t>(i)] && deck.card(i) != nullptr) last = i;
  }
  for (int32_t i = 0; i < n; ++i) {
    const bool has_card = deck.card(i) != nullptr;
    if (has_card && revealed[static_cast<size_t>(i)]) faces[static_cast<size_t>(i)] = Face::Card;
    else if (has_card && i < last) faces[static_cast<size_t>(i)] = Face::Unknown;
  }
  return n;
}

// Passing null hides the view and leaves brain_ null, which makes Update do nothing. Otherwise the
// order matters: the deck count, the match type and the cleared reveal memory must be in place
// before the draw calls that read them.
void UIOpponentDeck::InitBattle(MatchBrain* brain, int32_t match_type) {
  brain_ = brain;
  gameObject()->SetActive(brain != nullptr);
  if (brain == nullptr) return;
  config_deck_count_ = match_type == kTeam3v3MatchType
                           ? kTeamDeckCount
                           : static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount));
  if (config_deck_count_ <= 0) config_deck_count_ = kMaxSlots;
  list_unlock_unit_.clear();
  hero_shown_ = false;
  match_type_ = match_type;
  // Taken before the first draw, so Update does not draw the same revision again.
  revision_ = brain->deck_watcher().revision();
  RefreshOpponentName();
  UpdateDeck();
  DrawHero();
  OnFrameAnimation();
  DrawProfileIcon();
  next_refresh_mana_ = 0.0f;
  // No ordinary mana amount equals -1, so the first RefreshMana writes its text.
  mana_shown_ = -1;
  RefreshMana();
  SetupUserGrade();
}

// An icon id without a row leaves the icon as it was.
void UIOpponentDeck::DrawProfileIcon() {
  if (icon_profile == nullptr) return;
  const int32_t id = brain_->player_icon();
  if (!RefDataManager::ContainsRefData<RefHonorPlayerIcon>(id)) return;
  icon_profile->set_sprite(RefDataManager::GetRefData<RefHonorPlayerIcon>(id)->icon);
}

// Gauge, slots and mana are polled each frame; the full redraw waits for a new watcher revision.
// Once shown, the hero is not drawn again until the next InitBattle.
void UIOpponentDeck::Update() {
  if (brain_ == nullptr) return;
  UpdateHeroGauge();
  for (int32_t i = 0; i < drawn_; ++i) UpdateSlot(i);
  if (txt_mana != nullptr && Now() >= next_refresh_mana_) RefreshMana();
  const int32_t revision = brain_->deck_watcher().revision();
  if (revision == revision_) return;
  revision_ = revision;
  UpdateDeck();
  if (!hero_shown_) DrawHero();
}

void UIOpponentDeck::UpdateDeck() {
  const MatchCardDeck* deck = brain_ != nullptr ? brain_->card_deck() : nullptr;
  if (deck == nullptr) {
    drawn_ = 0;
    faces_.fill(Face::Bare);
  } else {
    drawn_ = ComputeFaces(*deck, brain_->deck_watcher(), config_deck_count_, faces_);
  }
  // Runs over every slot, not just the drawn ones, so slots beyond drawn_ are hidden and lose
  // their old card.
  for (int32_t i = 0; i < kMaxSlots; ++i) DrawSlot(i);
  RefreshLevelInfo();
}

void UIOpponentDeck::DrawSlot(int32_t i) {
  const auto at = static_cast<size_t>(i);
  if (slots[at] == nullptr) return;
  slots[at]->SetActive(i < drawn_);
  engine::Image* icon = slot_icons[at];
  engine::Animator* animator = slot_animators[at];
  if (icon == nullptr) return;
  const Face face = faces_[at];
  if (face == Face::Bare) icon->gameObject()->SetActive(false);
  if (face == Face::Unknown) {
    icon->set_sprite(kUnknownSprite);
    PlayReveal(i);
  } else if (face == Face::Card) {
    const MatchCard* card = brain_->card_deck()->card(i);
    if (card != nullptr) SetupCard(i, *card);
    // A card is revealed once per binding, wherever it sits in the deck.
    const int32_t ref_id = card != nullptr ? card->ref_id() : -1;
    // On a later redraw, a card already in the list skips the reveal and goes to its idle state
    // with the face showing.
    if (std::find(list_unlock_unit_.begin(), list_unlock_unit_.end(), ref_id) != list_unlock_unit_.end()) {
      icon->gameObject()->SetActive(true);
      if (animator != nullptr) animator->SetTrigger(kUnlockIdle);
    } else {
      list_unlock_unit_.push_back(ref_id);
      PlayReveal(i);
    }
  }
  if (face != Face::Card) {
    // Drops the card pointer along with the rest, so UpdateSlot stops following a card the slot no
    // longer shows.
    slot_state_[at] = {};
    if (slot_unlock_sec[at] != nullptr) slot_unlock_sec[at]->set_text("");
    if (slot_cooltime[at] != nullptr) slot_cooltime[at]->set_fillAmount(0.0f);
  }
}

// The face waits for the reveal's event 1; a slot whose animator has no
// reveal to play shows it at once.
void UIOpponentDeck::PlayReveal(int32_t i) {
  const auto at = static_cast<size_t>(i);
  UIOpponentDeckSlot* part = slot_parts[at];
  engine::Animator* animator = slot_animators[at];
  const bool plays = part != nullptr && animator != nullptr &&
                     std::any_of(animator->clips().begin(), animator->clips().end(),
                                 [](const engine::AnimationClip& clip) { return clip.name == kUnlockState; });
  if (animator != nullptr) animator->SetTrigger(kUnlock);
  if (!plays) {
    if (slot_icons[at] != nullptr) slot_icons[at]->gameObject()->SetActive(true);
    return;
  }
  // Hidden before the clip starts, because the clip's event is what brings the face back.
  part->HideFace();
  animator->Play(kUnlockState);
}

// With the hero shown, its gauge follows the hero card's revision.
void UIOpponentDeck::UpdateHeroGauge() {
  if (hero_gauge == nullptr || !hero_shown_) return;
  const MatchCardDeck* deck = brain_->card_deck();
  const MatchCard_Hero* hero = deck != nullptr ? deck->hero() : nullptr;
  if (hero == nullptr || hero->revision() == hero_revision_) return;
  hero_revision_ = hero->revision();
  // A heal eases in as the hand's gauges do; without the part it jumps.
  if (gauge_hp != nullptr) gauge_hp->SetGauge(hero->hp_ratio(), false);
  else hero_gauge->set_fillAmount(hero->hp_ratio());
  UpdateGaugeGrid();
}

// Splits the gauge into hp_grid equal parts with s - 1 dividers. For hp_grid 4 and a width of 70
// they stand at 17.5, 35 and 52.5. Without a hero or a power row s is 1, which means no dividers.
void UIOpponentDeck::UpdateGaugeGrid() {
  const MatchCardDeck* deck = brain_ != nullptr ? brain_->card_deck() : nullptr;
  const MatchCard_Hero* hero = deck != nullptr ? deck->hero() : nullptr;
  const RefActorBasePower* power = hero != nullptr ? hero->ref_base_power() : nullptr;
  const int32_t s = power != nullptr ? power->hp_grid : 1;
  // The same count is taken to mean the same layout, so the dividers are rebuilt only when it
  // changes.
  if (static_cast<int32_t>(gauge_grid_list_.size()) == std::max(s - 1, 0)) return;
  for (engine::Image* d : gauge_grid_list_) GameObjectCache::Delete(&d->transform());
  gauge_grid_list_.clear();
  if (s <= 1 || gauge_grid_root == nullptr || gauge_grid_source == nullptr) return;
  auto* root = gauge_grid_root->GetComponent<engine::RectTransform>();
  if (root == nullptr) return;
  const float w = root->size().x;
  const float h = root->size().y;
  for (int32_t i = 1; i < s; ++i) {
    engine::Image* d = GameObjectCache::Make(*gauge_grid_source, &gauge_grid_root->transform(), 1);
    auto* rect = d->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetSizeDelta({1.0f, h});
    rect->SetAnchoredPosition({w / static_cast<float>(s) * static_cast<float>(i), 0.0f});
    gauge_grid_list_.push_back(d);
  }
}

bool UIOpponentDeck::ShowsLevels(int32_t match_type) {
  // Without a preferences instance the option counts as on; the match type must still be ranked or
  // training.
  const bool option = !LocalPref::has_instance() || LocalPref::getBoolPrivate(Const::PrefID_ShowEnemyLevel_New, true);
  return option && (match_type == kRankedMatchType || match_type == kTrainingMatchType);
}

std::string UIOpponentDeck::EscapeTags(const std::string& name) {
  // A zero-width space after '<' keeps a tag in the name from reading as one.
  std::string out;
  out.reserve(name.size());
  // Going byte by byte works for UTF-8, where the byte for '<' never occurs inside a longer
  // sequence.
  for (char c : name) {
    out.push_back(c);
    if (c == '<') out += "\u200B";
  }
  return out;
}

void UIOpponentDeck::RefreshOpponentName() {
  if (txt_opponent_name == nullptr || brain_ == nullptr) return;
  const BattleUserData& user = brain_->user_data();
  // The level prefix is itself made of tags, so the escape is applied to the name alone and not to
  // the joined string.
  if (ShowsLevels(match_type_)) {
    txt_opponent_name->set_text("<size=12><color=#f3c264>Lv." + std::to_string(user.castle_level) + "</color></size> " +
                                EscapeTags(ShownPlayerName(user.name)));
  } else {
    txt_opponent_name->set_text(ShownPlayerName(user.name));
  }
}

// Fills a label only for a slot whose face is Card, so an Unknown slot gives away no level. Labels
// without a level are emptied rather than skipped, which clears text left by an earlier card or
// match.
void UIOpponentDeck::RefreshLevelInfo() {
  const bool shown = ShowsLevels(match_type_);
  const MatchCardDeck* deck = brain_ != nullptr ? brain_->card_deck() : nullptr;
  for (int32_t i = 0; i < kMaxSlots; ++i) {
    engine::Text* label = slot_levels[static_cast<size_t>(i)];
    if (label == nullptr) continue;
    const MatchCard* card = deck != nullptr && faces_[static_cast<size_t>(i)] == Face::Card ? deck->card(i) : nullptr;
    const RefActor* row = card != nullptr ? card->ref_card() : nullptr;
    const std::string text = shown && row != nullptr ? StringManager::GetActorGrowthLevel(row->rarity, card->level(), 11)
                                                     : std::string();
    if (label->text() != text) label->set_text(text);
  }
  RefreshHeroLevel(shown);
}

// The hero slot's growth level, only while the hero card is shown.
void UIOpponentDeck::RefreshHeroLevel(bool shown) {
  if (hero_level == nullptr) return;
  const MatchCardDeck* deck = brain_ != nullptr ? brain_->card_deck() : nullptr;
  const MatchCard* hero = hero_shown_ && deck != nullptr ? deck->hero() : nullptr;
  const RefActor* row = hero != nullptr ? hero->ref_card() : nullptr;
  const std::string text = shown && row != nullptr ? StringManager::GetActorGrowthLevel(row->rarity, hero->level())
                                                   : std::string();
  if (hero_level->text() != text) hero_level->set_text(text);
}

// Draws either the random picture or the real hero. Without a deck, hero or row it also shows the
// random picture, and hero_shown_ stays false, so Update tries again at each new watcher revision.
void UIOpponentDeck::DrawHero() {
  if (hero_icon == nullptr || brain_ == nullptr) return;
  // A random hero keeps its secret until the match shows it.
  const bool hidden = brain_->user_data().random_hero && !brain_->deck_watcher().revealed_hero();
  const MatchCardDeck* deck = brain_->card_deck();
  const MatchCard* hero = deck != nullptr ? deck->hero() : nullptr;
  const RefActor* row = hero != nullptr ? hero->ref_card() : nullptr;
  if (hidden || row == nullptr) {
    hero_icon->set_sprite(kRandomHeroSprite);
    if (hero_gauge != nullptr) hero_gauge->gameObject()->SetActive(false);
    SetupEdge();
    RefreshHeroLevel(ShowsLevels(match_type_));
    return;
  }
  hero_icon->set_sprite(row->icon);
  // Set before SetupEdge and RefreshHeroLevel, as both read it to choose between the hidden and
  // the real hero.
  hero_shown_ = true;
  // Forgets the last drawn revision, so the next UpdateHeroGauge sees a difference and writes the
  // gauge.
  hero_revision_ = -1;
  if (hero_gauge != nullptr) hero_gauge->gameObject()->SetActive(true);
  SetupEdge();
  RefreshHeroLevel(ShowsLevels(match_type_));
}
