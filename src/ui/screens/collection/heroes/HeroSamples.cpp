#include "ui/screens/collection/heroes/HeroSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/collection/heroes/UINewUnitAppear.h"
#include "ui/screens/collection/heroes/UISelectHero.h"
#include "engine/ui/widgets/Button.h"

namespace HeroSamples {

using namespace CollectionSampleParts;

UINewUnitAppear* BuildNewUnitAppear(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("NewUnitAppear", &ui_root, {0, 0}, screen);
  Box("Shade", o, {0, 0}, screen, {0.02f, 0.02f, 0.05f, 0.85f});
  auto* reveal = o->AddComponent<UINewUnitAppear>();
  reveal->img_unit = Box("Unit", o, {0, 60}, {360, 360}, {0.85f, 0.85f, 0.9f, 1.0f});
  reveal->tr_hero_parent = Rect("Hero", o, {0, 60}, {420, 560});
  reveal->hero_skin_pivot = Rect("Model", reveal->tr_hero_parent, {0, 0}, {420, 560})->AddComponent<HeroSkin_Pivot>();
  reveal->tr_ribon = Rect("Ribbon", o, {0, -300}, {560, 90});
  Box("Back", reveal->tr_ribon, {0, 0}, {560, 90}, {0.7f, 0.15f, 0.15f, 1.0f}, "ribbon_name");
  reveal->txt_unit_name = Label("Name", reveal->tr_ribon, {0, 0}, {520, 80}, 40);
  // Heroes stand taller than units; the ribbon sits under each.
  reveal->array_unit_pivot = {
      {"dragon", 302, {0, 40, 0}, {1.1f, 1.1f, 1}, {0, -220, 0}},
      {"hero_dereze", 1000, {0, 80, 0}, {1, 1, 1}, {0, -300, 0}},
      {"hero_zoro", 1002, {0, 80, 0}, {1, 1, 1}, {0, -300, 0}},
  };
  return reveal;
}

UISelectHero* BuildSelectHero(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("SelectHero", &ui_root, {0, 0}, screen);
  Box("Shade", o, {0, 0}, screen, {0.0f, 0.0f, 0.0f, 0.6f});
  auto* chooser = o->AddComponent<UISelectHero>();
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, {520, 560});
  Box("Back", panel, {0, 0}, {520, 560}, kPanel);
  engine::GameObject* edge = Rect("Edge", panel, {0, 60}, {250, 250});
  auto* frame = edge->AddComponent<engine::Image>();
  frame->set_color({0.9f, 0.75f, 0.3f, 1.0f});
  chooser->hero_edge = edge->AddComponent<UICardHeroEdge>();
  chooser->hero_edge->icon_hero_edge = frame;
  chooser->img_hero_icon = Box("Icon", panel, {0, 60}, {220, 220}, {0.8f, 0.8f, 0.85f, 1.0f});
  chooser->txt_hero_name = Label("Name", panel, {0, -110}, {440, 60}, 36);
  Tap("Left", panel, {-200, 60}, {80, 120}, [chooser] { chooser->OnBtnLeft(); }, "<");
  Tap("Right", panel, {200, 60}, {80, 120}, [chooser] { chooser->OnBtnRight(); }, ">");
  Tap("Select", panel, {0, -210}, {260, 80}, [chooser] { chooser->OnBtnSelectHero(); }, "OK");
  return chooser;
}

}  // namespace HeroSamples
