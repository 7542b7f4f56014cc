#include "ui/screens/match/search/SearchSamples.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/items/UISearchOpponent_UserItem.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kSky{0.42f, 0.62f, 0.86f, 1.0f};
constexpr engine::Color kCloud{0.93f, 0.95f, 0.98f, 0.9f};
constexpr engine::Color kShip{0.55f, 0.36f, 0.20f, 1.0f};
constexpr engine::Color kSail{0.96f, 0.92f, 0.80f, 1.0f};
constexpr engine::Color kDoor{0.30f, 0.22f, 0.16f, 1.0f};
constexpr engine::Color kDoorTrim{0.78f, 0.62f, 0.30f, 1.0f};
constexpr engine::Color kBubble{1.0f, 1.0f, 1.0f, 0.95f};
constexpr engine::Color kHeader{0.16f, 0.14f, 0.24f, 0.9f};
constexpr engine::Color kCancel{0.70f, 0.28f, 0.26f, 1.0f};
constexpr engine::Color kDark{0.1f, 0.1f, 0.12f, 1.0f};

engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text, engine::Color color) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(color);
  auto* button = o->AddComponent<engine::Button>();
  button->AddListener(std::move(action));
  if (!text.empty()) Label("Label", o, {0, 0}, {size.x - 10, size.y - 6}, 40, text);
  return button;
}

void BuildShip(UISearchOpponent& s, engine::GameObject* root) {
  s.tr_ship = Rect("ship", root, {0, 120}, {620, 520});
  Panel("Hull", s.tr_ship, {0, -150}, {560, 150}, kShip);
  Panel("Mast", s.tr_ship, {0, 20}, {24, 340}, kShip);
  Panel("Sail", s.tr_ship, {-110, 60}, {200, 240}, kSail);
  Panel("Balloon", s.tr_ship, {60, 170}, {380, 150}, {0.85f, 0.35f, 0.30f, 1.0f});
  s.speech_bubble = Rect("SpeechBubble", root, {0, 470}, {900, 170});
  Panel("Base", s.speech_bubble, {0, 0}, {900, 170}, kBubble);
  s.img_tip_base = Panel("TipBase", s.speech_bubble, {-390, 0}, {70, 70}, {0.98f, 0.78f, 0.25f, 1.0f})->gameObject();
  s.txt_tooltip = Label("Tip", s.speech_bubble, {40, 0}, {760, 150}, 36, "");
  s.txt_tooltip->set_color(kDark);
  UISearchOpponent* screen = &s;
  s.btn_next_tip = Tap("NextTip", s.speech_bubble, {0, 0}, {900, 170}, [screen] { screen->OnNextTip(); }, "",
                       {1, 1, 1, 0});
}

void BuildDoors(UISearchOpponent& s, engine::GameObject* root, Vector2f screen) {
  const float half = screen.y / 2;
  // Open, a strip of each door stays in view: the header's and the bottom area's frame.
  s.top_end = {0, half / 2};
  s.top_start = {0, half / 2 + half * 0.84f};
  s.top_start_over = {0, half / 2 + half + 20};
  s.bottom_end_over = {0, -half / 2};
  s.bottom_end = {0, -half / 2 - half * 0.62f};
  s.bottom_start = {0, -half / 2 - half - 20};
  engine::Image* top = Panel("DoorTop", root, s.top_start, {screen.x, half}, kDoor);
  Panel("Trim", top->gameObject(), {0, -half / 2 + 12}, {screen.x, 24}, kDoorTrim);
  engine::Image* bottom = Panel("DoorBottom", root, s.bottom_end, {screen.x, half}, kDoor);
  Panel("Trim", bottom->gameObject(), {0, half / 2 - 12}, {screen.x, 24}, kDoorTrim);
  s.door_top = top->gameObject()->GetComponent<engine::RectTransform>();
  s.door_bottom = bottom->gameObject()->GetComponent<engine::RectTransform>();
}

void BuildHeader(UISearchOpponent& s, engine::GameObject* root, Vector2f screen) {
  const float top = screen.y / 2 - 170;
  engine::GameObject* league = Panel("League", root, {0, top}, {700, 170}, kHeader)->gameObject();
  s.img_league_emblem = Panel("Emblem", league, {-250, 0}, {130, 130}, {0.85f, 0.65f, 0.25f, 1})->gameObject();
  s.txt_league_point = Label("Points", league, {70, 0}, {480, 120}, 64, "");
  engine::GameObject* mode = Panel("Mode", root, {0, top}, {700, 170}, kHeader)->gameObject();
  s.txt_title_mode = Label("Title", mode, {0, 0}, {660, 140}, 56, "");
  engine::GameObject* casual = Panel("CasualMode", root, {0, top}, {700, 170}, kHeader)->gameObject();
  Label("Title", casual, {0, 0}, {660, 140}, 56, "Casual");
  engine::GameObject* team = Panel("Team", root, {0, -244}, {700, 140}, kHeader)->gameObject();
  Label("Title", team, {0, 0}, {660, 120}, 52, "3 vs 3");
  s.tag_play_mode = {league, mode, casual, team};
  for (engine::GameObject* panel : s.tag_play_mode) panel->SetActive(false);
  s.tr_root_team = Rect("TeamMembers", root, {0, -380}, {900, 160});
  s.layout_users_item = s.tr_root_team->AddComponent<engine::HorizontalLayoutGroup>();
  s.layout_users_item->childForceExpandWidth = false;
  s.layout_users_item->childForceExpandHeight = false;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* member = Panel("Member", s.tr_root_team, {0, 0}, {280, 150}, kHeader)->gameObject();
    auto* item = member->AddComponent<UISearchOpponent_UserItem>();
    item->img_hero_icon = Panel("Hero", member, {-80, 10}, {100, 100}, {1, 1, 1, 1});
    item->img_player_icon = Panel("Icon", member, {70, 30}, {60, 60}, {1, 1, 1, 1});
    item->txt_user_name = Label("Name", member, {40, -45}, {190, 44}, 26, "");
    s.users_item.push_back(item);
  }
  s.tr_root_team->SetActive(false);
}

void BuildBottom(UISearchOpponent& s, engine::GameObject* root, Vector2f screen) {
  const float bottom = -screen.y / 2;
  s.root_bottom_ui = Rect("Bottom", root, {0, bottom + 330}, {screen.x, 600});
  s.txt_searching = Label("Step", s.root_bottom_ui, {0, 210}, {1000, 80}, 46, "");
  s.txt_estimated = Label("Estimated", s.root_bottom_ui, {0, 110}, {1000, 70}, 40, "");
  s.txt_elapsed = Label("Elapsed", s.root_bottom_ui, {0, 40}, {1000, 70}, 40, "");
  UISearchOpponent* screen_ptr = &s;
  s.btn_cancel = Tap("Cancel", s.root_bottom_ui, {0, -130}, {420, 130}, [screen_ptr] { screen_ptr->OnCancel(); },
                     "Cancel", kCancel);
  s.root_bottom_ui->SetActive(false);
}

}  // namespace

namespace SearchSamples {

UISearchOpponent* Build(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* o = Rect("UISearchOpponent", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::RaycastTarget>();
  auto* s = o->AddComponent<UISearchOpponent>();
  engine::Image* sky = Panel("Sky", o, {0, 0}, screen, kSky);
  s->tr_root_cloud = Rect("Clouds", o, {0, 0}, screen);
  Panel("Cloud", s->tr_root_cloud, {-300, 650}, {420, 120}, kCloud);
  Panel("Cloud", s->tr_root_cloud, {320, 420}, {360, 100}, kCloud);
  Panel("Cloud", s->tr_root_cloud, {-260, -250}, {480, 130}, kCloud);
  Panel("Cloud", s->tr_root_cloud, {320, -90}, {380, 110}, kCloud);
  s->tr_bg_obj = {sky->gameObject(), s->tr_root_cloud};
  BuildShip(*s, o);
  BuildDoors(*s, o, screen);
  BuildHeader(*s, o, screen);
  BuildBottom(*s, o, screen);
  s->in_fade = Panel("Curtain", o, {0, 0}, screen, {0, 0, 0, 0});
  s->in_fade->gameObject()->SetActive(false);
  o->SetSiblingIndex(place);
  return s;
}

}  // namespace SearchSamples
