/*
 * Fills, places and fades the one tooltip board. Each setup call resets stat_used_, has the texts
 * and rows written, and ends in Place, which hides leftover rows, switches the object on and sets
 * the target alpha to 1. StartHide merely sets that target to 0. Update moves cur_alpha_ towards
 * the target and switches the object off once a fade out is done. stat_used_ links the fillers
 * with Place, so it must be 0 before the first AddStat.
 */
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"

#include <algorithm>

#include "actors/buildings/TownHall.h"
#include "engine/Engine.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "userdata/LocalPref.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

void UICardDeck_Item_Tooltip::InitSingleton() {
  UISingleton<UICardDeck_Item_Tooltip>::InitSingleton();
  // The source row is only a template that AddStat copies, so it stays hidden itself.
  SetShown(stat_source, false);
  gameObject()->SetActive(false);
}

void UICardDeck_Item_Tooltip::InitUserData() {
  // Absent means on; a bare host without preferences shows them too.
  battle_tooltip_option_ = !LocalPref::has_instance() || LocalPref::getBoolPrivate(Const::PrefID_ShowBattle_Tooltip, true);
}

void UICardDeck_Item_Tooltip::PrepareBattle() {
  gameObject()->SetActive(false);
  // Equal alphas mean that no fade is running, so Update has nothing to do until the next Place.
  cur_alpha_ = target_alpha_ = 0.0f;
  if (canvas_group != nullptr) canvas_group->set_alpha(0.0f);
  const MatchManager* match = MatchManager::instance();
  // The tutorial's units show no stats.
  is_tutorial_ = match != nullptr && match->match_type() == 3;
  // The pointer is borrowed from the pressed slot or button and not owned, so it is not carried
  // over from an earlier battle.
  pivot_ = nullptr;
}

void UICardDeck_Item_Tooltip::StartHide() {
  if (battle_tooltip_option_) target_alpha_ = 0.0f;
}

// level_group is shown only for stats without a description; a call with both parts hides it.
// Without stats the group keeps the state it had.
void UICardDeck_Item_Tooltip::ShowSub(bool desc, bool power) {
  SetShown(desc_root, desc);
  SetShown(power_root, power);
  SetShown(txt_desc != nullptr ? txt_desc->gameObject() : nullptr, true);
  SetShown(txt_name_unit != nullptr ? txt_name_unit->gameObject() : nullptr, false);
  if (!power) return;
  for (engine::GameObject* o : level_group) SetShown(o, !desc);
}

// Rows are made once and kept: a card with fewer rows hides the rest.
void UICardDeck_Item_Tooltip::AddStat(IconType type, const std::string& text) {
  // stat_used_ is the index of the next free row. It never passes the list's size, because it
  // grows only after a row exists at that index; a failed copy returns without counting.
  const size_t index = static_cast<size_t>(stat_used_);
  if (index >= stat_list_.size()) {
    if (stat_source == nullptr || stat_root == nullptr) return;
    engine::Transform* copy = GameObjectCache::Make(stat_source->transform(), 1);
    if (copy == nullptr) return;
    copy->SetParent(&stat_root->transform(), false);
    Stat row;
    row.root = copy->gameObject();
    row.img_icon = copy->gameObject()->GetComponent<engine::Image>();
    row.txt_value = copy->gameObject()->GetComponentInChildren<engine::Text>(true);
    // The place depends on the index alone, so the third row (index 2) sits at -52 and keeps that
    // place when it is reused.
    auto* rect = copy->gameObject()->GetComponent<engine::RectTransform>();
    // One row under another.
    if (rect != nullptr) rect->SetAnchoredPosition({0.0f, -26.0f * static_cast<float>(index)});
    stat_list_.push_back(row);
  }
  // Taken after push_back, which may move the elements and would leave an earlier reference
  // dangling.
  Stat& row = stat_list_[index];
  // The enum value is the index here, so the six entries of stat_icons must follow the order of
  // IconType.
  if (row.img_icon != nullptr) row.img_icon->set_sprite(stat_icons[static_cast<size_t>(type)]);
  SetText(row.txt_value, text);
  SetShown(row.root, true);
  ++stat_used_;
}

void UICardDeck_Item_Tooltip::Setup(const UICardDeck_Item& slot) {
  if (!battle_tooltip_option_) return;
  stat_used_ = 0;
  const MatchCard* card = slot.slot.card;
  // This kind has no tooltip: the object goes off at once, without a fade, and Place is not
  // reached.
  if (slot.slot.kind == BattleHand::SlotKind::FocusMap) {
    gameObject()->SetActive(false);
    return;
  }
  // The slot's kind is tested before its card, and a hero before a character, so the first match
  // decides which filler runs.
  if (slot.slot.kind == BattleHand::SlotKind::HeroSkill) {
    Setup_HeroActiveSkill(slot);
  } else if (card != nullptr && card->is_hero()) {
    Setup_Hero(*card);
  } else if (card != nullptr && card->is_building()) {
    Setup_Building(*card);
  } else if (card != nullptr && card->is_character()) {
    Setup_Unit(*card);
  } else if (card != nullptr && card->is_spell()) {
    Setup_Spell(slot, *card);
  } else if (card != nullptr && card->is_artifact()) {
    Setup_Artifact(*card);
  }
  Place(*slot.gameObject());
}

void UICardDeck_Item_Tooltip::SetupUpgradeInfo(const UICardDeck_Upgrade& button) {
  if (!battle_tooltip_option_) return;
  stat_used_ = 0;
  ShowSub(true, false);
  SetShown(stat_root, false);
  SetText(txt_name, StringManager::FindUIString("BATTLE_TOOLTIP_UPGRADE_TITLE"));
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  // The cast gives null for a missing actor as well as for one of another type; the text then
  // depends on the tier alone.
  const auto* hall = player != nullptr ? dynamic_cast<const TownHall*>(player->town_hall_actor()) : nullptr;
  const char* key = "BATTLE_TOOLTIP_UPGRADE";
  // A running upgrade wins over the top tier, so its text is shown when both hold.
  if (hall != nullptr && hall->is_upgrading()) {
    key = "ALARM_BATTLE_COOLTIME";
  } else if (player != nullptr && player->tier() == UICardDeck_Upgrade::kTopTier) {
    key = "ALARM_UPGRADE_FULL";
  }
  SetText(txt_desc, StringManager::FindUIString(key));
  Place(*button.gameObject());
}

void UICardDeck_Item_Tooltip::Place(const engine::GameObject& pivot) {
  transform().SetPosition(pivot.transform().position());
  if (board != nullptr) {
    // AlignBoard may have pushed the board sideways for another slot, so x returns to the centre
    // before it is aligned again.
    Vector3f at = board->transform().localPosition();
    at.x = 0.0f;
    board->transform().SetLocalPosition(at);
  }
  pivot_ = &pivot;
  // If the last card used two rows and this one uses one, stat_used_ is 1 and the row at index 1
  // is hidden.
  for (size_t i = static_cast<size_t>(stat_used_); i < stat_list_.size(); ++i) SetShown(stat_list_[i].root, false);
  gameObject()->SetActive(true);
  // Must be tested before the target changes. A board already fully shown gets no further
  // alignment from Update, so moving it to another slot has to align it here; during a fade Update
  // does it.
  if (cur_alpha_ == target_alpha_) AlignBoard();
  target_alpha_ = 1.0f;
}

// The tip points at the slot; the board stays inside the screen, the tip
// turned to the side of the board's centre the slot is on.
void UICardDeck_Item_Tooltip::AlignBoard() {
  if (pivot_ == nullptr || board == nullptr) return;
  if (tip != nullptr) {
    Vector3f at = tip->transform().position();
    at.x = pivot_->transform().position().x;
    tip->transform().SetPosition(at);
  }
  const float width = static_cast<float>(engine().screen().width);
  // Half the board's width on the screen: the scale is included so that it can be compared with
  // the screen's width.
  const float half = board->size().x * 0.5f * board->transform().lossyScale().x;
  Vector3f at = board->transform().position();
  // With x at 50 and a half width of 120 the left edge is at -70, so x becomes 120. On the right,
  // a screen of 1080 with x at 1000 overshoots by 40, so x becomes 960.
  if (at.x - half < 0.0f) {
    at.x += -(at.x - half);
  } else if (at.x + half > width) {
    at.x -= at.x + half - width;
  }
  board->transform().SetPosition(at);
  if (tip != nullptr) {
    const bool left = tip->transform().position().x <= board->transform().position().x;
    tip->transform().SetLocalScale({left ? 1.0f : -1.0f, 1.0f, 1.0f});
  }
}

void UICardDeck_Item_Tooltip::Update() {
  if (target_alpha_ == cur_alpha_) return;
  // The slot's position is read again on each frame of a fade, so the tip follows a slot that
  // moves meanwhile.
  AlignBoard();
  // A frame of 0.02 s gives a step of 0.2. The min and max below land exactly on the target, which
  // lets the equality test above end the fade.
  const float step = kFadeRate * engine().time().deltaTime();
  cur_alpha_ = target_alpha_ > cur_alpha_ ? std::min(target_alpha_, cur_alpha_ + step)
                                          : std::max(target_alpha_, cur_alpha_ - step);
  if (canvas_group != nullptr) canvas_group->set_alpha(cur_alpha_);
  // Only a fade out ends hidden (a paused frame fading in stays at 0, shown).
  if (target_alpha_ <= 0.0f && cur_alpha_ <= 0.0f) gameObject()->SetActive(false);
}
