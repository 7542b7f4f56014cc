/*
 * Builds the two popups in code, filling by hand the fields that a scene would set. Each builder
 * makes a blurred layer, puts the popup component on the layer's root, hangs texts and buttons
 * under the panel, and switches the root off last. The buttons call back into the popup through a
 * captured pointer. The level-up popup also gets an animator whose clip events drive
 * UIShopLevelUp::OnAnimationProcess, so its climb runs on the timing written here.
 */
#include "ui/screens/shop/level/ShopLevelSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/level/UIShopLevelUp.h"
#include "ui/screens/shop/level/UIShopLevel_Discount_Item.h"

namespace ShopLevelSamples {
namespace {

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = "") {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}
using WidgetSamples::Panel;
constexpr engine::Color kPanel{0.16f, 0.18f, 0.26f, 1};
constexpr engine::Color kGaugeBack{0.08f, 0.08f, 0.12f, 1};
constexpr engine::Color kGauge{0.95f, 0.70f, 0.20f, 1};
constexpr engine::Color kButton{0.20f, 0.55f, 0.30f, 1};
constexpr float kLineHeight = 40.0f;

void Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, std::function<void()> action,
         const std::string& text) {
  PopupSamples::BuildTapButton(name, parent, at, size, std::move(action), text, kButton);
}

// Fills the three fields UIShopLevel needs for its list: the area whose height it sets, the parent
// of the lines, and the line it copies. The area starts at 250 high, the same as
// UIShopLevel::kMaxBenefitsHeight.
void BuildBenefits(UIShopLevel& level, engine::GameObject* panel) {
  Label("BenefitsTitle", panel, {0, -40}, {700, 50}, 30, "Benefits");
  engine::GameObject* area = WidgetSamples::Rect("Benefits", panel, {0, -200}, {700, 250});
  level.benefits_le = area->AddComponent<engine::LayoutElement>();
  // The layout group sits on the same object as info_content_root because RefreshInfoSize looks
  // for it there. With this padding and spacing, three 40-high lines need 3 * 40 + 12 + 2 * 4 =
  // 140.
  auto* column = area->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->padding.top = 6;
  column->padding.bottom = 6;
  column->childForceExpandHeight = false;
  level.info_content_root = &area->transform();
  engine::GameObject* line = WidgetSamples::Rect("BenefitLine", area, {0, 0}, {700, kLineHeight});
  // RefreshInfoSize reads the line height from this element on the template; without it, it falls
  // back to a fixed height that does not match these lines.
  line->AddComponent<engine::LayoutElement>()->set_preferredHeight(kLineHeight);
  auto* item = line->AddComponent<UIShopLevel_Discount_Item>();
  item->txt_discount_info = Label("Text", line, {0, 0}, {680, kLineHeight}, 26);
  // This line is a template, not a benefit: UIShopLevel::InitUserData hides it and AddLine copies
  // it.
  level.info_item_source = item;
}

}  // namespace

UIShopLevel* BuildShopLevel(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIShopLevel", ui_root, {800, 900}, kPanel, &background);
  // The component goes on the panel's parent, so switching off its object hides the blurred layer
  // together with the panel.
  auto* level = panel->parent()->AddComponent<UIShopLevel>();
  level->background = background;
  Label("Title", panel, {0, 390}, {600, 60}, 40, "Shop level");
  Tap("Close", panel, {350, 390}, {80, 70}, [level] { level->OnBtnClose(); }, "X");
  level->txt_level = Label("Level", panel, {0, 300}, {400, 80}, 60);
  level->txt_sale = Label("Sale", panel, {0, 220}, {700, 50}, 30);
  Panel("GaugeBack", panel, {0, 150}, {600, 36}, kGaugeBack);
  // Has the same place and size as its back, so the fill amount set by SetupGauge shows as a share
  // of the whole bar.
  level->img_exp_guage = Panel("Gauge", panel, {0, 150}, {600, 36}, kGauge);
  level->txt_exp = WidgetSamples::Outlined(Label("Exp", panel, {0, 150}, {600, 36}, 26));
  level->txt_sale_gauge = Label("NextSale", panel, {0, 90}, {700, 50}, 28);
  BuildBenefits(*level, panel);
  panel->parent()->SetActive(false);
  return level;
}

UIShopLevelUp* BuildShopLevelUp(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIShopLevelUp", ui_root, {800, 700}, kPanel, &background);
  engine::GameObject* root = panel->parent();
  auto* up = root->AddComponent<UIShopLevelUp>();
  up->background = background;
  Label("Title", panel, {0, 290}, {600, 60}, 40, "Shop level up!");
  up->tr_effect_planes = &Panel("EffectPlanes", panel, {0, 170}, {420, 160}, {1.0f, 0.85f, 0.3f, 0.35f})->transform();
  up->txt_level = Label("Level", panel, {0, 170}, {400, 100}, 70);
  engine::GameObject* sale = WidgetSamples::Rect("SaleBase", panel, {0, -20}, {700, 160});
  // Both discount texts hang under this one node, so SetSaleBaseScale hides or reveals them
  // together.
  up->tr_sale_base = &sale->transform();
  up->txt_prev_sale = Label("PrevSale", sale, {0, 40}, {700, 50}, 28);
  up->txt_cur_sale = Label("CurSale", sale, {0, -30}, {700, 60}, 36);
  engine::GameObject* confirm = WidgetSamples::Rect("ConfirmRoot", panel, {0, -240}, {700, 100});
  up->tr_btn_confirm = &confirm->transform();
  Tap("Confirm", confirm, {-150, 0}, {240, 90}, [up] { up->OnBtnConfirm(); }, "OK");
  Tap("Skip", confirm, {150, 0}, {240, 90}, [up] { up->OnBtnSkip(); }, "Skip");
  // The climb's events in the order the level-up animation sends them.
  up->level_up_animator = root->AddComponent<engine::Animator>();
  up->level_up_animator->set_hasController(true);
  // The function name must match the one UIShopLevelUp::RegisterMessages registers. In the climb
  // clip, 0 shows the effect planes, 1 unlocks Skip, 2 raises the level, 3 picks another round or
  // the end, and 6 reveals the discounts; 5, in the end clip, notes the level reached.
  auto event = [](float at, int index) { return engine::AnimationClipEvent{at, "OnAnimationProcess", index}; };
  // Its first step comes after the second the popup waits before it reads
  // the level to climb to.
  up->level_up_animator->set_clips({engine::AnimationClip("ShopLevelUp", 2.0f,
                                                          {event(0.2f, 0), event(1.1f, 1), event(1.4f, 2),
                                                           event(1.6f, 3), event(1.8f, 6)}),
                                    engine::AnimationClip(UIShopLevelUp::kEndState, 0.5f, {event(0.4f, 5)})});
  // The animator starts in the climb; the other clip carries the name kEndState, by which
  // OnBtnSkip plays it.
  up->level_up_animator->set_default_state("ShopLevelUp");
  root->SetActive(false);
  return up;
}

}  // namespace ShopLevelSamples
