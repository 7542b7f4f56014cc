/*
 * Builds each console as a full-screen layer placed below the top overlays, with positions
 * measured from the screen's centre. The widgets go into the public fields of UIConsole and
 * UIInputConsole, and the buttons call those components through captured pointers. BuildConsole
 * ends by registering its console, which reads the finished layout; BuildInputConsole just leaves
 * its panel inactive.
 */
#include "ui/screens/debug/console/ConsoleSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/debug/console/UIConsole.h"
#include "ui/screens/debug/console/UIInputConsole.h"

namespace ConsoleSamples {
namespace {

using WidgetSamples::Rect;
constexpr engine::Color kPanel{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color kButton{0.25f, 0.3f, 0.45f, 0.9f};
// Zero alpha: the opener is there to be tapped but draws nothing.
constexpr engine::Color kHidden{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kLineHeight = 22.0f;

// The button's first text, which is its caption; ShowConsole rewrites it on every toggle.
engine::Text* CaptionOf(engine::Button& button) { return button.gameObject()->GetComponentInChildren<engine::Text>(); }

}  // namespace

UIConsole* BuildConsole(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = Rect("UIConsole", &ui_root, {0, 0}, screen);
  root->SetSiblingIndex(PopupSamples::FirstOverlayIndex(ui_root));
  auto* console = root->AddComponent<UIConsole>();
  const Vector2f panel_size{screen.x, screen.y * 0.4f};
  // Placed where it stands when shown, flush with the top edge. On a screen 1000 high it is 400
  // high and centred at 300, covering 100 to 500.
  engine::GameObject* panel = console->panel = Rect("Panel", root, {0, screen.y / 2 - panel_size.y / 2}, panel_size);
  panel->AddComponent<engine::Image>()->set_color(kPanel);
  const Vector2f lines_size{panel_size.x - 20, panel_size.y - 20};
  console->item_root = Rect("Lines", panel, {0, 0}, lines_size);
  // The template for every log line, resting on the floor of the line area. Its position and
  // height decide how LayOutLines stacks the copies.
  engine::Text* source = WidgetSamples::Label("Line", console->item_root, {0, -lines_size.y / 2 + kLineHeight / 2},
                                              {lines_size.x, kLineHeight}, 16, "");
  source->set_alignment(engine::TextAnchor::MiddleLeft);
  console->item_source = source;
  // A child of the root, not of the panel, so it stays in reach when the panel slides away. Its
  // centre is 30 below the shown panel's lower edge; at half its height of 25 that leaves a gap of
  // 5.
  engine::Button* toggle = PopupSamples::BuildTapButton(
      "ToggleConsole", root, {screen.x / 2 - 80, screen.y / 2 - panel_size.y - 30}, {140, 50},
      [console] { console->ToggleConsole(); }, "Show", kButton);
  console->text_toogle_console = CaptionOf(*toggle);
  // Has to come last: it hides the template, takes the panel's present place as the shown one and
  // sets the caption, so all three must be assigned by now.
  console->InitSingleton();
  return console;
}

UIInputConsole* BuildInputConsole(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = Rect("UIInputConsole", &ui_root, {0, 0}, screen);
  root->SetSiblingIndex(PopupSamples::FirstOverlayIndex(ui_root));
  auto* console = root->AddComponent<UIInputConsole>();
  // 80 by 80 and centred 40 in from both edges, so it fills the top-left corner exactly.
  console->btn_show = PopupSamples::BuildTapButton("Opener", root, {-screen.x / 2 + 40, screen.y / 2 - 40}, {80, 80},
                                                   [console] { console->OnBtnShow(); }, "", kHidden);
  const Vector2f panel_size{screen.x - 40, 520};
  engine::GameObject* pivot = console->tr_pivot = Rect("Pivot", root, {0, screen.y / 2 - panel_size.y / 2 - 20}, panel_size);
  pivot->AddComponent<engine::Image>()->set_color(kPanel);
  // Aligned to the bottom, so the latest lines of the history stay next to the input field.
  console->txt_command_line =
      WidgetSamples::Label("History", pivot, {0, 40}, {panel_size.x - 20, panel_size.y - 120}, 18, "");
  console->txt_command_line->set_alignment(engine::TextAnchor::LowerLeft);
  // Leaves 20 free on the left and 30 before the Close button, whose left edge is 110 in from the
  // panel's right side.
  console->input_command = WidgetSamples::BuildInputField(pivot, "Command", {-60, -panel_size.y / 2 + 40},
                                                          {panel_size.x - 160, 56});
  PopupSamples::BuildTapButton("Close", pivot, {panel_size.x / 2 - 60, -panel_size.y / 2 + 40}, {100, 56},
                               [console] { console->Hide(); }, "Close", kButton);
  // Only the panel is switched off; the opener hangs on the root and keeps working.
  pivot->SetActive(false);
  return console;
}

}  // namespace ConsoleSamples
