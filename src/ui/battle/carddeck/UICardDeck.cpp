#include "ui/battle/carddeck/UICardDeck.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr int kDeckSlots = MatchCardDeck::kSlotCount;
// The deck slots, the mine and the camp, the hero, its active skill, the map focus.
constexpr int kHeroSlot = kDeckSlots + 2;
constexpr int kSkillSlot = kDeckSlots + 3;
constexpr int kSlots = kDeckSlots + 5;
constexpr float kSlotWidth = 78.0f;
constexpr float kSlotHeight = 110.0f;
constexpr float kSlotGap = 4.0f;
constexpr float kHandY = -895.0f;

engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                            const std::string& sprite = {}) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, size);
  if (!sprite.empty()) o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o->GetComponent<engine::RectTransform>();
}

// A card slot's cool-down gauge over its icon and the seconds it waits.
void AddWaitMarks(UICardDeck_Item& item, engine::GameObject* face) {
  engine::GameObject* cool = Rect("CoolTimeGauge", face, {0, 8}, {72, 72})->gameObject();
  item.gauge_cooltime = cool->AddComponent<UICardDeck_Item_Gauge>();
  item.gauge_cooltime->target = cool->AddComponent<engine::Image>();
  cool->SetActive(false);
  engine::GameObject* remain = Rect("RemainTime", face, {0, 8}, {80, 40})->gameObject();
  item.txt_remain_time = remain->AddComponent<engine::Text>();
  item.txt_remain_time->set_fontSize(34);
  item.txt_remain_time->set_alignment(engine::TextAnchor::MiddleCenter);
  remain->SetActive(false);
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int font) {
  engine::Text* text = Rect(name, parent, at, size)->gameObject()->AddComponent<engine::Text>();
  text->set_fontSize(font);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  return text;
}

engine::GameObject* Effect(const std::string& name, engine::GameObject* parent, const std::string& sprite) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, {kSlotWidth + 12, kSlotHeight + 12}, sprite)->gameObject();
  // A glow over the slot: the card stays seen through it.
  o->GetComponent<engine::Image>()->set_color({1.0f, 1.0f, 1.0f, 0.4f});
  o->SetActive(false);
  return o;
}

// A card slot's population marker, level and challenge count; the unlock
// and arrival effects; a deck slot's price badge for a random card.
void AddCardMarks(UICardDeck_Item& item, engine::GameObject* face, engine::GameObject* content, bool deck_slot) {
  item.tr_population = Rect("Population", content, {24, 43}, {30, 22}, "population_marker")->gameObject();
  item.txt_population = Label("Count", item.tr_population, {0, 0}, {30, 22}, 15);
  item.tr_population->SetActive(false);
  engine::GameObject* level = Rect("Level", content, {-19, 43}, {40, 22})->gameObject();
  item.txt_level = Label("Text", level, {0, 0}, {40, 22}, 14);
  level->SetActive(false);
  item.txt_arrangement_count = Label("Arrangement", content, {0, -20}, {70, 22}, 14);
  item.txt_arrangement_count->gameObject()->SetActive(false);
  item.eff_unlock = Effect("UnlockEffect", face, "card_unlock_effect");
  item.eff_add = Effect("AddEffect", face, "card_add_effect");
  item.txt_amount_in_deck = Label("Amount", content, {22, -20}, {34, 22}, 16);
  item.txt_amount_in_deck->gameObject()->SetActive(false);
  item.eff_change = Effect("ChangeEffect", face, "card_change_effect");
  if (!deck_slot) return;
  item.base_unlock_cost = Rect("UnlockCost", face, {0, -42}, {60, 24}, "cost_badge")->gameObject();
  item.txt_unlock_cost = Label("Text", item.base_unlock_cost, {0, 0}, {60, 24}, 18);
  item.base_unlock_cost->SetActive(false);
}

// The hero's health gauge (cut into its parts) and the slot's transparency.
void AddHeroMarks(UICardDeck_Item& item, engine::GameObject* face, engine::GameObject* content) {
  item.canvas_group = face->AddComponent<engine::CanvasGroup>();
  item.gauge_root = Rect("HpGauge", content, {0, -24}, {70, 10}, "gauge_back")->gameObject();
  engine::GameObject* fill = Rect("Fill", item.gauge_root, {0, 0}, {70, 10})->gameObject();
  item.gauge_hp = fill->AddComponent<UICardDeck_Item_Gauge>();
  item.gauge_hp->target = fill->AddComponent<engine::Image>();
  item.gauge_hp->target->set_color({0.3f, 0.9f, 0.3f, 1.0f});
  item.gauge_grid_root = Rect("Grid", item.gauge_root, {0, 0}, {70, 10})->gameObject();
}

// A skill's cool-down and seconds, its cancel face, stacks and ready glow.
void AddSkillMarks(UICardDeck_Item& item, engine::GameObject* face, engine::GameObject* content) {
  AddWaitMarks(item, content);
  item.cancel_icon = Rect("CancelIcon", content, {0, 8}, {72, 72}, "icon_skill_cancel")->gameObject()
                         ->AddComponent<engine::Image>();
  item.cancel_icon->gameObject()->SetActive(false);
  item.txt_stack_count = Label("Stack", content, {26, 44}, {24, 22}, 16);
  item.txt_stack_count->gameObject()->SetActive(false);
  item.eff_able_skill = Effect("AbleEffect", face, "skill_ready_effect");
}

UICardDeck_Item* MakeItem(UICardDeck& deck, engine::GameObject* parent, int index) {
  const float x = (static_cast<float>(index) - (kSlots - 1) * 0.5f) * (kSlotWidth + kSlotGap);
  engine::RectTransform* face = Rect("Slot" + std::to_string(index), parent, {x, kHandY},
                                     {kSlotWidth, kSlotHeight}, "card_slot");
  face->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* item = face->gameObject()->AddComponent<UICardDeck_Item>();
  item->selected_mark = Rect("Selected", face->gameObject(), {0, 0}, {kSlotWidth + 8, kSlotHeight + 8},
                             "card_selected")->gameObject();
  item->selected_mark->SetActive(false);
  item->pivot = Rect("Pivot", face->gameObject(), {0, 0}, {kSlotWidth, kSlotHeight})->gameObject();
  engine::GameObject* content = item->pivot;
  item->icon = Rect("Icon", content, {0, 8}, {72, 72})->gameObject()->AddComponent<engine::Image>();
  engine::GameObject* mana = Rect("ManaGauge", content, {0, 8}, {72, 72})->gameObject();
  item->gauge_mana = mana->AddComponent<UICardDeck_Item_Gauge>();
  item->gauge_mana->target = mana->AddComponent<engine::Image>();
  mana->SetActive(false);
  item->txt_cost = Rect("Cost", content, {0, -42}, {80, 24})->gameObject()->AddComponent<engine::Text>();
  item->txt_cost->set_fontSize(20);
  item->txt_cost->set_alignment(engine::TextAnchor::MiddleCenter);
  if (index < kDeckSlots + 2) AddWaitMarks(*item, content);
  if (index < kDeckSlots + 2) AddCardMarks(*item, face->gameObject(), content, index < kDeckSlots);
  if (index == kHeroSlot) AddHeroMarks(*item, face->gameObject(), content);
  if (index > kHeroSlot) AddSkillMarks(*item, face->gameObject(), content);
  if (index == kHeroSlot) {
    engine::GameObject* revive = Rect("ReviveTime", content, {0, 8}, {80, 40})->gameObject();
    item->revive_time = revive->AddComponent<engine::Text>();
    item->revive_time->set_fontSize(34);
    item->revive_time->set_alignment(engine::TextAnchor::MiddleCenter);
    item->revive_time->gameObject()->SetActive(false);
  }
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  button->AddListener([&deck, item] { deck.OnClickItem(item); });
  return item;
}

UICardDeck_Upgrade* MakeUpgrade(engine::GameObject* parent) {
  engine::RectTransform* face =
      Rect("Upgrade", parent, {470, kHandY + kSlotHeight + 20}, {120, 90}, "button_upgrade");
  face->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* upgrade = face->gameObject()->AddComponent<UICardDeck_Upgrade>();
  upgrade->face = face->gameObject()->GetComponent<engine::Image>();
  upgrade->txt_cost = Rect("Cost", face->gameObject(), {0, 0}, {110, 40})->gameObject()->AddComponent<engine::Text>();
  upgrade->txt_cost->set_fontSize(28);
  upgrade->txt_cost->set_alignment(engine::TextAnchor::MiddleCenter);
  face->gameObject()->AddComponent<engine::Button>()->AddListener([upgrade] { upgrade->OnClick(); });
  return upgrade;
}

}  // namespace

UICardDeck* UICardDeck::Build(engine::GameObject& parent) {
  engine::GameObject* root = Rect("UICardDeck", &parent, {0, 0}, {0, 0})->gameObject();
  auto* deck = root->AddComponent<UICardDeck>();
  for (int i = 0; i < kSlots; ++i) deck->items.push_back(MakeItem(*deck, root, i));
  deck->upgrade = MakeUpgrade(root);
  return deck;
}

UICardDeck::~UICardDeck() {
  if (&BattleHand::current() == this) BattleHand::Install(nullptr);
}

void UICardDeck::InitSingleton() { UISingleton<UICardDeck>::InitSingleton(); }

void UICardDeck::PrepareBattle() {
  DeselectAll();
  bound_revision_ = -1;
  // No random card is on its way at the start (a fresh 0 would send the
  // next one's presentation to slot 0).
  random_slot_index_ = -1;
  config_deck_count_ =
      std::clamp(static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount)), 0, kDeckSlots);
  for (UICardDeck_Item* item : items) item->Prepare();
  ApplyLayout();
  Bind();
}

void UICardDeck::Bind() {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  if (deck == nullptr) return;
  const bool first = bound_revision_ < 0;
  bound_revision_ = deck->deck_revision();
  for (size_t i = 0; i < items.size(); ++i) {
    BattleHand::Slot& slot = items[i]->slot;
    const bool was_empty = items[i]->empty();
    slot = {};
    items[i]->BindSkills(nullptr, nullptr);
    const int index = static_cast<int>(i);
    items[i]->deck_index = index < kDeckSlots ? index : -1;
    if (index < kDeckSlots) {
      slot.card = deck->card(index);
      if (!first && was_empty && slot.card != nullptr) OnCardArrived(*items[i], index);
    } else if (index < kDeckSlots + 2) {
      slot.card = deck->builtin_cards()[i - kDeckSlots].get();
    } else if (index == kHeroSlot) {
      slot.card = deck->hero();
    } else if (MatchCard_Hero* hero = index == kSkillSlot ? deck->hero() : nullptr) {
      slot.kind = SlotKind::HeroSkill;
      slot.skill = hero->skill(Const::HeroSkillType_Active);
      items[i]->BindSkills(slot.skill, hero->skill(Const::HeroSkillType_CancelActive));
      const RefActor* row = hero->ref_card();
      if (items[i]->icon != nullptr && row != nullptr) items[i]->icon->set_sprite(row->skill_icon);
    } else if (MatchCard_Hero* hero = deck->hero()) {
      slot.kind = SlotKind::FocusMap;
      slot.skill = hero->skill(Const::HeroSkillType_FocusMap);
      items[i]->BindSkills(slot.skill, nullptr);
      if (items[i]->icon != nullptr) items[i]->icon->set_sprite("icon_focus_map");
    }
  }
  // A slot whose card left the hand is no longer selected.
  if (cur_selected_ != nullptr && cur_selected_->empty()) DeselectAll();
}

void UICardDeck::Update() {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  if (player == nullptr || player->card_deck() == nullptr) return;
  if (player->card_deck()->deck_revision() != bound_revision_) Bind();
  for (UICardDeck_Item* item : items) item->Refresh();
}

bool UICardDeck::Locked(const UICardDeck_Item& item) const {
  if (tutorial_lock_level_ > 3) return true;
  const MatchCard* card = item.slot.card;
  return tutorial_enable_unit_ != 0 && (card == nullptr || card->ref_id() != tutorial_enable_unit_);
}

void UICardDeck::OnClickItem(UICardDeck_Item* item) {
  if (item == nullptr) return;
  if (item->empty()) {
    if (item->deck_index >= 0) OnClickUnlock(item);
    return;
  }
  // The tutorial's lock: not even the touch sound. A slot that cannot be
  // played (a dead hero, a locked or unlocking card) takes no tap either.
  if (Locked(*item) || !item->slot.interactable) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  const bool again = item == cur_selected_;
  DeselectAll();
  if (again) return;
  cur_selected_ = item;
  item->SetSelected(true);
}

void UICardDeck::OnClickUnlock(UICardDeck_Item* item) {
  if (item == nullptr || !item->slot.interactable) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  if (item->is_random_btn() && UICardDeck_Item::CasualRandomMode()) {
    // The random button draws in place: the next slot holds its picture
    // until the drawn card is shown.
    random_slot_index_ = item->deck_index;
    const size_t next = static_cast<size_t>(item->deck_index) + 1;
    if (static_cast<int32_t>(next) < config_deck_count_ && items[next]->empty()) items[next]->update_lock = true;
    return;
  }
  SelectUnlock(item);
}

void UICardDeck::SelectUnlock(UICardDeck_Item* item) {
  if (tutorial_lock_level_ > 2 || item == nullptr) return;
  DeselectAll();
  if (open_unlock_board) open_unlock_board(item->deck_index);
}

void UICardDeck::OnCardArrived(UICardDeck_Item& item, int32_t index) {
  const int32_t type = MatchManager::instance()->match_type();
  // Challenge and single-player hands are dealt, not filled.
  if (type != 8 && type != 9) item.ShowAddEffect();
  item.OnRegisterCardItem();
  if (index != random_slot_index_) return;
  random_slot_index_ = -1;
  // The drawn card is shown: the slots held for it redraw.
  for (UICardDeck_Item* other : items) other->update_lock = false;
}

int32_t UICardDeck::GetSlotIndex(int32_t card_ref_id) const {
  for (size_t i = 0; i < items.size() && static_cast<int32_t>(i) < kDeckSlots; ++i) {
    const MatchCard* card = items[i]->slot.card;
    if (card != nullptr && card->ref_id() == card_ref_id) return static_cast<int32_t>(i);
  }
  return -1;
}

const BattleHand::Slot* UICardDeck::selected() const { return cur_selected_ != nullptr ? &cur_selected_->slot : nullptr; }

const BattleHand::Slot* UICardDeck::FindRaycastHit(const std::vector<engine::RaycastResult>& hits) const {
  for (const engine::RaycastResult& hit : hits) {
    for (const UICardDeck_Item* item : items) {
      if (hit.gameObject == item->gameObject()) return item->empty() ? nullptr : &item->slot;
    }
  }
  return nullptr;
}

void UICardDeck::DeselectAll() {
  cur_selected_ = nullptr;
  for (UICardDeck_Item* item : items) item->SetSelected(false);
}

void UICardDeck::DeselectFocusMap() {
  if (cur_selected_ != nullptr && cur_selected_->slot.kind == SlotKind::FocusMap) DeselectAll();
}

void UICardDeck::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void UICardDeck::OnDropUseCardItem(int32_t slot_index) {
  if (slot_index >= 0 && slot_index < kDeckSlots) items[static_cast<size_t>(slot_index)]->OnDropUseCardItem();
}
