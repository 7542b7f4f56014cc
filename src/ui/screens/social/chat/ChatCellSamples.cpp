/*
 * Builds one guild chat row together with the nine cell templates it can show. Each template
 * starts with `CellRoot`, gets its cell component, has the shared fields filled by `Base`, and
 * then adds its own parts before it is switched off. `BuildChatRow` files the templates under the
 * names that `ChatCellRoute` answers with, so a name changed on one side must change on the other.
 * Some parts are pinned to a cell's top or bottom edge so that they hold their place when the cell
 * grows; the rest are placed from its centre.
 */
#include "ui/screens/social/chat/ChatCellSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Conversation.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Emoticon.h"
#include "ui/screens/social/chat/UISocial_ChatItem_JoinRequest.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Notice.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Owner.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/match/UISocial_ChatItem_GuildshipMatch.h"
#include "ui/screens/social/match/UISocial_ChatItem_Replay.h"
#include "ui/screens/social/match/UISocial_ChatItem_WaitingRoom.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

// The background of the player's own lines and emoticons; those of others use `kBox`.
constexpr engine::Color kMine{0.22f, 0.38f, 0.30f, 1.0f};
constexpr engine::Color kNotice{0.36f, 0.30f, 0.18f, 1.0f};

// Keeps a part at a fixed distance below its cell's top however tall the
// cell grows.
template <typename T>
T* Top(T* part, Vector2f at) {
  auto* rect = part->gameObject()->template GetComponent<engine::RectTransform>();
  // Anchor and pivot both go to the top centre, so `at` runs from the middle of the cell's top
  // edge to the middle of the part's top edge, and a negative y goes down. With the anchors in one
  // point, the part keeps its size while the cell grows.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition(at);
  return part;
}

// The root of a cell template: its rectangle, its background and the
// animation the arrival triggers go to.
engine::GameObject* CellRoot(const std::string& name, engine::GameObject& templates, float width, float height,
                             engine::Color color) {
  engine::GameObject* o = Rect(name, &templates, {0, 0}, {width, height});
  // Added before any other part, which makes it child 0; `Notice` finds its background by that
  // index.
  engine::Image* back = Box("Base", o, {0, 0}, {width, height}, color);
  back->gameObject()->GetComponent<engine::RectTransform>()->SetAnchorMin({0, 0});
  back->gameObject()->GetComponent<engine::RectTransform>()->SetAnchorMax({1, 1});
  // The anchors span the whole cell, so the size is now relative to it: full width and 8 less in
  // height. A cell 110 high gets a background of 102, which sets neighbouring rows apart, and the
  // background follows when the cell grows.
  back->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({0, -8});
  auto* animator = o->AddComponent<engine::Animator>();
  animator->set_hasController(true);
  return o;
}

// Fills the fields that every cell type shares. It reads the animator from the object, so
// `CellRoot` must have run on it first.
void Base(UISocial_ChatItem_Base& cell, engine::GameObject& o, float width, bool mine) {
  cell.rt_root = o.GetComponent<engine::RectTransform>();
  cell.rt_base = nullptr;
  cell.new_chat_ani = o.GetComponent<engine::Animator>();
  // The time sits opposite the sender: at a width of 1000 it is centred at -370 for the player's
  // own cell and at 370 for another's.
  engine::Text* time = Top(Label("Time", &o, {0, 0}, {220, 30}, 20), {mine ? -width / 2 + 130 : width / 2 - 130, -8});
  time->set_alignment(mine ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
  cell.txt_creation_time = time;
}

// The sender's picture, league and name at the cell's top, on the player's
// side for the player's own messages.
template <typename Cell>
void Sender(Cell& cell, engine::GameObject& o, float width, bool mine) {
  // Mirrors the positions: at a width of 1000 the picture is centred at 450 for the player's own
  // messages and at -450 for the others. The function is a template so that it can fill the
  // equally named fields of both the conversation and the emoticon cell.
  const float side = mine ? 1.0f : -1.0f;
  cell.icon_honor = Top(Box("Honor", &o, {0, 0}, {70, 70}, {0.5f, 0.5f, 0.6f, 1}), {side * (width / 2 - 50), -10});
  cell.icon_league = Top(Box("League", &o, {0, 0}, {34, 34}, {0.8f, 0.7f, 0.3f, 1}), {side * (width / 2 - 110), -12});
  cell.txt_name = Top(Label("Name", &o, {0, 0}, {300, 36}, 26), {side * (width / 2 - 290), -10});
  cell.txt_name->set_alignment(mine ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
}

// Serves both sides of a talk; `mine` decides the colour, the mirrored layout and whether a role
// is shown.
engine::GameObject* Conversation(engine::GameObject& templates, float width, bool mine) {
  engine::GameObject* o = CellRoot(mine ? "ChatMe" : "ChatOther", templates, width, 110, mine ? kMine : kBox);
  auto* cell = o->AddComponent<UISocial_ChatItem_Conversation>();
  Base(*cell, *o, width, mine);
  const float side = mine ? 1.0f : -1.0f;
  Sender(*cell, *o, width, mine);
  // The player's own lines show no role, so that field is left unset for them.
  if (!mine) {
    cell->txt_authority = Top(Label("Role", o, {0, 0}, {180, 30}, 20), {side * (width / 2 - 540), -13});
    cell->txt_authority->set_alignment(engine::TextAnchor::MiddleLeft);
  }
  cell->txt_chat = Top(Label("Line", o, {0, 0}, {width - 200, 30}, 26), {side * 10, -50});
  cell->txt_chat->set_alignment(mine ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
  // A long line may run past the label's 30 units of height instead of being cut. The label hangs
  // 50 below the top, so the text grows downward, away from the sender's name.
  cell->txt_chat->set_verticalOverflow(engine::VerticalWrapMode::Overflow);
  cell->add_size = 72.0f;
  o->SetActive(false);
  return o;
}

// The height of 170 follows from the picture: it starts 50 below the top and is 110 high, so it
// ends at 160 with 10 to spare. Unlike a conversation cell, this one has a role label on both
// sides.
engine::GameObject* Emoticon(engine::GameObject& templates, float width, bool mine) {
  engine::GameObject* o = CellRoot(mine ? "EmoticonMe" : "EmoticonOther", templates, width, 170, mine ? kMine : kBox);
  auto* cell = o->AddComponent<UISocial_ChatItem_Emoticon>();
  Base(*cell, *o, width, mine);
  const float side = mine ? 1.0f : -1.0f;
  Sender(*cell, *o, width, mine);
  cell->txt_authority = Top(Label("Role", o, {0, 0}, {180, 30}, 20), {side * (width / 2 - 540), -13});
  cell->emoticon_item = Top(Box("Emoticon", o, {0, 0}, {110, 110}, {1, 1, 1, 1}), {side * (width / 2 - 200), -50});
  o->SetActive(false);
  return o;
}

engine::GameObject* Notice(engine::GameObject& templates, float width) {
  engine::GameObject* o = CellRoot("Notice", templates, width, 70, kNotice);
  auto* cell = o->AddComponent<UISocial_ChatItem_Notice>();
  Base(*cell, *o, width, false);
  // `Base` has just set this field; it is cleared again because a notice carries no sender's time
  // for the cell to fill in.
  cell->txt_creation_time = nullptr;
  // Child 0 is the background that `CellRoot` adds first. A part created ahead of it would be
  // picked up here instead.
  cell->img_base = o->GetChild(0)->GetComponent<engine::Image>();
  cell->img_new_effect = Box("Glow", o, {0, 0}, {width - 20, 60}, {1, 0.9f, 0.5f, 0.25f});
  cell->txt_notice = Label("Text", o, {0, 0}, {width - 60, 50}, 24);
  o->SetActive(false);
  return o;
}

engine::GameObject* JoinRequest(engine::GameObject& templates, float width) {
  engine::GameObject* o = CellRoot("JoinRequest", templates, width, 130, kBox);
  auto* cell = o->AddComponent<UISocial_ChatItem_JoinRequest>();
  Base(*cell, *o, width, false);
  cell->icon_honor = Box("Honor", o, {-width / 2 + 50, 0}, {70, 70}, {0.5f, 0.5f, 0.6f, 1});
  cell->icon_league = Box("League", o, {-width / 2 + 110, 20}, {34, 34}, {0.8f, 0.7f, 0.3f, 1});
  cell->txt_request_user_name = Label("Name", o, {-80, 0}, {width - 600, 50}, 26);
  cell->txt_request_user_name->set_alignment(engine::TextAnchor::MiddleLeft);
  // Accept comes first and refuse second, and code using `arr_btn` tells the two apart by that
  // order. No action is attached to either tap here.
  cell->arr_btn = {Tap("Accept", o, {width / 2 - 290, -10}, {160, 70}, [] {}, "Accept"),
                   Tap("Refuse", o, {width / 2 - 110, -10}, {160, 70}, [] {}, "Refuse")};
  o->SetActive(false);
  return o;
}

// A guild-ship invitation: the host's pictures and hero, the map, the
// message and the answer button.
engine::GameObject* GuildshipMatch(engine::GameObject& templates, float width) {
  engine::GameObject* o = CellRoot("GuildshipMatch", templates, width, 200, kBox);
  auto* cell = o->AddComponent<UISocial_ChatItem_GuildshipMatch>();
  Base(*cell, *o, width, false);
  // The pictures and texts are placed from the left edge and the button from the right one. At a
  // width of 1000 the hero is centred at -430 and the button at 380.
  const float left = -width / 2;
  cell->icon_honor = Box("Honor", o, {left + 50, 50}, {70, 70}, {0.5f, 0.5f, 0.6f, 1});
  cell->icon_league = Box("League", o, {left + 110, 70}, {34, 34}, {0.8f, 0.7f, 0.3f, 1});
  cell->txt_title = Label("Title", o, {left + 400, 60}, {500, 40}, 26);
  cell->txt_title->set_alignment(engine::TextAnchor::MiddleLeft);
  cell->txt_message = Label("Message", o, {left + 400, 15}, {500, 36}, 22);
  cell->txt_message->set_alignment(engine::TextAnchor::MiddleLeft);
  cell->icon_hero = Box("Hero", o, {left + 70, -40}, {90, 90}, {0.6f, 0.45f, 0.3f, 1});
  cell->icon_map = Box("Map", o, {left + 200, -40}, {120, 80}, {0.3f, 0.5f, 0.35f, 1});
  cell->txt_map_name = Label("MapName", o, {left + 400, -40}, {260, 36}, 22);
  cell->btn_confirm = Tap("Join", o, {width / 2 - 120, -40}, {200, 90}, [] {});
  // The swords and the label are children of the button, so they move and hide together with it.
  cell->icon_match = Box("Swords", cell->btn_confirm->gameObject(), {-70, 0}, {40, 40}, {0.9f, 0.9f, 0.9f, 1});
  cell->txt_btn_title = Label("Label", cell->btn_confirm->gameObject(), {15, 0}, {150, 80}, 24);
  cell->add_size = 0.0f;
  o->SetActive(false);
  return o;
}

// A guild team room: the host's title and pictures, three member places and
// the join button.
engine::GameObject* WaitingRoom(engine::GameObject& templates, float width) {
  engine::GameObject* o = CellRoot("WaitingRoom", templates, width, 230, kBox);
  auto* cell = o->AddComponent<UISocial_ChatItem_WaitingRoom>();
  Base(*cell, *o, width, false);
  const float left = -width / 2;
  cell->img_icon_profile = Box("Honor", o, {left + 50, 75}, {60, 60}, {0.5f, 0.5f, 0.6f, 1});
  cell->img_icon_league = Box("League", o, {left + 105, 90}, {30, 30}, {0.8f, 0.7f, 0.3f, 1});
  // The title has a root of its own, so the cell can move or resize the whole title line through
  // `rt_title_root`.
  engine::GameObject* title = Rect("TitleRoot", o, {left + 330, 75}, {400, 40});
  cell->rt_title_root = title->GetComponent<engine::RectTransform>();
  cell->txt_title = Label("Title", title, {0, 0}, {400, 40}, 26);
  cell->txt_title->set_alignment(engine::TextAnchor::MiddleLeft);
  // The places are 190 wide and 200 apart, which leaves 10 between them. At a width of 1000 their
  // centres are -390, -190 and 10; the last one ends at 105, well before the join button that
  // begins at 300.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* place = Rect("Member" + std::to_string(i), o, {left + 110 + 200.0f * i, -30}, {190, 130});
    auto* user = place->AddComponent<UISocial_ChatItem_WaitingRoom_User>();
    user->img_title_base = Box("Banner", place, {0, 0}, {190, 130}, {0.3f, 0.33f, 0.42f, 1});
    engine::GameObject* root = Rect("Root", place, {0, 0}, {190, 130});
    // Everything but the banner hangs under this root, so switching it off leaves a bare banner in
    // the place.
    user->tr_root = root;
    user->icon_hero = Box("Hero", root, {-45, 10}, {80, 80}, {0.6f, 0.45f, 0.3f, 1});
    user->icon_honor = Box("Honor", root, {45, 20}, {50, 50}, {0.5f, 0.5f, 0.6f, 1});
    user->txt_user_name = Label("Name", root, {0, -50}, {180, 30}, 20);
    user->tr_host = Box("Host", root, {70, 50}, {30, 30}, {0.95f, 0.8f, 0.2f, 1})->gameObject();
    cell->arr_ui_match_members.push_back(user);
  }
  cell->btn_join = Tap("Join", o, {width / 2 - 110, -30}, {180, 90}, [] {}, "Join");
  o->SetActive(false);
  return o;
}

// One player's place of a shared result: pictures, name, and the points
// (1v1) or the guild (3v3).
UISocial_ChatItem_Replay_Player* ReplayPlayer(engine::GameObject* column, int index, float width) {
  engine::GameObject* place = Rect("Player" + std::to_string(index), column, {0, 0}, {width, 96});
  // The column's layout group reads this height, so a place takes 96 whatever the size of its
  // rectangle.
  place->AddComponent<engine::LayoutElement>()->set_preferredHeight(96);
  auto* player = place->AddComponent<UISocial_ChatItem_Replay_Player>();
  player->tr_base = Box("PlaceBase", place, {0, 0}, {width, 92}, {0.30f, 0.33f, 0.42f, 1})->gameObject();
  player->icon_hero = Box("Hero", place, {-width / 2 + 50, 0}, {80, 80}, {0.6f, 0.45f, 0.3f, 1});
  player->icon_honor = Box("Honor", place, {-width / 2 + 125, 18}, {46, 46}, {0.5f, 0.5f, 0.6f, 1});
  player->txt_player_name = Label("Name", place, {60, 20}, {width - 200, 34}, 24);
  player->txt_player_name->set_alignment(engine::TextAnchor::MiddleLeft);
  engine::GameObject* points = Rect("Points", place, {60, -22}, {width - 200, 34});
  player->tr_point_root = points;
  player->icon_winpoint = Box("PointIcon", points, {-(width - 200) / 2 + 16, 0}, {30, 30}, {0.9f, 0.75f, 0.3f, 1});
  player->txt_league_point = Label("PointValue", points, {24, 0}, {width - 250, 34}, 22);
  player->txt_league_point->set_alignment(engine::TextAnchor::MiddleLeft);
  // The guild line uses the same rectangle as the points line above, so the two would overlap if
  // both were shown; the cell has a root for each to switch between them.
  engine::GameObject* guild = Rect("Guild", place, {60, -22}, {width - 200, 34});
  player->tr_guild_root = guild;
  player->icon_guild_back = Box("GuildBack", guild, {-(width - 200) / 2 + 16, 0}, {32, 32}, {0.4f, 0.6f, 0.8f, 1});
  player->icon_guild = Box("GuildSymbol", guild, {-(width - 200) / 2 + 16, 0}, {24, 24}, {0.95f, 0.95f, 0.95f, 1});
  player->txt_guild_name = Label("GuildName", guild, {24, 0}, {width - 250, 34}, 22);
  player->txt_guild_name->set_alignment(engine::TextAnchor::MiddleLeft);
  // A place starts hidden and appears when a player is put in it, so a smaller match shows no
  // leftover places.
  place->SetActive(false);
  return player;
}

// A shared match result: the title and message, both sides' players in two
// columns that grow with the players, and the play button below them.
engine::GameObject* Replay(engine::GameObject& templates, float width) {
  engine::GameObject* o = CellRoot("Replay", templates, width, 260, kBox);
  auto* cell = o->AddComponent<UISocial_ChatItem_Replay>();
  Base(*cell, *o, width, false);
  // The first 96 is the height taken by the title and message, and the players' block starts at
  // exactly that depth below. The second is the height of one player's place. Changing either
  // layout means changing the matching number.
  cell->_top_root_size_y = 96.0f;
  cell->_middle_root_size_y = 96.0f;
  cell->txt_share_title = Top(Label("Title", o, {0, 0}, {width - 300, 40}, 26), {-110, -10});
  cell->txt_share_title->set_alignment(engine::TextAnchor::MiddleLeft);
  cell->txt_share_subtitle = Top(Label("Message", o, {0, 0}, {width - 80, 36}, 22), {0, -52});
  cell->txt_share_subtitle->set_alignment(engine::TextAnchor::MiddleLeft);
  engine::GameObject* vs = Rect("Players", o, {0, 0}, {width - 40, 96});
  // Pinned to the top, so the block keeps its distance to the message and grows downward.
  cell->rt_vs_root = Top(vs->GetComponent<engine::RectTransform>(), {0, -96});
  // At a width of 1000 a column is 460 wide and the centres are at -240 and 240, which leaves 20
  // between the columns.
  const float column_width = (width - 80) / 2;
  for (int side = 0; side < 2; ++side) {
    const float x = (side == 0 ? -1.0f : 1.0f) * (column_width / 2 + 10);
    engine::Image* back = Box(side == 0 ? "LeftBase" : "RightBase", vs, {x, 0}, {column_width + 8, 300},
                              {0.20f, 0.22f, 0.30f, 1});
    auto* back_rect = back->gameObject()->GetComponent<engine::RectTransform>();
    // Stretches the background over the full height of the players' block. With a height of 0 in
    // the size below, the 300 it was built with no longer counts. It is 8 wider than its column,
    // so it shows as a thin frame.
    back_rect->SetAnchorMin({0.5f, 0.0f});
    back_rect->SetAnchorMax({0.5f, 1.0f});
    back_rect->SetSizeDelta({column_width + 8, 0});
    cell->tr_player_base.push_back(back->gameObject());
    engine::GameObject* column = Rect(side == 0 ? "Left" : "Right", vs, {0, 0}, {column_width, 96});
    auto* rect = column->GetComponent<engine::RectTransform>();
    // The column stretches in the same way, so both sides stay as tall as the block even when they
    // hold different numbers of players.
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetAnchoredPosition({x, 0});
    rect->SetSizeDelta({column_width, 0});
    auto* group = column->AddComponent<engine::VerticalLayoutGroup>();
    // Three places need 3 x 96 + 2 x 6 = 300. Without the next line's setting a single place could
    // be stretched over the whole column instead of keeping its 96.
    group->spacing = 6.0f;
    group->childForceExpandHeight = false;
    cell->tr_player_root.push_back(column);
  }
  // Places 0, 2, 4 on the owner's side (left), 1, 3, 5 on the other.
  for (int i = 0; i < 6; ++i) {
    // Both columns have to exist before this runs. The index in `arr_players` alternates between
    // the sides, so the first player of each side is found at 0 and 1.
    cell->arr_players.push_back(ReplayPlayer(cell->tr_player_root[static_cast<size_t>(i % 2)], i, column_width));
  }
  Label("Vs", vs, {0, 0}, {60, 40}, 26, "VS");
  cell->btn_play = Tap("Play", o, {0, 0}, {240, 76}, [] {}, "Replay");
  auto* play = cell->btn_play->gameObject()->GetComponent<engine::RectTransform>();
  // Both buttons hang from the cell's bottom edge, so they stay below the players as the cell
  // grows. They are 240 wide and centred at -140 and 140, which leaves 40 between them.
  play->SetAnchorMin({0.5f, 0.0f});
  play->SetAnchorMax({0.5f, 0.0f});
  play->SetAnchoredPosition({-140, 48});
  engine::Button* details = cell->btn_details = Tap("Details", o, {0, 0}, {240, 76}, [] {}, "Details");
  auto* details_rect = details->gameObject()->GetComponent<engine::RectTransform>();
  details_rect->SetAnchorMin({0.5f, 0.0f});
  details_rect->SetAnchorMax({0.5f, 0.0f});
  details_rect->SetAnchoredPosition({140, 48});
  cell->add_size = 0.0f;
  o->SetActive(false);
  return o;
}

}  // namespace

// The row goes under `list` and its templates under `templates`, so the templates are not laid out
// as chat rows. Each call builds a full set of nine.
engine::GameObject* BuildChatRow(engine::GameObject& list, engine::GameObject& templates, float width) {
  engine::GameObject* row = Rect("Row", &list, {0, 0}, {width, 110});
  // Gives the row a height that the list's layout can read, since its cells differ in height from
  // 70 to 260.
  row->AddComponent<engine::LayoutElement>();
  auto* owner = row->AddComponent<UISocial_ChatItem_Owner>();
  // The keys are the names from `ChatCellRoute`. A route whose name has no entry here would find
  // no template, so a new cell type needs a line in both places.
  owner->link_datas = {{"item_chatting_other", Conversation(templates, width, false)},
                       {"item_chatting_me", Conversation(templates, width, true)},
                       {"item_chatting_emoticon_other", Emoticon(templates, width, false)},
                       {"item_chatting_emoticon_me", Emoticon(templates, width, true)},
                       {"item_chatting_notice", Notice(templates, width)},
                       {"item_chatting_join_request", JoinRequest(templates, width)},
                       {"item_chatting_join_guildship_match", GuildshipMatch(templates, width)},
                       {"item_chatting_waiting_room", WaitingRoom(templates, width)},
                       {"item_chatting_replay", Replay(templates, width)}};
  // The row has no cell yet, so it stays hidden until it is given a message.
  row->SetActive(false);
  return row;
}

}  // namespace SocialSamples
