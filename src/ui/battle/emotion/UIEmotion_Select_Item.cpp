/*
 * Draws an emoticon cell from the state EmoticonManager_Client reports and routes its button to
 * the screen through EmoticonEquipHooks. Setup binds an emoticon, SetupInfo reads the state and
 * draws the button, and Update redraws the sale parts once a second. A purchase outlives the
 * press: its completion carries an emoticon id, not a cell, and searches the live cells for one
 * that shows it. That cell locks the screen and plays the effect; OnAnimationProcess(0), called by
 * the effect or by the time-out, releases the lock and tells the screen.
 */
#include "ui/battle/emotion/UIEmotion_Select_Item.h"

#include <string>
#include <vector>

#include "app/platform/IAP_PurchaseManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/emotion/EmoticonEquipHooks.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/EmoticonInfo.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace {

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// A null sprite still writes, with an empty name, so a reused cell doesn't keep the icon of what
// it showed before.
void SetSprite(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }

constexpr float kRefreshSeconds = 1.0f;

// Every cell alive: a store purchase completes later, when the pooled cell
// that was pressed may show another emoticon or none, so the completion
// looks up the cell that shows the bought one then.
std::vector<engine::Ref<engine::Component>>& LiveCells() {
  static std::vector<engine::Ref<engine::Component>> cells;
  return cells;
}

// Returns the first match in the order the cells awoke, or null. Hidden cells are passed over even
// when they still hold the emoticon, as an effect played there would not be seen.
UIEmotion_Select_Item* ActiveCellShowing(int32_t emoticon_id) {
  auto& cells = LiveCells();
  // Dead references are dropped here, on lookup, since cells don't take themselves off the list.
  // It has to come before the loop, which uses each reference without a null check.
  std::erase_if(cells, [](const engine::Ref<engine::Component>& ref) { return !ref; });
  for (const auto& ref : cells) {
    auto* cell = static_cast<UIEmotion_Select_Item*>(ref.get());
    const EmoticonInfo* info = cell->emoticon_info();
    if (info != nullptr && info->emoticon_id() == emoticon_id && cell->gameObject()->activeInHierarchy()) return cell;
  }
  return nullptr;
}

void HideLock() {
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
}

void TellScreen(int32_t emoticon_id) {
  EmoticonInfo* bought = EmoticonManager_Client::instance().GetEmoticonInfo(emoticon_id);
  if (const auto& complete = EmoticonEquipHooks::Get().buy_item_complete) complete(bought);
}

// Releases the lock should the effect never report (no animator plays it,
// or the cell is hidden or gone meanwhile); the serial tells a later
// purchase's effect from this one.
engine::Routine BuyEffectTimeout(engine::Ref<engine::Component> ref, int32_t serial, int32_t emoticon_id) {
  co_await engine::WaitForSeconds(UIEmotion_Select_Item::kBuyEffectTimeout);
  auto* cell = static_cast<UIEmotion_Select_Item*>(ref.get());
  // The cell is gone and can't finish the purchase itself, so the lock and the report are handled
  // here with the id the routine carries.
  if (cell == nullptr) {
    HideLock();
    TellScreen(emoticon_id);
    co_return;
  }
  // Example: purchase 1 ends at 1 s and purchase 2 starts on the same cell at 2 s. The first
  // time-out wakes at 3 s and finds a purchase pending, but serial 2 is not 1, so it leaves the
  // running effect alone.
  if (cell->buy_pending() && cell->buy_serial() == serial) cell->OnAnimationProcess(0);
}

}  // namespace

// The static initialiser registers the handler once, however often this is called. The held item's
// messages are registered along with it.
void UIEmotion_Select_Item::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIEmotion_Select_Item, int>("OnAnimationProcess",
                                                                             &UIEmotion_Select_Item::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  UIEmotion_Item::RegisterMessages();
}

void UIEmotion_Select_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_price = PartLink::Own(txt_price, self);
  txt_use = PartLink::Own(txt_use, self);
  txt_remain_sale_time = PartLink::Own(txt_remain_sale_time, self);
  icon_payment = PartLink::Own(icon_payment, self);
  for (engine::GameObject*& root : tr_btn_root) root = PartLink::OwnObject(root, self);
  tr_check = PartLink::OwnObject(tr_check, self);
  tr_buy_effect = PartLink::OwnObject(tr_buy_effect, self);
  btn_use = PartLink::Own(btn_use, self);
  img_btn = PartLink::Own(img_btn, self);
  item_emotion = PartLink::Own(item_emotion, self);
  sale_item = PartLink::Own(sale_item, self);
  // Joins the list that purchase completions search; without this the cell would never play its
  // effect.
  LiveCells().emplace_back(this);
  if (btn_use != nullptr) {
    // Earlier listeners go first, so a press reaches this cell's handler once and no handler that
    // came with the button.
    btn_use->RemoveAllListeners();
    btn_use->AddListener([this] { OnBtnUse(); });
  }
}

// Binds a pooled cell to an emoticon. With `set_info` false it stops after the emoticon itself,
// and the button, price and state stay untouched.
void UIEmotion_Select_Item::Setup(EmoticonInfo* emo_info, bool set_info) {
  if (emo_info == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The effect may still be showing from the cell's previous use.
  SetActive(tr_buy_effect, false);
  _set_info = set_info;
  _emoticon_info = emo_info;
  if (item_emotion != nullptr) {
    item_emotion->Setup(emo_info, set_info ? UIEmotion_Item::kLayoutEquipCell : UIEmotion_Item::kLayoutChatCell, 0.0f);
    // The holder hides itself when its template is missing, and the cell follows. activeSelf is
    // asked because activeInHierarchy would also be false under a hidden parent.
    if (!item_emotion->gameObject()->activeSelf()) {
      gameObject()->SetActive(false);
      return;
    }
  }
  if (!set_info) return;
  SetupInfo();
  // Has to follow SetupInfo, which sets the state used here; state 0 greys the emoticon.
  if (item_emotion != nullptr) item_emotion->ChangeMaterialState(_current_state);
}

// Clears both button looks, the frame, the badge and the sale time, then turns on what the state
// needs. It can therefore run again on a cell already drawn, as CheckSaleTime does.
void UIEmotion_Select_Item::SetupInfo() {
  if (_emoticon_info == nullptr) return;
  _current_state = EmoticonManager_Client::instance().CheckState(_emoticon_info->emoticon_id());
  SetActive(tr_btn_root[0], false);
  SetActive(tr_btn_root[1], false);
  if (Icons() != nullptr) SetSprite(img_btn, Icons()->GetBtnFrame(kFrameNormal));
  if (sale_item != nullptr) sale_item->Hide();
  SetActive(txt_remain_sale_time != nullptr ? txt_remain_sale_time->gameObject() : nullptr, false);
  switch (_current_state) {
    case kEquipped:
      SetActive(tr_btn_root[1], true);
      SetActive(tr_check, true);
      // An equipped emoticon can't be pressed, which is why OnBtnUse logs an error for that state.
      if (btn_use != nullptr) btn_use->set_interactable(false);
      SetText(txt_use, StringManager::GetEmoticonState(kEquipped));
      return;
    case kOwned:
      SetActive(tr_btn_root[1], true);
      SetActive(tr_check, false);
      if (btn_use != nullptr) btn_use->set_interactable(true);
      SetText(txt_use, StringManager::GetEmoticonState(kOwned));
      return;
    case kNotOwned:
      SetActive(tr_check, false);
      if (btn_use != nullptr) btn_use->set_interactable(true);
      SetupPrice();
      return;
    default:
      engine::LogError("emoticon state default");
  }
}

// Real money, free, or in-game currency; a discount adds its badge and time.
void UIEmotion_Select_Item::SetupPrice() {
  const EmoticonInfo& info = *_emoticon_info;
  // Payment type 0 is the real-money case and is tested first, so is_free is not asked for such an
  // emoticon.
  if (info.payment_type() == 0) {
    SetActive(tr_btn_root[1], true);
    const RefPurchaseInfo* product = info.ref_purchase();
    const IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    SetText(txt_use, StorePriceText::Shown(store != nullptr && product != nullptr
                                               ? store->GetLocalizedPriceString(product->purchase_key)
                                               : std::string()));
  } else if (info.is_free()) {
    if (Icons() != nullptr) SetSprite(img_btn, Icons()->GetBtnFrame(kFrameFree));
    SetActive(tr_btn_root[1], true);
    SetText(txt_use, StringManager::FindUIString("SKIN_FREE"));
  } else {
    SetActive(tr_btn_root[0], true);
    if (Icons() != nullptr) SetSprite(icon_payment, Icons()->GetPaymentIcon(info.payment_type(), false));
    SetText(txt_price, info.str_payment_amout());
  }
  if (!info.discount()) return;
  SetActive(txt_remain_sale_time != nullptr ? txt_remain_sale_time->gameObject() : nullptr, true);
  // The rate is a fraction and the badge takes a percentage: 0.25 is passed as 25.
  if (sale_item != nullptr) sale_item->SetupSpecialSaleCard(info.discount_rate() * 100.0f);
  // Fills the label at once instead of at the next one-second refresh. The label must be active by
  // now, because RefreshSaleTime skips an inactive one.
  RefreshSaleTime();
}

void UIEmotion_Select_Item::OnBtnUse() {
  if (_emoticon_info == nullptr) return;
  EmoticonEquipHooks& hooks = EmoticonEquipHooks::Get();
  switch (_current_state) {
    case kNotOwned:
      if (hooks.set_current_select_item) hooks.set_current_select_item(this);
      if (hooks.buy_skin) {
        // The callback captures the id by value and neither `this` nor the info, since the cell
        // may be rebound or destroyed before the purchase completes.
        const int32_t id = _emoticon_info->emoticon_id();
        hooks.buy_skin(*_emoticon_info, [id] { CompletePurchase(id); });
      }
      return;
    case kOwned:
      if (hooks.set_current_select_item) hooks.set_current_select_item(this);
      if (hooks.on_change_ui) hooks.on_change_ui(_emoticon_info, -1);
      return;
    case kEquipped:
      engine::LogError("btn pick emoticon state wearing");
      return;
    default:
      engine::LogError("emoticon state default");
  }
}

void UIEmotion_Select_Item::OnBtnPlayAni() {
  if (item_emotion != nullptr) item_emotion->ChangeAniState(true);
}

void UIEmotion_Select_Item::CompletePurchase(int32_t emoticon_id) {
  if (UIEmotion_Select_Item* cell = ActiveCellShowing(emoticon_id)) {
    cell->BuyComplete();
    return;
  }
  TellScreen(emoticon_id);  // no cell shows it: no effect to play
}

// Starts the effect under a screen lock. Every path from here has to reach OnAnimationProcess(0)
// or the time-out's own release, or input stays blocked.
void UIEmotion_Select_Item::BuyComplete() {
  if (_emoticon_info == nullptr) return;
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  // Set before the effect is shown, because OnAnimationProcess ignores an event while nothing is
  // pending.
  _buy_pending = true;
  // Kept apart from _emoticon_info: if the cell is given another emoticon during the effect, the
  // bought one is still reported.
  _buy_emoticon_id = _emoticon_info->emoticon_id();
  const int32_t serial = ++_buy_serial;
  // Gives the emoticon its colours at once. _current_state is not changed here; the next SetupInfo
  // reads it anew.
  if (item_emotion != nullptr) item_emotion->ChangeMaterialState(kOwned);
  SetActive(tr_buy_effect, true);
  // The animator may sit on the effect object or on the cell itself.
  const bool animated = tr_buy_effect != nullptr && (tr_buy_effect->GetComponent<engine::Animator>() != nullptr ||
                                                     GetComponent<engine::Animator>() != nullptr);
  if (!animated) {
    OnAnimationProcess(0);  // nothing plays that would report
    return;
  }
  // Started on MainControl and not on the cell, so the time-out still runs when the cell is hidden
  // or destroyed.
  engine::MainControl::instance().StartCoroutine(BuyEffectTimeout(engine::Ref<engine::Component>(this), serial,
                                                                  _buy_emoticon_id));
}

void UIEmotion_Select_Item::OnAnimationProcess(int index) {
  // The effect's event and the time-out may both arrive; the first clears the flag and the second
  // ends here, so the screen is told once.
  if (index != 0 || !_buy_pending) return;
  _buy_pending = false;
  HideLock();
  TellScreen(_buy_emoticon_id);
}

void UIEmotion_Select_Item::RefreshSaleTime() {
  // The label's active state doubles as the mark that a discount is shown; SetupInfo hides it and
  // SetupPrice shows it.
  if (txt_remain_sale_time == nullptr || !txt_remain_sale_time->gameObject()->activeSelf()) return;
  if (!UserDataManager::is_instance_created()) return;
  const Util::Ticks left = UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kSkin);
  // Part seconds are cut off: 59.9 s left is shown as 59.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  txt_remain_sale_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
}

// A real-money sale window about to end: the offer is recomputed and drawn.
void UIEmotion_Select_Item::CheckSaleTime() {
  if (!_set_info || _current_state != kNotOwned || _emoticon_info == nullptr || !_emoticon_info->inapp_payment()) return;
  // Less than one second left counts as ended: at 1.2 s the cell waits, at 0.9 s it refreshes.
  if (_emoticon_info->current_sale_type_end_remain_time() >= std::chrono::seconds(1)) return;
  // Comes before SetupInfo so that the price and badge are drawn from the new offer.
  _emoticon_info->RefreshProductType();
  SetupInfo();
}

void UIEmotion_Select_Item::Update() {
  if (Now() < _next_update_time) return;
  // Counted from now and not from the missed deadline, so a long frame causes one refresh, not
  // several: a pass at 5.3 s sets the next to 6.3 s.
  _next_update_time = Now() + kRefreshSeconds;
  RefreshSaleTime();
  CheckSaleTime();
}

float UIEmotion_Select_Item::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
