/*
 * Builds the quest and attendance popups and the castle's bubble templates in code, and hands back
 * pointers to their screen components. Each builder lays out rectangles, images and labels, stores
 * them in the public fields of the component it adds, and binds the buttons to that component's
 * handlers. Build runs the popup builders first, moves what they added below the overlays, and
 * adds the bubble layer last. Row, slot and bubble templates are made once here, and the screens
 * get them through their source fields.
 */
#include "ui/screens/quests/QuestSamples.h"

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
#include "ui/battle/overlays/UIActorQuest.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/quests/attendance/UIEventReward.h"
#include "ui/screens/quests/attendance/UIEventReward2.h"
#include "ui/screens/quests/attendance/UIEventReward_Item.h"
#include "ui/screens/quests/bubbles/CastleQuestRow.h"
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/quests/daily/UIDailyQuest_NewItem.h"
#include "ui/screens/quests/daily/UIDailyQuest_OldItem.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"

namespace QuestSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kClaim{0.85f, 0.65f, 0.2f, 1.0f};
constexpr engine::Color kIcon{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kGauge{0.3f, 0.75f, 0.4f, 1.0f};
constexpr engine::Color kDone{0.2f, 0.8f, 0.3f, 1.0f};
// Half transparent, so what lies under an effect panel stays visible.
constexpr engine::Color kEffect{1.0f, 0.9f, 0.4f, 0.5f};
constexpr engine::Color kPlate{0.93f, 0.91f, 0.84f, 1.0f};
constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1.0f};

// Returns its argument so that a label can be built, aligned and stored in one expression.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// Sets the starting state of a part and passes it on; most uses here start a check mark or an
// effect hidden.
engine::GameObject* Shown(engine::GameObject* o, bool shown) {
  o->SetActive(shown);
  return o;
}

// Template of one castle quest row, 900 by 120: icon on the left, description over the gauge in
// the middle, claim button on the right. The texts start empty and are for the row component to
// fill.
UIDailyQuest_NewItem* CastleRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("CastleRow", parent, {0, 0}, {900, 120});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIDailyQuest_NewItem>();
  row->img_quest_icon = Panel("QuestIcon", o, {-390, 0}, {51.2f, 51.2f}, kIcon);
  row->txt_desc = Left(Label("Desc", o, {-130, 25}, {420, 40}, 26, ""));
  row->tr_gauge = Rect("Gauge", o, {-130, -25}, {420, 30});
  Panel("GaugeBack", row->tr_gauge, {0, 0}, {420, 24}, {0.1f, 0.1f, 0.12f, 1});
  // The fill is as wide as its back plate, 420, so at its built size it shows a full gauge.
  row->img_gauge = Panel("GaugeFill", row->tr_gauge, {0, 0}, {420, 24}, kGauge);
  // Over the gauge's fill and the quest button's face: outlined.
  row->txt_progress = WidgetSamples::Outlined(Label("Progress", row->tr_gauge, {0, 0}, {200, 28}, 20, ""));
  // The "Done" label has the gauge's place and size and starts hidden: it is meant to stand in for
  // the gauge, not beside it.
  row->tr_complete = Shown(Label("Complete", o, {-130, -25}, {420, 30}, 22, "Done")->gameObject(), false);
  row->tr_check = Shown(Panel("Check", o, {390, 40}, {40, 40}, kDone)->gameObject(), false);
  // Built without a caption, because the reward icon and amount added below make up the button's
  // face.
  row->btn_quest = PopupSamples::BuildTapButton("Quest", o, {290, 0}, {220, 90}, [row] { row->OnBtnQuest(); }, "", kButton);
  // BuildTapButton returns only the button, so the face image is fetched from its object; the row
  // needs it to restyle the button.
  row->img_button_base = row->btn_quest->gameObject()->GetComponent<engine::Image>();
  row->img_reward_icon = Panel("RewardIcon", row->btn_quest->gameObject(), {-60, 0}, {50, 50}, kClaim);
  row->txt_reward_amount = WidgetSamples::Outlined(Label("RewardAmount", row->btn_quest->gameObject(), {40, 0}, {120, 40}, 26, ""));
  // At 240 by 110 the effect reaches 10 past the 220 by 90 button on each side.
  row->tr_effect = Shown(Panel("Effect", o, {290, 0}, {240, 110}, kEffect)->gameObject(), false);
  row->animator = o->AddComponent<engine::Animator>();
  return row;
}

// One of the three quest slots, used as built and not as a template. The slots are 300 apart and
// 280 wide, so i = 0, 1, 2 stand at -300, 0 and 300 with gaps of 20, and are named QuestSlot1 to
// QuestSlot3.
UIDailyQuest_OldItem* SlotRow(engine::GameObject* parent, int i, UIDailyQuest* screen) {
  engine::GameObject* o = Rect("QuestSlot" + std::to_string(i + 1), parent, {-300.0f + 300.0f * static_cast<float>(i), 0}, {280, 300});
  auto* row = o->AddComponent<UIDailyQuest_OldItem>();
  row->img_base = o->AddComponent<engine::Image>();
  row->img_base->set_color(kRow);
  // The progress part and the empty part below each cover the whole slot and both start active, so
  // the row has to hide one of them when it is set up.
  row->tr_progress = Rect("Progress", o, {0, 0}, {280, 300});
  row->img_unit_icon = Panel("UnitIcon", row->tr_progress, {0, 50}, {120, 120}, kIcon);
  // The bubble's upper edge meets the slot's: 120 plus half of 60 is 150, half the slot's height.
  row->img_bubble_base = Panel("BubbleBase", row->tr_progress, {90, 120}, {60, 60}, kClaim);
  row->img_bubble_icon = Panel("BubbleIcon", row->img_bubble_base->gameObject(), {0, 0}, {36, 36}, kDone);
  row->txt_desc = Label("Desc", row->tr_progress, {0, -60}, {260, 60}, 20, "");
  row->txt_progress = Label("Count", row->tr_progress, {0, -115}, {200, 34}, 24, "");
  row->tr_empty = Rect("Empty", o, {0, 0}, {280, 300});
  Label("EmptyTitle", row->tr_empty, {0, 40}, {260, 40}, 24, "Next quest in");
  row->txt_renew_time = Label("RenewTime", row->tr_empty, {0, -10}, {260, 40}, 24, "");
  row->bubble_animator = row->img_bubble_base->gameObject()->AddComponent<engine::Animator>();
  // The touch target and the button sit on the slot's own object, so the whole slot opens the
  // detail and not just its icon.
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>()->AddListener([row] { row->OnBtnQuestDetail(); });
  (void)screen;
  return row;
}

UIDailyQuest* BuildDaily(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1500};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("DailyQuest", ui_root, size, kPanel, &background);
  // The screen component goes on the panel's parent, so switching its object off takes the panel
  // and all its parts along.
  auto* screen = panel->parent()->AddComponent<UIDailyQuest>();
  screen->background = background;
  screen->canvas_group = panel->parent()->AddComponent<engine::CanvasGroup>();
  const float top = size.y / 2;
  Label("Title", panel, {0, top - 60}, {600, 60}, 38, "Daily quests");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [screen] { screen->OnBtnClose(); }, "X", kButton);
  engine::Button* info = PopupSamples::BuildTapButton("CastleInfo", panel, {-400, top - 150}, {60, 60},
                                                      [screen] { screen->OnBtnDownCastleQuestToolTip(); }, "?", kButton);
  screen->btn_castle_info = &info->transform();
  Left(Label("CastleTitle", panel, {-130, top - 150}, {420, 50}, 30, "Castle quests"));
  screen->txt_renew_time = Label("RenewTime", panel, {300, top - 150}, {300, 50}, 28, "");
  // 390 is half the holder's height, which puts its upper edge 200 below the panel's top. Six rows
  // of 120 with five gaps of 10 take 770 of the 780.
  screen->castle_parent = Rect("CastleRows", panel, {0, top - 200 - 390}, {900, 780});
  auto* column = screen->castle_parent->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  // Without forced expansion a short list stays packed at the top instead of being spread over the
  // column.
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  // The template hangs on the panel and not on castle_parent, otherwise the column would lay it
  // out as one more row.
  screen->item_source = CastleRow(panel);
  Left(Label("SlotTitle", panel, {-130, -top + 430}, {420, 50}, 30, "Quest slots"));
  engine::GameObject* slots = Rect("QuestSlots", panel, {0, -top + 220}, {900, 320});
  // Pushed in order from left to right, so the index in arr_old_quest_item is the slot's position.
  for (int i = 0; i < 3; ++i) screen->arr_old_quest_item.push_back(SlotRow(slots, i, screen));
  screen->arr_new_item_icon_size = {{60, 60}, {56, 56}, {60, 60}, {56, 56}, {52, 52}, {60, 60}};
  // Made after the rows and slots, so as a later sibling it is drawn over them.
  screen->tr_tooltip = Rect("Tooltip", panel, {0, 0}, {460, 120});
  Panel("TooltipBack", screen->tr_tooltip, {0, 0}, {460, 120}, {0.05f, 0.05f, 0.08f, 0.95f});
  screen->txt_tooltip = Label("TooltipText", screen->tr_tooltip, {0, 0}, {440, 100}, 22, "");
  return screen;
}

// Builds one detail popup that serves several kinds of quest. Alternatives are stacked on the same
// spot, such as the two portraits and the two reward views, and are all left active here; the
// detail component chooses what to show.
UIQuestInfoDetail_2* BuildDetail(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{900, 1200};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("QuestDetail", ui_root, size, kPanel, &background);
  auto* d = panel->parent()->AddComponent<UIQuestInfoDetail_2>();
  d->background = background;
  const float top = size.y / 2;
  d->txt_title = Label("Title", panel, {0, top - 60}, {700, 60}, 36, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [d] { d->OnClose(); }, "X", kButton);
  d->img_state_board = Panel("StateBoard", panel, {-360, top - 60}, {70, 70}, kClaim);
  d->img_state_icon = Panel("StateIcon", d->img_state_board->gameObject(), {0, 0}, {40, 40}, kDone);
  d->tr_portrait_pivot = Rect("PortraitPivot", panel, {-220, top - 330}, {300, 360});
  Panel("HeroModelBack", d->tr_portrait_pivot, {0, 0}, {260, 320}, {0.55f, 0.4f, 0.7f, 1});
  d->hero_pivot = Rect("HeroModel", d->tr_portrait_pivot, {0, 0}, {260, 320})->AddComponent<HeroSkin_Pivot>();
  d->img_soldier = Panel("Soldier", d->tr_portrait_pivot, {0, 0}, {200, 260}, {0.6f, 0.5f, 0.3f, 1});
  // Same place and size as PortraitPivot: the plain unit icon is the alternative to the hero model
  // and soldier above.
  d->tr_unit_portrait = Rect("UnitPortrait", panel, {-220, top - 330}, {300, 360});
  d->img_unit_icon = Panel("UnitIcon", d->tr_unit_portrait, {0, 0}, {220, 220}, kIcon);
  d->txt_desc = Left(Label("Desc", panel, {160, top - 240}, {480, 120}, 24, ""));
  // The count's own colour is a dark green: it stands on a light plate, the
  // goal after it in dark ink.
  Panel("ProgressBack", panel, {160, top - 340}, {160, 50}, kPlate);
  d->txt_progress = Label("Progress", panel, {160, top - 340}, {480, 50}, 30, "");
  d->txt_progress->set_color(kInk);
  d->img_check = Panel("Check", panel, {360, top - 340}, {50, 50}, kDone);
  d->txt_unit_desc = Left(Label("UnitDesc", panel, {160, top - 430}, {480, 90}, 22, ""));
  // The hero layout's buttons stand on the right: its description is narrower.
  d->tr_desc_texts.push_back(d->txt_desc->gameObject()->GetComponent<engine::RectTransform>());
  // The first size is the narrower one, for the hero layout; the second equals the size the
  // description was built with.
  d->desc_text_size = {Vector2f{420, 120}, Vector2f{480, 120}};
  engine::GameObject* reward = Rect("Reward", panel, {0, -60}, {700, 180});
  Panel("RewardBack", reward, {0, 0}, {700, 180}, kRow);
  d->tr_other_reward = Rect("OtherReward", reward, {-150, 0}, {200, 160});
  d->img_reward_icon = Panel("RewardIcon", d->tr_other_reward, {0, 0}, {110, 110}, kClaim);
  // Centred where OtherReward is, as its alternative. The reward count stands outside both, so it
  // serves either view.
  d->tr_cardpack_reward = Rect("CardPackReward", reward, {-150, 0}, {300, 160});
  d->img_cardpack_icon = Panel("CardPackIcon", d->tr_cardpack_reward, {-60, 0}, {120, 140}, {0.7f, 0.4f, 0.3f, 1});
  // Touched for the pack-contents tooltip.
  d->img_cardpack_icon->gameObject()->AddComponent<engine::RaycastTarget>();
  d->img_league_icon = Panel("LeagueIcon", d->tr_cardpack_reward, {70, 30}, {50, 50}, {0.8f, 0.7f, 0.3f, 1});
  d->txt_league_name = Label("LeagueName", d->tr_cardpack_reward, {90, -30}, {160, 40}, 20, "");
  d->txt_reward_count = Label("RewardCount", reward, {150, 0}, {300, 70}, 40, "");
  // The counter sits on the same object as the text it belongs to.
  d->reward_count = d->txt_reward_count->gameObject()->AddComponent<NumberCount>();
  d->tr_ruby_effect = Panel("RubyEffect", reward, {-150, 0}, {160, 160}, {0.9f, 0.2f, 0.4f, 0.3f})->gameObject();
  // Three buttons of 90 with two gaps of 10 take 290 of the 300 height. It starts empty: the four
  // action buttons are first placed in the horizontal holder.
  d->tr_vertical_buttons = Rect("VerticalButtons", panel, {250, -380}, {300, 300});
  auto* v = d->tr_vertical_buttons->AddComponent<engine::VerticalLayoutGroup>();
  v->spacing = 10;
  v->childForceExpandHeight = false;
  v->childAlignment = engine::TextAnchor::MiddleCenter;
  // Three buttons of 220 with two gaps of 20 take 700 of the 800 width; all four at once would
  // need 940.
  d->tr_horizontal_buttons = Rect("HorizontalButtons", panel, {0, -420}, {800, 110});
  auto* h = d->tr_horizontal_buttons->AddComponent<engine::HorizontalLayoutGroup>();
  h->spacing = 20;
  h->childForceExpandWidth = false;
  h->childAlignment = engine::TextAnchor::MiddleCenter;
  d->btn_shortcut = PopupSamples::BuildTapButton("Shortcut", d->tr_horizontal_buttons, {0, 0}, {220, 90}, [d] { d->OnBtnShotCut(); }, "Go", kButton);
  d->btn_change = PopupSamples::BuildTapButton("Change", d->tr_horizontal_buttons, {0, 0}, {220, 90}, [d] { d->OnBtnChange(); }, "Change", kButton);
  // OK runs the same handler as the X button; only the "Claim" buttons lead to a completion
  // handler.
  d->btn_ok = PopupSamples::BuildTapButton("Ok", d->tr_horizontal_buttons, {0, 0}, {220, 90}, [d] { d->OnClose(); }, "OK", kButton);
  d->btn_reward = PopupSamples::BuildTapButton("Reward", d->tr_horizontal_buttons, {0, 0}, {220, 90}, [d] { d->OnBtnComplete(); }, "Claim", kClaim);
  // Placed on the panel itself, below the horizontal holder, so showing or hiding it does not
  // shift the other buttons.
  d->btn_double_reward = PopupSamples::BuildTapButton("DoubleReward", panel, {0, -530}, {300, 80},
                                                      [d] { d->OnBtnComplete_Double(); }, "Claim x2 (video)", kClaim);
  // The spacers start outside both button holders and take no room in either until they are moved
  // into one.
  d->tr_pading[0] = Rect("Spacer0", panel, {0, 0}, {10, 10});
  d->tr_pading[1] = Rect("Spacer1", panel, {0, 0}, {10, 10});
  d->animator_complete = panel->AddComponent<engine::Animator>();
  d->animator_double = reward->AddComponent<engine::Animator>();
  return d;
}

// Builds either template of an attendance slot. The skin variant differs in its name, its back
// colour and the extra "?" button; the remaining parts are the same, so one item component can
// handle both.
UIEventReward_Item* AttendanceSlot(engine::GameObject* parent, bool skin) {
  engine::GameObject* o = Rect(skin ? "SkinSlot" : "Slot", parent, {0, 0}, {200, 260});
  auto* item = o->AddComponent<UIEventReward_Item>();
  item->tr_rarity = Rect("Rarity", o, {0, -80}, {160, 24});
  engine::Image* back = o->AddComponent<engine::Image>();
  back->set_color(skin ? engine::Color{0.35f, 0.25f, 0.45f, 1} : kRow);
  item->txt_day = Label("Day", o, {0, 100}, {180, 40}, 24, "");
  item->tr_basic_reward = Rect("BasicReward", o, {0, 20}, {60, 60});
  item->img_reward = Panel("Reward", item->tr_basic_reward, {0, 0}, {37, 37}, kClaim);
  // The card view shares the centre of the basic reward and is switched off at the end of its
  // set-up, so a slot starts with the plain reward image. The two amount labels share their place
  // in the same way.
  engine::GameObject* card = Rect("CardView", o, {0, 20}, {90, 110});
  item->card_view = card->AddComponent<UICard>();
  item->card_view->icon = Panel("CardIcon", card, {0, 10}, {80, 80}, kIcon);
  item->card_view->txt_name = Label("CardName", card, {0, -40}, {120, 24}, 16, "");
  item->txt_card_amount = Label("CardAmount", o, {0, -50}, {180, 30}, 22, "");
  item->txt_rarity = Label("RarityText", item->tr_rarity, {0, 0}, {160, 24}, 18, "");
  item->tr_hero_effect = Shown(Panel("HeroEffect", o, {0, 20}, {110, 130}, kEffect)->gameObject(), false);
  card->SetActive(false);
  item->img_reward->gameObject()->AddComponent<engine::RaycastTarget>();
  // Bound to the press and not to a completed tap, so the handler runs while the finger is still
  // down.
  item->img_reward->gameObject()->AddComponent<UICommandButton>()->OnDown.SetListener([item] { item->OnDownCardPack(); });
  if (skin) {
    item->btn_skin = PopupSamples::BuildTapButton("Skin", o, {70, 20}, {50, 50}, [item] { item->OnBtnSkin(); }, "?", kButton);
  }
  item->txt_amount = Label("Amount", o, {0, -50}, {180, 40}, 24, "");
  item->tr_check = Shown(Panel("Check", o, {60, 90}, {44, 44}, kDone)->gameObject(), false);
  // Select and RefreshEffect are bare rectangles without an image: they give the item an object to
  // switch, though nothing is drawn for them in this layout.
  item->tr_select = Shown(Rect("Select", o, {0, 0}, {200, 260}), false);
  item->tr_effect = Shown(Panel("Effect", o, {0, 20}, {120, 120}, kEffect)->gameObject(), false);
  item->tr_refresh_effect = Shown(Rect("RefreshEffect", o, {0, 0}, {200, 260}), false);
  item->btn_claim = PopupSamples::BuildTapButton("Claim", o, {0, -100}, {160, 50}, [item] { item->OnBtnClickItem(); }, "Claim", kButton);
  // The slot's own images and texts as groups, so that the item can treat them together.
  item->img_childs = {back, item->img_reward};
  item->txt_childs = {item->txt_day, item->txt_amount};
  item->animator = o->AddComponent<engine::Animator>();
  return item;
}

// Builds the current attendance board: title parts, the remaining-time line, an empty content
// column and the three templates that SetupSlots copies from.
UIEventReward2* BuildAttendance(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1000};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("Attendance", ui_root, size, kPanel, &background);
  auto* board = panel->parent()->AddComponent<UIEventReward2>();
  board->background = background;
  const float top = size.y / 2;
  board->img_title = Panel("TitleImage", panel, {-380, top - 70}, {90, 90}, kClaim);
  board->txt_title = Label("Title", panel, {0, top - 50}, {600, 60}, 36, "");
  board->txt_desc = Label("Desc", panel, {0, top - 110}, {700, 40}, 24, "");
  board->txt_remain = Label("Remain", panel, {0, top - 160}, {700, 40}, 24, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [board] { board->OnBtnClose(); }, "X", kButton);
  // Two row holders of 270 with a gap of 20 take 560 of the 600 height.
  board->content_root = Rect("Content", panel, {0, -80}, {900, 600});
  auto* column = board->content_root->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 20;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  // Template of one row. Four slots of 200 with three gaps of 20 take 860 of its 880 width, so
  // changing the slot size or the slots per row means changing this too.
  board->tr_vertical_root = Rect("RowHolder", panel, {0, 0}, {880, 270});
  auto* row = board->tr_vertical_root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  row->childForceExpandWidth = false;
  // Both templates hang on the panel, outside the content column, so they take no place among the
  // real slots. The board hides them in InitSingleton.
  board->item_source = AttendanceSlot(panel, false);
  board->item_source_skin = AttendanceSlot(panel, true);
  return board;
}

// The older board: only its templates, under a hidden panel.
UIEventReward* BuildOlderAttendance(engine::GameObject& ui_root) {
  // Nothing is hidden at this point: the board's InitSingleton hides the templates and then the
  // board itself.
  engine::GameObject* o = Rect("OlderAttendance", &ui_root, {0, 0}, {1000, 1000});
  auto* board = o->AddComponent<UIEventReward>();
  board->tr_vertical_root = Rect("RowHolder", o, {0, 0}, {880, 270});
  board->item_source = AttendanceSlot(o, false);
  board->item_source_skin = AttendanceSlot(o, true);
  return board;
}

// The castle's layer of bubble rows with its templates.
void BuildBubbles(engine::GameObject& layer, Screens& out) {
  engine::GameObject* o = Rect("QuestBubbles", &layer, {0, 0}, {10, 10});
  out.bubbles = o->AddComponent<UIActorQuestRoot>();
  // Row and bubble are separate templates side by side under the layer; the bubble is not a child
  // of the row.
  engine::GameObject* row = Rect("BubbleRow", o, {0, 0}, {10, 10});
  out.bubbles->row_source = row->AddComponent<CastleQuestRow>();
  engine::GameObject* bubble = Rect("Bubble", o, {0, 0}, {56, 56});
  auto* b = bubble->AddComponent<UIActorQuest>();
  b->board = bubble->AddComponent<engine::Image>();
  b->board->set_color(kClaim);
  // The animator shares the object of the board image, which is also the object that takes the
  // tap.
  b->board->gameObject()->AddComponent<engine::Animator>();
  b->icon_state = Panel("State", bubble, {0, 0}, {32, 32}, kDone);
  bubble->AddComponent<engine::RaycastTarget>();
  bubble->AddComponent<engine::Button>()->AddListener([b] { b->OnBtnQuestInfo(); });
  out.bubbles->row_item_source = b;
}

}  // namespace

Screens Build(engine::GameObject& ui_root, engine::GameObject* castle_layer) {
  // Read before the first builder runs, because this count is what later tells the new children
  // from the old ones.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.daily = BuildDaily(ui_root);
  out.attendance = BuildAttendance(ui_root);
  out.older_attendance = BuildOlderAttendance(ui_root);
  out.detail = BuildDetail(ui_root);
  // Counted and not assumed, so a builder that adds more than one child to the root is still moved
  // as a whole.
  const int built = ui_root.childCount() - first_new;
  // Each move leaves the next new child at its index. With 10 children and the overlays from 7 on,
  // the new ones stand at 10 to 13: moving 10 to 7 shifts the overlays to 8 to 10, then 11 goes to
  // 8, and so on. The build order is kept, so the detail stays above the daily popup.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  // Left until after the moves, so that a layer placed under the ui root is not counted among the
  // popups.
  BuildBubbles(castle_layer != nullptr ? *castle_layer : ui_root, out);
  return out;
}

}  // namespace QuestSamples
