// The popup's requests and what follows them: the buy with its flight of the
// bought card to the bottom menu, the craft and scrap with their essence
// flights, count-ups and the new-card result screen. The animations run on
// the lobby screen so that they finish when the popup is hidden.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/crafting/CraftingHooks.h"
#include "ui/screens/collection/crafting/CraftingKit.h"
#include "ui/screens/collection/crafting/SelectCardBuy_MakingButton.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

using namespace CraftingKit;

namespace {

constexpr int32_t kStoryBuyGoblinShop = 7;
constexpr int32_t kStoryCraftCard = 32;
constexpr int32_t kDailyQuestBuyCard = 5;
constexpr int32_t kConfirmFromRarity = 3;

// With no hook set this reads as not shown, so the routines that wait on it carry on at once.
bool NewCardShown() {
  const auto& shown = CraftingHooks::Get().new_card_shown;
  return shown && shown();
}

// Gives 0 both when the user data does not exist yet and when the card is not owned, so callers
// can compare or display the result without a null check.
int32_t HeldCopies(int32_t ref_id) {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto card = UserDataManager::instance().FindCard(ref_id);
  return card != nullptr ? card->count : 0;
}

// A missing or disabled animator counts as having reached the point. Its time would not advance,
// and a routine waiting on it would otherwise stay suspended.
bool StateAtLeast(const engine::Animator* a, float normalized) {
  return a == nullptr || !a->enabled() || a->normalizedTime() >= normalized;
}

}  // namespace

// The routines, befriended by the popup; each holds the popup by a
// reference that empties when it is destroyed.
struct SelectCardBuyRoutines {
  static engine::Routine BuyAnimation(engine::Ref<UISelectCardBuy> ref);
  static engine::Routine CraftAnimation(engine::Ref<UISelectCardBuy> ref, bool max_button);
  static engine::Routine CardMake(engine::Ref<UISelectCardBuy> ref, float speed);
  static engine::Routine CountAnimation(engine::Ref<UISelectCardBuy> ref, int plays, float first_wait);
  static engine::Routine ScrapAnimation(engine::Ref<UISelectCardBuy> ref);
  static engine::Routine ScrapEnd(engine::Ref<UISelectCardBuy> ref, float wait);
  static void MoveReward(UISelectCardBuy& popup);
};

// Index 0 buys one pack or the daily slot, index 1 a batch of packs. CheckPurchasePossible gets
// the payment type and price first: on true the request goes out here, otherwise the check has
// been handed the send and close callbacks to use.
void UISelectCardBuy::OnBtnBuy(int32_t index) {
  if (move_end_) AllButtonsLook(false);
  // The callbacks can run after the popup is destroyed, so they hold this reference and test it
  // rather than capture the raw pointer.
  engine::Ref<UISelectCardBuy> self(this);
  auto close = [self] {
    if (UISelectCardBuy* p = self.get()) p->OnBtnClose();
  };
  if (index == 0) {
    auto send = [self] {
      if (UISelectCardBuy* p = self.get()) p->SendSingleBuy();
    };
    if (PartialBuyItemManager_Client::instance().CheckPurchasePossible(payment_type_, buy_price_, send, close)) SendSingleBuy();
    return;
  }
  if (index == 1) {
    // A batch below all_buy_min_ (2, set in InitUserData) is refused before any price check; one
    // pack is the business of index 0.
    if (basic_card_buy_current_size_ < all_buy_min_) {
      engine::Log("_basic_card_buy_current_size < _all_buy_min");
      return;
    }
    auto send = [self] {
      if (UISelectCardBuy* p = self.get()) p->SendBatchBuy();
    };
    if (PartialBuyItemManager_Client::instance().CheckPurchasePossible(payment_type_, all_buy_price_, send, close)) SendBatchBuy();
  }
}

// The presence of a daily slot decides which request is sent. card_buy_count_ is stored before
// sending because CardBuyResult reports it to the story rewards and MoveReward prints it on the
// flying card.
void UISelectCardBuy::SendSingleBuy() {
  engine::Ref<UISelectCardBuy> self(this);
  auto reply = [self](std::shared_ptr<MsgPackMessage> r) {
    if (UISelectCardBuy* p = self.get()) p->CardBuyResult(r);
  };
  if (user_daily_slot_ != nullptr) {
    card_buy_count_ = user_daily_slot_->amount;
    // The request names the slot alone; the amount stored above stays on the client.
    HttpClient::instance().CardShop_BuySpecial(user_daily_slot_->slot_id, reply);
    return;
  }
  card_buy_count_ = ref_rarity_ != nullptr ? ref_rarity_->always_sale_pack_size : 0;
  HttpClient::instance().CardShop_BuyNormal(buy_card_ref_id_, card_buy_count_, reply);
}

void UISelectCardBuy::SendBatchBuy() {
  // The request counts copies, not packs: a pack size of 10 and 3 packs asks for 30.
  card_buy_count_ = (ref_rarity_ != nullptr ? ref_rarity_->always_sale_pack_size : 0) * basic_card_buy_current_size_;
  engine::Ref<UISelectCardBuy> self(this);
  HttpClient::instance().CardShop_BuyNormal(buy_card_ref_id_, card_buy_count_, [self](std::shared_ptr<MsgPackMessage> r) {
    if (UISelectCardBuy* p = self.get()) p->CardBuyResult(r);
  });
}

// Shared reply handler of the single, batch and daily buys. A null or failed reply restores the
// look of the buttons and changes nothing else; a good one is applied to the user data before the
// animation starts, so the routine works with the new state.
void UISelectCardBuy::CardBuyResult(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    AllButtonsLook(true);
    engine::Log("CardBuyResult ack.failed");
    return;
  }
  UISound(Const::UISound_Default_Pay_02, 1);
  InfoCollecterClient::instance().CheckConfirmStoryReward(kStoryBuyGoblinShop, buy_card_ref_id_, card_buy_count_);
  // Has to be tested before ApplySync takes in the reply, because a first copy would be found in
  // the user data afterwards and the new-card screen would be skipped.
  new_card_ = UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(buy_card_ref_id_) == nullptr;
  ApplySync(*reply);
  if (user_daily_slot_ != nullptr) CraftingHooks::Run(CraftingHooks::Get().cash_shop_daily_portraits);
  InfoCollecterClient::instance().SendCompleteMission();
  Host()->StartCoroutine(SelectCardBuyRoutines::BuyAnimation(engine::Ref<UISelectCardBuy>(this)));
  CraftingHooks::Run(CraftingHooks::Get().check_update_user_shop);
}

// Shows the new-card screen for a first copy and waits for it to close, then holds the input lock
// for 0.2 seconds and launches the flight. The reference is read again after the waits, since the
// popup may be destroyed during them.
engine::Routine SelectCardBuyRoutines::BuyAnimation(engine::Ref<UISelectCardBuy> ref) {
  UISelectCardBuy* p = ref.get();
  if (p == nullptr) co_return;
  if (p->new_card_ && p->item_card != nullptr && p->item_card->card_item() != nullptr) {
    p->item_card->card_item()->card_state = CardItem::kNew;
    if (CraftingHooks::Get().show_new_card) CraftingHooks::Get().show_new_card(p->item_card);
    co_await engine::WaitWhile(NewCardShown);
  }
  // Each way out from here on has to release this lock, including the early return when the popup
  // is gone.
  Lock(true);
  co_await engine::WaitForSeconds(0.2f);
  p = ref.get();
  if (p == nullptr) {
    Lock(false);
    co_return;
  }
  if (p->user_daily_slot_ != nullptr) {
    // The popup goes at once; the flight finishes under the menu.
    p->move_end_ = true;
    // OnBtnClose returns without doing anything while move_end_ is false, hence the assignment
    // just before it.
    p->OnBtnClose();
  }
  MoveReward(*p);
  Lock(false);
  const auto& level_up = CraftingHooks::Get().shop_level_up_shown;
  if (level_up && level_up()) p->OnBtnClose();
}

// Flies a copy of the card slot to the menu icon, then lets CheckBuy decide whether the popup is
// set up again or closed. That decision is made even when no flight could be launched for lack of
// an image or target.
void SelectCardBuyRoutines::MoveReward(UISelectCardBuy& p) {
  CraftingHooks& h = CraftingHooks::Get();
  // A copy, so the delays, target and callback set here do not leak into the popup's own
  // move_param, which LaunchIcons also starts from.
  UIMoveToObj::MovetoParam param = p.move_param;
  param.start_delay_time = 0.0f;
  param.destroy_delay_time = 0.0f;
  param.callback_obj = h.menu_object ? h.menu_object() : nullptr;
  param.callback_name = "OnMoveIconComplete";
  param.obj_base = p.item_card != nullptr ? p.item_card->gameObject()->GetComponent<engine::Image>() : nullptr;
  param.dest_tr = h.menu_icon ? h.menu_icon() : nullptr;
  if (param.dest_tr != nullptr) param.dest_tr->SetLocalScale({1, 1, 1});
  // If Value() runs from 0 to 1, the sideways pull lies between -1 and 1 and the vertical one
  // between 0.3 and 0.7, so repeated buys take different paths.
  param.gravity_x = -1.0f + 2.0f * UIRandom::Value();
  param.gravity_y = 0.3f + 0.4f * UIRandom::Value();
  if (h.menu_move_icon_count) h.menu_move_icon_count(1);
  if (param.obj_base != nullptr && param.dest_tr != nullptr) {
    if (UIMoveToObj* copy = param.CreateMoveFader()) {
      if (h.menu_draw_above) h.menu_draw_above(2);
      // The copy's own image is switched off and the slot component set up below draws the card
      // instead.
      if (auto* image = copy->gameObject()->GetComponent<engine::Image>()) image->set_enabled(false);
      if (auto* slot = copy->gameObject()->GetComponent<UIDeck_SlotRow_Item>()) {
        slot->transform().SetLocalScale({0.8f, 0.8f, 1});
        // The slot is filled first and its labels are changed after, so the set-up cannot
        // overwrite them.
        slot->SetupGoblinShop(std::make_shared<CardItem>(p.buy_card_ref_id_, 1), {}, true);
        SetShown(slot->txt_count, false);
        SetShown(slot->level, false);
        if (slot->txt_unlock_level != nullptr) {
          SetShown(slot->txt_unlock_level, true);
          // The unlock-level label is reused for the amount bought, for example "x30" for three
          // packs of 10; the ordinary count label is hidden because the slot was filled with a
          // single copy.
          slot->txt_unlock_level->set_text(StringManager::Format("x{0}", {std::to_string(p.card_buy_count_)}));
        }
      }
      copy->StartMove();
    }
  }
  if (CardBuyManager::instance().CheckBuy(p.buy_card_ref_id_)) {
    p.Setup();
  } else {
    p.OnBtnClose();
  }
}

// Entry point of the craft and scrap buttons. A press is dropped while a request is out
// (overlap_prevention_) or an animation runs (move_end_ is false); a press on an inactive button
// shows its cause as a warning.
void UISelectCardBuy::OnBtnMaking(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(making_btns.size()) || overlap_prevention_) return;
  SelectCardBuy_MakingButton* button = making_btns[static_cast<size_t>(index)];
  if (button == nullptr || !move_end_) return;
  if (!button->button_active()) {
    if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, button->inactive_cause());
    return;
  }
  effect_making_count_ = 0;
  // The reply handler and the animations find the pressed button again through this index and
  // CurrentButton, so it must be set before anything is sent.
  cur_btn_index_ = index;
  if (button->making_type == SelectCardBuy_MakingButton::craft) {
    CardCraft(*button);
  } else if (button->making_type == SelectCardBuy_MakingButton::scrap) {
    CardScrap(*button);
  }
}

// Unique and better cards are confirmed once per run; the rest go at once.
void UISelectCardBuy::Confirm(const std::string& text, std::function<void()> send) {
  if (popup_confirm_ || current_rarity() < kConfirmFromRarity) {
    send();
    return;
  }
  UIPopupRoot* popups = UIPopupRoot::instance();
  // Without a popup root nothing is sent and no flag is touched, so the button can be pressed
  // again.
  if (popups == nullptr) return;
  popups->SpawnPopup(UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("POPUP_COMMON_TITLE"), text,
                     [send](UIPopup&) { send(); }, nullptr);
}

// Checks the essence, asks if needed and sends the craft request. The arrival counter and the
// target count are reset here so that leftovers of an earlier craft cannot enter the next
// count-up.
void UISelectCardBuy::CardCraft(SelectCardBuy_MakingButton& button) {
  powder_arrive_count_ = 0;
  after_making_card_count_ = 0;
  making_type_ = craft;
  card_piece_ = EssenceCount();
  // The button's price dates from the last Show_Button, so it is compared with the essence held
  // now.
  if (card_piece_ < button.cur_price()) return;
  // Id and count are copied out of the button, so what is sent matches the text the player
  // confirmed even if the button is set up again meanwhile.
  const int32_t ref_id = button.card_ref_id();
  const int32_t count = button.card_count();
  const std::string text = StringManager::Format(StringManager::FindUIString("CARD_CRAFTING_NOTICE"),
                                                 {StringManager::GetEssenceName(current_rarity()), std::to_string(button.cur_price()),
                                                  StringManager::GetName(ref_id), std::to_string(count)});
  engine::Ref<UISelectCardBuy> self(this);
  Confirm(text, [self, ref_id, count] {
    UISelectCardBuy* p = self.get();
    if (p == nullptr) return;
    popup_confirm_ = true;
    // Blocks further craft and scrap presses until a failed reply or the next Setup clears it.
    p->overlap_prevention_ = true;
    HttpClient::instance().CardMaking_Assemble_Req(ref_id, count, [self](std::shared_ptr<MsgPackMessage> r) {
      if (UISelectCardBuy* q = self.get()) q->CardMakingResult(r);
    });
  });
}

// Mirrors CardCraft, but checks copies instead of essence: the card must be owned with at least
// the number to be scrapped, otherwise it returns without a message.
void UISelectCardBuy::CardScrap(SelectCardBuy_MakingButton& button) {
  making_type_ = scrap;
  const int32_t ref_id = button.card_ref_id();
  const int32_t count = button.card_count();
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().FindCard(ref_id) == nullptr || HeldCopies(ref_id) < count) return;
  const std::string text = StringManager::Format(StringManager::FindUIString("CARD_TRANSMUTE_NOTICE"),
                                                 {StringManager::GetName(ref_id), std::to_string(count),
                                                  StringManager::GetEssenceName(current_rarity()), std::to_string(button.cur_price())});
  engine::Ref<UISelectCardBuy> self(this);
  Confirm(text, [self, ref_id, count] {
    UISelectCardBuy* p = self.get();
    if (p == nullptr) return;
    popup_confirm_ = true;
    p->overlap_prevention_ = true;
    HttpClient::instance().CardMaking_Disassemble_Req(ref_id, count, [self](std::shared_ptr<MsgPackMessage> r) {
      if (UISelectCardBuy* q = self.get()) q->CardMakingResult(r);
    });
  });
}

// Common reply of craft and scrap; making_type_, set before sending, tells them apart. On success
// overlap_prevention_ stays set, and the Setup near the end of the animation clears it.
void UISelectCardBuy::CardMakingResult(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    // No animation follows a failure, so the block has to be lifted here or the making buttons
    // would stay dead until the next Setup.
    overlap_prevention_ = false;
    engine::LogError("{0}", reply != nullptr ? reply->error_message().value_or("") : std::string("no reply"));
    return;
  }
  ApplySync(*reply);
  if (UserDataManager::is_instance_created()) UserDataManager::instance().UpdateCardSummery();
  SelectCardBuy_MakingButton* button = CurrentButton();
  const bool max_button = button != nullptr && button->is_making_min_max == SelectCardBuy_MakingButton::making_max;
  if (making_type_ == craft) {
    Host()->StartCoroutine(SelectCardBuyRoutines::CraftAnimation(engine::Ref<UISelectCardBuy>(this), max_button));
    // A craft shows the reduced essence straight away; its icons count up the card copies, not the
    // essence.
    RefreshCardPiece();
    InfoCollecterClient::instance().CheckConfirmStoryReward(kStoryCraftCard, buy_card_ref_id_, button != nullptr ? button->card_count() : 0);
    InfoCollecterClient::instance().SendCompleteMission();
  } else {
    // The essence text is left alone here on purpose of the count-up: OnMoveScrapComplete raises
    // it with each arriving icon and ScrapEnd writes the exact total.
    Host()->StartCoroutine(SelectCardBuyRoutines::ScrapAnimation(engine::Ref<UISelectCardBuy>(this)));
  }
  if (CraftingHooks::Get().daily_quest_banner) CraftingHooks::Get().daily_quest_banner(kDailyQuestBuyCard, 0.0f);
}

// Sends n copies of the powder image to the target; each arrival calls the named message on this
// popup. The name has to be one registered in RegisterMessages.
void UISelectCardBuy::LaunchIcons(int32_t n, engine::Transform* target, const char* message) {
  UIMoveToObj::MovetoParam param = move_param;
  param.destroy_delay_time = 0.0f;
  param.callback_obj = gameObject();
  param.callback_name = message;
  param.obj_base = img_move_effect_powder_;
  param.dest_tr = target;
  for (int32_t i = 0; i < n; ++i) {
    // Spreads the starts over less than half a second whatever n is, the last icon first: with n =
    // 5 the delays are 0.4, 0.3, 0.2, 0.1 and 0.
    param.start_delay_time = 0.5f / static_cast<float>(n) * static_cast<float>(n - 1 - i);
    param.gravity_x = -5.0f + 10.0f * UIRandom::Value();
    param.gravity_y = 0.4f + 0.4f * UIRandom::Value();
    if (param.obj_base == nullptr || param.dest_tr == nullptr) {
      // Nothing can fly: the arrival is told at once so the counts finish.
      param.CreateFailForceCallback();
      continue;
    }
    if (UIMoveToObj* copy = param.CreateMoveFader()) copy->StartMove();
  }
}

// Keeps the shown count, the slot's card_count and the text in step. CraftAnimation takes its
// starting number from card_count, so writing the text alone would make the next count-up start
// from a stale value.
void UISelectCardBuy::WriteCardCount(int32_t shown) {
  shown_card_count_ = shown;
  if (item_card == nullptr) return;
  item_card->card_count = shown;
  SetText(item_card->txt_count, StringManager::Format("<size=22>{0}</size>/{1}", {std::to_string(shown), std::to_string(item_card->upgrade_card_cost)}));
}

// Runs once per arriving icon and works in one of two modes set by CraftAnimation: with many icons
// per copy it adds a copy after once_move_count_ arrivals, with few icons each arrival adds
// once_move_count_ copies. Neither mode goes past after_making_card_count_.
void UISelectCardBuy::OnMoveCraftComplete() {
  const int32_t before = shown_card_count_;
  if (is_once_move_count_) {
    // With once_move_count_ at 4, arrivals 1 to 3 only raise the counter; the fourth resets it and
    // adds one copy.
    if (++powder_arrive_count_ >= once_move_count_) {
      powder_arrive_count_ = 0;
      if (shown_card_count_ < after_making_card_count_) ++shown_card_count_;
    }
  } else if (shown_card_count_ < after_making_card_count_) {
    shown_card_count_ = std::min(shown_card_count_ + once_move_count_, after_making_card_count_);
  }
  if (shown_card_count_ != before) WriteCardCount(shown_card_count_);
  PlayEffect(powder_arrive);
  UISound(Const::UISound_UI_CardMaking_CardMake, std::max(1, effect_making_count_ - 1));
}

// Each arrival adds once_move_count_ essence, capped at the amount really held, which already
// includes the scrap because the reply was applied before the icons left.
void UISelectCardBuy::OnMoveScrapComplete() {
  shown_piece_count_ = std::min(shown_piece_count_ + once_move_count_, EssenceCount());
  SetText(txt_piece_count, std::to_string(shown_piece_count_));
  PlayEffect(powder_charge);
  if (engine::Animator* a = animator_obtain[animator_powder_count]) {
    a->set_enabled(true);
    // The pulse restarts only once it is 80% through; icons landing close together would otherwise
    // keep throwing it back to its first frame.
    if (a->current_state() == kPowderCharged && a->normalizedTime() >= 0.8f) a->Play(kPowderCharged, 0, 0.0f);
  }
  UISound(Const::UISound_UI_CardMaking_PowderChagre, std::max(1, effect_making_count_));
}

// Flies essence icons to the card while the copy count rises, shows the new-card screen for a
// first copy, then sets the popup up again. CardMake and CountAnimation run beside it on the same
// host. Every wait is followed by a fresh read of the reference.
engine::Routine SelectCardBuyRoutines::CraftAnimation(engine::Ref<UISelectCardBuy> ref, bool max_button) {
  UISelectCardBuy* p = ref.get();
  SelectCardBuy_MakingButton* button = p != nullptr ? p->CurrentButton() : nullptr;
  if (button == nullptr) co_return;
  // The waits below are divided by this, so a speed of 0 or less falls back to 1.
  const float s = p->move_param.speed > 0.0f ? p->move_param.speed : 1.0f;
  p->AllButtonsLook(false);
  // A price of 0 still flies one icon, so the count-up never divides by 0.
  const int32_t n = std::clamp(button->cur_price(), 1, UISelectCardBuy::kMaxCraftIcons);
  const int32_t crafted = std::max(1, button->card_count());
  p->effect_making_count_ = n;
  // From here to the end OnBtnClose and OnBtnMaking do nothing.
  p->move_end_ = false;
  // The target is the count in the user data, which already holds the crafted copies; the start is
  // the number still shown on the slot.
  p->after_making_card_count_ = HeldCopies(p->buy_card_ref_id_);
  p->shown_card_count_ = p->item_card != nullptr ? p->item_card->card_count : 0;
  // Integer division picks the mode. 12 icons for 5 copies give 12 / 5 = 2, so every second
  // arrival adds a copy and the target is met after 10; 4 icons for 10 copies give 0, so each
  // arrival adds 10 / 4 = 2 copies.
  p->is_once_move_count_ = n / crafted >= 1;
  p->once_move_count_ = p->is_once_move_count_ ? n / crafted : crafted / n;
  if (p->list_current_effect_.size() > UISelectCardBuy::powder) {
    // Must come before LaunchIcons, which flies the image of this powder effect. A scrap puts the
    // same object back to the origin.
    p->list_current_effect_[UISelectCardBuy::powder]->transform().SetLocalPosition({55, -160, 0});
  }
  p->LaunchIcons(n, p->item_card != nullptr ? &p->item_card->transform() : nullptr, "OnMoveCraftComplete");
  p->PlayEffect(UISelectCardBuy::powder_make);
  UISound(Const::UISound_UI_CardMaking_PowderUse, 1);
  p->Host()->StartCoroutine(CardMake(ref, s));
  // A first copy gets no count pulses; the new-card screen below presents it instead.
  if (!p->new_card_) p->Host()->StartCoroutine(CountAnimation(ref, max_button ? 3 : 2, 1.0f / s));
  // The 0.5 matches the span of start delays in LaunchIcons. At the speed of 2 used for the card
  // view the wait is 1.6 / 2 = 0.8 seconds.
  co_await engine::WaitForSeconds((0.5f + 1.1f) / s);
  p = ref.get();
  if (p == nullptr) co_return;
  if (p->new_card_) {
    // Unlike the other waits this one is not divided by the speed.
    co_await engine::WaitForSeconds(1.6f);
    p = ref.get();
    if (p == nullptr) co_return;
    if (p->item_card != nullptr && p->item_card->card_item() != nullptr) {
      p->item_card->card_item()->card_state = CardItem::kNew;
      p->item_card->card_item()->count = crafted;
      if (CraftingHooks::Get().show_new_card) CraftingHooks::Get().show_new_card(p->item_card);
    }
    // Must be cleared before the wait below, whose condition also asks for new_card_ to be false;
    // left set, the routine would hang with the popup locked open.
    p->new_card_ = false;
  }
  engine::WaitUntil done([ref] { return ref.get() == nullptr || (!NewCardShown() && !ref.get()->new_card_); });
  co_await done;
  p = ref.get();
  if (p == nullptr) co_return;
  if (p->item_card != nullptr) p->item_card->SetupGoblinShop(std::make_shared<CardItem>(p->buy_card_ref_id_, 1), {}, true);
  // Set before Setup, which lights the buttons only when move_end_ is true.
  p->move_end_ = true;
  p->Setup();
}

// Plays the card-making effect and, half as long again later, the finishing sound. At speed 2
// these fall at 0.5 and 0.75 seconds, just ahead of the 0.8 seconds CraftAnimation waits. The
// sound plays even if the popup is gone, as it needs nothing from it.
engine::Routine SelectCardBuyRoutines::CardMake(engine::Ref<UISelectCardBuy> ref, float speed) {
  co_await engine::WaitForSeconds(1.0f / speed);
  if (UISelectCardBuy* p = ref.get()) p->PlayEffect(UISelectCardBuy::card_make);
  co_await engine::WaitForSeconds(0.5f / speed);
  UISound(Const::UISound_UI_Card_Make_Complete, 1);
}

// Plays the card-count pulse the given number of times, starting each one when the previous has
// reached 70%. It ends early if the popup or its animator disappears.
engine::Routine SelectCardBuyRoutines::CountAnimation(engine::Ref<UISelectCardBuy> ref, int plays, float first_wait) {
  co_await engine::WaitForSeconds(first_wait);
  for (int i = 0; i < plays; ++i) {
    UISelectCardBuy* p = ref.get();
    engine::Animator* a = p != nullptr ? p->animator_obtain[UISelectCardBuy::animator_card_count] : nullptr;
    if (a == nullptr) co_return;
    engine::WaitUntil ready([ref] {
      UISelectCardBuy* q = ref.get();
      return q == nullptr || StateAtLeast(q->animator_obtain[UISelectCardBuy::animator_card_count], 0.7f);
    });
    co_await ready;
    p = ref.get();
    if (p == nullptr) co_return;
    a = p->animator_obtain[UISelectCardBuy::animator_card_count];
    if (a == nullptr) co_return;
    a->set_enabled(true);
    a->Play(UISelectCardBuy::kCardCharge, 0, 0.0f);
    // Gives the animator a frame to take up the restart before the next round reads its time; the
    // old reading could pass the 70% test at once.
    co_await engine::NextFrame{};
  }
}

// Pulses the card count, then breaks the card up and flies its essence to the icon. ScrapEnd,
// started on the way, finishes the job after this routine has called Setup.
engine::Routine SelectCardBuyRoutines::ScrapAnimation(engine::Ref<UISelectCardBuy> ref) {
  UISelectCardBuy* p = ref.get();
  SelectCardBuy_MakingButton* button = p != nullptr ? p->CurrentButton() : nullptr;
  if (button == nullptr) co_return;
  const float s = p->move_param.speed > 0.0f ? p->move_param.speed : 1.0f;
  p->AllButtonsLook(false);
  p->move_end_ = false;
  if (engine::Animator* a = p->animator_obtain[UISelectCardBuy::animator_card_count]) {
    a->set_enabled(true);
    a->Play(UISelectCardBuy::kCardCharge, 0, 0.0f);
    engine::WaitUntil charged([ref] {
      UISelectCardBuy* q = ref.get();
      // Also true when the popup is gone, so the wait ends and the null check after it can leave.
      return q == nullptr || StateAtLeast(q->animator_obtain[UISelectCardBuy::animator_card_count], 0.2f);
    });
    co_await charged;
    p = ref.get();
    if (p == nullptr) co_return;
  }
  if (p->item_card != nullptr) p->item_card->SetupGoblinShop(std::make_shared<CardItem>(p->buy_card_ref_id_, 1), {}, true);
  p->PlayEffect(UISelectCardBuy::decomp);
  UISound(Const::UISound_UI_CardMaking_CardDecomp, 1);
  // Read again because the wait above may have let the buttons change.
  button = p->CurrentButton();
  const int32_t price = button != nullptr ? button->cur_price() : 0;
  const int32_t n = std::clamp(price, 1, UISelectCardBuy::kMaxScrapIcons);
  p->effect_making_count_ = n;
  // The division drops the remainder: a price of 50 over 20 icons adds 2 each, 40 in total, and
  // ScrapEnd writes the last 10. At price 0 the one icon flies and adds nothing.
  p->once_move_count_ = price / n;
  if (p->list_current_effect_.size() > UISelectCardBuy::powder) {
    p->list_current_effect_[UISelectCardBuy::powder]->transform().SetLocalPosition({0, 0, 0});
  }
  p->LaunchIcons(n, p->icon_poweder != nullptr ? &p->icon_poweder->transform() : nullptr, "OnMoveScrapComplete");
  // Started with the wait below, it ends later: 1.7 / s against 1.4 / s, or 0.85 and 0.7 seconds
  // at speed 2.
  p->Host()->StartCoroutine(ScrapEnd(ref, (0.5f + 1.2f) / s));
  co_await engine::WaitForSeconds(1.4f / s);
  p = ref.get();
  if (p == nullptr) co_return;
  // move_end_ is still false here, so this Setup refreshes prices and counts but leaves the
  // buttons dimmed until ScrapEnd.
  p->Setup();
}

// Closes the scrap: allows input again, replaces the counted-up essence with the exact amount and
// lights the buttons.
engine::Routine SelectCardBuyRoutines::ScrapEnd(engine::Ref<UISelectCardBuy> ref, float wait) {
  co_await engine::WaitForSeconds(wait);
  UISelectCardBuy* p = ref.get();
  if (p == nullptr) co_return;
  p->move_end_ = true;
  p->RefreshCardPiece();
  p->AllButtonsLook(true);
}
