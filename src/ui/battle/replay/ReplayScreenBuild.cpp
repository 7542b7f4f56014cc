// The replay screen's layout, built by code over the battle canvas: the
// top bar with the clocks, a panel per member (1v1 top and bottom, 3v3
// three a side, challenge the player's alone), and the controls on the
// right edge.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/replay/UIReplay_PlayerDeck.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Info.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_Hero.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_HeroSkill.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/count/NumberCount.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kBar{0.08f, 0.09f, 0.14f, 0.85f};
constexpr engine::Color kPanel{0.12f, 0.13f, 0.20f, 0.8f};
constexpr engine::Color kSlot{0.30f, 0.32f, 0.42f, 1.0f};
constexpr engine::Color kButton{0.25f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kMana{0.35f, 0.65f, 1.0f, 1.0f};
constexpr engine::Color kHp{0.3f, 0.9f, 0.3f, 1.0f};
constexpr engine::Color kRandom{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color kEdge{0.95f, 0.80f, 0.35f, 1.0f};
constexpr engine::Color kLeague{0.55f, 0.70f, 0.95f, 1.0f};
constexpr engine::Color kPoint{0.95f, 0.85f, 0.40f, 1.0f};

UICardDeck_Item_Gauge* Gauge(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                             engine::Color tint) {
  engine::Image* image = Panel(name, parent, at, size, tint);
  auto* gauge = image->gameObject()->AddComponent<UICardDeck_Item_Gauge>();
  gauge->target = image;
  // Gauges start hidden. A caller whose gauge must show from the start switches it on again, as
  // HeroSlot does for the health bar.
  image->gameObject()->SetActive(false);
  return gauge;
}

// A slot: its icon, level, countdown, both gauges and the random mark.
template <typename T>
T* Slot(const std::string& name, engine::GameObject* parent, Vector2f at, float side) {
  engine::GameObject* o = Rect(name, parent, at, {side, side});
  auto* item = o->AddComponent<T>();
  // The icon is made first and the gauges and texts after it, because later siblings lie on top.
  item->image_icon = Panel("Icon", o, {0, 0}, {side, side}, kSlot);
  item->gauge_mana = Gauge("ManaGauge", o, {0, 0}, {side, side}, kMana);
  item->gauge_cooltime = Gauge("CoolGauge", o, {0, 0}, {side, side}, {0, 0, 0, 0.5f});
  // The slot's texts lie on its picture and gauges: outlined.
  item->txt_unlock_remain_time = WidgetSamples::Outlined(Label("Remain", o, {0, 0}, {side, side / 2}, 26, ""));
  item->txt_unlock_remain_time->gameObject()->SetActive(false);
  // Measured from the slot's centre: with a side of 78 the label's centre is at -29, so its
  // 20-high box ends on the slot's bottom edge at -39.
  item->txt_level = WidgetSamples::Outlined(Label("Level", o, {0, -side / 2 + 10}, {side, 20}, 14, ""));
  // Half the mark's 16 units inside both edges, which sets it flush into the top right corner at
  // either slot size.
  item->icon_random = Panel("Random", o, {side / 2 - 8, side / 2 - 8}, {16, 16}, kRandom);
  item->icon_random->gameObject()->SetActive(false);
  return item;
}

UIReplay_PlayerDeck_Item_Hero* HeroSlot(engine::GameObject* parent, Vector2f at, float side) {
  auto* hero = Slot<UIReplay_PlayerDeck_Item_Hero>("Hero", parent, at, side);
  engine::GameObject* o = hero->gameObject();
  hero->canvas_group = o->AddComponent<engine::CanvasGroup>();
  // The health bar hangs below the slot. With a side of 78 its centre is at -47 and it spans -42
  // to -52, a gap of 3 under the slot's edge.
  hero->gauge_root = Panel("HpBack", o, {0, -side / 2 - 8}, {side, 10}, {0.1f, 0.1f, 0.1f, 1})->gameObject();
  hero->gauge_hp = Gauge("Hp", hero->gauge_root, {0, 0}, {side, 10}, kHp);
  // Gauge returned it hidden, but health shows from the start; gauge_root can still hide the bar
  // as a whole.
  hero->gauge_hp->gameObject()->SetActive(true);
  // Made after the health gauge, so the marks lie over its fill.
  hero->gauge_grid_root = Rect("Grid", hero->gauge_root, {0, 0}, {side, 10})->GetComponent<engine::RectTransform>();
  hero->gauge_grid_source =
      Panel("Mark", hero->gauge_grid_root->gameObject(), {0, 0}, {1, 10}, {0, 0, 0, 1})->gameObject()->GetComponent<engine::RectTransform>();
  // The edge frame round the portrait: its icon along the bottom edge.
  engine::GameObject* edge = Rect("Edge", o, {0, 0}, {side, side});
  hero->ui_hero_edge = edge->AddComponent<UICardHeroEdge>();
  hero->ui_hero_edge->icon_hero_edge = Panel("EdgeIcon", edge, {0, -side / 2 + 6}, {side, 12}, kEdge);
  hero->ui_hero_edge->icon_hero_edge->gameObject()->SetActive(false);
  hero->ui_hero_edge->ani_hero_edge = edge->AddComponent<engine::Animator>();
  // This is a second label at the same place and size as the slot's own countdown. Both start
  // hidden, and showing them together would print one text over the other.
  hero->revive_time = WidgetSamples::Outlined(Label("Revive", o, {0, 0}, {side, side / 2}, 28, ""));
  hero->revive_time->gameObject()->SetActive(false);
  return hero;
}

// The active skill and the return: a face each for use and for cancel.
void SkillSlots(UIReplay_PlayerDeck& deck, engine::GameObject* parent, Vector2f at, float side) {
  auto* skill = Slot<UIReplay_PlayerDeck_Item_HeroSkill>("HeroSkill", parent, at, side);
  // The two faces fill the same square and each holds its own gauge, so switching a face off takes
  // its gauge with it.
  skill->tr_use = Rect("Use", skill->gameObject(), {0, 0}, {side, side});
  skill->gauge_cooltime_use = Gauge("UseGauge", skill->tr_use, {0, 0}, {side, side}, {0, 0, 0, 0.5f});
  // Switched on here so that the gauge shows whenever the use face does; the cancel face's gauge
  // stays hidden for now.
  skill->gauge_cooltime_use->gameObject()->SetActive(true);
  skill->tr_cancel = Rect("Cancel", skill->gameObject(), {0, 0}, {side, side});
  skill->cancel_icon = Panel("CancelIcon", skill->tr_cancel, {0, 0}, {side, side}, {0.8f, 0.3f, 0.3f, 1});
  skill->gauge_cooltime_cancel = Gauge("CancelGauge", skill->tr_cancel, {0, 0}, {side, side}, {0, 0, 0, 0.5f});
  // Slot made the countdown before the two faces existed, so they would cover it. Moving it to the
  // end puts it back on top.
  skill->txt_unlock_remain_time->transform().SetAsLastSibling();
  deck.item_hero_skill = skill;
  // The return slot is 0.6 of the skill's size and hangs below it. With a side of 56 it is 33.6
  // wide and centred 62 lower, which leaves 17.2 between the two.
  auto* back = Slot<UIReplay_PlayerDeck_Return>("Return", parent, {at.x, at.y - side - 6}, side * 0.6f);
  back->tr_use = Panel("Use", back->gameObject(), {0, 0}, {side * 0.6f, side * 0.6f}, {0.4f, 0.6f, 0.4f, 1})->gameObject();
  back->gauge_use = Gauge("UseGauge", back->tr_use, {0, 0}, {side * 0.6f, side * 0.6f}, {0, 0, 0, 0.5f});
  back->tr_cancel = Panel("Cancel", back->gameObject(), {0, 0}, {side * 0.6f, side * 0.6f}, {0.7f, 0.4f, 0.3f, 1})->gameObject();
  back->gauge_cancel = Gauge("CancelGauge", back->tr_cancel, {0, 0}, {side * 0.6f, side * 0.6f}, {0, 0, 0, 0.5f});
  back->txt_unlock_remain_time->transform().SetAsLastSibling();
  deck.item_return = back;
}

// The 1v1 name plate: league and point icons, the point and the name.
UIReplay_PlayerDeck_Info* NamePlate(engine::GameObject* parent, Vector2f at, float width) {
  engine::GameObject* o = Rect("Info", parent, at, {width, 40});
  auto* info = o->AddComponent<UIReplay_PlayerDeck_Info>();
  // Positions count from the parent's centre, so the left edge is minus half the width and the
  // plate is laid out from there.
  const float left = -width / 2;
  info->league_icon = Panel("League", o, {left + 18, 0}, {34, 34}, kLeague);
  info->point_icon = Panel("PointIcon", o, {left + 56, 0}, {24, 24}, kPoint);
  info->point = Label("Point", o, {left + 100, 0}, {60, 36}, 20, "");
  // The name takes what the icons and the point leave. For a plate 624 wide it gets 484 and is
  // centred at -312 + 140 + 242 = 70, so it ends exactly at the right edge, 312.
  info->player_name = Label("Name", o, {left + 140 + (width - 140) / 2, 0}, {width - 140, 40}, 28, "");
  return info;
}

// A member's panel of `width`: name, hero, slots, mana, tier, population,
// territory and the hall's health in sudden death.
UIReplay_PlayerDeck* Deck(const std::string& name, engine::GameObject* parent, Vector2f at, float width, bool compact) {
  // The compact form is the 3v3 panel. Besides being smaller, it has a plain name label in place
  // of the plate and no default spell slot, so code that handles both forms can't count on info or
  // item_default_spell.
  const float height = compact ? 190.0f : 210.0f;
  const float side = compact ? 46.0f : 78.0f;
  engine::GameObject* o = Panel(name, parent, at, {width, height}, kPanel)->gameObject();
  auto* deck = o->AddComponent<UIReplay_PlayerDeck>();
  const float left = -width / 2;
  deck->icon_profile = Panel("Profile", o, {left + 30, height / 2 - 30}, {44, 44}, {1, 1, 1, 1});
  if (compact) {
    deck->text_user_name = Label("Name", o, {left + 60 + width * 0.3f, height / 2 - 30}, {width * 0.6f, 40}, 20, "");
  } else {
    deck->info = NamePlate(o, {left + 60 + width * 0.3f, height / 2 - 30}, width * 0.6f);
  }
  deck->text_score = Label("Score", o, {width / 2 - 70, height / 2 - 30}, {130, 40}, compact ? 20 : 28, "");
  deck->text_burning_hp = Label("HallHp", o, {width / 2 - 70, height / 2 - 70}, {130, 36}, 24, "");
  deck->text_burning_hp->gameObject()->AddComponent<NumberCount>();
  // The hero stands 12 units in from the panel's left edge, and the skill and the cards follow to
  // its right. Each offset below includes the widths before it, so a change of one size moves the
  // rest.
  deck->item_hero = HeroSlot(o, {left + side / 2 + 12, -10}, side);
  const float skill_side = compact ? 40.0f : 56.0f;
  SkillSlots(*deck, o, {left + side + 16 + skill_side / 2, 0}, skill_side);
  // On a panel 1040 wide, the hero spans -508 to -430, the skill -426 to -370, and the cards begin
  // at -520 + 78 + 56 + 30 = -356.
  const float cards_left = left + side + skill_side + 30;
  // The wide panel keeps 150 units free for the default spell. At a width of 1040 the row ends at
  // 370 and the spell's slot begins at 371, so changing the 150 or the spell's offset of 110 alone
  // can make them overlap.
  const float cards_right = width / 2 - (compact ? 10.0f : 150.0f);
  const float cards_width = cards_right - cards_left;
  engine::GameObject* row = Rect("Cards", o, {cards_left + cards_width / 2, -10}, {cards_width, side});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  // Without forced expansion the slots aren't spread over the whole row, so a short hand stays
  // together with 6 units between cards.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->spacing = 6;
  deck->item_card_root = row;
  deck->item_card_source = Slot<UIReplay_PlayerDeck_Item_Card>("Card", row, {0, 0}, side);
  if (!compact) deck->item_default_spell = Slot<UIReplay_PlayerDeck_Item_Card>("DefaultSpell", o, {width / 2 - 110, -10}, side);
  // The strip is 36 high and centred 22 above the panel's bottom edge, which leaves a margin of 4.
  engine::GameObject* status_root = Rect("Status", o, {0, -height / 2 + 22}, {width, 36});
  auto* status = status_root->AddComponent<UIReplay_PlayerDeck_Status>();
  status->txt_mana = Label("Mana", status_root, {left + 80, 0}, {140, 34}, compact ? 18 : 24, "");
  status->txt_mana->gameObject()->AddComponent<NumberCount>();
  status->txt_boost = Label("Boost", status_root, {left + 170, 0}, {60, 34}, 18, "");
  // Compact panels are a third as wide: the tier and population closer in.
  const float tier_x = compact ? -10.0f : 0.0f;
  // On a compact panel about 339 wide, the population's box spans 54 to 164 and the tier's -60 to
  // 40. With the wide panel's offset of 110 it would begin at 4 and run into the tier.
  const float population_x = compact ? width / 2 - 60 : width / 2 - 110;
  status->txt_tier = Label("Tier", status_root, {tier_x, 0}, {compact ? 100.0f : 160.0f, 34}, compact ? 18 : 24, "");
  status->txt_population =
      Label("Population", status_root, {population_x, 0}, {compact ? 110.0f : 200.0f, 34}, compact ? 18 : 24, "");
  status->txt_population_max = Label("Full", status_root, {width / 2 - 20, 0}, {40, 34}, 18, "MAX");
  deck->status = status;
  return deck;
}

engine::Button* ControlButton(const std::string& name, engine::GameObject* parent, Vector2f at, const std::string& text) {
  engine::GameObject* o = Panel(name, parent, at, {120, 100}, kButton)->gameObject();
  o->AddComponent<engine::RaycastTarget>();
  // An empty text leaves the label out, for buttons that get their own content: Pause an icon, and
  // Speed a label whose pointer the screen keeps.
  if (!text.empty()) Label("Label", o, {0, 0}, {110, 90}, 34, text);
  return o->AddComponent<engine::Button>();
}

void BuildTopBar(UIReplay& r, engine::GameObject* root, Vector2f screen) {
  // The origin is the screen's centre, so a bar 120 high centred 60 below the top edge lies flush
  // with it.
  r.pivot_top = Panel("Top", root, {0, screen.y / 2 - 60}, {screen.x, 120}, kBar)->gameObject();
  r.tr_match_clock = Rect("MatchClock", r.pivot_top, {-200, 0}, {300, 100});
  r.timer_animator = r.tr_match_clock->AddComponent<engine::Animator>();
  r.txt_remain_time = Label("Remain", r.tr_match_clock, {0, 0}, {300, 90}, 56, "");
  // The sudden death text, the match clock and the challenge clock share the place at x -200. Only
  // the match clock starts visible; whoever shows another must hide it.
  r.txt_sta_burning_time = Label("SuddenDeath", r.pivot_top, {-200, 0}, {360, 90}, 40, "SUDDEN DEATH");
  r.txt_sta_burning_time->set_color({1.0f, 0.4f, 0.25f, 1.0f});
  r.txt_sta_burning_time->gameObject()->SetActive(false);
  Label("ReplayTag", r.pivot_top, {200, 22}, {300, 40}, 24, "REPLAY");
  r.txt_replay_remain_time = Label("ReplayRemain", r.pivot_top, {200, -18}, {300, 50}, 36, "");
  r.tr_challenge_left = Rect("ChallengeLeft", r.pivot_top, {-200, 0}, {320, 100});
  // Whole time and tenths are separate labels, so the tenths can be smaller and change without
  // moving the main figures.
  r.txt_challenge_time = Label("Time", r.tr_challenge_left, {-20, 0}, {220, 90}, 56, "");
  r.txt_challenge_frame = Label("Tenths", r.tr_challenge_left, {120, -10}, {60, 60}, 36, "");
  r.tr_challenge_right = Rect("ChallengeRight", r.pivot_top, {440, 0}, {160, 100});
  Label("WaveTag", r.tr_challenge_right, {0, 24}, {160, 36}, 22, "WAVE");
  r.txt_wave_sequence = Label("Wave", r.tr_challenge_right, {0, -16}, {160, 50}, 40, "");
  r.tr_challenge_left->SetActive(false);
  r.tr_challenge_right->SetActive(false);
  // Beside the clock, clear of the menu button in the corner.
  r.image_recoding_state = Panel("Recording", r.pivot_top, {-380, 0}, {30, 30}, {1, 0, 0, 1});
}

void BuildPanels(UIReplay& r, engine::GameObject* root, Vector2f screen) {
  // The panel is 210 high and centred 240 below the top edge, so it begins at 135, just under the
  // 120-high bar. The 3v3 row, 190 high and centred at 230, begins at the same height.
  r.opponent_deck = Deck("OpponentDeck", root, {0, screen.y / 2 - 240}, screen.x - 40, false);
  r.pivot_bottom = Rect("Bottom", root, {0, -screen.y / 2 + 120}, {screen.x, 240});
  // Both forms of the player's side hang on pivot_bottom, so moving or hiding that object affects
  // them together. The opponents' panels sit directly on the root.
  r.player_deck = Deck("PlayerDeck", r.pivot_bottom, {0, 0}, screen.x - 40, false);
  // On a screen 1080 wide a third is about 346.7. Each panel is made 8 narrower than that, which
  // becomes the gap between neighbours.
  const float third = (screen.x - 40) / 3;
  r.tr_opponent_3v3 = Rect("Opponents3v3", root, {0, screen.y / 2 - 230}, {screen.x, 200});
  r.tr_player_3v3 = Rect("Players3v3", r.pivot_bottom, {0, 0}, {screen.x, 200});
  for (int k = 0; k < 3; ++k) {
    // Panels 0, 1 and 2 stand at minus one third, zero and plus one third. Index 1 is the middle
    // one, where ReplayPanels::TeamPanels puts the player.
    const float x = (static_cast<float>(k) - 1.0f) * third;
    r.opponent_deck_3v3[static_cast<size_t>(k)] = Deck("Opponent" + std::to_string(k), r.tr_opponent_3v3, {x, 0}, third - 8, true);
    r.player_deck_3v3[static_cast<size_t>(k)] = Deck("Player" + std::to_string(k), r.tr_player_3v3, {x, 0}, third - 8, true);
  }
  // The build leaves the 1v1 layout showing; a 3v3 replay has to switch these rows on and the
  // single panels off.
  r.tr_opponent_3v3->SetActive(false);
  r.tr_player_3v3->SetActive(false);
}

void BuildControls(UIReplay& r, engine::GameObject* root, Vector2f screen) {
  // The column is 140 wide and centred 80 from the right edge, a margin of 10. Its buttons are 100
  // high and 120 apart, so 20 units stay free between them.
  r.tr_limpidity_btn = Rect("Controls", root, {screen.x / 2 - 80, 0}, {140, 560});
  // The listeners run long after this call has returned, so each holds a copy of the pointer. It
  // doesn't own the screen.
  UIReplay* screen_ptr = &r;
  r.btn_pause = ControlButton("Pause", r.tr_limpidity_btn, {0, 200}, "");
  r.image_pause = Panel("PauseIcon", r.btn_pause->gameObject(), {0, 0}, {60, 60}, {1, 1, 1, 1});
  r.btn_pause->AddListener([screen_ptr] { screen_ptr->OnBtnPause(); });
  r.btn_timescale = ControlButton("Speed", r.tr_limpidity_btn, {0, 80}, "");
  r.text_timescale = Label("SpeedLabel", r.btn_timescale->gameObject(), {0, 0}, {110, 90}, 40, "x1");
  r.btn_timescale->AddListener([screen_ptr] { screen_ptr->OnBtnTimeScale(); });
  r.btn_close = ControlButton("Close", r.tr_limpidity_btn, {0, -40}, "Close");
  r.btn_close->AddListener([screen_ptr] { screen_ptr->OnBtnClose(); });
  r.btn_record = ControlButton("Record", r.tr_limpidity_btn, {0, -160}, "Rec");
  r.btn_share = ControlButton("Share", r.tr_limpidity_btn, {0, -280}, "Share");
  // This button hangs on the root at the left edge, not in the control column, so it stays when
  // tr_limpidity_btn is hidden.
  r.pivot_record_option = ControlButton("RecordOption", root, {-screen.x / 2 + 80, 0}, "Opt")->gameObject();
  r.pivot_record_option->GetComponent<engine::Button>()->AddListener([screen_ptr] { screen_ptr->OnBtnRecordOption(); });
}

}  // namespace

UIReplay* UIReplay::Build(engine::GameObject& canvas) {
  // The canvas must have its RectTransform and its final size by now: every position is worked out
  // once from this value, and a later resize doesn't lay the screen out again.
  const Vector2f screen = canvas.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("UIReplay", &canvas, {0, 0}, screen);
  auto* r = o->AddComponent<UIReplay>();
  // Each step fills the screen's own pointers. Controls are built last, so they lie over the
  // panels and the top bar where they overlap.
  BuildTopBar(*r, o, screen);
  BuildPanels(*r, o, screen);
  BuildControls(*r, o, screen);
  return r;
}
