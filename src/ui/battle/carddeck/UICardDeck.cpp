#include "ui/battle/carddeck/UICardDeck.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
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
  Bind();
}

void UICardDeck::Bind() {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  if (deck == nullptr) return;
  bound_revision_ = deck->deck_revision();
  for (size_t i = 0; i < items.size(); ++i) {
    BattleHand::Slot& slot = items[i]->slot;
    slot = {};
    const int index = static_cast<int>(i);
    items[i]->deck_index = index < kDeckSlots ? index : -1;
    if (index < kDeckSlots) {
      slot.card = deck->card(index);
    } else if (index < kDeckSlots + 2) {
      slot.card = deck->builtin_cards()[i - kDeckSlots].get();
    } else if (index == kHeroSlot) {
      slot.card = deck->hero();
    } else if (MatchCard_Hero* hero = index == kSkillSlot ? deck->hero() : nullptr) {
      slot.kind = SlotKind::HeroSkill;
      slot.skill = hero->skill(Const::HeroSkillType_Active);
    } else if (MatchCard_Hero* hero = deck->hero()) {
      slot.kind = SlotKind::FocusMap;
      slot.skill = hero->skill(Const::HeroSkillType_FocusMap);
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

void UICardDeck::OnClickItem(UICardDeck_Item* item) {
  if (item == nullptr || item->empty()) return;
  const bool again = item == cur_selected_;
  DeselectAll();
  if (again) return;
  cur_selected_ = item;
  item->SetSelected(true);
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
