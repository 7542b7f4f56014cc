// A row's obtain effects: the ruby or gold icons that fly to the account
// bar once the completion popup has closed, one, then pairs every 0.1 s.

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/random/PresentationRandom.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"

namespace {

// Waits for the completion popup to close, then launches the row's icons towards the account bar.
// The flight settings live in the page's shared move_param, which is filled once per run, while
// the gravity is drawn anew for each icon. Account targets come from ShopHooks and may be null.
constexpr int kRuby = 30;
constexpr int kGold = 10;

// A destroyed popup, a null one and a hidden one all count as closed, so an effect started without
// a popup begins at once.
bool PopupOpen(const engine::Ref<UIPopup>& popup) {
  return popup && popup->gameObject()->activeInHierarchy();
}

}  // namespace

engine::Routine UICashShop_Item::ShowPackageItemObtainEffect(UIPopup*, std::shared_ptr<RewardDataSetForClient>) {
  co_await engine::EndOfFrame{};
}

engine::Routine UICashShop_Item::ShowObtainEffect(UIPopup* ui_popup) {
  launched_icons_ = 0;
  const engine::Ref<UIPopup> popup(ui_popup);
  while (PopupOpen(popup)) co_await engine::WaitForSeconds(0.1f);
  // Fetched after the wait, because the page or the row's data may have gone while the popup was
  // open.
  UICashShop* shop = UICashShop::instance();
  if (shop == nullptr || shop_data_ == nullptr) co_return;
  const bool ruby = shop_data_->type == 1;
  const ShopHooks& hooks = ShopHooks::Get();
  UIMoveToObj::MovetoParam& param = shop->move_param;
  param.destroy_delay_time = 0;
  param.obj_base = img_ref_rubygold;
  param.callback_obj = hooks.account_object ? hooks.account_object() : nullptr;
  param.callback_name = ruby ? "OnMoveIconCompleteRuby" : "OnMoveIconCompleteGold";
  param.dest_tr = hooks.account_icon ? hooks.account_icon(ruby ? kRuby : kGold) : nullptr;
  const int index = shop->GetShop_RubyItemIndex(this);
  // Ruby products with index 2 or 5 spread their icons wider: up to 2.5 to either side instead of
  // 0.8.
  const bool wide = ruby && (index == 2 || index == 5);
  const engine::Engine* engine = engine::Engine::Current();
  const float aspect = engine != nullptr ? static_cast<float>(engine->screen().width) /
                                               static_cast<float>(engine->screen().height)
                                         : 0.5625f;
  // Narrows only the wide spread. From the aspect limit upwards 2.5 becomes 1.375; a 1080 by 1920
  // screen has aspect 0.5625, which is also the fallback without an engine.
  const float f = aspect >= aspect_ratio_limit ? 0.55f : 1.0f;
  // If it stays empty, the icons keep the image they were created with.
  std::string icon;
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    if (auto sprite = icons->GetPaymentIcon(ruby ? kRuby : kGold, false)) icon = sprite->name;
  }
  for (int i = 0; i < obtain_count; ++i) {
    param.gravity_x = wide ? PresentationRandom::Range(-2.5f * f, 2.5f * f) : PresentationRandom::Range(-0.8f, 0.8f);
    param.gravity_y = PresentationRandom::Range(0.3f, 0.8f);
    if (UIMoveToObj* fader = param.CreateMoveFader()) {
      if (auto* image = fader->gameObject()->GetComponent<engine::Image>(); image != nullptr && !icon.empty()) {
        image->set_sprite(icon);
      }
      fader->StartMove();
    }
    ++launched_icons_;
    // Pauses after even indexes: with five icons, 0 flies alone, then 1 and 2, then 3 and 4.
    if (i % 2 == 0) co_await engine::WaitForSeconds(0.1f);
  }
}
