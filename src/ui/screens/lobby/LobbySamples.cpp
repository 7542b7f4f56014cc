#include "ui/screens/lobby/LobbySamples.h"

#include <array>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"

namespace LobbySamples {
namespace {

constexpr float kMenuHeight = 220.0f;
constexpr float kAccountHeight = 120.0f;

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       const std::string& sprite) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_sprite(sprite);
  return image;
}

template <class T = engine::Text>
T* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
         const std::string& text = {}) {
  T* label = Rect(name, parent, at, size)->template AddComponent<T>();
  label->set_fontSize(px);
  label->set_alignment(engine::TextAnchor::MiddleCenter);
  label->set_text(text);
  return label;
}

engine::GameObject* TapArea(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                            const std::string& sprite, std::function<void()> action) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  o->AddComponent<QButton>()->AddListener(std::move(action));
  return o;
}

UIAccount* BuildAccountBar(engine::GameObject& parent, Vector2f screen) {
  engine::GameObject* o = Rect("UIAccount", &parent, {0, screen.y / 2 - kAccountHeight / 2}, {screen.x, kAccountHeight});
  o->AddComponent<engine::Image>()->set_sprite("account_bar");
  auto* bar = o->AddComponent<UIAccount>();
  Picture("Icon", o, {-screen.x / 2 + 70, 0}, {96, 96}, "icon_player");
  bar->txt_level = Label("Level", o, {-screen.x / 2 + 190, 0}, {130, 60}, 34);
  bar->txt_name = Label("Name", o, {-screen.x / 2 + 450, 0}, {380, 60}, 38);
  return bar;
}

UISideMenu* BuildSideMenu(engine::GameObject& parent, Vector2f screen) {
  engine::GameObject* o = Rect("UISideMenu", &parent, {0, 0}, screen);
  auto* side = o->AddComponent<UISideMenu>();
  side->bars = Rect("Bars", o, {0, 0}, screen);
  for (int i = 0; i < 3; ++i) {
    const float y = 560.0f - 150.0f * static_cast<float>(i);
    Picture("Left" + std::to_string(i), side->bars, {-screen.x / 2 + 80, y}, {120, 120}, "icon_side_menu_" + std::to_string(i));
    Picture("Right" + std::to_string(i), side->bars, {screen.x / 2 - 80, y}, {120, 120},
            "icon_side_menu_" + std::to_string(i + 1));
  }
  side->btn_skip = TapArea("Skip", o, {screen.x / 2 - 130, -400}, {220, 90}, "button_face_skip", [] {
    if (UIMenu* menu = UIMenu::instance()) menu->StartCoroutine(menu->SkipTutorial());
  });
  Label("Label", side->btn_skip, {0, 0}, {200, 70}, 32, "Skip");
  return side;
}

UIMenu* BuildMenu(engine::GameObject& parent, Vector2f screen) {
  static constexpr std::array<const char*, 5> kNames = {"Castle", "Shop", "Social", "Battle", "Modes"};
  static constexpr std::array<const char*, 5> kIcons = {"icon_tab_castle", "icon_tab_shop", "icon_tab_social",
                                                        "icon_tab_battle", "icon_tab_modes"};
  engine::GameObject* o = Rect("UIMenu", &parent, {0, -screen.y / 2 + kMenuHeight / 2}, {screen.x, kMenuHeight});
  auto* menu = o->AddComponent<UIMenu>();
  menu->canvas = o->AddComponent<engine::Canvas>();
  engine::GameObject* bar = Rect("BottomBar", o, {0, 0}, {screen.x, kMenuHeight});
  bar->AddComponent<engine::Image>()->set_sprite("menu_bar");
  menu->bottom_bar = &bar->transform();
  const float width = screen.x / static_cast<float>(UIMenu::kTabCount);
  for (int i = 0; i < UIMenu::kTabCount; ++i) {
    const float x = -screen.x / 2 + width * (static_cast<float>(i) + 0.5f);
    engine::GameObject* tab = TapArea(std::string("Tab") + kNames[static_cast<size_t>(i)], bar, {x, 0},
                                      {width - 12, kMenuHeight - 20}, "button_frame_tab", [menu, i] { menu->OnBtnMenu(i); });
    auto* button = tab->AddComponent<UIMenu_Button>();
    button->frame = tab->GetComponent<engine::Image>();
    button->icon = Picture("Icon", tab, {0, 25}, {110, 110}, kIcons[static_cast<size_t>(i)]);
    button->txt_name = Label<engine::RichText>("Name", tab, {0, -65}, {width - 20, 50}, 32, kNames[static_cast<size_t>(i)]);
    menu->btns_menu_bottom[static_cast<size_t>(i)] = button;
  }
  return menu;
}

}  // namespace

Screens BuildLobbyScreens(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  Screens s;
  engine::GameObject* main = Rect("UIMain", &ui_root, {0, 0}, screen);
  main->AddComponent<engine::Image>()->set_sprite("lobby_back");
  s.main = main->AddComponent<UIMain>();
  // The castle diorama's place until the castle scene draws it.
  Picture("Castle", main, {0, 150}, {720, 720}, "lobby_castle");
  s.side_menu = BuildSideMenu(*main, screen);
  s.page_root = Rect("Pages", main, {0, (kMenuHeight - kAccountHeight) / 2},
                     {screen.x, screen.y - kMenuHeight - kAccountHeight});
  s.page = s.page_root->AddComponent<UIMenuPage>();
  s.page->viewport = &s.page_root->transform();
  s.account = BuildAccountBar(*main, screen);
  s.menu = BuildMenu(*main, screen);
  // Below the start-up screens, the popups and the locks.
  main->SetSiblingIndex(0);
  return s;
}

void InstallHooks(const Screens& screens) {
  UIAccount* account = screens.account;
  LobbyHooks::SetScreen(
      "UIAccount", [account] { return account->gameObject()->activeSelf() ? 1 : 0; }, [account] { account->Show(); },
      [account] { account->HideNLockAni(); });
  UISideMenu* side = screens.side_menu;
  LobbyHooks::SetAction("UISideMenu.ShowSideUI.On", [side] { side->ShowSideUI(true); });
  LobbyHooks::SetAction("UISideMenu.ShowSideUI.Off", [side] { side->ShowSideUI(false); });
  LobbyHooks::SetAction("UISideMenu.SkipButton.On", [side] { side->btn_skip->SetActive(true); });
  LobbyHooks::SetAction("UISideMenu.SkipButton.Off", [side] { side->btn_skip->SetActive(false); });
}

}  // namespace LobbySamples
