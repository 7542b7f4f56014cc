/*
 * Builds the browser and its filter popup as object trees and ties each widget to a field or a
 * handler of its screen. Build makes the browser first and the popup second, then moves both
 * layers to their place among the children of the root. Inside the browser, Row joins two Side
 * blocks into one hidden template, and BuildList hands that template to the scroll list. Texts
 * that depend on data start empty, because the screens write them later.
 */
#include "ui/screens/replay/ReplayBrowserSamples.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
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
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/replay/UIBestReplay_Item.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/replay/UIBestReplay_Option.h"

namespace ReplayBrowserSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kPlay{0.25f, 0.6f, 0.35f, 1.0f};
constexpr engine::Color kHero{0.55f, 0.4f, 0.7f, 1.0f};
constexpr engine::Color kEdge{0.95f, 0.8f, 0.35f, 1.0f};
// Distance from one row to the next. The row object itself is 8 shorter, so 150 gives a row of 142
// with a gap of 8.
constexpr float kRowHeight = 150.0f;
// Both row clips use this as their length and as the time of their last key, so the two change
// together.
constexpr float kRowFade = 0.2f;

// Returns the label it was given, so a call can wrap the creation of a label inside an assignment.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// x is the middle of the block within the row, and the children are placed from that middle. The
// block is 300 wide, so it spans -150 to 150: the portrait covers -150 to -70 and the name -65 to
// 145.
UIBestReplay_Player* Side(const std::string& name, engine::GameObject* row, float x) {
  engine::GameObject* o = Rect(name, row, {x, 20}, {300, 100});
  auto* side = o->AddComponent<UIBestReplay_Player>();
  side->icon_hero = Panel(name + "Hero", o, {-110, 0}, {80, 80}, kHero);
  side->txt_name = Left(Label(name + "Name", o, {40, 18}, {210, 36}, 26, ""));
  side->txt_point = Left(Label(name + "Points", o, {40, -20}, {210, 30}, 20, ""));
  engine::GameObject* edge = Rect(name + "Edge", o, {-110, 0}, {80, 80});
  side->hero_edge = edge->AddComponent<UICardHeroEdge>();
  side->hero_edge->icon_hero_edge = Panel(name + "EdgeIcon", edge, {0, -34}, {80, 12}, kEdge);
  // Only the icon starts hidden. The edge object that carries its component and animator stays
  // active.
  side->hero_edge->icon_hero_edge->gameObject()->SetActive(false);
  side->hero_edge->ani_hero_edge = edge->AddComponent<engine::Animator>();
  return side;
}

// One row: the two sides with "VS" between, then the map, play time and
// the buttons on the line below.
UIBestReplay_Item* Row(engine::GameObject* list, float width) {
  engine::GameObject* o = Rect("Row", list, {0, 0}, {width, kRowHeight - 8});
  o->AddComponent<engine::Image>()->set_color(kRow);
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(kRowHeight);
  auto* row = o->AddComponent<UIBestReplay_Item>();
  // "hide" fades the row out; "change" fills it at its start and fades it in.
  o->AddComponent<engine::CanvasGroup>();
  row->animator = o->AddComponent<engine::Animator>();
  engine::AnimationClip hide{"hide", kRowFade, {}, {}};
  hide.curves.push_back({"", engine::ClipProperty::Alpha, {{{0.0f, 1.0f}, {kRowFade, 0.0f}}}, engine::EaseType::linear});
  // The event is at time 0, when the alpha curve is also at 0, so the new data goes in before the
  // row can be seen.
  engine::AnimationClip change{"change", kRowFade, {{0.0f, "SetupData", 0}}, {}};
  change.curves.push_back({"", engine::ClipProperty::Alpha, {{{0.0f, 0.0f}, {kRowFade, 1.0f}}}, engine::EaseType::linear});
  row->animator->set_clips({std::move(hide), std::move(change)});
  // left is the row's left border and -left its right one. A width of 950 gives -475, so the sides
  // sit at -305 and 305 and mirror each other.
  const float left = -width / 2;
  row->player_left = Side("Left", o, left + 170);
  Label("VS", o, {0, 20}, {80, 40}, 28, "VS");
  row->player_right = Side("Right", o, -left - 170);
  row->icon_map = Panel("MapIcon", o, {left + 40, -45}, {44, 44}, {0.35f, 0.55f, 0.4f, 1});
  row->txt_map_name = Left(Label("MapName", o, {left + 200, -45}, {260, 34}, 22, ""));
  row->txt_play_time = Label("PlayTime", o, {20, -45}, {140, 34}, 22, "");
  // The tap actions of the three row buttons are empty here; the row component only receives the
  // pointers.
  row->btn_map_info = PopupSamples::BuildTapButton("MapInfo", o, {left + 360, -45}, {60, 40}, [] {}, "?", kButton);
  row->btn_guild_share = PopupSamples::BuildTapButton("Share", o, {-left - 250, -45}, {130, 44}, [] {}, "Share", kButton);
  row->btn_play = PopupSamples::BuildTapButton("Play", o, {-left - 90, -45}, {140, 44}, [] {}, "Play", kPlay);
  return row;
}

// For a panel of 1000 by 1700 the list is 960 by 1340 with its middle at -160. It ends 20 above
// the panel's lower border and leaves 340 at the top for the title, league and filter lines.
void BuildList(UIBestReplay* screen, engine::GameObject* panel, Vector2f size) {
  const Vector2f list_size{size.x - 40, size.y - 360};
  engine::GameObject* list_object = Rect("List", panel, {0, -size.y / 2 + 20 + list_size.y / 2}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  // Must sit on the same object as the LoopScrollRect: the browser's InitSingleton looks for it
  // there to hear about drags.
  list_object->AddComponent<DragEventHandler>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  list->cell_spacing = kRowHeight;
  // Rounding down drops a partly visible row, and the extra two cover the cut rows at both ends:
  // 1340 / 150 gives 8, so 10 cells.
  list->visibleCells = static_cast<int>(list_size.y / kRowHeight) + 2;
  // The template hangs under the list and not under its content, and is switched off, so it never
  // shows as a row itself.
  UIBestReplay_Item* row = Row(list_object, list_size.x - 10);
  row->gameObject()->SetActive(false);
  list->cell_template = row->gameObject();
  screen->loop_scroll_rect = list;
  screen->txt_no_records = Label("NoRecords", panel, {0, 0}, {600, 50}, 28, "No replays yet");
  screen->txt_no_records->gameObject()->SetActive(false);
  screen->loading_icon = Panel("Loading", panel, {0, -size.y / 2 + 60}, {60, 60}, {0.9f, 0.9f, 0.9f, 1})->gameObject();
  screen->loading_icon->SetActive(false);
}

UIBestReplay* BuildBrowser(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1700};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("BestReplay", ui_root, size, kPanel, &background);
  // The component goes on the layer above the panel, so switching the screen's object off takes
  // the whole panel with it.
  auto* screen = panel->parent()->AddComponent<UIBestReplay>();
  screen->background = background;
  const float top = size.y / 2;
  Label("Title", panel, {0, top - 60}, {600, 60}, 36, "Top replays");
  // The handlers hold a plain pointer to the screen. The buttons are descendants of the screen's
  // own object, which is why they need no counted reference.
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, top + 40}, {80, 70}, [screen] { screen->OnBtnClose(); },
                               "X", kButton);
  // true steps to the league one lower, false to the one above.
  PopupSamples::BuildTapButton("ArrowLeft", panel, {-300, top - 170}, {90, 90}, [screen] { screen->OnBtnArrow(true); },
                               "<", kButton);
  PopupSamples::BuildTapButton("ArrowRight", panel, {300, top - 170}, {90, 90},
                               [screen] { screen->OnBtnArrow(false); }, ">", kButton);
  screen->icon_league = Panel("LeagueIcon", panel, {-150, top - 170}, {90, 90}, {0.8f, 0.7f, 0.3f, 1});
  screen->txt_league = Label("League", panel, {50, top - 170}, {300, 50}, 30, "");
  screen->icon_hero = Panel("HeroIcon", panel, {-400, top - 280}, {70, 70}, kHero);
  screen->txt_hero = Left(Label("Hero", panel, {-160, top - 280}, {380, 44}, 26, ""));
  screen->btn_option = PopupSamples::BuildTapButton("Option", panel, {330, top - 280}, {220, 70},
                                                    [screen] { screen->OnBtnOption(); }, "Filter", kButton);
  // Has no action; the browser hides this button in InitSingleton.
  screen->btn_play_all = PopupSamples::BuildTapButton("PlayAll", panel, {100, top - 280}, {180, 70}, [] {}, "Play all",
                                                      kButton);
  BuildList(screen, panel, size);
  return screen;
}

UIBestReplay_Option* BuildOption(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{800, 900};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("BestReplayOption", ui_root, size, kPanel, &background);
  auto* popup = panel->parent()->AddComponent<UIBestReplay_Option>();
  popup->background = background;
  // The order is a contract: the position is passed to OnBtnArrow and indexes txt_value, and the
  // hero's place must equal kHero.
  const char* names[] = {"League", "Map", "Hero", "Result"};
  for (int c = 0; c < 4; ++c) {
    // Lines are 150 apart from the top: 310, 160, 10 and -140 for a height of 900, which stays
    // clear of the buttons at -380.
    const float y = size.y / 2 - 140 - 150.0f * static_cast<float>(c);
    const std::string name = names[c];
    Label(name + "Title", panel, {0, y + 50}, {400, 36}, 22, name);
    PopupSamples::BuildTapButton(name + "Left", panel, {-300, y}, {80, 80}, [popup, c] { popup->OnBtnArrow(c, true); },
                                 "<", kButton);
    PopupSamples::BuildTapButton(name + "Right", panel, {300, y}, {80, 80},
                                 [popup, c] { popup->OnBtnArrow(c, false); }, ">", kButton);
    engine::GameObject* box = Rect(name + "Box", panel, {0, y}, {460, 70});
    popup->txt_value[static_cast<size_t>(c)] = Left(Label(name + "Value", box, {4, 0}, {400, 50}, 26, ""));
    // Only the hero line shows a picture; the other three have text alone.
    if (c == UIBestReplay_Option::kHero) popup->icon_hero = Panel("HeroIcon", box, {-200, 0}, {56, 56}, kHero);
  }
  PopupSamples::BuildTapButton("Confirm", panel, {-150, -size.y / 2 + 70}, {240, 80}, [popup] { popup->OnBtnConfirm(); },
                               "OK", kButton);
  PopupSamples::BuildTapButton("Cancel", panel, {150, -size.y / 2 + 70}, {240, 80}, [popup] { popup->OnBtnClose(); },
                               "Cancel", kButton);
  return popup;
}

}  // namespace

// The browser is built before the popup, and the move keeps that order, so the popup is drawn
// above the browser it filters.
Screens Build(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  // Read before building, so the index refers to the children that were already there.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.browser = BuildBrowser(ui_root);
  out.option = BuildOption(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Each move takes a layer from the end to an earlier index, which leaves the later layers where
  // they were. With 5 children and place 3, the layers at 5 and 6 go to 3 and 4.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace ReplayBrowserSamples
