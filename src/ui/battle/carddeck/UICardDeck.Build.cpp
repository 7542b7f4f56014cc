// The hand's scene, built by code: the deck slots, the mine and camp, the
// hero, its skill and the map focus in one row along the bottom, each with
// its icon, cost, gauges, labels and effects; the town-hall upgrade button.

#include "ui/battle/carddeck/UICardDeck.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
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
#include "ui/battle/carddeck/UICardDeck_Item_RandomEffect.h"
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr int kDeckSlots = MatchCardDeck::kSlotCount;
// The deck slots, the mine and the camp, the hero, its active skill, the
// map focus, the default spell slot (the layout places them along the row).
constexpr int kHeroSlot = UICardDeck::kHeroItem;
constexpr int kDefaultSpell = UICardDeck::kDefaultSpellItem;
constexpr int kSlots = UICardDeck::kItemCount;
constexpr float kSlotWidth = 78.0f;
constexpr float kSlotHeight = 110.0f;
constexpr float kSlotGap = 4.0f;
constexpr float kHandY = -895.0f;
// A team hand's row ends with the map focus at x 0; the mana base follows it.
constexpr float kManaBaseX = 123.0f;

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
  item.txt_remain_time = WidgetSamples::Outlined(remain->AddComponent<engine::Text>());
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
// and arrival effects; a deck slot's price badge for a random card. The
// texts lie on the card's picture: outlined.
void AddCardMarks(UICardDeck_Item& item, engine::GameObject* face, engine::GameObject* content, bool deck_slot) {
  // The level over the population, each across the card: a slot is too
  // narrow for both side by side at the least letter a reader reads.
  item.tr_population = Rect("Population", content, {0, 15}, {30, 22}, "population_marker")->gameObject();
  item.txt_population = WidgetSamples::Outlined(Label("Count", item.tr_population, {0, 0}, {60, 28}, 15));
  item.tr_population->SetActive(false);
  engine::GameObject* level = Rect("Level", content, {0, 43}, {40, 22})->gameObject();
  item.txt_level = WidgetSamples::Outlined(Label("Text", level, {0, 0}, {72, 28}, 14));
  level->SetActive(false);
  item.txt_arrangement_count = WidgetSamples::Outlined(Label("Arrangement", content, {0, -20}, {70, 22}, 14));
  item.txt_arrangement_count->gameObject()->SetActive(false);
  item.eff_unlock = Effect("UnlockEffect", face, "card_unlock_effect");
  item.eff_add = Effect("AddEffect", face, "card_add_effect");
  item.txt_amount_in_deck = WidgetSamples::Outlined(Label("Amount", content, {22, -20}, {34, 22}, 16));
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
  WidgetSamples::Outlined(item->txt_cost);
  const bool card_slot = index < kDeckSlots + 2 || index == kDefaultSpell;
  if (card_slot) AddWaitMarks(*item, content);
  if (card_slot) AddCardMarks(*item, face->gameObject(), content, index < kDeckSlots || index == kDefaultSpell);
  if (index == kHeroSlot) AddHeroMarks(*item, face->gameObject(), content);
  if (index > kHeroSlot && index != kDefaultSpell) AddSkillMarks(*item, face->gameObject(), content);
  if (index == kHeroSlot) {
    engine::GameObject* revive = Rect("ReviveTime", content, {0, 8}, {80, 40})->gameObject();
    item->revive_time = revive->AddComponent<engine::Text>();
    item->revive_time->set_fontSize(34);
    item->revive_time->set_alignment(engine::TextAnchor::MiddleCenter);
    item->revive_time->gameObject()->SetActive(false);
  }
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  button->AddListener([&deck, item] { deck.OnClickItem(item); });
  // The hero-skill slot is a tutorial target by itself: its tap also goes
  // to the tutorial while the tutorial runs (it answers nothing otherwise).
  if (index == UICardDeck::kSkillItem) {
    auto* marker = face->gameObject()->AddComponent<UITutorialHandler>();
    button->AddListener([marker] { marker->OnButtonClick(); });
  }
  return item;
}

UICardDeck_Item_Gauge* Gauge(const std::string& name, engine::GameObject* parent, Vector2f size, engine::Color tint) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, size)->gameObject();
  auto* gauge = o->AddComponent<UICardDeck_Item_Gauge>();
  gauge->target = o->AddComponent<engine::Image>();
  gauge->target->set_color(tint);
  o->SetActive(false);
  return gauge;
}

UICardDeck_Upgrade* MakeUpgrade(engine::GameObject* parent) {
  engine::RectTransform* face =
      Rect("Upgrade", parent, {470, kHandY + kSlotHeight + 20}, {120, 90}, "button_upgrade");
  face->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* upgrade = face->gameObject()->AddComponent<UICardDeck_Upgrade>();
  upgrade->face = face->gameObject()->GetComponent<engine::Image>();
  upgrade->ps_available = Rect("Available", face->gameObject(), {0, 0}, {128, 98}, "upgrade_glow")->gameObject();
  upgrade->ps_available->GetComponent<engine::Image>()->set_color({1.0f, 1.0f, 1.0f, 0.4f});
  upgrade->ps_available->SetActive(false);
  upgrade->ps_start = Rect("Start", face->gameObject(), {0, 0}, {128, 98}, "upgrade_start")->gameObject();
  upgrade->ps_start->GetComponent<engine::Image>()->set_color({1.0f, 1.0f, 1.0f, 0.4f});
  upgrade->ps_start->SetActive(false);
  upgrade->gauge_mana = Gauge("ManaGauge", face->gameObject(), {120, 90}, {0.5f, 0.6f, 1.0f, 0.6f});
  upgrade->gauge_upgrade_time = Gauge("UpgradeGauge", face->gameObject(), {120, 90}, {1.0f, 0.8f, 0.3f, 0.6f});
  upgrade->txt_cost = Label("Cost", face->gameObject(), {0, 0}, {110, 40}, 28);
  WidgetSamples::Outlined(upgrade->txt_cost);
  upgrade->txt_upgrade_remain_time = WidgetSamples::Outlined(Label("RemainTime", face->gameObject(), {0, -30}, {110, 28}, 22));
  upgrade->txt_upgrade_remain_time->gameObject()->SetActive(false);
  upgrade->button = face->gameObject()->AddComponent<engine::Button>();
  upgrade->button->AddListener([upgrade] { upgrade->OnClick(); });
  return upgrade;
}

// The return button: its two faces, the cost, the seconds and both gauges.
// It stands above the hero's slot (the player's panel holds the left corner).
UICardDeck_Return* MakeReturn(engine::GameObject* parent) {
  const float hero_x = (static_cast<float>(kHeroSlot) - (kSlots - 1) * 0.5f) * (kSlotWidth + kSlotGap);
  engine::RectTransform* face =
      Rect("Return", parent, {hero_x, kHandY + kSlotHeight + 20}, {120, 90}, "button_return");
  face->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* ret = face->gameObject()->AddComponent<UICardDeck_Return>();
  ret->face = face->gameObject()->GetComponent<engine::Image>();
  ret->tr_use = Rect("UseFace", face->gameObject(), {0, 8}, {60, 50}, "icon_return")->gameObject();
  ret->tr_cancel = Rect("CancelFace", face->gameObject(), {0, 8}, {60, 50}, "icon_return_cancel")->gameObject();
  ret->tr_cancel->SetActive(false);
  ret->gauge_use = Gauge("UseGauge", face->gameObject(), {120, 90}, {0.5f, 0.8f, 1.0f, 0.4f});
  ret->gauge_use->gameObject()->SetActive(true);
  ret->gauge_cancel = Gauge("CancelGauge", face->gameObject(), {120, 90}, {1.0f, 0.6f, 0.4f, 0.4f});
  ret->gauge_cancel->gameObject()->SetActive(true);
  ret->tr_cost = Rect("Cost", face->gameObject(), {0, -30}, {110, 28})->gameObject();
  ret->txt_cost = Label("Text", ret->tr_cost, {0, 0}, {110, 28}, 22);
  ret->txt_remain_time = WidgetSamples::Outlined(Label("RemainTime", face->gameObject(), {0, 8}, {80, 40}, 30));
  ret->txt_remain_time->gameObject()->SetActive(false);
  face->gameObject()->AddComponent<engine::Button>()->AddListener([ret] { ret->OnClick(); });
  return ret;
}

// The enlarged copy of a kind: a slot built as the kind's own (the hero's
// with its gauge), hidden, with the card's name above it.
UICardDeck_Item_Selected* MakeCopy(UICardDeck& deck, engine::GameObject* parent, UICardDeck_Item_Selected::Kind kind,
                                   const std::string& name) {
  const int like = kind == UICardDeck_Item_Selected::Kind::Hero ? kHeroSlot : 0;
  UICardDeck_Item* item = MakeItem(deck, parent, like);
  engine::GameObject* o = item->gameObject();
  o->set_name(name);
  auto* copy = o->AddComponent<UICardDeck_Item_Selected>();
  copy->kind = kind;
  copy->copy = item;
  // The copy's frame: its selection mark stays on.
  if (item->selected_mark != nullptr) item->selected_mark->SetActive(true);
  engine::GameObject* plate = Rect("NamePlate", o, {0, kSlotHeight * 0.5f + 12}, {kSlotWidth + 30, 22}, "name_plate")
                                  ->gameObject();
  copy->txt_name = Label("Name", plate, {0, 0}, {kSlotWidth + 30, 22}, 14);
  o->SetActive(false);
  return copy;
}

// The flying card's template, the random card's reveal over a slot.
void MakeArrivalEffects(UICardDeck& deck, engine::GameObject* root) {
  engine::GameObject* fly = Rect("FlyingCard", root, {0, 0}, {72, 72}, "card_slot")->gameObject();
  deck.add_effect_source = fly->GetComponent<engine::Image>();
  fly->SetActive(false);
  deck.move_param.speed = 1.6f;
  deck.move_param.gravity_x = 0.2f;
  deck.move_param.gravity_y = 0.3f;
  engine::GameObject* reveal =
      Rect("RandomEffect", root, {0, kHandY}, {kSlotWidth + 16, kSlotHeight + 16}, "card_random_effect")->gameObject();
  deck.random_effect = reveal->AddComponent<UICardDeck_Item_RandomEffect>();
  reveal->SetActive(false);
}

// The castle's hit points of challenge and single-player matches, above
// the upgrade button's place on the right.
void MakeCastleBox(UICardDeck& deck, engine::GameObject* root) {
  engine::GameObject* box = Rect("CastleInfo", root, {420, kHandY + 250}, {200, 70}, "castle_hp_box")->gameObject();
  engine::GameObject* back = Rect("Gauge", box, {0, -14}, {180, 18}, "gauge_back")->gameObject();
  deck.gauge_castle_hp = Rect("Fill", back, {0, 0}, {180, 18})->gameObject()->AddComponent<engine::Image>();
  deck.gauge_castle_hp->set_color({0.3f, 0.85f, 0.35f, 1.0f});
  deck.text_castle_hp = Label("Percent", box, {0, 16}, {180, 30}, 22);
  deck.animator_hit_castle = box->AddComponent<engine::Animator>();
  deck.castle_info_root = box;
  box->SetActive(false);
}

// Behind the slots: the outline around the hand (its sizes are those of a
// wider canvas, so it stands at 0.6 scale) and the hero board's background.
void MakeBackBoards(UICardDeck& deck, engine::GameObject* root) {
  deck.rt_effect_outline = Rect("EffectOutline", root, {0, kHandY + 25}, {1796, 357});
  deck.rt_effect_outline->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
  deck.rt_effect_outline->gameObject()->AddComponent<engine::Image>()->set_color({0.45f, 0.75f, 1.0f, 0.12f});
  deck.rt_hero_board_base = Rect("HeroBoardBase", root, {0, kHandY}, {2 * (kSlotWidth + kSlotGap) + 8, kSlotHeight + 10});
  deck.rt_hero_board_base->gameObject()->AddComponent<engine::Image>()->set_color({0.15f, 0.12f, 0.25f, 0.85f});
  // Behind the mine and camp; placed with them (PlaceSlots).
  deck.img_builtinBoad_base = Rect("BuiltinBoardBase", root, {0, kHandY}, {2 * kSlotWidth + kSlotGap + 8, kSlotHeight + 10})
                                  ->gameObject()
                                  ->AddComponent<engine::Image>();
  deck.img_builtinBoad_base->set_color({0.12f, 0.2f, 0.16f, 0.85f});
  // A team hand's mana base, on the row's right where the mine and camp stand elsewhere.
  deck.rt_mana_base_3v3 = Rect("ManaBase3v3", root, {kManaBaseX, kHandY}, {2 * kSlotWidth + kSlotGap, kSlotHeight});
  deck.rt_mana_base_3v3->gameObject()->AddComponent<engine::Image>()->set_color({0.2f, 0.35f, 0.75f, 0.6f});
  deck.rt_mana_base_3v3->gameObject()->SetActive(false);
}

// The population box under the player's panel: the background's left edge
// stands at its x, and the count ends at its root, over the background.
void MakePopBox(UICardDeck& deck, engine::GameObject* root) {
  engine::GameObject* anchor = Rect("PopAnchor", root, {-254, -730}, {0, 0})->gameObject();
  deck.rt_pop_root = Rect("PopRoot", anchor, {-51.8f, 0}, {0, 44});
  deck.rt_pop_base = Rect("PopBase", deck.rt_pop_root->gameObject(), {-86.575f, 0}, {118.35f, 44});
  deck.rt_pop_base->SetPivot({0.0f, 0.5f});
  deck.rt_pop_base->gameObject()->AddComponent<engine::Image>()->set_color({0.1f, 0.1f, 0.15f, 0.7f});
  deck.rt_pop_count_root = Rect("PopCount", deck.rt_pop_root->gameObject(), {28.8f, 0}, {0, 40});
}

// Captions of a team-style map's hand: over the cards, and over the hero.
void MakeTeamLabels(UICardDeck& deck, engine::GameObject* root) {
  const float first_x = -492.0f;
  for (const char* caption : {"CARDS", "HERO"}) {
    engine::Text* label = Label(std::string("Label") + caption, root, {first_x, kHandY + kSlotHeight * 0.5f + 14},
                                {kSlotWidth + 20, 22}, 16);
    label->set_text(caption);
    label->set_color({0.85f, 0.9f, 1.0f, 1.0f});
    label->gameObject()->SetActive(false);
    deck.array_tr_text.push_back(label->gameObject());
  }
}

}  // namespace

UICardDeck* UICardDeck::Build(engine::GameObject& parent) {
  engine::GameObject* root = Rect("UICardDeck", &parent, {0, 0}, {0, 0})->gameObject();
  auto* deck = root->AddComponent<UICardDeck>();
  deck->animator_pop = root->AddComponent<engine::Animator>();
  deck->animator_hand = deck->animator_pop;
  MakeBackBoards(*deck, root);
  for (int i = 0; i < kSlots; ++i) deck->items.push_back(MakeItem(*deck, root, i));
  deck->upgrade = MakeUpgrade(root);
  deck->btn_return = MakeReturn(root);
  using Kind = UICardDeck_Item_Selected::Kind;
  deck->selected_copies = {MakeCopy(*deck, root, Kind::Character, "SelectedCharacter"),
                           MakeCopy(*deck, root, Kind::Construct, "SelectedConstruct"),
                           MakeCopy(*deck, root, Kind::Spell, "SelectedSpell"),
                           MakeCopy(*deck, root, Kind::Hero, "SelectedHero")};
  deck->item_selected_unlock = MakeCopy(*deck, root, Kind::Unlock, "SelectedUnlock");
  MakeArrivalEffects(*deck, root);
  // The allies' panels of a team match, smaller, above the right of the
  // row (a team hand is short; the player's panel holds the left corner).
  for (size_t i = 0; i < deck->arr_team_deck.size(); ++i) {
    UIOpponentDeck* panel =
        UIOpponentDeck::Build(*root, {300.0f, kHandY + 230.0f - 105.0f * static_cast<float>(i)});
    panel->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    panel->gameObject()->SetActive(false);
    deck->arr_team_deck[i] = panel;
  }
  deck->tooltip = UICardDeck_Item_Tooltip::Build(*root);
  // The skill button's "active": its ready glow bursts out and settles.
  engine::AnimationClip active{"active", 0.6f, {}, {}};
  active.curves.push_back({"AbleEffect", engine::ClipProperty::Scale, {{{0.0f, 1.6f}, {0.6f, 1.0f}}},
                           engine::EaseType::easeOutQuad});
  deck->animator_hero_skill = deck->items[UICardDeck::kSkillItem]->gameObject()->AddComponent<engine::Animator>();
  deck->animator_hero_skill->set_clips({std::move(active)});
  deck->animator_mine_item = deck->items[UICardDeck::kMineItem]->gameObject()->AddComponent<engine::Animator>();
  deck->animator_camp_item = deck->items[UICardDeck::kMineItem + 1]->gameObject()->AddComponent<engine::Animator>();
  deck->animator_select_construct =
      deck->selected_copies[static_cast<size_t>(Kind::Construct)]->gameObject()->AddComponent<engine::Animator>();
  MakeCastleBox(*deck, root);
  MakePopBox(*deck, root);
  MakeTeamLabels(*deck, root);
  return deck;
}

