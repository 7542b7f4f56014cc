// What the detail popup plays after a purchase: each product cell flies
// its icons to their counter (rubies and gold to the account bar, the
// rest, a card's face among them, to the bottom menu), one cell after
// another with a pause by the reward's kind; a card pack goes to the
// reward presentation last, and the popup's end follows it.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/random/PresentationRandom.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopup.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UIPackageList.h"
#include "userdata/cards/CardItem.h"

namespace {

// Runs the purchase effect as nested routines: an outer one walks the popup's cells and paces
// them, and for each cell it starts a separate flight that launches that cell's icons.
// FlightIconCount and WaitAfter turn a reward type into an icon count and a pause, AimFlight fills
// the flight parameters, and DressCopy gives each launched copy its look. The flights share one
// parameter object, the shop's move_param, so the pauses also keep one flight's settings from
// being replaced too early. When the cells are done the popup hides itself, and EndEvent refreshes
// the shop, either directly or from the reward presentation's action.
constexpr int32_t kGold = 10;
constexpr int32_t kRuby = 30;
constexpr int32_t kCard = 90;
constexpr int32_t kCardPack = 91;
constexpr int32_t kSkin = 130;
constexpr int32_t kEmoticon = 131;

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

}  // namespace

// Rubies, gold and type 131 send a fixed 20 icons whatever the amount. The counted types send one
// icon per unit up to 20, so a value of 7 sends 7 and a value of 500 sends 20. A skin or a card is
// a single icon, and a card pack gets 0 because the reward presentation shows it.
int UICashShopMultipackBuy::FlightIconCount(int32_t type, int32_t value) {
  switch (type) {
    case kRuby:
    case kGold:
    case 131:
      return 20;
    case 70:
    case 20:
    case 21:
    case 120:
    case 100:
      return value <= 19 ? value : 20;
    case kSkin:
    case kCard:
      return 1;
    default:
      return 0;
  }
}

// A flight of 20 icons pauses after i = 0, 2, ... 18, ten times 0.1 s, so it launches for about
// one second. The pauses of 1.5 and 2.5 seconds outlast that, which matters because the next
// cell's AimFlight overwrites the shared move_param. Types that fall to the default let the next
// cell start at once.
float UICashShopMultipackBuy::WaitAfter(int32_t type) {
  switch (type) {
    case kGold:
      return 2.5f;
    case 20:
    case 21:
    case kRuby:
    case 70:
    case 100:
    case 120:
    case kSkin:
    case 170:
    case 171:
      return 1.5f;
    default:
      return 0.0f;
  }
}

void UICashShopMultipackBuy::ShowProduct(UIPopup* ui_popup, std::shared_ptr<RewardDataSetForClient> reward_info) {
  UICashShop::RunOnHost(ShowPackageItemObtainEffect(ui_popup, std::move(reward_info)));
}

// Waits until the given popup is gone or no longer active, then plays the cells under the screen
// lock. A null popup skips the wait. Since the popup can be destroyed during a wait, self is
// tested again before members are used.
engine::Routine UICashShopMultipackBuy::ShowPackageItemObtainEffect(UIPopup* ui_popup,
                                                                    std::shared_ptr<RewardDataSetForClient> reward_info) {
  const engine::Ref<UICashShopMultipackBuy> self(this);
  const engine::Ref<UIPopup> popup(ui_popup);
  while (popup && popup->gameObject()->activeInHierarchy()) co_await engine::WaitForSeconds(0.1f);
  if (!self) co_return;
  Lock(true);
  _reward_info = std::move(reward_info);
  _flights.clear();
  // The first card-pack cell: where the pack starts and which pack it is.
  engine::Ref<engine::Transform> pack_from;
  int32_t pack_ref_id = 0;
  // A copy, because setting up the popup again during a pause clears _cells and would break an
  // iteration over the member.
  const std::vector<UICashShop_SpecialProduct*> cells = _cells;
  for (UICashShop_SpecialProduct* cell : cells) {
    if (!self) co_return;
    const UICashShop_SpecialProduct::UICashShop_Buy_Result& result = cell->CashshopByResult();
    const int32_t type = result.reward_type();
    // Only the first card pack is kept for the presentation; the test on pack_from skips later
    // ones.
    if (type == kCardPack && !pack_from) {
      pack_from = engine::Ref<engine::Transform>(cell->icon_product != nullptr ? &cell->icon_product->transform() : &cell->transform());
      pack_ref_id = result.reward_ref_id();
    }
    _flights.push_back({type, FlightIconCount(type, result.reward_value())});
    // Each cell's icons leave on their own while the next cell waits its turn.
    UICashShop::RunOnHost(ShowObtainEffect(cell));
    const float wait = WaitAfter(type);
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
  }
  if (!self) co_return;
  Lock(false);
  // Leaves only the cells that sent icons. With a gold cell and a card pack, _flights holds {10,
  // 20} and {91, 0} before this line and just {10, 20} after it.
  std::erase_if(_flights, [](const auto& flight) { return flight.second == 0; });
  UIRewardRoot* root = UIRewardRoot::instance();
  if (pack_from && root != nullptr) {
    // The reward presentation opens the pack; the popup's end follows it.
    root->SetupRewardInfo(_reward_info);
    // EndEvent is left to the presentation's action here, so this branch returns without calling
    // it; calling it in both places would run the end twice.
    root->SetupAction([self] { if (self) self->EndEvent(); });
    root->Show(std::make_shared<UIRewardRoot::MoveInfo>(kCardPack, pack_ref_id, 1, pack_from.get(), false), 0.5f, 1.5f);
    gameObject()->SetActive(false);
    co_return;
  }
  gameObject()->SetActive(false);
  EndEvent();
}

// Launches one cell's icons from the shared move_param. The result is copied, so the loop does not
// depend on the cell's own data staying the same between waits, and the cell is tested after each
// step because it may be destroyed meanwhile.
engine::Routine UICashShopMultipackBuy::ShowObtainEffect(UICashShop_SpecialProduct* ui_product) {
  const engine::Ref<UICashShop_SpecialProduct> cell(ui_product);
  UICashShop* shop = UICashShop::instance();
  if (!cell || shop == nullptr) co_return;
  const UICashShop_SpecialProduct::UICashShop_Buy_Result result = cell->CashshopByResult();
  const int32_t type = result.reward_type();
  const int n = FlightIconCount(type, result.reward_value());
  UIMoveToObj::MovetoParam& param = shop->move_param;
  if (!AimFlight(*cell, result, param, n)) co_return;
  for (int i = 0; i < n; ++i) {
    // A new random pull for each icon spreads the copies out, so they do not follow one path.
    param.gravity_x = PresentationRandom::Range(-0.8f, 0.8f);
    param.gravity_y = PresentationRandom::Range(0.3f, 0.8f);
    if (UIMoveToObj* copy = param.obj_base != nullptr ? param.CreateMoveFader() : nullptr) {
      DressCopy(*copy, param, result);
      copy->StartMove();
    }
    // One icon, then pairs every 0.1 s.
    if (i % 2 == 0) co_await engine::WaitForSeconds(0.1f);
    if (!cell) co_return;
  }
}

// Fills the shared parameters before the first icon leaves. Ruby and gold use the account hooks,
// and the other aimed types use the menu's target. Unset hooks give null targets or are skipped. n
// is passed on so that the menu knows how many icons to expect.
bool UICashShopMultipackBuy::AimFlight(UICashShop_SpecialProduct& cell, const UICashShop_SpecialProduct::UICashShop_Buy_Result& result,
                                       UIMoveToObj::MovetoParam& param, int n) {
  const int32_t type = result.reward_type();
  const ShopHooks& hooks = ShopHooks::Get();
  RewardRootHooks& menu = RewardRootHooks::Get();
  const auto to_menu = [&](engine::Image* base) {
    const RewardRootHooks::Target target = menu.menu_target ? menu.menu_target() : RewardRootHooks::Target{};
    param.callback_name = "OnMoveIconComplete";
    param.dest_tr = target.dest;
    param.callback_obj = target.receiver;
    param.obj_base = base;
    if (menu.menu_move_icon_count) menu.menu_move_icon_count(n);
  };
  switch (type) {
    case kRuby:
    case kGold:
      param.callback_name = type == kRuby ? "OnMoveIconCompleteRuby" : "OnMoveIconCompleteGold";
      param.dest_tr = hooks.account_icon ? hooks.account_icon(type) : nullptr;
      param.callback_obj = hooks.account_object ? hooks.account_object() : nullptr;
      param.obj_base = cell.icon_reward;
      // The 20 matches what FlightIconCount returns for rubies and gold.
      if (hooks.account_count_up) hooks.account_count_up(type, 20);
      break;
    case 70:
    case 20:
    case 21:
    case 120:
    case 100:
    case kSkin:
      to_menu(RewardEntryImage(cell, type));
      if (menu.menu_draw_on_top) menu.menu_draw_on_top();
      break;
    case kCard: {
      // Without the scene's card there is no template to copy, so the flight is dropped.
      if (reward_card == nullptr) return false;
      // The card is set up and placed before its image becomes the template.
      PlaceRewardCard(result.reward_ref_id());
      const RewardRootHooks::Target target = menu.menu_target ? menu.menu_target() : RewardRootHooks::Target{};
      if (target.dest != nullptr) target.dest->SetLocalScale({1, 1, 1});
      to_menu(reward_card->gameObject()->GetComponent<engine::Image>());
      break;
    }
    case kEmoticon:
      return true;  // flies with the parameters as the last flight left them
    default:
      return false;
  }
  param.destroy_delay_time = 0;
  param.block_scaleing = true;
  return true;
}

// Prefers the picture of the cell's first entry with this reward type, so the icon looks like the
// reward itself. If no entry has a usable image, the cell's product icon stands in, and that may
// be null.
engine::Image* UICashShopMultipackBuy::RewardEntryImage(UICashShop_SpecialProduct& cell, int32_t type) {
  for (UICashShop_Reward* entry : cell.list_reward()) {
    if (entry != nullptr && entry->reward_type == type && !entry->image_reward.empty() && entry->image_reward[0] != nullptr) {
      return entry->image_reward[0];
    }
  }
  return cell.icon_product;
}

// Needs a non-null reward_card, which AimFlight checks first. If no cell has a card entry, the
// card keeps its present position.
void UICashShopMultipackBuy::PlaceRewardCard(int32_t card_id) {
  // Where a card entry of the popup's cells sits; a later cell's wins.
  const engine::Transform* at = nullptr;
  for (UICashShop_SpecialProduct* cell : _cells) {
    for (UICashShop_Reward* entry : cell->list_reward()) {
      if (entry != nullptr && entry->reward_type == kCard) at = &entry->transform();
    }
  }
  reward_card->ClearCardItem();
  reward_card->Setup(std::make_shared<CardItem>(card_id, 1), false);
  if (at != nullptr) reward_card->transform().SetPosition(at->position());
}

// Works on the launched copy and leaves the template alone. Payment types take their sprite from
// the icon manager, while types 20, 21, 100 and skins reuse the template's sprite at scale 1.
void UICashShopMultipackBuy::DressCopy(UIMoveToObj& copy, const UIMoveToObj::MovetoParam& param,
                                       const UICashShop_SpecialProduct::UICashShop_Buy_Result& result) {
  const int32_t type = result.reward_type();
  auto* image = copy.gameObject()->GetComponent<engine::Image>();
  if (type == kRuby || type == kGold || type == 70) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const auto sprite = icons != nullptr ? icons->GetPaymentIcon(type, false) : nullptr;
    if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
  } else if (type == 20 || type == 21 || type == 100 || type == kSkin) {
    if (image != nullptr && param.obj_base != nullptr) image->set_sprite(param.obj_base->sprite());
    copy.transform().SetLocalScale({1, 1, 1});
  } else if (type == kCard) {
    // A card flies as its UICard face, so the plain image is turned off, and the button too, so
    // that the flying copy cannot be pressed. The level text shows the amount instead: a value of
    // 3 reads "x3".
    if (image != nullptr) image->set_enabled(false);
    if (auto* button = copy.gameObject()->GetComponent<engine::Button>()) button->set_enabled(false);
    if (auto* face = copy.gameObject()->GetComponent<UICard>()) {
      face->Setup(std::make_shared<CardItem>(result.reward_ref_id(), 1), false);
      if (face->txt_level != nullptr) {
        face->txt_level->set_text(StringManager::Format("x{0}", {std::to_string(result.reward_value())}));
      }
    }
  }
}

// The season flag is taken now and passed by value, because the popup may show another package
// while the routine is still waiting.
void UICashShopMultipackBuy::EndEvent() { UICashShop::RunOnHost(_EndEvent(_user_season_package != nullptr)); }

engine::Routine UICashShopMultipackBuy::_EndEvent(bool season) {
  if (UICashShop* shop = UICashShop::instance()) shop->Setup();
  if (ShopHooks::Shown("UIShopNotice")) ShopHooks::Run("UIShopNotice.Refresh");
  if (!season) co_return;
  // A season purchase moves the package list on only after the card pack screen has closed and the
  // account bar's update lock is released, polled every 0.1 s. The other package kinds have
  // already returned.
  while (ShopHooks::Shown("UIOpenCardPack") || ShopHooks::Ask("UIAccount.IsLockUpdate") != 0) {
    co_await engine::WaitForSeconds(0.1f);
  }
  if (UIPackageList* list = UIPackageList::instance()) list->PackageBuyMove();
}
