/*
 * Builds the battle log and the match-details screen in code and hands the widgets to the fields
 * of the components that drive them. Build is the entry: it makes both screens under the UI root,
 * then moves them to the overlay position. The log owns one hidden row, with three alternative
 * layouts on one board, as the cell template of its scroll list; the details screen reuses the
 * row's 1v1 player block for its three pairs. Positions count from the parent's centre with y
 * upwards.
 */
#include "ui/screens/history/HistorySamples.h"

#include "ui/framework/back/BackButtonHandler.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/history/UIBattleLog_Info.h"
#include "ui/screens/history/UIBattleLog_Item.h"

namespace HistorySamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.15f, 0.17f, 0.23f, 1.0f};
constexpr engine::Color kRow{0.23f, 0.26f, 0.34f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kPlay{0.25f, 0.6f, 0.35f, 1.0f};
constexpr engine::Color kHero{0.55f, 0.4f, 0.7f, 1.0f};
constexpr engine::Color kSlot{0.35f, 0.38f, 0.45f, 1.0f};
constexpr float kRowHeight = 232.0f;
constexpr float kTeamRowHeight = 260.0f;

std::string N(const std::string& base, size_t i) { return base + std::to_string(i); }

// Returns the text it was given, so it can wrap a Label call inside an assignment. The text then
// starts at the box's left edge: a 300-wide label centred at left + 160 begins at left + 10.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// The click handler is empty, so a press runs nothing that is set here. Buttons whose action is
// known in this code call BuildTapButton directly.
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, const std::string& text,
                    engine::Color color = kButton) {
  return PopupSamples::BuildTapButton(name, parent, at, size, [] {}, text, color);
}

// A hero frame around a hero icon: its picture, shown from level 2 on.
UICardHeroEdge* HeroEdge(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* edge = o->AddComponent<UICardHeroEdge>();
  edge->icon_hero_edge = Panel(name + "Frame", o, {0, 0}, size, {0.9f, 0.75f, 0.3f, 0.6f});
  edge->icon_hero_edge->gameObject()->SetActive(false);
  return edge;
}

// One 1v1 player: hero, name, points, six deck slots, guild.
UIBattleLog_Item_Player* Player(const std::string& name, engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect(name, parent, at, {440, 150});
  auto* p = o->AddComponent<UIBattleLog_Item_Player>();
  p->img_hero = Panel(name + "Hero", o, {-175, 30}, {80, 80}, kHero);
  p->ui_hero_edge = HeroEdge(name + "HeroEdge", o, {-175, 30}, {90, 90});
  p->txt_heroLevel = Label(name + "HeroLevel", o, {-175, -25}, {90, 24}, 16, "");
  p->txt_name = Left(Label(name + "Name", o, {35, 52}, {320, 32}, 20, ""));
  p->icon_star = Panel(name + "Star", o, {-110, 18}, {24, 24}, {0.95f, 0.8f, 0.3f, 1});
  p->icon_honor = Panel(name + "Honor", o, {-138, 64}, {24, 24}, kSlot);
  p->txt_point = Left(Label(name + "Point", o, {40, 18}, {250, 28}, 20, ""));
  p->icon_guild_back = Panel(name + "GuildBack", o, {150, 18}, {30, 30}, {1, 1, 1, 0.5f});
  p->icon_guild_symbol = Panel(name + "GuildSymbol", o, {150, 18}, {22, 22}, {0.9f, 0.9f, 0.9f, 1});
  p->txt_guild_name = Left(Label(name + "GuildName", o, {60, -15}, {320, 26}, 18, ""));
  // The deck under the guild's name and right of the hero's level, clear
  // of both.
  p->card_root = Rect(name + "Cards", o, {35, -52}, {320, 46});
  // Six cards of 46 with five gaps of 6 take 306 of the 320 units. Without forced expansion they
  // stay together in the middle instead of spreading over the spare width.
  auto* row = p->card_root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 6;
  row->childForceExpandWidth = false;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  // The card widget the deck's cards are cached copies of.
  engine::GameObject* card = Rect(name + "CardSource", o, {0, 0}, {46, 46});
  p->card_source = card->AddComponent<UICard>();
  p->card_source->icon = Panel(name + "CardIcon", card, {0, 0}, {46, 46}, kSlot);
  p->card_source->txt_level = Label(name + "CardLevel", card, {0, -17}, {46, 18}, 14, "");
  // Hidden, because it only serves as the source for copies. It hangs on the player, not on the
  // card row, so the layout group never counts it as a seventh card.
  card->SetActive(false);
  // The player's picture, which opens the player's profile.
  engine::GameObject* profile = Tap("Profile", o, {-175, 30}, {80, 80}, "")->gameObject();
  profile->set_name(name + "Profile");
  if (auto* picture = profile->GetComponent<engine::Image>()) picture->set_sprite("icon_profile");
  return p;
}

UIBattleLog_Item_Player_3v3* TeamPlayer(const std::string& name, engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect(name, parent, at, {420, 50});
  auto* p = o->AddComponent<UIBattleLog_Item_Player_3v3>();
  p->img_hero = Panel(name + "Hero", o, {-185, 0}, {44, 44}, kHero);
  p->hero_edge = HeroEdge(name + "HeroEdge", o, {-185, 0}, {50, 50});
  p->img_player_icon = Panel(name + "Icon", o, {-140, 0}, {30, 30}, kSlot);
  p->txt_player_name = Left(Label(name + "Name", o, {-10, 8}, {230, 28}, 20, ""));
  p->txt_guild_name = Left(Label(name + "Guild", o, {-10, -13}, {230, 26}, 15, ""));
  return p;
}

// The 1v1 face of a row, placed from the edges: left is the left edge and -left the right one. At
// a width of 950, left is -475, so the blocks of 440 sit at -245 and 245 and leave 50 units free
// between them. Another width moves the blocks but does not resize them.
void NormalLayout(UIBattleLog_Item* row, engine::GameObject* o, float width) {
  engine::GameObject* pivot = Rect("PivotMatch", o, {0, 0}, {width, kRowHeight});
  row->pivot_match = pivot;
  const float left = -width / 2;
  row->txt_battle_result = Left(Label("Result", pivot, {left + 160, 95}, {300, 40}, 30, ""));
  // The two type texts share one spot and would overprint each other if both were shown.
  row->txt_battle_Type_with_score = Label("TypeScore", pivot, {0, 95}, {240, 34}, 22, "");
  row->txt_battle_Type_non_score = Label("TypeNoScore", pivot, {0, 95}, {240, 34}, 22, "");
  row->icon_winpoint = Panel("WinPoint", pivot, {150, 95}, {26, 26}, {0.95f, 0.8f, 0.3f, 1});
  row->txt_result_score = Label("Score", pivot, {215, 95}, {100, 34}, 24, "");
  // The push order sets the index: 0 is the left block, 1 the right one. The details screen pushes
  // each pair in the same order.
  row->players.push_back(Player("Me", pivot, {left + 230, 5}));
  Label("VS", pivot, {0, 10}, {60, 40}, 26, "VS");
  row->players.push_back(Player("Opponent", pivot, {-left - 230, 5}));
  row->txt_map = Left(Label("Map", pivot, {left + 170, -95}, {260, 30}, 20, ""));
  row->btn_mapinfo = Tap("MapInfo", pivot, {left + 330, -95}, {50, 36}, "?");
  row->txt_battle_time = Label("BattleTime", pivot, {left + 420, -95}, {110, 30}, 20, "");
  // The three buttons line up from the right edge. At a width of 950 they span 30 to 160, 170 to
  // 300 and 310 to 460, so widening one by more than 10 units means moving its neighbour.
  row->btn_statistics = Tap("Statistics", pivot, {-left - 380, -95}, {130, 40}, "Stats");
  row->btn_guild_shared = Tap("GuildShare", pivot, {-left - 240, -95}, {130, 40}, "Share");
  row->btn_replay = Tap("Replay", pivot, {-left - 90, -95}, {150, 40}, "Replay", kPlay);
}

void TeamLayout(UIBattleLog_Item* row, engine::GameObject* o, float width) {
  engine::GameObject* pivot = Rect("Pivot3v3", o, {0, 0}, {width, kTeamRowHeight});
  row->pivot_3v3_match = pivot;
  const float left = -width / 2;
  row->txt_battle_result_3v3 = Left(Label("Result3v3", pivot, {left + 160, 105}, {300, 40}, 30, ""));
  Label("Type3v3", pivot, {0, 105}, {200, 34}, 22, "3 vs 3");
  for (size_t m = 0; m < 3; ++m) {
    // The lines land at y 55, 3 and -49; each is 50 high, which leaves 2 units between them. They
    // reach from 80 down to -74, clear of the title and button lines at 105 and -105. Ally and
    // enemy are pushed together, so one index names the same line on both sides.
    const float y = 55.0f - 52.0f * static_cast<float>(m);
    row->player_team.push_back(TeamPlayer(N("Ally", m), pivot, {left + 225, y}));
    row->opponent_team.push_back(TeamPlayer(N("Enemy", m), pivot, {-left - 225, y}));
  }
  row->txt_map_name_3v3 = Left(Label("Map3v3", pivot, {left + 170, -105}, {260, 30}, 20, ""));
  row->txt_battle_time_3v3 = Label("BattleTime3v3", pivot, {left + 420, -105}, {110, 30}, 20, "");
  row->btn_statistics_3v3 = Tap("Statistics3v3", pivot, {-left - 380, -105}, {130, 40}, "Stats");
  row->btn_guild_shared_3v3 = Tap("GuildShare3v3", pivot, {-left - 240, -105}, {130, 40}, "Share");
  row->btn_replay_3v3 = Tap("Replay3v3", pivot, {-left - 90, -105}, {150, 40}, "Replay", kPlay);
  // The three layouts lie on the same board, so this one and the challenge layout start hidden and
  // only the 1v1 layout is active in a new row.
  pivot->SetActive(false);
}

// The face for a challenge record: one hero with wave, time and unit slots in place of two player
// blocks. It offers a replay button but no statistics or share button, so those row fields exist
// only for the two match layouts.
void ChallengeLayout(UIBattleLog_Item* row, engine::GameObject* o, float width) {
  engine::GameObject* pivot = Rect("PivotChallenge", o, {0, 0}, {width, kRowHeight});
  row->pivot_challenge = pivot;
  const float left = -width / 2;
  Left(Label("ChallengeTitle", pivot, {left + 160, 95}, {300, 40}, 28, "Challenge"));
  row->icon_challenge_hero = Panel("ChallengeHero", pivot, {left + 80, 10}, {110, 110}, kHero);
  row->challenge_hero_edge = HeroEdge("ChallengeHeroEdge", pivot, {left + 80, 10}, {122, 122});
  row->txt_challenge_wave = Left(Label("Wave", pivot, {left + 300, 40}, {240, 40}, 28, ""));
  row->txt_challenge_time = Left(Label("ChallengeTime", pivot, {left + 300, -5}, {140, 40}, 28, ""));
  row->txt_challenge_frame = Left(Label("ChallengeFrame", pivot, {left + 400, -5}, {80, 40}, 22, ""));
  for (size_t i = 0; i < 8; ++i) {
    row->icon_challenge_unit.push_back(
        Panel(N("ChallengeUnit", i), pivot, {60.0f + 58.0f * static_cast<float>(i), 10}, {50, 50}, kSlot));
  }
  row->btn_replay_challenge = Tap("ReplayChallenge", pivot, {-left - 90, -95}, {150, 40}, "Replay", kPlay);
  pivot->SetActive(false);
}

UIBattleLog_Item* Row(engine::GameObject* list, float width) {
  engine::GameObject* o = Rect("Row", list, {0, 0}, {width, kRowHeight});
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(kRowHeight);
  auto* row = o->AddComponent<UIBattleLog_Item>();
  // The board follows the row's height (232, or 260 for a team match).
  engine::Image* board = Panel("Board", o, {0, 0}, {width, kRowHeight}, kRow);
  auto* board_rect = board->GetComponent<engine::RectTransform>();
  // Once the anchors stretch over the row, the size delta counts relative to the row's size: {0,
  // -8} makes the board 224 high in a row of 232 and 252 in one of 260. Leaving the fixed size
  // there would add it on top of the row's own.
  board_rect->SetAnchorMin({0, 0});
  board_rect->SetAnchorMax({1, 1});
  board_rect->SetSizeDelta({0, -8});
  board_rect->SetAnchoredPosition({0, 0});
  row->root = board->gameObject();
  row->resurltBoard = board;
  // These two texts hang on the board itself, outside the three layouts, so switching the layout
  // does not hide them.
  row->txt_time = Label("Ago", board->gameObject(), {width / 2 - 120, 95}, {220, 30}, 18, "");
  row->txt_debug_info = Label("DebugInfo", board->gameObject(), {width / 2 - 120, 70}, {220, 24}, 14, "");
  NormalLayout(row, board->gameObject(), width);
  TeamLayout(row, board->gameObject(), width);
  ChallengeLayout(row, board->gameObject(), width);
  return row;
}

// A rectangle whose top stays where it is when its height changes.
engine::GameObject* TopRect(const std::string& name, engine::GameObject* parent, float top, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, size);
  auto* rect = o->GetComponent<engine::RectTransform>();
  // The pivot moves to the top edge, so the position set next names that edge: a top of 373 with a
  // height of 561 reaches down to -188.
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, top});
  return o;
}

UIBattleLog* BuildLog(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 900};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIBattleLog", ui_root, size, kPanel, &background);
  // The component goes on the panel's parent, the layer that also holds the blurred background.
  // The handlers below capture its pointer by value and hang on objects of this same layer, so
  // they are not meant to outlive it.
  auto* log = panel->parent()->AddComponent<UIBattleLog>();
  log->background = background;
  log->back_btn_handler = log->gameObject()->AddComponent<BackButtonHandler>();
  log->back_btn_handler->backbutton_callback.AddListener([log] { log->OnClose(); });
  const float top = size.y / 2;
  log->tr_top_root = Rect("Top", panel, {0, top - 60}, {size.x, 100});
  for (int i = 0; i < 2; ++i) {
    // The handler copies i, since the loop variable is gone by the time of a press. The tabs are
    // centred at -200 and 130 and pass 0 and 1 to OnTap, the same indices their titles get in
    // txt_root_title.
    engine::Button* tab = PopupSamples::BuildTapButton(N("Tab", static_cast<size_t>(i)), log->tr_top_root,
                                                       {-200.0f + 330.0f * static_cast<float>(i), 0}, {300, 80},
                                                       [log, i] { log->OnTap(i); }, "", kButton);
    log->txt_root_title.push_back(Label(N("TabTitle", static_cast<size_t>(i)), tab->gameObject(), {0, 0}, {280, 60}, 30,
                                        i == 0 ? "Battle log" : "Top replays"));
    WidgetSamples::Outlined(log->txt_root_title.back());
  }
  PopupSamples::BuildTapButton("Close", log->tr_top_root, {size.x / 2 - 60, 0}, {80, 70}, [log] { log->OnClose(); }, "X",
                               kButton);
  log->tr_base = Rect("Base", panel, {0, -60}, {size.x - 20, size.y - 130});
  engine::GameObject* list_root = Rect("LogRoot", log->tr_base, {0, 0}, {size.x - 20, size.y - 130});
  // One root for two tabs: index 0 is the battle log, and the top replays are a separate browser,
  // shown or hidden through HistoryHooks.
  log->tr_root.push_back(list_root);
  const float list_top = (size.y - 130) / 2 - 10;
  const float width = size.x - 40;
  // The frame behind the list: 565 high against 561 and starting 2 units higher, it shows a border
  // of 2 above and below, and of 5 at each side. Changing the list's height means changing both.
  engine::GameObject* in_base = TopRect("InBase", list_root, list_top, {width + 10, 565});
  in_base->AddComponent<engine::Image>()->set_color({0.11f, 0.12f, 0.16f, 1});
  log->rt_in_base = in_base->GetComponent<engine::RectTransform>();
  engine::GameObject* list_object = TopRect("List", list_root, list_top - 2, {width, 561});
  log->rt_viewport = list_object->GetComponent<engine::RectTransform>();
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  list_object->AddComponent<DragEventHandler>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  engine::GameObject* content = Rect("Content", list_object, {0, 0}, {width, 561});
  auto* content_rect = content->GetComponent<engine::RectTransform>();
  // Anchors and pivot at the top centre make the content grow downwards, and position 0 puts its
  // top at the viewport's top.
  content_rect->SetAnchorMin({0.5f, 1.0f});
  content_rect->SetAnchorMax({0.5f, 1.0f});
  content_rect->SetPivot({0.5f, 1.0f});
  content_rect->SetAnchoredPosition({0, 0});
  list->content = content_rect;
  list->cell_spacing = kRowHeight;
  // A window of 561 shows parts of at most four rows of 232 at once, so five cells cover it with
  // one to spare.
  list->visibleCells = 5;
  // The template hangs on the viewport, not on the content, and is switched off, so it is neither
  // drawn nor taken for a log entry.
  UIBattleLog_Item* row = Row(list_object, width - 10);
  row->gameObject()->SetActive(false);
  list->cell_template = row->gameObject();
  log->loop_scroll_rect = list;
  // The message and the loading picture share one spot. The message starts hidden, so a log that
  // has not been filled shows only the loading picture.
  log->txt_not_exist_log_msg = Label("NoLog", list_root, {0, 100}, {700, 50}, 28, "No battles yet")->gameObject();
  log->txt_not_exist_log_msg->SetActive(false);
  log->img_loading = Panel("Loading", list_root, {0, 100}, {70, 70}, {0.9f, 0.9f, 0.9f, 1})->gameObject();
  log->tr_record = Rect("Record", list_root, {0, list_top - 561 - 50}, {300, 60});
  PopupSamples::BuildTapButton("RecordButton", log->tr_record, {0, 0}, {280, 56}, [log] { log->OnBtnRecodeMode(); }, "Record",
                               kButton);
  return log;
}

UIBattleLog_Info* BuildInfo(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1300};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIBattleLog_Info", ui_root, size, kPanel, &background);
  auto* info = panel->parent()->AddComponent<UIBattleLog_Info>();
  info->background = background;
  // The back key closes the details before the chat under them.
  info->gameObject()->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([info] { info->OnBtnClose(); });
  const float top = size.y / 2;
  info->txt_title = Label("Title", panel, {0, top - 50}, {800, 50}, 30, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, top - 50}, {80, 70}, [info] { info->OnBtnClose(); }, "X",
                               kButton);
  info->tr_league_icon = Rect("League", panel, {-380, top - 140}, {120, 100});
  // One position for each of the four icons made below. The loop bound is written out, so a fifth
  // icon needs a fifth entry here, or the read runs past the array.
  const Vector2f league_at[] = {{0, 0}, {-40, -10}, {40, -10}, {0, -45}};
  for (size_t i = 0; i < 4; ++i) {
    info->arr_league_icons.push_back(Panel(N("LeagueIcon", i), info->tr_league_icon, league_at[i], {56, 56}, {0.85f, 0.7f, 0.3f, 1}));
  }
  info->txt_match_type = Left(Label("MatchType", panel, {-120, top - 120}, {380, 40}, 26, ""));
  info->txt_play_time = Label("PlayTime", panel, {300, top - 120}, {160, 40}, 26, "");
  info->icon_map_banner = Panel("MapBanner", panel, {0, top - 200}, {700, 60}, {0.3f, 0.5f, 0.4f, 1});
  info->txt_map_name = Label("MapName", panel, {0, top - 200}, {500, 40}, 26, "");
  engine::Button* noti = PopupSamples::BuildTapButton("MapNoti", panel, {380, top - 200}, {56, 50},
                                                      [info] { info->OnBtnMiniMap(); }, "?", kButton);
  info->tr_noti = noti->gameObject();
  for (size_t side = 0; side < 2; ++side) {
    const float x = side == 0 ? -240.0f : 240.0f;
    info->arr_player_result_base.push_back(Panel(N("ResultBase", side), panel, {x, top - 280}, {440, 60}, {0.3f, 0.3f, 0.35f, 1}));
    info->txt_player_result.push_back(Label(N("ResultText", side), panel, {x, top - 280}, {400, 50}, 30, ""));
  }
  for (size_t pair = 0; pair < 3; ++pair) {
    // The pairs sit at y 230, 60 and -110, 160 high with 10 between them. Each has its own root,
    // so a whole pair can be switched off at once.
    engine::GameObject* root = Rect(N("Pair", pair), panel, {0, top - 420 - 170.0f * static_cast<float>(pair)}, {size.x, 160});
    info->tr_player_root.push_back(root);
    // Both sides go into one list in turn: pair p has its left player at 2p and its right one at
    // 2p + 1, so pair 1 is entries 2 and 3.
    info->arr_players.push_back(Player(N("Mine", pair), root, {-240, 0}));
    info->arr_players.push_back(Player(N("Theirs", pair), root, {240, 0}));
  }
  // Parented to the first pair's root, so it hides and moves with that pair; the root must exist
  // first, hence its place after the loop.
  info->tr_vs = Label("VS", info->tr_player_root[0], {0, 0}, {60, 40}, 26, "VS")->gameObject();
  return info;
}

}  // namespace

Screens Build(engine::GameObject& ui_root) {
  // Taken before anything is built, this count is also the index the first new child will get.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.log = BuildLog(ui_root);
  out.info = BuildInfo(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Moves the new layers to the overlay position and keeps their order, with the details after the
  // log. With 10 older children and place 4, child 10 goes to 4; the older ones shift up by one
  // and fill its gap, so the next new layer is still at 11 and goes to 5. This holds as long as
  // place is not above first_new.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace HistorySamples
