// The card level-up result popup laid out by code in placeholder looks: the
// card, its level and copies gauge, three value rows and the OK button.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"

namespace CollectionSamples {
namespace {

using namespace CollectionSampleParts;

UIDeck_SlotRow_Item* Card(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect("Card", parent, at, {230, 300});
  auto* card = o->AddComponent<UIDeck_SlotRow_Item>();
  card->rarity_base = Box("Frame", o, {0, 0}, {230, 300}, {0.35f, 0.32f, 0.28f, 1.0f});
  card->icon = Box("Icon", o, {0, 35}, {180, 180}, {0.55f, 0.62f, 0.72f, 1.0f});
  card->unit_type = Box("UnitType", o, {-88, 122}, {44, 44}, {0.85f, 0.8f, 0.6f, 1.0f});
  card->rarity_ribbon = Box("Ribbon", o, {0, -72}, {222, 44}, {0.45f, 0.3f, 0.2f, 1.0f});
  card->txt_name = Label("Name", card->rarity_ribbon->gameObject(), {0, 0}, {216, 40}, 22);
  card->level = Label("Level", o, {0, -107}, {220, 30}, 22);
  card->txt_count = Label("Count", o, {0, -135}, {220, 28}, 20);
  return card;
}

UIResultSlot* Row(engine::GameObject* parent, float y) {
  engine::GameObject* o = Rect("Row", parent, {0, y}, {760, 80});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UIResultSlot>();
  row->img_icon = Box("Icon", o, {-330, 0}, {60, 60}, {0.55f, 0.45f, 0.30f, 1.0f});
  row->txt_name = Label("Name", o, {-160, 0}, {260, 60}, 30);
  row->txt_value = Label("Value", o, {100, 0}, {220, 60}, 32);
  row->txt_value->gameObject()->AddComponent<NumberCount>()->duration = 0.6f;
  row->txt_add_value = Label("Add", o, {290, 0}, {150, 60}, 30);
  row->txt_add_value->set_color({0.33f, 0.91f, 0.35f, 1.0f});
  row->eff_upgrade = Box("Effect", o, {100, 0}, {240, 70}, {1.0f, 0.9f, 0.4f, 0.25f})->gameObject();
  o->SetActive(false);
  return row;
}

}  // namespace

void BuildUpgradeResultScreen(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  const Vector2f panel_size{860, 1200};
  engine::GameObject* panel = Layer("UIUpgradeComplete", ui_root, panel_size, &background);
  auto* popup = panel->parent()->AddComponent<UIUpgradeComplete>();
  popup->background = background;
  out.upgrade_result = popup;
  const float top = panel_size.y / 2;
  popup->txt_title = Label("Title", panel, {0, top - 60}, {700, 70}, 44);
  popup->ui_item_card = Card(panel, {0, top - 270});
  popup->txt_level = Label("Level", panel, {0, top - 460}, {400, 56}, 38);
  engine::GameObject* gauge = Rect("Gauge", panel, {0, top - 530}, {700, 50});
  Box("Back", gauge, {0, 0}, {700, 50}, {0.1f, 0.1f, 0.12f, 1.0f});
  popup->img_gauge = Box("Fill", gauge, {0, 0}, {696, 46}, {0.3f, 0.75f, 0.35f, 1.0f}, "gauge_fill");
  popup->txt_card_exp = Label("Count", gauge, {0, 0}, {680, 46}, 28);
  for (int i = 0; i < UIUpgradeComplete::kRows; ++i) {
    popup->arr_card_result[static_cast<size_t>(i)] = Row(panel, top - 640 - 95.0f * static_cast<float>(i));
  }
  popup->btn_ok = Tap("Ok", panel, {0, -top + 80}, {300, 100}, [popup] { popup->OnBtnOk(); }, "OK");
}

}  // namespace CollectionSamples
