// The ceiling test screen laid out by code in placeholder looks.
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "tools/client/ceil/CeilTest.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/collection/CollectionSampleParts.h"

namespace CeilTestSamples {

// Builds the whole screen and fills the CeilTest fields that its methods read. Heights count down
// from `top`, which is 650 for this panel, so the title sits at 590.
CeilTest* Build(engine::GameObject& ui_root) {
  using namespace CollectionSampleParts;
  UIBlurredBackground* background = nullptr;
  const Vector2f panel_size{900, 1300};
  engine::GameObject* panel = Layer("CeilTest", ui_root, panel_size, &background);
  // The component goes on the panel's parent, so hiding the screen's object hides the whole layer
  // and not the panel alone.
  auto* screen = panel->parent()->AddComponent<CeilTest>();
  screen->background = background;
  const float top = panel_size.y / 2;
  Label("Title", panel, {0, top - 60}, {800, 60}, 40)->set_text("Ceiling of averages");
  const auto Field = [panel](const char* name, float x, float y) {
    return WidgetSamples::BuildInputField(panel, name, {x, y}, {180, 70});
  };
  Label("RangeA", panel, {-330, top - 150}, {160, 60}, 30)->set_text("a");
  screen->if_min_a = Field("MinA", -130, top - 150);
  screen->if_max_a = Field("MaxA", 70, top - 150);
  Label("RangeB", panel, {-330, top - 240}, {160, 60}, 30)->set_text("b");
  screen->if_min_b = Field("MinB", -130, top - 240);
  screen->if_max_b = Field("MaxB", 70, top - 240);
  // Placed halfway between the two range lines, at 150 and 240 below the top. The lambda copies
  // the pointer, which outlives this function.
  Tap("Calc", panel, {300, top - 195}, {180, 150}, [screen] { screen->OnBtnCalcAverage(); }, "Calc");
  screen->txt_message = Label("Message", panel, {0, top - 320}, {800, 44}, 26);
  screen->tr_source_parent = Rect("Rows", panel, {0, top - 380}, {820, 44});
  // At the origin of "Rows", where row 0 also goes. Its height of 44 matches kRowHeight in
  // CeilTest.cpp; change both together or the rows overlap or gape.
  screen->result_source = Label("Row", screen->tr_source_parent, {0, 0}, {820, 44}, 26);
  Tap("Close", panel, {0, -top + 70}, {260, 90}, [screen] { screen->Close(); }, "Close");
  return screen;
}

}  // namespace CeilTestSamples
