/*
 * Draws one recycled cell and runs its clocks. The list sends an index to ScrollCellIndex, the
 * shared callback picks the skin, and Setup redraws the whole cell for it. Update then polls the
 * sale window, ends an overdue purchase effect and fits the cell's height to the panel. After a
 * purchase, BuyComplete takes the screen lock and starts the effect; OnAnimationProcess releases
 * the lock and asks the tab to equip. Both time fields use 0 for a clock that is not running.
 */
#include "ui/screens/collection/wardrobe/UICastleSkin_Slot.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Desc.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr int32_t kTier2 = 2;
constexpr float kCheckEvery = 1.0f;
constexpr float kBuyEffectTimeout = 3.0f;

// One callback serves every cell; SetFunc replaces it for all of them, and an empty one makes
// ScrollCellIndex do nothing.
UICastleSkin_Slot::Fill& SharedFill() {
  static UICastleSkin_Slot::Fill fill;
  return fill;
}

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}


UISaleItem* OwnSale(UISaleItem* sale, engine::GameObject& self) {
  sale = PartLink::Own(sale, self);
  if (sale != nullptr) sale->txt_sale = PartLink::Own(sale->txt_sale, *sale->gameObject());
  return sale;
}

}  // namespace

void UICastleSkin_Slot::Awake() {
  engine::GameObject& self = *gameObject();
  icon_skin = PartLink::Own(icon_skin, self);
  txt_skin_name = PartLink::Own(txt_skin_name, self);
  txt_skin_desc = PartLink::Own(txt_skin_desc, self);
  tr_wearing = PartLink::OwnObject(tr_wearing, self);
  tr_new_noti = PartLink::OwnObject(tr_new_noti, self);
  tr_buy_effect = PartLink::OwnObject(tr_buy_effect, self);
  sale_item = OwnSale(sale_item, self);
  item_desc = PartLink::Own(item_desc, self);
  tr_head = PartLink::OwnObject(tr_head, self);
  if (engine::GameObject* head = PartLink::FindByName(self, "Head")) {
    if (auto* press = head->GetComponent<engine::Button>()) {
      // Cleared first so that one press runs OnBtnClick once; a second run would fold the cell the
      // first had just opened.
      press->RemoveAllListeners();
      press->AddListener([this] { OnBtnClick(); });
    }
  }
}

void UICastleSkin_Slot::SetFunc(Fill fill) { SharedFill() = std::move(fill); }

void UICastleSkin_Slot::RegisterMessages() {
  // A static local is initialised once, so calling this again does not register the message twice.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICastleSkin_Slot, int>("ScrollCellIndex",
                                                                         &UICastleSkin_Slot::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UICastleSkin_Slot::ScrollCellIndex(int idx) {
  if (!SharedFill()) return;
  _list_index = idx;
  SharedFill()(idx, this);
}

void UICastleSkin_Slot::Setup(SkinInfo* skin) {
  if (skin == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  _skin_info = skin;
  _skin_state = SkinManager_Client::instance().CheckSkinState(skin->actor_id(), skin->skin_id());
  // Stops the sale clock of the skin shown before; CheckTime at the end starts it again only for
  // an unowned skin.
  _next_update_time = 0.0f;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto picture = icons != nullptr ? icons->GetCastleSkin(skin->GetCastleTier(kTier2)) : nullptr;
  // Hides the cell only when the manager is there and has no picture; without the manager the
  // tier's own name serves as the sprite name.
  if (icons != nullptr && picture == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  if (icon_skin != nullptr) icon_skin->set_sprite(picture != nullptr ? picture->name : skin->GetCastleTier(kTier2));
  SetActive(tr_buy_effect, false);
  // Hidden ahead of RefreshState, which leaves the badge alone for an unowned skin without a
  // discount: a recycled cell would keep the previous skin's badge.
  if (sale_item != nullptr) sale_item->Hide();
  RefreshState();
  if (txt_skin_name != nullptr) txt_skin_name->set_text(StringManager::GetSkinName(skin->string_key()));
  if (txt_skin_desc != nullptr) txt_skin_desc->set_text(StringManager::GetSkinDesc(skin->string_key()));
  // The list asks its cells again as it scrolls to the one just unfolded:
  // that cell stays open.
  const UICastleSkin_Select* tab = UICastleSkin_Select::instance();
  const bool open = tab != nullptr && tab->select_item_slot() == this;
  if (item_desc != nullptr) {
    const bool was_open = item_desc->shown();
    item_desc->Setup(skin, _skin_state);
    if (open) {
      item_desc->Show(!was_open);
    } else {
      item_desc->Hide();
    }
  }
  FollowDesc();
  // Read after RefreshState has settled the badge, because the new mark gives way to it.
  const bool sale_shown = sale_item != nullptr && sale_item->gameObject()->activeSelf();
  SetActive(tr_new_noti, !sale_shown && SkinManager_Client::instance().CheckSkinNoti(skin->actor_id(), skin->skin_id()));
  CheckTime();
}

void UICastleSkin_Slot::RefreshState() {
  if (_skin_info == nullptr) return;
  if (icon_skin != nullptr) {
    UICastleSkin_Select* tab = UICastleSkin_Select::instance();
    if (_skin_state == SkinManager_Client::kAvailable) {
      icon_skin->set_materialName(GreyMaterial());
    } else if (!_skin_info->ref_skin().team_color || tab == nullptr || !tab->SetMaterialProperty(*icon_skin)) {
      // Reached by an owned skin when it has no team colour, there is no tab, or
      // SetMaterialProperty returned false; on true the material is already set. Clearing it
      // matters because a recycled image may still be grey.
      icon_skin->set_materialName({});
    }
  }
  if (_skin_state != SkinManager_Client::kAvailable) {
    if (sale_item != nullptr) sale_item->Hide();
    SetActive(tr_wearing, _skin_state == SkinManager_Client::kWearing);
    return;
  }
  SetActive(tr_wearing, false);
  // The rate is a fraction and the badge takes a percentage: 0.3 becomes 30.
  if (_skin_info->discount() && sale_item != nullptr) sale_item->SetupSpecialSaleCard(_skin_info->discount_rate() * 100.0f);
}

// Only an unowned skin waits for its sale window to close.
void UICastleSkin_Slot::CheckTime() {
  if (_skin_info == nullptr || _skin_state != SkinManager_Client::kAvailable) return;
  const int32_t type = _skin_info->product_type();
  Util::Ticks left{};
  if (type == SkinInfo::kInGame || type == SkinInfo::kInGameDiscount) {
    left = _skin_info->ingame_sale_end_remain_time();
  } else if (type == SkinInfo::kOutGame || type == SkinInfo::kOutGameDiscount) {
    left = _skin_info->outgame_sale_end_remain_time();
  } else {
    // No sale window applies to this type, but the type is read again at the next check.
    _next_update_time = Now() + kCheckEvery;
    return;
  }
  if (left <= Util::Ticks::zero()) {
    // Has to come before Setup, which ends in another CheckTime: with the product unchanged it
    // would meet the same closed window and call Setup again.
    _skin_info->RefreshProductType();
    Setup(_skin_info);
  }
  _next_update_time = Now() + kCheckEvery;
}

void UICastleSkin_Slot::Update() {
  if (_buy_effect_deadline != 0.0f && Now() >= _buy_effect_deadline) OnAnimationProcess(0);
  if (_next_update_time != 0.0f && Now() >= _next_update_time) CheckTime();
  FollowDesc();
}

// The cell is as tall as its panel is unfolded.
void UICastleSkin_Slot::FollowDesc() {
  const float part = item_desc != nullptr ? item_desc->unfolded() : 0.0f;
  // With heights of 100 and 300, an unfolded part of 0.5 gives 200.
  SetHeight(folded_height + (unfolded_height - folded_height) * part);
}

// The list centres a cell in the height it asks for: the head and the
// panel move up by half the growth, so the head stays at the top.
void UICastleSkin_Slot::SetHeight(float height) {
  if (height <= 0.0f) return;
  auto* layout = gameObject()->GetComponent<engine::LayoutElement>();
  // Update comes here each frame, so the list is restacked only when the height has really
  // changed.
  if (layout != nullptr && layout->preferredHeight() != height) {
    layout->set_preferredHeight(height);
    // The cells below move with the growing one.
    const UICastleSkin_Select* tab = UICastleSkin_Select::instance();
    if (tab != nullptr && tab->lsr != nullptr) tab->lsr->Restack();
  }
  const float shift = (height - folded_height) * 0.5f;
  // Only the difference from the last shift is applied. From 100 folded to 200 the shift is 50; at
  // 300 it is 100, so the parts move 50 more; back at 100 they move by -100 to their folded
  // places.
  const float by = shift - _shift;
  _shift = shift;
  if (by == 0.0f) return;
  for (engine::GameObject* part : {tr_head, item_desc != nullptr ? item_desc->gameObject() : nullptr}) {
    auto* rect = part != nullptr ? part->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) continue;
    const Vector2f at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y + by});
  }
}

void UICastleSkin_Slot::ShowDesc() {
  if (_skin_info == nullptr) return;
  SetActive(tr_new_noti, false);
  SkinManager_Client::instance().SetViewSkinID(_skin_info->actor_id(), _skin_info->skin_id());
  if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->RefreshNoti(UIWardrobe::kCastleTab);
  if (item_desc != nullptr) item_desc->Show();
  FollowDesc();
}

void UICastleSkin_Slot::HideDesc() {
  if (item_desc != nullptr) item_desc->Hide();
  FollowDesc();
}

// HideDesc leaves Update to follow the panel as it folds; this one is for a refill that must not
// meet a half-folded cell.
void UICastleSkin_Slot::HideDescAtOnce() {
  if (item_desc != nullptr) item_desc->HideAtOnce();
  FollowDesc();
}

void UICastleSkin_Slot::OnBtnClick() {
  if (UICastleSkin_Select* tab = UICastleSkin_Select::instance()) tab->OnBtnSlotClick(this);
}

// The purchase effect plays under the lock; its event 0 puts the skin on.
void UICastleSkin_Slot::BuyComplete() {
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  // Set directly so RefreshState drops the grey material and the badge before the effect appears.
  _skin_state = SkinManager_Client::kPossession;
  RefreshState();
  SetActive(tr_buy_effect, true);
  // An effect without an animation reports at once; one whose event never
  // comes still lets the lock go after its time.
  if (tr_buy_effect == nullptr || tr_buy_effect->GetComponent<engine::Animator>() == nullptr) {
    OnAnimationProcess(0);
    return;
  }
  // An effect started at 12.0 is ended by Update from 15.0 on if its event has not come.
  _buy_effect_deadline = Now() + kBuyEffectTimeout;
}

void UICastleSkin_Slot::OnAnimationProcess(int index) {
  if (index != 0) return;
  // Cleared first, so after the event Update does not run the same ending a second time.
  _buy_effect_deadline = 0.0f;
  SetActive(tr_buy_effect, false);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  if (UICastleSkin_Select* tab = UICastleSkin_Select::instance()) tab->DirectEquip();
}
