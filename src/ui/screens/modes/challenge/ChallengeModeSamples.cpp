/*
 * Creates the objects of the three challenge screens, adds their components and fills the
 * components' pointers to labels, buttons and effects. Build makes the entry screen, the draft and
 * the ranking in turn, then moves them to their place among the root's children. Button callbacks
 * capture their component as a raw pointer, which relies on the buttons living on or below that
 * component's object. Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "ui/screens/modes/challenge/ChallengeModeSamples.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/modes/TriggeredClips.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/challenge/UIChallengeModeRank_Owner.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Desc.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Slot.h"
#include "ui/screens/modes/challenge/UISelectCardDeck.h"

namespace ChallengeModeSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.14f, 0.2f, 1.0f};
constexpr engine::Color kRow{0.25f, 0.22f, 0.32f, 1.0f};
constexpr engine::Color kButton{0.3f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kStart{0.8f, 0.45f, 0.2f, 1.0f};
constexpr engine::Color kSlot{0.3f, 0.3f, 0.36f, 1.0f};
constexpr engine::Color kEffect{0.95f, 0.85f, 0.4f, 0.5f};
// The pitch of the ranking rows. Row panels are 10 shorter, which leaves the gap between them. The
// list's cell spacing, the cell's preferred height and the offset of the unfolded part use the
// same value, so they stay in step when it changes.
constexpr float kRankRow = 110.0f;

engine::AnimationClip Clip(const char* name, float length, std::vector<engine::AnimationClipEvent> events) {
  return engine::AnimationClip{name, length, std::move(events), {}};
}

// Columns are placed from the row's edges, except the country, which stays at x 40. With width 940
// the left edge is -470, which puts the rank at -420, the name at -210 and the time at 360. The
// row is handed back hidden, so a caller that wants it visible has to activate it.
UIChellengeModeRank_Slot* RankRow(const std::string& name, engine::GameObject* parent, Vector2f at, float width, int text_px) {
  engine::GameObject* o = Panel(name, parent, at, {width, kRankRow - 10}, kRow)->gameObject();
  auto* row = o->AddComponent<UIChellengeModeRank_Slot>();
  const float left = -width / 2;
  row->txt_rank = Label(name + "Rank", o, {left + 50, 0}, {90, 50}, text_px + 4, "");
  row->txt_name = Label(name + "Name", o, {left + 260, 0}, {300, 50}, text_px, "");
  row->txt_cc = Label(name + "Country", o, {40, 0}, {180, 50}, text_px - 4, "");
  row->txt_clear_time = Label(name + "Time", o, {-left - 110, 0}, {200, 50}, text_px, "");
  o->SetActive(false);
  return row;
}

// `top` is not the panel's upper edge here: BuildInfo passes it lowered by 150. For the 1700 tall
// panel that is 700, so the start button is centred at -450 and ends at -510, and the two rows
// begin at -520, just below it.
void BuildEntryRows(UIChallengeModeInfo* screen, engine::GameObject* panel, float top) {
  // The price row and the free-entry row share the place under the main
  // button, right of the play time.
  engine::GameObject* price = Rect("Price", panel, {200, top - 1240}, {300, 40});
  screen->icon_payment = Panel("Currency", price, {-60, 0}, {36, 36}, {0.9f, 0.75f, 0.2f, 1});
  screen->txt_entrance_cost = Label("Cost", price, {30, 0}, {140, 40}, 28, "");
  engine::GameObject* free = Rect("FreeRow", panel, {200, top - 1240}, {340, 40});
  screen->txt_free_entrace_count = Label("FreeCount", free, {0, 0}, {340, 40}, 26, "");
  // The order matters to code that picks a row by index: 0 is the price, 1 the free entry.
  screen->tr_amounts = {price, free};
  screen->btn_start = PopupSamples::BuildTapButton("Start", panel, {0, top - 1150}, {420, 120},
                                                   [screen] { screen->OnBtnMatchStart(); }, "", kStart);
  screen->txt_btn_title = Label("StartTitle", screen->btn_start->gameObject(), {0, 14}, {400, 50}, 34, "");
}

// BuildBlurredLayer returns the inner panel, so the component goes on its parent. Most parts hang
// from `top` (850), but the play-time part is measured up from the bottom edge, so a change of
// height moves the two groups apart or together.
UIChallengeModeInfo* BuildInfo(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1700};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("ChallengeModeInfo", ui_root, size, kPanel, &background);
  auto* screen = panel->parent()->AddComponent<UIChallengeModeInfo>();
  screen->background = background;
  const float top = size.y / 2;
  const float width = size.x - 60;
  Label("Title", panel, {0, top - 60}, {600, 60}, 40, "Challenge");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, top + 40}, {80, 70}, [screen] { screen->OnBtnClose(); },
                               "X", kButton);
  screen->txt_season_remain_time = Label("SeasonRemain", panel, {0, top - 120}, {width, 40}, 24, "");
  // The boss with its skill.
  Panel("Boss", panel, {-330, top - 270}, {200, 200}, {0.5f, 0.2f, 0.2f, 1});
  screen->txt_boss_name = Label("BossName", panel, {120, top - 210}, {600, 50}, 32, "");
  screen->txt_boss_skill_desc = Label("BossSkill", panel, {120, top - 290}, {600, 90}, 22, "");
  // The player's best with the season hero.
  screen->icon_hero_start = Panel("SeasonHero", panel, {-360, top - 480}, {130, 130}, {0.55f, 0.4f, 0.7f, 1});
  Label("BestTitle", panel, {-120, top - 440}, {260, 30}, 22, "Best time");
  screen->txt_best_time = Label("BestTime", panel, {-120, top - 490}, {260, 50}, 34, "-");
  Label("RankTitle", panel, {200, top - 440}, {260, 30}, 22, "Rank");
  screen->txt_rank = Label("MyRank", panel, {200, top - 490}, {260, 50}, 34, "-");
  // The top rankers.
  for (int i = 0; i < 5; ++i) {
    // Row centres run from 240 down to -200; the last row ends at -250, and the buttons below it
    // start at -295, so a sixth row would run into them. The rows stay hidden until something
    // activates them.
    screen->rank_items.push_back(
        RankRow("TopRank" + std::to_string(i), panel, {0, top - 610 - kRankRow * static_cast<float>(i)}, width, 24));
  }
  screen->btn_rank_detail = PopupSamples::BuildTapButton("RankDetail", panel, {-300, top - 1180}, {200, 70},
                                                         [screen] { screen->OnBtnRankDetail(); }, "Ranking", kButton);
  PopupSamples::BuildTapButton("SeasonInfo", panel, {300, top - 1180}, {200, 70}, [screen] { screen->OnBtnSeasonInfo(); },
                               "Rewards", kButton);
  PopupSamples::BuildTapButton("Story", panel, {size.x / 2 - 90, top - 60}, {120, 60}, [screen] { screen->OnBtnStory(); },
                               "Story", kButton);
  BuildEntryRows(screen, panel, top - 150);
  // The play-time gauge: the accumulated time over the board's place.
  Label("PlayTimeTitle", panel, {-300, -top + 300}, {300, 30}, 22, "Play time");
  screen->txt_accumulate_time = Label("PlayTime", panel, {-100, -top + 300}, {200, 40}, 28, "-");
  screen->ui_reward_board = Panel("RewardBoard", panel, {0, -top + 120}, {900, 180}, {0.2f, 0.2f, 0.26f, 1})->gameObject();
  return screen;
}

// Clip and trigger names have to match, because TriggeredClips passes the trigger's own text to
// Play. It takes the first set trigger in the listed order and waits for the running clip to end.
// If cardout and cardin are set together, cardout runs first and the events carry 5 and 3, then 2
// and 1; reordering the list would change that sequence.
void BuildDraftAnimator(UISelectCardDeck* draft) {
  engine::GameObject* o = draft->gameObject();
  auto* animator = o->AddComponent<engine::Animator>();
  // Each clip has an event exactly at its length, which marks its end for the handler. Shortening
  // a clip without moving that event would put the event past the end.
  animator->set_clips({Clip("appear", 0.3f, {{0.3f, "OnAnimationProcess", 0}}),
                       Clip("cardout", 0.25f, {{0.0f, "OnAnimationProcess", 5}, {0.25f, "OnAnimationProcess", 3}}),
                       Clip("cardready", 0.25f, {{0.05f, "OnAnimationProcess", 2}, {0.25f, "OnAnimationProcess", 1}}),
                       Clip("cardin", 0.25f, {{0.0f, "OnAnimationProcess", 2}, {0.25f, "OnAnimationProcess", 1}}),
                       Clip("disappear", 0.3f, {{0.3f, "OnAnimationProcess", 6}})});
  o->AddComponent<TriggeredClips>()->triggers = {"appear", "cardout", "cardready", "cardin", "disappear"};
}

// Each call adds one entry to both lists of idle effects, so the effects at index i belong to
// choice i as long as BuildDraft stores the returned cards in the same order. The corner badges
// are centred 24 in from the side and 20 down from the top, at (-61, 95) and (61, 95) for this
// card size.
UICard* ChoiceCard(UISelectCardDeck* draft, engine::GameObject* panel, int i, Vector2f at) {
  const Vector2f card_size{170, 230};
  engine::GameObject* o = Panel("Choice" + std::to_string(i), panel, at, card_size, {0.35f, 0.35f, 0.42f, 1})->gameObject();
  o->AddComponent<engine::RaycastTarget>();
  auto* card = o->AddComponent<UICard>();
  card->icon = Panel("Icon", o, {0, 16}, {card_size.x - 16, card_size.y - 70}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = Panel("Ribbon", o, {0, -card_size.y / 2 + 34}, {card_size.x, 12}, {0.8f, 0.7f, 0.3f, 1});
  card->txt_name = Label("Name", o, {0, -card_size.y / 2 + 14}, {card_size.x, 24}, 18, "");
  // The maximum count in the top-left corner (the tooltip's anchor), the training cost in the top-right.
  card->tr_max_count_root =
      Panel("MaxCount", o, {-card_size.x / 2 + 24, card_size.y / 2 - 20}, {44, 36}, {0.15f, 0.15f, 0.2f, 0.9f})->gameObject();
  card->txt_max_count = Label("MaxCountText", card->tr_max_count_root, {0, 0}, {44, 36}, 20, "");
  engine::GameObject* cost = Panel("Cost", o, {card_size.x / 2 - 24, card_size.y / 2 - 20}, {44, 36}, {0.25f, 0.3f, 0.7f, 0.9f})->gameObject();
  card->txt_training_cost = Label("CostText", cost, {0, 0}, {44, 36}, 20, "");
  auto* button = o->AddComponent<engine::Button>();
  button->AddListener([draft, card] { draft->OnBtnSelecetdCard(card); });
  draft->tr_effect_legend_idle.push_back(Panel("LegendIdle" + std::to_string(i), o, {0, 0}, card_size + Vector2f{16, 16}, kEffect)->gameObject());
  draft->tr_effect_legend_idle_brenlow.push_back(
      Panel("LegendIdleB" + std::to_string(i), o, {0, 0}, card_size + Vector2f{16, 16}, kEffect)->gameObject());
  return card;
}

UISelectCardDeck* BuildDraft(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1500};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("SelectCardDeck", ui_root, size, kPanel, &background);
  auto* draft = panel->parent()->AddComponent<UISelectCardDeck>();
  draft->background = background;
  const float top = size.y / 2;
  Label("Title", panel, {0, top - 60}, {600, 60}, 38, "Draft your deck");
  draft->btn_close = PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, top + 40}, {80, 70},
                                                  [draft] { draft->OnBtnClose(); }, "X", kButton);
  // Seven slots: the hero first, larger.
  draft->tr_effect_hexagon = Panel("Hexagon", panel, {-380, top - 260}, {170, 170}, kEffect)->gameObject();
  draft->tr_effect_square = Panel("Square", panel, {0, top - 260}, {860, 150}, kEffect)->gameObject();
  for (int s = 0; s < UISelectCardDeck::kSlots; ++s) {
    // Slot 0 is centred at -380. The others start at -230 and step by 125, so slot 6 is centred at
    // 395 and ends at 450, within the panel's half width of 500.
    const Vector2f at = s == 0 ? Vector2f{-380, top - 260} : Vector2f{-230.0f + 125.0f * static_cast<float>(s - 1), top - 260};
    const Vector2f slot_size = s == 0 ? Vector2f{150, 150} : Vector2f{110, 130};
    draft->selected_cards[static_cast<size_t>(s)] = Panel("Slot" + std::to_string(s), panel, at, slot_size, kSlot);
  }
  draft->tr_arrow_root = Panel("Arrow", panel, {-380, top - 160}, {40, 40}, {0.95f, 0.95f, 0.95f, 1})->gameObject();
  // The position in the list carries the kind: 0 the normal effect, 1 the legend one. Both are
  // built at the panel's centre, so they have to be moved to show over a slot.
  draft->tr_effect_slot = {Panel("SlotEffect", panel, {0, 0}, {130, 150}, kEffect)->gameObject(),
                           Panel("SlotEffectLegend", panel, {0, 0}, {130, 150}, {0.95f, 0.5f, 0.2f, 0.5f})->gameObject()};
  draft->tr_select_effect_slot = Panel("DeckComplete", panel, {0, top - 260}, {900, 180}, kEffect)->gameObject();
  // Up to five choices a step.
  for (int i = 0; i < 5; ++i) {
    draft->selectable_cards.push_back(ChoiceCard(draft, panel, i, {-380.0f + 190.0f * static_cast<float>(i), -60}));
  }
  draft->tr_effect_normal_select = Panel("PickEffect", panel, {0, 0}, {200, 260}, kEffect)->gameObject();
  draft->tr_effect_legend_select = Panel("PickLegend", panel, {0, 0}, {220, 280}, {0.95f, 0.5f, 0.2f, 0.5f})->gameObject();
  draft->tr_effect_legend_select_brenlow =
      Panel("PickLegendB", panel, {0, 0}, {220, 280}, {0.95f, 0.5f, 0.2f, 0.5f})->gameObject();
  draft->move_card = Panel("MoveCard", panel, {0, 0}, {110, 130}, {0.6f, 0.5f, 0.35f, 1});
  draft->move_card->gameObject()->SetActive(false);
  draft->rt_bound = Rect("TooltipBound", panel, {0, -400}, {size.x - 40, 200})->GetComponent<engine::RectTransform>();
  engine::GameObject* tooltip = Rect("Tooltip", panel, {0, -400}, {300, 80});
  draft->tr_tooltip_root = tooltip;
  draft->rt_tooltip_base = Panel("TooltipBase", tooltip, {0, 0}, {300, 80}, {0.1f, 0.1f, 0.1f, 0.9f})
                               ->gameObject()
                               ->GetComponent<engine::RectTransform>();
  tooltip->SetActive(false);
  BuildDraftAnimator(draft);
  return draft;
}

// The part that unfolds below a row. With width 930 the units are centred from -405 to 135 and the
// last ends at 175, while the button group starts at 215, so an eighth unit would run into it.
UIChellengeModeRank_Desc* RankDesc(engine::GameObject* cell, float width) {
  engine::GameObject* o = Panel("Desc", cell, {0, -kRankRow}, {width, kRankRow + 20}, {0.2f, 0.18f, 0.26f, 1})->gameObject();
  auto* desc = o->AddComponent<UIChellengeModeRank_Desc>();
  for (int i = 0; i < 7; ++i) {
    desc->icon_unit.push_back(Panel("Unit" + std::to_string(i), o, {-width / 2 + 60 + 90.0f * static_cast<float>(i), 0},
                                    {80, 80}, {0.6f, 0.5f, 0.35f, 1}));
  }
  // Both groups lie at the same place with the same two buttons, so showing them together would
  // stack them. btn_play refers to the button of group 0.
  for (int g = 0; g < 2; ++g) {
    engine::GameObject* group = Rect("Buttons" + std::to_string(g), o, {width / 2 - 130, 0}, {240, 100});
    desc->tr_btn_root[static_cast<size_t>(g)] = group;
    engine::Button* play = PopupSamples::BuildTapButton("Play", group, {-55, 0}, {110, 70}, [desc] { desc->OnBtnPlay(); },
                                                        "Play", {0.25f, 0.6f, 0.35f, 1});
    PopupSamples::BuildTapButton("Profile", group, {65, 0}, {110, 70}, [desc] { desc->OnBtnProfile(); }, "Profile", kButton);
    if (g == 0) desc->btn_play = play;
  }
  desc->ae = o->AddComponent<UIArcodianEffect>();
  o->SetActive(false);
  return desc;
}

UIChellengeModeRank* BuildRank(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1700};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("ChellengeModeRank", ui_root, size, kPanel, &background);
  auto* screen = panel->parent()->AddComponent<UIChellengeModeRank>();
  screen->background = background;
  const float top = size.y / 2;
  const float width = size.x - 60;
  screen->icon_hero = Panel("Hero", panel, {-400, top - 70}, {80, 80}, {0.55f, 0.4f, 0.7f, 1});
  screen->txt_title = Label("Title", panel, {0, top - 70}, {600, 60}, 34, "Ranking");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, top + 40}, {80, 70}, [screen] { screen->OnBtnClose(); },
                               "X", kButton);
  engine::GameObject* mine = Panel("Mine", panel, {0, top - 190}, {width, 100}, {0.3f, 0.25f, 0.4f, 1})->gameObject();
  screen->txt_rank = Label("MyRank", mine, {-width / 2 + 80, 0}, {140, 60}, 30, "");
  screen->txt_name = Label("MyName", mine, {-60, 0}, {360, 60}, 28, "");
  screen->txt_best_time = Label("MyTime", mine, {width / 2 - 130, 0}, {240, 60}, 30, "");
  const Vector2f list_size{width, size.y - 320};
  engine::GameObject* list_object = Rect("List", panel, {0, -top + 30 + list_size.y / 2}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  screen->scroll_event = list_object->AddComponent<DragEventHandler>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  list->cell_spacing = kRankRow;
  // 1380 / 110 is about 12.5, cut to 12, and 2 more give 14 cells. While scrolling, a row can be
  // cut off at both ends of the list, and then up to 14 rows are at least partly in view.
  list->visibleCells = static_cast<int>(list_size.y / kRankRow) + 2;
  engine::GameObject* cell = Rect("Cell", list_object, {0, 0}, {width, kRankRow});
  cell->AddComponent<engine::LayoutElement>()->set_preferredHeight(kRankRow);
  auto* owner = cell->AddComponent<UIChallengeModeRank_Owner>();
  owner->slot_item = RankRow("Row", cell, {0, 0}, width - 10, 24);
  // RankRow returns its row hidden, and activating a cell does not activate a child that is itself
  // inactive, so the row is switched on inside the template. The template as a whole is hidden
  // further down.
  owner->slot_item->gameObject()->SetActive(true);
  owner->slot_item->btn_desc_open = owner->slot_item->gameObject()->AddComponent<engine::Button>();
  owner->slot_item->gameObject()->AddComponent<engine::RaycastTarget>();
  owner->desc_item = RankDesc(cell, width - 10);
  cell->SetActive(false);
  list->cell_template = cell;
  screen->loopscroll = list;
  screen->img_loading = Panel("Loading", panel, {0, -top + 80}, {60, 60}, {0.9f, 0.9f, 0.9f, 1})->gameObject();
  screen->img_loading->SetActive(false);
  return screen;
}

}  // namespace

Screens Build(engine::GameObject& ui_root) {
  // Both indices are read before anything is added. New layers land behind the existing children,
  // so `first_new` is where the first of them will be, and `place` is found among the old children
  // alone.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.info = BuildInfo(ui_root);
  out.draft = BuildDraft(ui_root);
  out.rank = BuildRank(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Moving a new child forward shifts the ones in between by one and leaves the later new ones
  // where they were, so first_new + i stays right and the order is kept. With six old children and
  // place 4, the new ones at 6, 7 and 8 go to 4, 5 and 6, and the old 4 and 5 end at 7 and 8.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace ChallengeModeSamples
