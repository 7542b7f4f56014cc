// The obtain effect of a package slot: once the confirmation is closed, one
// product cell after the other sends its icons to the counter that receives
// them (rubies and gold to the account bar, everything else to the bottom
// menu), a bought card pack opens in the reward presentation, and the shop
// is rebuilt; crown and season purchases then slide out of the package list.

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/random/PresentationRandom.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/packages/PackageHooks.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/page/UICashShop.h"

namespace {

constexpr int32_t kGold = 10;
constexpr int32_t kRuby = 30;
constexpr int32_t kCardPack = 91;
// Bounds the icon count taken from a reward's value: 500 becomes 20, 7 stays 7. Some reward types
// in ShowObtainEffect() replace the result afterwards.
constexpr int kMaxIcons = 20;
constexpr int kCrownProduct = 8;
constexpr int kSeasonProduct = 9;

// Does nothing while no UIScreenLock exists, so callers need no check of their own.
void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

void ExpectMenuIcons(int32_t count) {
  const PackageHooks& hooks = PackageHooks::Get();
  if (hooks.menu_move_icon_count) hooks.menu_move_icon_count(count);
}

// What to wait before the next cell, by the reward the cell flew.
float WaitAfter(int32_t type) {
  // The pause keeps one cell's flight apart from the next. Unlisted types give 0, so the next cell
  // starts without delay: for types 30, 91, 10 the second flight starts 1.5 s after the first and
  // the third together with the second.
  switch (type) {
    case 10: case 130: return 2.5f;
    case 20: case 21: case 30: case 70: case 90: case 120: case 170: case 171: return 1.5f;
    default: return 0.0f;
  }
}

// An empty reference counts as closed, so a null popup ends the caller's wait at once.
bool PopupOpen(const engine::Ref<UIPopup>& popup) { return popup && popup->gameObject()->activeInHierarchy(); }

}  // namespace

// Runs in two passes over the cells: the first only counts ruby and gold cells, the second starts
// one ShowObtainEffect() per cell and pauses by reward type. It ends in EndEvent(), either
// directly or from the callback of the reward presentation. The reward data is taken by value, so
// the routine holds its own share of it across the pauses.
engine::Routine UICashShop_SpecialPackageSlot::ShowPackageItemObtainEffect(
    UIPopup* ui_popup, std::shared_ptr<RewardDataSetForClient> reward_info) {
  // The slot can go away during any pause, so this reference is tested after waiting and before
  // members are used again.
  engine::Ref<UICashShop_SpecialPackageSlot> self(this);
  _flights.clear();
  // The screen lock is off while the confirmation is open, so the button has to be disabled
  // separately; Begin() makes it live again at the next set-up.
  if (btn_buy != nullptr) btn_buy->set_interactable(false);
  Lock(false);
  const engine::Ref<UIPopup> popup(ui_popup);
  while (PopupOpen(popup)) co_await engine::WaitForSeconds(0.1f);
  if (!self) {
    Lock(false);
    co_return;
  }
  Lock(true);
  // Cards are announced once for the whole package, which is why ShowObtainEffect() does not
  // announce them again when this count is above zero.
  if (_card_reward_count > 0) ExpectMenuIcons(_card_reward_count);
  _not_set_ruby_obtaincount = false;
  _not_set_gold_obtaincount = false;
  const std::vector<UICashShop_SpecialProduct*> cells = ProductCells();
  int rubies = 0;
  int golds = 0;
  // Counting has to finish before the first flight starts, because each flight reads the two flags
  // set below to decide whether to announce its own icons.
  for (size_t k = 0; k < cells.size(); ++k) {
    int32_t type = 0, ref_id = 0, value = 0;
    cells[k]->ShownReward(static_cast<int>(k), type, ref_id, value);
    rubies += type == kRuby ? 1 : 0;
    golds += type == kGold ? 1 : 0;
  }
  const ShopHooks& hooks = ShopHooks::Get();
  // With several ruby cells the bar gets one total, taking 20 icons per cell: two cells announce
  // 40. A single ruby cell is left to its own flight, which announces its real count.
  if (rubies >= 2) {
    _not_set_ruby_obtaincount = true;
    if (hooks.account_count_up) hooks.account_count_up(kRuby, rubies * kMaxIcons);
  }
  if (golds >= 2) {
    _not_set_gold_obtaincount = true;
    if (hooks.account_count_up) hooks.account_count_up(kGold, golds * kMaxIcons);
  }
  // No icon will fly to the account bar in this case, so its lock is released here; _EndEvent()
  // waits on that lock for crown and season products.
  if (rubies == 0 && golds == 0) {
    const PackageHooks& package_hooks = PackageHooks::Get();
    if (package_hooks.account_lock_update) package_hooks.account_lock_update(false);
  }
  UICashShop_SpecialProduct* pack_cell = nullptr;
  int32_t pack_id = 0;
  for (size_t k = 0; k < cells.size(); ++k) {
    if (!self) co_return;
    engine::Ref<UICashShop_SpecialProduct> cell(cells[k]);
    if (!cell) continue;
    int32_t type = 0, ref_id = 0, value = 0;
    cell->ShownReward(static_cast<int>(k), type, ref_id, value);
    // Only the first card pack is remembered for the presentation; its reference id and its icon
    // are handed over after the loop.
    if (type == kCardPack && pack_cell == nullptr) {
      pack_cell = cells[k];
      pack_id = ref_id;
    }
    // The flight is started but not awaited. The pause below, not the end of the flight, decides
    // when the next cell begins.
    UICashShop::RunOnHost(ShowObtainEffect(cells[k], static_cast<int>(k)));
    const float wait = WaitAfter(type);
    if (wait > 0) co_await engine::WaitForSeconds(wait);
  }
  if (!self) co_return;
  const PackageHooks& package_hooks = PackageHooks::Get();
  if (pack_cell != nullptr && package_hooks.reward_root_show) {
    engine::Transform* from = pack_cell->icon_product != nullptr ? &pack_cell->icon_product->transform() : nullptr;
    // This routine may be finished when the callback runs, so the lambda carries its own copy of
    // the reference and tests it.
    package_hooks.reward_root_show(reward_info, pack_id, from, [self] {
      if (self) self->EndEvent();
    });
  } else {
    EndEvent();
  }
}

// Fills the shop's move parameters according to the reward type, announces the arriving icons to
// their counter, then creates the movers from those parameters. Cards leave early with a single
// mover; the other types share the loop at the end.
engine::Routine UICashShop_SpecialPackageSlot::ShowObtainEffect(UICashShop_SpecialProduct* ui_product, int index) {
  engine::Ref<UICashShop_SpecialProduct> cell(ui_product);
  engine::Ref<UICashShop_SpecialPackageSlot> self(this);
  UICashShop* shop = UICashShop::instance();
  if (!cell || shop == nullptr) co_return;
  int32_t type = 0, ref_id = 0, value = 0;
  cell->ShownReward(index, type, ref_id, value);
  obtain_count = std::min(value, kMaxIcons);
  // The flight is remembered by its position, which stays right when later flights append entries
  // of their own.
  _flights.push_back({type, 0});
  const size_t flight = _flights.size() - 1;
  const ShopHooks& hooks = ShopHooks::Get();
  const PackageHooks& package_hooks = PackageHooks::Get();
  // This block belongs to the shop and is shared by all flights, so a flight still creating icons
  // would pick up the next one's target. A gold flight of 20 icons pauses ten times for 0.1 s,
  // about 1 s, and WaitAfter() leaves 2.5 s; keep that margin when changing either.
  UIMoveToObj::MovetoParam& param = shop->move_param;
  // `expect` < 0: the menu was told beforehand (cards are counted per package).
  auto menu_flight = [&](int32_t expect) {
    if (package_hooks.menu_canvas_on_top) package_hooks.menu_canvas_on_top();
    param.callback_name = "OnMoveIconComplete";
    if (expect >= 0) ExpectMenuIcons(expect);
    param.obj_base = cell->icon_product;
    param.dest_tr = package_hooks.menu_icon ? package_hooks.menu_icon() : nullptr;
    if (param.dest_tr != nullptr) param.dest_tr->SetLocalScale({1, 1, 1});
    param.callback_obj = package_hooks.menu_object ? package_hooks.menu_object() : nullptr;
    param.speed = 0.7f;
  };
  switch (type) {
    case kGold:
    case kRuby: {
      const bool ruby = type == kRuby;
      param.callback_name = ruby ? "OnMoveIconCompleteRuby" : "OnMoveIconCompleteGold";
      param.dest_tr = hooks.account_icon ? hooks.account_icon(type) : nullptr;
      param.callback_obj = hooks.account_object ? hooks.account_object() : nullptr;
      param.obj_base = cell->icon_reward;
      // Skipped when the total for several cells was already announced, otherwise the bar would be
      // told about the same icons twice.
      if (!(ruby ? _not_set_ruby_obtaincount : _not_set_gold_obtaincount) && hooks.account_count_up) {
        hooks.account_count_up(type, obtain_count);
      }
      break;
    }
    case 20: case 21: case 120:
      menu_flight(obtain_count);
      break;
    case 170: case 171:
      // One icon flies whatever the value is.
      obtain_count = 1;
      menu_flight(obtain_count);
      break;
    case 70:
      menu_flight(obtain_count);
      obtain_count = value;
      break;
    case 100: case 130:
      menu_flight(1);
      obtain_count = value;
      break;
    case 90:
      // Without a package-wide card count each card announces itself as one icon; with one, -1
      // suppresses the announcement. The starting object differs as well: pivot_card in the first
      // case, reward_card in the second.
      menu_flight(_card_reward_count < 1 ? 1 : -1);
      if (_card_reward_count < 1) {
        param.obj_base = cell->pivot_card != nullptr ? cell->pivot_card->gameObject()->GetComponent<engine::Image>() : nullptr;
      } else {
        param.obj_base = cell->reward_card != nullptr ? cell->reward_card->gameObject()->GetComponent<engine::Image>() : nullptr;
      }
      break;
    case 131:
      // An emoticon has no counter in the lobby: nothing flies.
      co_return;
    default:
      // Card packs end here too, since ShowPackageItemObtainEffect() opens them in the reward
      // presentation. Their entry in the flight list keeps 0 icons.
      co_return;
  }
  param.destroy_delay_time = 0;
  param.block_scaleing = true;
  // A card flies as one whole card showing the actor, not as a series of sprites. If the actor row
  // is not found, the card is cleared and still flies.
  if (type == 90) {
    param.gravity_x = PresentationRandom::Range(-0.3f, 0.3f);
    param.gravity_y = 0.3f;
    if (UIMoveToObj* fader = param.CreateMoveFader()) {
      if (auto* card = fader->gameObject()->GetComponent<UICard>()) {
        card->ClearCardItem();
        if (const RefActor* actor = RefRows::Probe<RefActor>(ref_id)) card->Setup(*actor, false);
      }
      fader->gameObject()->SetActive(true);
      fader->transform().SetLocalScale({1.5f, 1.5f, 1});
      fader->StartMove();
    }
    if (self) _flights[flight].icons = 1;
    co_return;
  }
  // The member obtain_count is overwritten by the next cell's flight, so the loop needs a local
  // copy.
  const int count = obtain_count;
  const std::string plain = type == kGold || type == kRuby ? PackageLook::PaymentIcon(type, false) : std::string();
  const std::string by_ref = type == 100 ? std::string() : PackageLook::PaymentIcon(type, ref_id);
  for (int i = 0; i < count; ++i) {
    param.gravity_x = PresentationRandom::Range(-0.8f, 0.8f);
    param.gravity_y = PresentationRandom::Range(0.3f, 0.8f);
    if (UIMoveToObj* fader = param.CreateMoveFader()) {
      if (auto* image = fader->gameObject()->GetComponent<engine::Image>()) {
        if (type == kGold || type == kRuby) {
          if (!plain.empty()) image->set_sprite(plain);
        } else if (type == 100) {
          // Tested on every pass because the cell may disappear during a pause.
          if (cell && cell->icon_product != nullptr) image->set_sprite(cell->icon_product->sprite());
        } else if (!by_ref.empty()) {
          image->set_sprite(by_ref);
        }
      }
      fader->StartMove();
    }
    // The counter below is a member, so the slot must still exist; the loop's own locals live in
    // the routine and are unaffected.
    if (!self) co_return;
    ++_flights[flight].icons;
    // Pauses after icons 0, 2, 4 and so on: the first icon leaves alone, the rest in pairs. Five
    // icons take three pauses, about 0.3 s.
    if (i % 2 == 0) co_await engine::WaitForSeconds(0.1f);
  }
}

void UICashShop_SpecialPackageSlot::ShowProduct(UIPopup* popup, std::shared_ptr<RewardDataSetForClient> reward_info) {
  UICashShop::RunOnHost(ShowPackageItemObtainEffect(popup, std::move(reward_info)));
}

void UICashShop_SpecialPackageSlot::EndEvent() { UICashShop::RunOnHost(_EndEvent()); }

engine::Routine UICashShop_SpecialPackageSlot::_EndEvent() {
  engine::Ref<UICashShop_SpecialPackageSlot> self(this);
  // Read before the shop is rebuilt, because a set-up on this pooled slot replaces its shop row
  // and product type.
  const int type = ProductType();
  if (UICashShop* shop = UICashShop::instance()) shop->Setup();
  const PackageHooks& hooks = PackageHooks::Get();
  const bool notice = hooks.shop_notice_shown && hooks.shop_notice_shown();
  // Every other product type, and any purchase with the notice showing, ends here without the
  // slide-out.
  if ((type != kCrownProduct && type != kSeasonProduct) || notice) {
    Lock(false);
    if (notice && hooks.shop_notice_refresh) hooks.shop_notice_refresh();
    co_return;
  }
  // The slide-out waits for the card-pack screen and the account bar's
  // count-up, but not for ever: past the limit both are released.
  float waited = 0.0f;
  auto busy = [&hooks] {
    return (hooks.card_pack_screen_shown && hooks.card_pack_screen_shown()) ||
           (hooks.account_locked && hooks.account_locked());
  };
  while (busy() && waited < kEndWaitSeconds) {
    co_await engine::WaitForSeconds(0.1f);
    waited += 0.1f;
  }
  // Still busy means the time limit was reached: both locks are released and the slide-out is
  // dropped.
  if (busy()) {
    if (hooks.account_lock_update) hooks.account_lock_update(false);
    Lock(false);
    co_return;
  }
  // On this path the lock is left on when the routine ends, unlike the two exits above.
  if (!UIScreenLock::IsShown()) Lock(true);
  // The slot may have gone during the wait; the list then receives null instead of a dangling
  // pointer.
  if (hooks.package_list_buy_product) hooks.package_list_buy_product(self ? static_cast<engine::Component*>(this) : nullptr);
  if (hooks.package_list_buy_move) hooks.package_list_buy_move();
  // Asked again because the notice may have appeared during the wait; it was not showing when this
  // path was chosen.
  if (hooks.shop_notice_shown && hooks.shop_notice_shown() && hooks.shop_notice_refresh) hooks.shop_notice_refresh();
}
