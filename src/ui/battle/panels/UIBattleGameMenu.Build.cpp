// The battle menu's scene, built by code: the menu button at the top left
// of the battle, and the menu panel in the middle with the two volume rows,
// the option rows with their check marks, surrender and close.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"

namespace {

constexpr engine::Color kPanel{0.1f, 0.12f, 0.2f, 0.95f};
constexpr engine::Color kButton{0.95f, 0.95f, 0.9f, 1.0f};
constexpr engine::Color kDark{0.1f, 0.1f, 0.15f, 1.0f};
constexpr engine::Color kCheck{0.2f, 0.7f, 0.3f, 1.0f};
constexpr engine::Color kSurrender{0.85f, 0.25f, 0.2f, 1.0f};

// Makes a coloured panel that takes touches, runs `action` when pressed and carries a centred
// text. ButtonKind can be any component with an AddListener() that accepts the action; the menu's
// own rows use the plain button, the opening button a QButton.
template <typename ButtonKind = engine::Button>
engine::GameObject* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                        const std::string& text, std::function<void()> action, engine::Color colour = kButton) {
  engine::GameObject* o = WidgetSamples::Panel(name, parent, at, size, colour)->gameObject();
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<ButtonKind>()->AddListener(std::move(action));
  // Eight less than the button each way, which leaves the text a margin of 4 pixels on every side.
  WidgetSamples::Label("Text", o, {0, 0}, {size.x - 8, size.y - 8}, 26, text)->set_color(kDark);
  return o;
}

// One volume row: label, minus, slider, plus. The slider is returned because the menu reads and
// sets it later, while the two buttons are reached only through their actions.
engine::Slider* Volume(UIBattleGameMenu* menu, engine::GameObject* panel, const std::string& name, float y,
                       const std::string& label, std::function<void()> minus, std::function<void()> plus) {
  engine::GameObject* row = WidgetSamples::Rect(name + "Row", panel, {0, y}, {760, 80});
  WidgetSamples::Label("Label", row, {-300, 0}, {150, 60}, 26, label);
  Tap("Minus", row, {-180, 0}, {70, 70}, "-", std::move(minus));
  engine::Slider* slider = WidgetSamples::BuildSlider(row, name, {50, 0}, 330);
  // The new value is ignored: OnValueChanged() has both sliders read again. The captured pointer
  // is the component on the panel that this row hangs under.
  slider->AddListener([menu](float) { menu->OnValueChanged(); });
  Tap("Plus", row, {280, 0}, {70, 70}, "+", std::move(plus));
  return slider;
}

// A row with its check mark; the row's object is returned.
engine::GameObject* Option(engine::GameObject* panel, const std::string& name, float y, const std::string& label,
                           engine::Image** check, std::function<void()> action) {
  // The whole row is the button, so a press anywhere on it flips the option. The mark is written
  // to `check` and is left active here; the menu's Show() sets it from the stored preference.
  engine::GameObject* row = Tap(name, panel, {0, y}, {620, 70}, label, std::move(action));
  *check = WidgetSamples::Panel("Check", row, {-270, 0}, {44, 44}, kCheck);
  (*check)->set_sprite("icon_check");
  return row;
}

}  // namespace

// Builds the panel first, since the rows' actions and the opening button all capture the menu
// component that sits on it. The opening button goes on the canvas beside the panel: inside it,
// the button would be hidden together with the closed menu.
UIBattleGameMenu* UIBattleGameMenu::Build(engine::GameObject& canvas) {
  auto* canvas_rect = canvas.GetComponent<engine::RectTransform>();
  // Half the canvas, for placing from its centre. Without a rectangle it assumes 1080 by 1920,
  // which puts the menu button at (-480, 900).
  const Vector2f half = canvas_rect != nullptr ? canvas_rect->size() * 0.5f : Vector2f{540, 960};
  engine::GameObject* panel = WidgetSamples::Panel("BattleGameMenu", &canvas, {0, 60}, {820, 900}, kPanel)->gameObject();
  auto* menu = panel->AddComponent<UIBattleGameMenu>();
  // The bar's menu button, which springs like the bar's other buttons.
  menu->btn_open = Tap<QButton>("BtnMenu", &canvas, {-half.x + 60, half.y - 60}, {90, 90}, "=", [menu] { menu->Show(); });
  WidgetSamples::Label("Title", panel, {0, 390}, {600, 60}, 36, "Menu");
  menu->slider_bgm = Volume(menu, panel, "Bgm", 290, "Music", [menu] { menu->OnBtnBGMMinus(); },
                            [menu] { menu->OnBtnBGMPlus(); });
  menu->slider_sfx = Volume(menu, panel, "Sfx", 190, "Effects", [menu] { menu->OnBtnSfxMinus(); },
                            [menu] { menu->OnBtnSfxPlus(); });
  // Shares its height with the debug row below. The two do not collide because Show() always hides
  // this one.
  menu->emotion_block_root = Option(panel, "EmotionBlock", 90, "Block emotions", &menu->img_check_emotion_block,
                                    [menu] { menu->OnBtnEmotionBlock(); });
  menu->battle_debug_root = Option(panel, "BattleDebug", 90, "Battle debug", &menu->img_check_battle_debug,
                                   [menu] { menu->OnBtnBattleDebug(); });
  // Rows have fixed heights, 90 apart and 70 tall, so a row that Show() hides leaves its place
  // empty and the others do not move up.
  menu->enemy_level_root = Option(panel, "EnemyLevel", 0, "Show enemy level", &menu->img_check_show_enemy_level,
                                  [menu] { menu->OnBtnShowEnemyLevel(); });
  engine::Image* tooltip_check = nullptr;
  // The row's object is not kept, as the menu never hides this row; only its mark changes.
  Option(panel, "BattleTooltip", -90, "Card tooltips", &tooltip_check, [menu] { menu->OnBtnShowBattleTooltip(); });
  menu->img_check_battle_tooltip = tooltip_check;
  // InitSingleton() shows this row to game masters alone.
  menu->record_mode_btn_root = Option(panel, "RecordMode", -180, "Recording mode", &menu->img_check_record_mode,
                                      [menu] { menu->OnBtnRecordBtn(); });
  // Kept in the menu because Show() hides it in a team match. It ends at x = -30 and Close begins
  // at 30, so 60 pixels part the two.
  menu->btn_surrender = Tap("BtnSurrender", panel, {-170, -330}, {280, 90}, "Surrender",
                            [menu] { menu->OnBtnSurrender(); }, kSurrender);
  Tap("BtnClose", panel, {170, -330}, {280, 90}, "Close", [menu] { menu->OnClose(); });
  return menu;
}
