/*
 * Builds the object trees of the private, team and friendship room screens in code and connects
 * them to their screen components. BuildPrivateRooms calls one builder per screen; a builder makes
 * a layer or strip under ui_root, adds the component, fills its widget pointers and gives buttons
 * actions that call back into it. Positions are offsets from the parent's centre with y pointing
 * up, and labels created with empty text wait for the screen to fill them.
 */
#include "ui/screens/match/rooms/RoomSamples.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/rooms/UIPrivateMatch.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Confirm.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/team/UISelectTeamMatch.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.18f, 0.16f, 0.26f, 1.0f};
constexpr engine::Color kButton{0.35f, 0.55f, 0.40f, 1.0f};
constexpr engine::Color kArrow{0.45f, 0.45f, 0.55f, 1.0f};
// Shared by every layer, and the builders place their widgets by its half sizes: x within 450 and
// y within 550 of the centre. The bottom buttons, 110 high at -440, end at -495.
const Vector2f kPanelSize{900, 1100};
const Vector2f kMemberCard{240, 310};
// Leaves 10 units above and below the 310-high member card.
constexpr float kRoomStripHeight = 330;

// Makes a tappable rectangle: RaycastTarget receives the tap, Image gives it a face and Button
// runs the action. Buttons with nothing to do at this point pass an empty lambda, which can still
// be called, and not an empty function.
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text, engine::Color color = kButton) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(color);
  auto* button = o->AddComponent<engine::Button>();
  button->AddListener(std::move(action));
  // Empty text makes no Label child at all, which BuildWaitingRoom has to allow for. Otherwise the
  // label is inset by 5 units at the sides and 3 at top and bottom: 340 by 110 gives 330 by 104.
  if (!text.empty()) WidgetSamples::Outlined(Label("Label", o, {0, 0}, {size.x - 10, size.y - 6}, 30, text));
  return button;
}

engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return Panel(name, parent, at, size, {1, 1, 1, 1});
}

// The honour frame over a hero picture: hidden until the hero's edge is set.
UICardHeroEdge* EdgeOn(engine::Image* hero) {
  // The hero picture must already have its final size, because the frame is measured from it once.
  // A 280 picture gets a 296 frame, 8 units wider on each side.
  engine::GameObject* o = hero->gameObject();
  auto* edge = o->AddComponent<UICardHeroEdge>();
  const Vector2f size = o->GetComponent<engine::RectTransform>()->size();
  edge->icon_hero_edge = Picture("HeroEdge", o, {0, 0}, {size.x + 16, size.y + 16});
  edge->icon_hero_edge->gameObject()->SetActive(false);
  // The animator sits on the hero picture, not on the frame that has just been hidden.
  edge->ani_hero_edge = o->AddComponent<engine::Animator>();
  return edge;
}

// A full-screen layer: a blurred backdrop that takes the taps outside the
// panel, and the panel (returned) in the middle.
engine::GameObject* Layer(const std::string& name, engine::GameObject& ui_root, UIBlurredBackground** background) {
  // The size is read once, so ui_root needs its final size before the layers are built. The
  // background argument must not be null, as it is written without a check.
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect(name, &ui_root, {0, 0}, screen);
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, screen);
  backdrop->AddComponent<engine::RaycastTarget>();
  backdrop->AddComponent<engine::RawImage>()->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  *background = backdrop->AddComponent<UIBlurredBackground>();
  (*background)->material = std::make_shared<engine::Material>("UI/BlurredBackground");
  // Made after the backdrop, so it comes later among the siblings and lies over it. Its own
  // RaycastTarget catches taps between the widgets, which would otherwise reach the backdrop.
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, kPanelSize);
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_color(kPanel);
  return panel;
}

// The room's hero, map and rule as the three later screens show them.
struct RoomView {
  // Borrowed pointers into the panel's tree. BuildCreate and BuildWaiting copy them into their
  // screens, after which the struct can go.
  engine::Image* hero = nullptr;
  engine::Image* map = nullptr;
  engine::Text* map_name = nullptr;
  engine::Text* rule = nullptr;
  engine::Text* code = nullptr;
};

// Leaves the area below y -175 free, where the callers put their own buttons. The map name, rule
// and code start empty; only the title and the caption are fixed here.
RoomView BuildRoomView(engine::GameObject* panel, const std::string& title) {
  Label("Title", panel, {0, 480}, {800, 70}, 44, title);
  RoomView view;
  view.hero = Picture("Hero", panel, {-220, 250}, {260, 260});
  view.map = Picture("Map", panel, {220, 270}, {300, 220});
  view.map_name = Label("MapName", panel, {220, 130}, {360, 50}, 30, "");
  view.rule = Label("Rule", panel, {0, 40}, {700, 50}, 32, "");
  Label("CodeCaption", panel, {0, -60}, {700, 44}, 28, "Room code");
  view.code = Label("Code", panel, {0, -130}, {700, 90}, 64, "");
  return view;
}

UIPrivateMatch* BuildChoice(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIPrivateMatch", ui_root, &background);
  // The component goes on the layer object, the panel's parent, so that switching that object
  // covers backdrop and panel together. The actions capture the raw screen pointer, which works
  // because their buttons are part of the same tree.
  auto* screen = panel->parent()->AddComponent<UIPrivateMatch>();
  screen->background = background;
  Label("Title", panel, {0, 480}, {800, 70}, 44, "Private match");
  screen->img_hero = Picture("Hero", panel, {0, 280}, {280, 280});
  screen->ui_hero_edge = EdgeOn(screen->img_hero);
  screen->txt_hero_name = Label("HeroName", panel, {0, 110}, {600, 50}, 34, "");
  Tap("HeroLeft", panel, {-300, 280}, {90, 120}, [screen] { screen->OnBtnHeroLeft(); }, "<", kArrow);
  Tap("HeroRight", panel, {300, 280}, {90, 120}, [screen] { screen->OnBtnHeroRight(); }, ">", kArrow);
  screen->map.img_map = Picture("Map", panel, {0, -70}, {320, 200});
  screen->map.txt_map_name = Label("MapName", panel, {0, -200}, {600, 50}, 30, "");
  // RoomMapChoice::Open switches both arrows together, by whether the list has at least two maps;
  // it needs their objects, not the buttons.
  screen->map.btn_select_map = {
      Tap("MapLeft", panel, {-300, -70}, {90, 120}, [screen] { screen->OnBtnLeftSelectMap(); }, "<", kArrow)->gameObject(),
      Tap("MapRight", panel, {300, -70}, {90, 120}, [screen] { screen->OnBtnRightSelectMap(); }, ">", kArrow)->gameObject()};
  screen->map.btn_map_info =
      Tap("MapInfo", panel, {200, -10}, {60, 60}, [screen] { screen->OnBtnPointerDown(); }, "i", kArrow)->gameObject();
  screen->txt_rule = Label("Rule", panel, {0, -290}, {600, 50}, 32, "");
  screen->btn_select_rule = {
      Tap("RuleLeft", panel, {-300, -290}, {80, 70}, [screen] { screen->OnBtnRuleLeft(); }, "<", kArrow)->gameObject(),
      Tap("RuleRight", panel, {300, -290}, {80, 70}, [screen] { screen->OnBtnRuleRight(); }, ">", kArrow)->gameObject()};
  Tap("Create", panel, {-200, -440}, {340, 110}, [screen] { screen->OnBtnCreateRoom(); }, "Create room");
  Tap("Join", panel, {200, -440}, {340, 110}, [screen] { screen->OnBtnJoinRoom(); }, "Join room");
  Tap("Close", panel, {400, 500}, {70, 70}, [screen] { screen->Hide(); }, "X", kArrow);
  return screen;
}

UIPrivateMatch_Create* BuildCreate(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIPrivateMatch_Create", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UIPrivateMatch_Create>();
  screen->background = background;
  const RoomView view = BuildRoomView(panel, "Room created");
  screen->img_hero = view.hero;
  screen->ui_hero_edge = EdgeOn(view.hero);
  screen->map_image = view.map;
  screen->map_name = view.map_name;
  screen->rule_name = view.rule;
  screen->match_code = view.code;
  // Unlike the choice screen's Create and Join, these buttons are kept in fields, so the screen
  // can reach them after building.
  screen->btn_share = Tap("Share", panel, {0, -290}, {340, 100}, [screen] { screen->OnBtnShare(); }, "Share code");
  screen->btn_cancel = Tap("Cancel", panel, {-200, -440}, {340, 110}, [screen] { screen->OnBtnCancel(); }, "Cancel");
  screen->btn_enter_room =
      Tap("Enter", panel, {200, -440}, {340, 110}, [screen] { screen->OnBtnEnterRoom(); }, "Enter room");
  return screen;
}

UIPrivateMatch_Join* BuildJoin(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIPrivateMatch_Join", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UIPrivateMatch_Join>();
  screen->background = background;
  // BuildRoomView is not used here: the joining player types the code, and map and rule have no
  // widgets on this screen.
  Label("Title", panel, {0, 480}, {800, 70}, 44, "Join a room");
  screen->img_hero = Picture("Hero", panel, {0, 250}, {260, 260});
  screen->ui_hero_edge = EdgeOn(screen->img_hero);
  Label("CodeCaption", panel, {0, 40}, {700, 44}, 28, "Type the room code");
  screen->input_field = WidgetSamples::BuildInputField(panel, "Code", {0, -60}, {600, 100});
  screen->input_field->set_characterLimit(8);
  screen->btn_close = Tap("Close", panel, {-200, -440}, {340, 110}, [screen] { screen->OnBtnClose(); }, "Close");
  screen->btn_enter_room = Tap("Join", panel, {200, -440}, {340, 110}, [screen] { screen->OnBtnJoin(); }, "Join");
  return screen;
}

UIPrivateMatch_Waiting* BuildWaiting(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIPrivateMatch_Waiting", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UIPrivateMatch_Waiting>();
  screen->background = background;
  const RoomView view = BuildRoomView(panel, "Waiting for the other player");
  screen->img_hero = view.hero;
  screen->ui_hero_edge = EdgeOn(view.hero);
  screen->map_image = view.map;
  screen->map_name = view.map_name;
  screen->rule_name = view.rule;
  screen->match_code = view.code;
  // Neither backdrop nor panel has an action, so Cancel is the only button wired to end the wait.
  screen->btn_cancel = Tap("Cancel", panel, {0, -440}, {340, 110}, [screen] { screen->OnBtnCancel(); }, "Cancel");
  return screen;
}

UISelectTeamMatch* BuildSelectTeam(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UISelectTeamMatch", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UISelectTeamMatch>();
  screen->background = background;
  screen->tr_base = panel;
  Label("Title", panel, {0, 480}, {800, 70}, 44, "Team 3v3");
  Tap("QuickStart", panel, {0, 200}, {560, 160}, [screen] { screen->OnBtnBattleStart(); }, "Quick start");
  Tap("CreateRoom", panel, {0, -20}, {560, 160}, [screen] { screen->OnBtnCreateRoom(); }, "Guild waiting room");
  // The text is a child of the red box, so one switch of tr_close_cause shows or hides both. Its
  // 740 width leaves 10 units at each side of the box's 760.
  screen->tr_close_cause = Panel("CloseCause", panel, {0, -250}, {760, 120}, {0.45f, 0.15f, 0.15f, 0.9f})->gameObject();
  screen->txt_disable_cause = Label("Cause", screen->tr_close_cause, {0, 0}, {740, 110}, 30, "");
  Tap("Close", panel, {0, -440}, {340, 110}, [screen] { screen->OnBtnClose(); }, "Close");
  return screen;
}

UIWaitingRoom_Slot* BuildMemberCard(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect("Slot", parent, at, kMemberCard);
  auto* slot = o->AddComponent<UIWaitingRoom_Slot>();
  // The visible parts hang under tr_root, not directly under the slot object. The card can then be
  // switched off while the object with the component stays active.
  slot->tr_root = Rect("Card", o, {0, 0}, kMemberCard);
  slot->img_banner = Panel("Banner", slot->tr_root, {0, 0}, {kMemberCard.x - 10, kMemberCard.y - 10}, {0.35f, 0.40f, 0.55f, 1});
  // One object serves as button and picture: the Tap's Image becomes img_hero_icon, with white in
  // place of the button green. The action is empty here; BuildWaitingRoom adds the one that opens
  // the hero selection.
  slot->btn_hero = Tap("Hero", slot->tr_root, {0, 45}, {130, 130}, [] {}, "", {1, 1, 1, 1});
  slot->img_hero_icon = slot->btn_hero->gameObject()->GetComponent<engine::Image>();
  slot->hero_edge = EdgeOn(slot->img_hero_icon);
  // Icon and name share one line without overlap: the icon spans x -110 to -60, the 170-wide name
  // -60 to 110.
  slot->img_player_icon = Picture("PlayerIcon", slot->tr_root, {-85, -50}, {50, 50});
  slot->txt_user_name = Label("Name", slot->tr_root, {25, -50}, {170, 44}, 26, "");
  // Host, Ready and Mine are boxes with their label as a child, so switching the box takes the
  // text along. Host and Mine cover y 110 to 150, just above the hero picture, which ends at 110.
  slot->tr_host = Panel("Host", slot->tr_root, {-75, 130}, {80, 40}, {0.9f, 0.75f, 0.2f, 1})->gameObject();
  Label("Label", slot->tr_host, {0, 0}, {80, 40}, 22, "Host");
  slot->tr_ready = Panel("Ready", slot->tr_root, {0, -110}, {190, 44}, {0.3f, 0.75f, 0.35f, 1})->gameObject();
  Label("Label", slot->tr_ready, {0, 0}, {190, 44}, 24, "Ready");
  slot->tr_mine = Panel("Mine", slot->tr_root, {75, 130}, {80, 40}, {0.3f, 0.5f, 0.9f, 1})->gameObject();
  Label("Label", slot->tr_mine, {0, 0}, {80, 40}, 22, "Me");
  return slot;
}

// The room is a strip, no layer of its own: the guild page takes it into
// the space it makes under its chat while a room lives (app/assembly).
// The strip's height below its place is set at registration by the
// screen's aspect.
UIWaitingRoom* BuildWaitingRoom(engine::GameObject& ui_root) {
  // The x positions of the card and the buttons derive from this width, so ui_root must have it
  // before the build. The strip itself starts with height 0, while the panel inside already has
  // its full 330.
  const float width = ui_root.GetComponent<engine::RectTransform>()->size().x;
  engine::GameObject* o = Rect("UIWaitingRoom", &ui_root, {0, 0}, {width, 0});
  auto* room = o->AddComponent<UIWaitingRoom>();
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, {width - 40, kRoomStripHeight});
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_color(kPanel);
  room->tr_root = panel->GetComponent<engine::RectTransform>();
  // Three cards side by side from the left (the copies follow the template).
  const float left = -(width - 40) / 2 + 20 + kMemberCard.x / 2;
  // With a width of 1080 the panel is 1040 wide and left is -520 + 20 + 120 = -380, so the first
  // card spans -500 to -260. Three cards without gaps would end at 220, and the Battle button
  // begins at 280.
  room->slot_source = BuildMemberCard(panel, {left, 0});
  room->slot_source->btn_hero->AddListener([room] { room->ShowSelectHero(); });
  const float right = (width - 40) / 2 - 130;
  // Made before the Battle button so that it lies behind it, with 8 units showing on each side:
  // 236 by 126 against 220 by 110.
  room->tr_effect_outline = Panel("Outline", panel, {right, 55}, {236, 126}, {1, 0.9f, 0.4f, 0.35f})->gameObject();
  room->btn_battle = Tap("Battle", panel, {right, 55}, {220, 110}, [] {}, "");
  // Battle was made with empty text, so Tap added no label. The search then finds none and the
  // next line makes one, so txt_btn_status is set either way.
  room->txt_btn_status = room->btn_battle->gameObject()->GetComponentInChildren<engine::Text>();
  if (room->txt_btn_status == nullptr) room->txt_btn_status = Label("Label", room->btn_battle->gameObject(), {0, 0}, {210, 100}, 30, "");
  Tap("Leave", panel, {right, -90}, {220, 80}, [room] { room->OnBtnLeaveRoom(); }, "Leave");
  return room;
}

UIFriendshipMatch_Request* BuildFriendRequest(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIFriendshipMatch_Request", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UIFriendshipMatch_Request>();
  screen->background = background;
  screen->txt_title = Label("Title", panel, {0, 480}, {800, 70}, 44, "");
  screen->txt_desc = Label("Desc", panel, {0, 400}, {800, 60}, 30, "");
  screen->img_hero = Picture("Hero", panel, {0, 220}, {240, 240});
  screen->hero_edge = EdgeOn(screen->img_hero);
  screen->txt_hero_name = Label("HeroName", panel, {0, 75}, {600, 50}, 32, "");
  Tap("HeroLeft", panel, {-300, 220}, {90, 120}, [screen] { screen->OnBtnLeft(); }, "<", kArrow);
  Tap("HeroRight", panel, {300, 220}, {90, 120}, [screen] { screen->OnBtnRight(); }, ">", kArrow);
  screen->map.img_map = Picture("Map", panel, {0, -60}, {300, 180});
  screen->map.txt_map_name = Label("MapName", panel, {0, -175}, {600, 44}, 28, "");
  // The hero arrows go through the screen, but the map buttons call the map choice directly, since
  // its Left and Right redraw by themselves.
  screen->map.btn_select_map = {
      Tap("MapLeft", panel, {-300, -60}, {90, 120}, [screen] { screen->map.Left(); }, "<", kArrow)->gameObject(),
      Tap("MapRight", panel, {300, -60}, {90, 120}, [screen] { screen->map.Right(); }, ">", kArrow)->gameObject()};
  screen->map.btn_map_info =
      Tap("MapInfo", panel, {190, 0}, {60, 60}, [screen] { screen->map.OnBtnPointerDown(); }, "i", kArrow)->gameObject();
  screen->input_msg = WidgetSamples::BuildInputField(panel, "Message", {0, -280}, {760, 90});
  screen->input_msg->set_characterLimit(60);
  Tap("Close", panel, {-200, -440}, {340, 110}, [screen] { screen->OnBtnClose(); }, "Close");
  Tap("Request", panel, {200, -440}, {340, 110}, [screen] { screen->OnBtnRequest(); }, "Invite");
  return screen;
}

UIFriendshipMatch_Waiting* BuildFriendWaiting(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIFriendshipMatch_Waiting", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UIFriendshipMatch_Waiting>();
  screen->background = background;
  // The pivot is the panel, so moving it leaves the backdrop in place.
  screen->rt_pivot = panel->GetComponent<engine::RectTransform>();
  screen->txt_title = Label("Title", panel, {0, 480}, {800, 70}, 44, "");
  screen->img_hero = Picture("Hero", panel, {0, 200}, {260, 260});
  screen->hero_edge = EdgeOn(screen->img_hero);
  screen->txt_desc = Label("Desc", panel, {0, -40}, {800, 60}, 30, "");
  screen->btn_cancel = Tap("Cancel", panel, {0, -440}, {340, 110}, [screen] { screen->OnBtnCancel(); }, "Cancel");
  return screen;
}

UIFriendshipMatch_Confirm* BuildFriendConfirm(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UIFriendshipMatch_Confirm", ui_root, &background);
  auto* screen = panel->parent()->AddComponent<UIFriendshipMatch_Confirm>();
  screen->background = background;
  screen->request_title = Label("Title", panel, {0, 480}, {820, 70}, 38, "");
  screen->opponent_hero_icon = Picture("OpponentHero", panel, {-220, 290}, {220, 220});
  screen->opponent_hero_edge = EdgeOn(screen->opponent_hero_icon);
  screen->request_msg = Label("Message", panel, {0, 140}, {800, 60}, 30, "");
  // The map picture is itself a button, so its Image is taken as img_map. Its action is empty
  // here, and it joins controls as the last entry.
  engine::Button* map = Tap("Map", panel, {220, 290}, {260, 200}, [] {}, "", {1, 1, 1, 1});
  screen->img_map = map->gameObject()->GetComponent<engine::Image>();
  screen->icon_map_info = Panel("MinimapMark", map->gameObject(), {100, 70}, {50, 50}, {0.9f, 0.8f, 0.3f, 1})->gameObject();
  screen->txt_map_name = Label("MapName", panel, {220, 170}, {300, 44}, 28, "");
  screen->tr_map_tooltip = Panel("MapTooltip", panel, {220, 20}, {320, 240}, {0.1f, 0.1f, 0.12f, 0.95f})->gameObject();
  screen->img_map_info = Picture("Minimap", screen->tr_map_tooltip, {0, 0}, {300, 220});
  screen->my_hero_icon = Picture("MyHero", panel, {0, -110}, {220, 220});
  screen->my_hero_edge = EdgeOn(screen->my_hero_icon);
  screen->my_hero_name = Label("MyHeroName", panel, {0, -245}, {600, 44}, 30, "");
  // The order is Left, Right, Deny, Close, Confirm, then the map, and code that goes by position
  // in controls depends on it. The three bottom buttons, 250 wide at steps of 270, keep 20 units
  // between them.
  screen->controls = {
      Tap("Left", panel, {-300, -110}, {90, 120}, [screen] { screen->OnBtnLeft(); }, "<", kArrow),
      Tap("Right", panel, {300, -110}, {90, 120}, [screen] { screen->OnBtnRight(); }, ">", kArrow),
      Tap("Deny", panel, {-270, -440}, {250, 110}, [screen] { screen->OnBtnDeny(); }, "Refuse"),
      Tap("Close", panel, {0, -440}, {250, 110}, [screen] { screen->OnBtnClose(); }, "Later"),
      Tap("Confirm", panel, {270, -440}, {250, 110}, [screen] { screen->OnBtnConfirm(); }, "Accept"), map};
  return screen;
}

}  // namespace

namespace RoomSamples {

// Below the popups, the toasts and the locks, so that a toast shows over a room.
Screens BuildPrivateRooms(engine::GameObject& ui_root) {
  // Both indexes are taken before anything is built: first_new is where the new screens will
  // start, place is where they have to go.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens screens;
  screens.choice = BuildChoice(ui_root);
  screens.create = BuildCreate(ui_root);
  screens.join = BuildJoin(ui_root);
  screens.waiting = BuildWaiting(ui_root);
  screens.select_team = BuildSelectTeam(ui_root);
  screens.waiting_room = BuildWaitingRoom(ui_root);
  screens.friend_request = BuildFriendRequest(ui_root);
  screens.friend_waiting = BuildFriendWaiting(ui_root);
  screens.friend_confirm = BuildFriendConfirm(ui_root);
  const int built = ui_root.childCount() - first_new;
  // New children are taken in build order, so each move leaves the next one at first_new + i. With
  // 10 children before, place 6 and 9 screens, child 10 goes to 6, 11 to 7 and finally 18 to 14,
  // and the old 6 to 9 end up at 15 to 18. This relies on place not being greater than first_new.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return screens;
}

}  // namespace RoomSamples
