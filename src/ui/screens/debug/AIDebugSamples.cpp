/*
 * Lays out the overlay as rectangles measured from the centre of the screen and stores each panel
 * and text in the matching field of the UIAIDebug component it creates. The buttons hold a bare
 * pointer to that component and call its handlers, so they rely on it living as long as they do.
 * Build has to finish before the component's InitSingleton runs, because that call sizes the tab
 * logs by the texts added here.
 */
#include "ui/screens/debug/AIDebugSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/debug/UIAIDebug.h"

namespace AIDebugSamples {
namespace {

using WidgetSamples::Rect;
constexpr engine::Color kPanel{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kButton{0.25f, 0.3f, 0.45f, 0.9f};

// Starts empty and fills downwards from the top-left corner, so the first line of a list keeps its
// place as the list grows.
engine::Text* Column(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::Text* text = WidgetSamples::Label(name, parent, at, size, 16, "");
  text->set_alignment(engine::TextAnchor::UpperLeft);
  return text;
}

}  // namespace

UIAIDebug* Build(engine::GameObject& ui_root, int tabs) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = Rect("UIAIDebug", &ui_root, {0, 0}, screen);
  root->SetSiblingIndex(PopupSamples::FirstOverlayIndex(ui_root));
  auto* debug = root->AddComponent<UIAIDebug>();
  const float top = screen.y / 2;
  const float width = screen.x - 20;
  PopupSamples::BuildTapButton("Toggle", root, {screen.x / 2 - 90, top - 40}, {160, 60}, [debug] { debug->OnBtnChangeShow(); },
                               "AI", kButton);
  debug->txt_ai_state = WidgetSamples::Label("State", root, {-120, top - 40}, {width - 200, 40}, 20, "");

  // 640 high and centred 420 below the top edge, it spans 100 to 740 below it, clear of the toggle
  // and the state line.
  engine::GameObject* pre = debug->tr_root_pre = Rect("Numbers", root, {0, top - 420}, {width, 640});
  pre->AddComponent<engine::Image>()->set_color(kPanel);
  const float column = width / 3;
  debug->txt_basic = Column("Basic", pre, {-column, 20}, {column - 10, 560});
  debug->txt_field = Column("Field", pre, {0, 20}, {column - 10, 560});
  debug->txt_tactic = Column("Tactic", pre, {column, 20}, {column - 10, 560});
  debug->txt_info_population = WidgetSamples::Label("Population", pre, {0, -290}, {width - 20, 50}, 16, "");

  // Takes the same rectangle as the number panel; RefreshShow keeps just one of the two active.
  engine::GameObject* logs = debug->tr_root_ai_data = Rect("Logs", root, {0, top - 420}, {width, 640});
  logs->AddComponent<engine::Image>()->set_color(kPanel);
  debug->txt_log = Column("Log", logs, {-width / 4, -20}, {width / 2 - 10, 560});
  debug->txt_new_log = Column("NewLog", logs, {width / 4, -20}, {width / 2 - 10, 560});
  for (int i = 0; i < tabs; ++i) {
    // Every tab text lies exactly over the NewLog column and starts hidden until its button is
    // tapped.
    engine::Text* tab = Column("Tab" + std::to_string(i), logs, {width / 4, -20}, {width / 2 - 10, 560});
    tab->gameObject()->SetActive(false);
    debug->arr_txt_log.push_back(tab);
    // Buttons are 120 wide and 130 apart, which leaves a gap of 10. The index is captured by
    // value, so each button keeps its own.
    debug->arr_btn_log.push_back(PopupSamples::BuildTapButton(
        "TabButton" + std::to_string(i), logs, {-width / 2 + 70 + 130.0f * static_cast<float>(i), 290}, {120, 44},
        [debug, i] { debug->OnBtnChangeLog(i); }, std::to_string(i), kButton));
  }
  return debug;
}

}  // namespace AIDebugSamples
