#include "ui/screens/match/search/SearchSamples.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/items/UISearchOpponent_UserItem.h"
#include "ui/screens/match/search/SearchThemeSamples.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kSky{0.42f, 0.62f, 0.86f, 1.0f};
constexpr engine::Color kHeader{0.16f, 0.14f, 0.24f, 0.9f};
constexpr engine::Color kCancel{0.70f, 0.28f, 0.26f, 1.0f};

engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text, engine::Color color) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(color);
  auto* button = o->AddComponent<engine::Button>();
  button->AddListener(std::move(action));
  if (!text.empty()) WidgetSamples::Outlined(Label("Label", o, {0, 0}, {size.x - 10, size.y - 6}, 40, text));
  return button;
}

// Where the theme's doors stand closed, open and out of sight. Open, a
// strip of each stays in view: the header's and the bottom area's frame.
void BuildDoorPositions(UISearchOpponent& s, Vector2f screen) {
  const float half = screen.y / 2;
  s.top_end = {0, half / 2};
  s.top_start = {0, half / 2 + half * 0.84f};
  s.top_start_over = {0, half / 2 + half + 20};
  s.bottom_end_over = {0, -half / 2};
  s.bottom_end = {0, -half / 2 - half * 0.62f};
  s.bottom_start = {0, -half / 2 - half - 20};
}

// The casual panel's tooltip: a tap on the panel opens it, a second tap
// or the opponent found closes it.
void BuildCasualTooltip(UISearchOpponent& s, engine::GameObject* casual) {
  engine::GameObject* tip = Panel("CasualTooltip", casual, {0, -170}, {660, 120}, kHeader)->gameObject();
  Label("Text", tip, {0, 0}, {640, 110}, 34, "A casual match: no league points are at stake");
  // Hidden before the popup joins, so that it starts closed rather than
  // closing on an object that is already out of sight.
  tip->SetActive(false);
  auto* popup = tip->AddComponent<PopupAnimation>();
  popup->hide_event.AddListener([tip] { tip->SetActive(false); });
  s.popup_tooltip_casual = popup;
  casual->AddComponent<engine::RaycastTarget>();
  casual->AddComponent<engine::Button>()->AddListener([tip, popup] {
    if (tip->activeSelf()) {
      popup->close();
    } else {
      tip->SetActive(true);
    }
  });
}

// The members' row and the team panel, then the three top panels: under
// the theme's doors, clear of the strip an open door leaves in view.
void BuildHeader(UISearchOpponent& s, engine::GameObject* root, Vector2f screen) {
  s.tr_root_team = Rect("TeamMembers", root, {0, -380}, {900, 160});
  engine::GameObject* team = Panel("Team", root, {0, -244}, {700, 140}, kHeader)->gameObject();
  Label("Title", team, {0, 0}, {660, 120}, 52, "3 vs 3");
  engine::GameObject* header = Rect("Header", root, {0, 0}, screen);
  root = header;
  const float top = screen.y / 2 - 260;
  engine::GameObject* league = Panel("League", root, {0, top}, {700, 170}, kHeader)->gameObject();
  s.img_league_emblem = Panel("Emblem", league, {-250, 0}, {130, 130}, {0.85f, 0.65f, 0.25f, 1})->gameObject();
  s.txt_league_point = Label("Points", league, {70, 0}, {480, 120}, 64, "");
  engine::GameObject* mode = Panel("Mode", root, {0, top}, {700, 170}, kHeader)->gameObject();
  s.txt_title_mode = Label("Title", mode, {0, 0}, {660, 140}, 56, "");
  engine::GameObject* casual = Panel("CasualMode", root, {0, top}, {700, 170}, kHeader)->gameObject();
  Label("Title", casual, {0, 0}, {660, 140}, 56, "Casual");
  BuildCasualTooltip(s, casual);
  s.tag_play_mode = {league, mode, casual, team};
  for (engine::GameObject* panel : s.tag_play_mode) panel->SetActive(false);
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
  // Over the scene's sky: outlined.
  s.txt_searching = WidgetSamples::Outlined(Label("Step", s.root_bottom_ui, {0, 210}, {1000, 80}, 46, ""));
  // The step line slides in from the left each time the bottom area shows.
  s.animation_searching = s.txt_searching->gameObject()->AddComponent<ShowAnimation>();
  s.animation_searching->start_local_pos = {-screen.x, 210};
  s.animation_searching->end_local_pos = {0, 210};
  s.txt_estimated = WidgetSamples::Outlined(Label("Estimated", s.root_bottom_ui, {0, 110}, {1000, 70}, 40, ""));
  s.txt_elapsed = WidgetSamples::Outlined(Label("Elapsed", s.root_bottom_ui, {0, 40}, {1000, 70}, 40, ""));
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
  s->tr_bg_obj = {sky->gameObject(), nullptr};
  // The ship's animator, on the screen so that its frame events reach it.
  s->animator_ship = o->AddComponent<engine::Animator>();
  BuildHeader(*s, o, screen);
  BuildBottom(*s, o, screen);
  s->in_fade = Panel("Curtain", o, {0, 0}, screen, {0, 0, 0, 0});
  s->in_fade->gameObject()->SetActive(false);
  o->SetSiblingIndex(place);
  BuildDoorPositions(*s, screen);
  // The castle bundle's sample themes; the normal one until the lobby's
  // seasonal switch says otherwise.
  engine::Engine& engine = ui_root.engine();
  SearchThemeSamples::Register(engine, screen);
  s->theme_source = [&engine](std::string_view name) { return engine.templates().Find(name); };
  s->SetBackground(0);
  return s;
}

}  // namespace SearchSamples
