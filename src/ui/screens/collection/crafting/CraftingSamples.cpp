/*
 * Builds the popup's object tree in code and wires each part into the public fields of
 * UISelectCardBuy. Build makes the panel first, because the popup component sits on the panel's
 * parent and the tap callbacks need its pointer. Card, MakingButton and Effects then fill their
 * areas, and the finished layer is moved to its place among the root's children. Apart from the
 * close button's X, the texts are created empty.
 */
#include "ui/screens/collection/crafting/CraftingSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/crafting/SelectCardBuy_MakingButton.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"

namespace CraftingSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kCraft{0.30f, 0.55f, 0.85f, 1.0f};
constexpr engine::Color kScrap{0.75f, 0.45f, 0.25f, 1.0f};
constexpr engine::Color kBuy{0.85f, 0.65f, 0.2f, 1.0f};

// The name label is a child of the ribbon, so it moves and hides with it. Count and Unlock share
// one position and size and would overlap if both held text.
UIDeck_SlotRow_Item* Card(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect("Card", parent, at, {230, 300});
  o->AddComponent<engine::Image>()->set_color({0, 0, 0, 0});
  auto* card = o->AddComponent<UIDeck_SlotRow_Item>();
  card->rarity_base = Panel("Frame", o, {0, 0}, {230, 300}, {0.35f, 0.32f, 0.28f, 1.0f});
  card->icon = Panel("Icon", o, {0, 35}, {180, 180}, {0.55f, 0.62f, 0.72f, 1.0f});
  card->unit_type = Panel("UnitType", o, {-88, 122}, {44, 44}, {0.85f, 0.8f, 0.6f, 1.0f});
  card->rarity_ribbon = Panel("Ribbon", o, {0, -72}, {222, 44}, {0.45f, 0.3f, 0.2f, 1.0f});
  card->txt_name = Label("Name", card->rarity_ribbon->gameObject(), {0, 0}, {216, 40}, 22, "");
  card->level = Label("Level", o, {0, -107}, {220, 30}, 22, "");
  card->txt_count = Label("Count", o, {0, -135}, {220, 28}, 20, "");
  card->txt_unlock_level = Label("Unlock", o, {0, -135}, {220, 28}, 20, "");
  return card;
}

// Type 0 gets the kCraft colour, any other kScrap. The type has to be set before the button's
// first Show_Button, whose Init picks the title by it. The callback holds a plain popup pointer,
// and the button sits in the tree below the popup's object.
SelectCardBuy_MakingButton* MakingButton(engine::GameObject* parent, UISelectCardBuy* popup, int index, int type, int min_max,
                                         Vector2f at) {
  engine::Button* tap = PopupSamples::BuildTapButton("Making" + std::to_string(index), parent, at, {300, 110},
                                                     [popup, index] { popup->OnBtnMaking(index); }, "", type == 0 ? kCraft : kScrap);
  auto* b = tap->gameObject()->AddComponent<SelectCardBuy_MakingButton>();
  b->btn_info = tap;
  b->img_btn = tap->gameObject()->GetComponent<engine::Image>();
  b->txt_btn_title = Label("Title", tap->gameObject(), {0, 22}, {290, 44}, 26, "");
  b->txt_btn_price = Label("Price", tap->gameObject(), {0, -26}, {290, 40}, 24, "");
  b->making_type = type;
  b->is_making_min_max = min_max;
  return b;
}

// Six effects per rarity, drawn as glows in the rarity's tint; effect 1 is
// the flying essence icon.
void Effects(engine::GameObject* holder, UISelectCardBuy* popup) {
  // Entry r serves rarity r + 1. Each rarity gets seven panels, indices 0 to 6, so r = 4 and i = 6
  // makes "Effect5_6".
  const engine::Color tints[5] = {{0.9f, 0.9f, 0.9f, 0.7f}, {0.5f, 0.7f, 1, 0.7f}, {0.9f, 0.6f, 0.1f, 0.7f}, {0.8f, 0.3f, 0.9f, 0.7f}, {0.9f, 0.25f, 0.25f, 0.7f}};
  const Vector2f sizes[7] = {{260, 320}, {36, 36}, {80, 80}, {120, 120}, {90, 90}, {260, 320}, {70, 70}};
  for (int r = 0; r < 5; ++r) {
    UISelectCardBuy::CardPowderEffect set;
    for (int i = 0; i < 7; ++i) {
      engine::Image* e = Panel("Effect" + std::to_string(r + 1) + "_" + std::to_string(i), holder, {0, 0}, sizes[i], tints[r]);
      e->gameObject()->SetActive(false);
      set.effect_particles.push_back(e->gameObject());
    }
    popup->rarity_effect_particles.push_back(set);
  }
}

}  // namespace

UISelectCardBuy* Build(engine::GameObject& ui_root) {
  // Both values are read before anything is added: first_new marks where the new children will
  // begin, and place where the overlays start now.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{900, 905};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("SelectCardBuy", ui_root, size, kPanel, &background);
  auto* popup = panel->parent()->AddComponent<UISelectCardBuy>();
  popup->background = background;
  popup->img_base = panel->GetComponent<engine::Image>();
  // Offsets count from the panel's centre, so half the height, 452.5, is the top edge and the
  // title lands at 397.5.
  const float top = size.y / 2;
  popup->txt_popup_title = Label("Title", panel, {0, top - 55}, {640, 60}, 36, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 55}, {80, 70}, [popup] { popup->OnBtnClose(); }, "X", kCraft);
  popup->item_card = Card(panel, {-200, top - 290});
  engine::GameObject* piece = Rect("Essence", panel, {180, top - 230}, {360, 160});
  popup->icon_poweder = Panel("EssenceIcon", piece, {-120, 0}, {90, 90}, {0.7f, 0.5f, 0.95f, 1});
  popup->txt_piece_title = Label("EssenceName", piece, {50, 35}, {240, 40}, 24, "");
  popup->txt_piece_count = Label("EssenceCount", piece, {50, -20}, {240, 56}, 40, "");
  // The card and the essence counter get an animator each, so their clips can run at the same
  // time.
  popup->animator_obtain[UISelectCardBuy::animator_card_count] = popup->item_card->gameObject()->AddComponent<engine::Animator>();
  popup->animator_obtain[UISelectCardBuy::animator_card_count]->set_clips({{UISelectCardBuy::kCardCharge, 0.4f}});
  popup->animator_obtain[UISelectCardBuy::animator_powder_count] = piece->AddComponent<engine::Animator>();
  popup->animator_obtain[UISelectCardBuy::animator_powder_count]->set_clips({{UISelectCardBuy::kPowderCharged, 0.3f}});
  // The buy controls of the daily offer: single buy, then the batch buy.
  popup->tr_buy_root = Rect("BuyRoot", panel, {0, -120}, {800, 200});
  // Button 0 lands at x = -180 and button 1 at 180. The four lists grow together, so entry i of
  // each belongs to the button that calls OnBtnBuy(i).
  for (int i = 0; i < 2; ++i) {
    engine::Button* b = PopupSamples::BuildTapButton("Buy" + std::to_string(i), popup->tr_buy_root, {-180.0f + 360.0f * static_cast<float>(i), 0},
                                                     {320, 120}, [popup, i] { popup->OnBtnBuy(i); }, "", kBuy);
    popup->tr_btn_buy.push_back(b->gameObject());
    popup->txt_btn_title.push_back(WidgetSamples::Outlined(Label("BuyTitle", b->gameObject(), {0, 25}, {300, 40}, 24, "")));
    popup->txt_buy_price.push_back(WidgetSamples::Outlined(Label("BuyPrice", b->gameObject(), {20, -25}, {200, 40}, 26, "")));
    popup->icon_payment.push_back(Panel("Payment", b->gameObject(), {-90, -25}, {36, 36}, {0.95f, 0.8f, 0.2f, 1}));
  }
  // This area spans y from -350 to -50 and the buy area from -220 to -20, so their buttons overlap
  // while both are shown; Build hides neither.
  popup->tr_making_root = Rect("MakingRoot", panel, {0, -200}, {800, 300});
  // The index given to each button equals its position in this list, so the number that reaches
  // OnBtnMaking also identifies the entry here.
  popup->making_btns = {MakingButton(popup->tr_making_root, popup, 0, 0, 0, {-170, 70}),
                        MakingButton(popup->tr_making_root, popup, 1, 0, 1, {170, 70}),
                        MakingButton(popup->tr_making_root, popup, 2, 1, 0, {-170, -70}),
                        MakingButton(popup->tr_making_root, popup, 3, 1, 1, {170, -70})};
  // Same offset as the card, so an effect at this parent's origin is centred on the card.
  popup->tr_effect_parent = Rect("Effects", panel, {-200, top - 290}, {10, 10});
  engine::GameObject* templates = Rect("EffectTemplates", panel, {0, 0}, {10, 10});
  Effects(templates, popup);
  popup->move_param.speed = 2.0f;
  const int built = ui_root.childCount() - first_new;
  // Moving in order keeps the new children's own order. With 5 old children, overlays starting at
  // 3 and 2 new ones, those at 5 and 6 go to 3 and 4; the first move leaves the second still at 6.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return popup;
}

}  // namespace CraftingSamples
