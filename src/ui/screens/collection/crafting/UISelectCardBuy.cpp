/*
 * Prepares and shows the card popup in one of two forms: a daily shop slot with a buy button, or
 * any card with its craft and scrap buttons. Both Show overloads store the card and slot, then
 * call Setup, which finds the rarity row, works out the price, lays out the panel and rebuilds the
 * effects if the rarity changed. The slot pointer decides the form throughout, and the rarity row
 * must be found before essence, prices or effects are read. The move_end_ flag is shared with the
 * animation routines and blocks closing while one runs.
 */
#include "ui/screens/collection/crafting/UISelectCardBuy.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/rendering/ParticleSystem.h"
#include "foundation/util/Util.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/layout/NarrowScreen.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/crafting/CraftingHooks.h"
#include "ui/screens/collection/crafting/CraftingKit.h"
#include "ui/screens/collection/crafting/SelectCardBuy_MakingButton.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/events/EventData.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

using namespace CraftingKit;

namespace {

constexpr int32_t kPaymentGold = 10;
constexpr int32_t kPaymentRuby = 30;
constexpr int32_t kDiscountDailySpecial = 3;
constexpr int32_t kSkillOfferValue = 11;
constexpr float kDailyHeight = 635.0f;
constexpr float kCardHeight = 905.0f;
// Local offset of the two effects that RebuildEffects hangs on the essence icon.
constexpr Vector2f kEffectOnPowder{3.6f, -7.8f};
constexpr int32_t kEffectPoolType = 1;

// Binds the message names that LaunchIcons passes as callbacks to their methods; the strings there
// and here must stay identical. The return value exists so that a static can be initialised from
// it.
bool RegisterMessages() {
  auto& registry = engine::MessageRegistry::Instance();
  registry.Register<UISelectCardBuy>("OnMoveCraftComplete", &UISelectCardBuy::OnMoveCraftComplete);
  registry.Register<UISelectCardBuy>("OnMoveScrapComplete", &UISelectCardBuy::OnMoveScrapComplete);
  return true;
}

// Changes the height and keeps the current width.
void SetPanelHeight(engine::Image* image, float height) {
  if (image == nullptr) return;
  if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize({rect->size().x, height});
}

}  // namespace

void UISelectCardBuy::InitSingleton() {
  // The function-local static makes the registration happen once, however often the popup is
  // initialised.
  static const bool registered = RegisterMessages();
  (void)registered;
  UISingleton<UISelectCardBuy>::InitSingleton();
  Hide();
  for (engine::Animator* a : animator_obtain) {
    // The animators stay off until a craft or scrap enables the one it plays; both Show overloads
    // switch them off again.
    if (a != nullptr) a->set_enabled(false);
  }
  ScaleEffectsForNarrowScreen();
  // The regional edition swaps the sets of unique and legend cards.
  if (CraftingHooks::Get().regional_edition && CraftingHooks::Get().regional_edition() && rarity_effect_particles.size() > 3) {
    std::swap(rarity_effect_particles[2], rarity_effect_particles[3]);
  }
}

// On a narrow screen the card-making and scrap effects of every rarity set
// take the popup's own aspect correction, as the popup does.
void UISelectCardBuy::ScaleEffectsForNarrowScreen() {
  if (!NarrowScreen::Is(engine().screen())) return;
  // The search includes inactive children, which matters because the popup has been hidden by this
  // point.
  const PopupAnimation* animation = popup_animation != nullptr ? popup_animation : gameObject()->GetComponentInChildren<PopupAnimation>(true);
  if (animation == nullptr) return;
  const float c = animation->correct_aspect_ratio;
  for (const CardPowderEffect& set : rarity_effect_particles) {
    for (const int32_t effect : {static_cast<int32_t>(card_make), static_cast<int32_t>(decomp)}) {
      if (static_cast<size_t>(effect) >= set.effect_particles.size() || set.effect_particles[static_cast<size_t>(effect)] == nullptr) continue;
      for (engine::RectTransform* rect : set.effect_particles[static_cast<size_t>(effect)]->GetComponentsInChildren<engine::RectTransform>(true)) {
        // This scales the source objects, not the copies in use, so it has to happen before
        // RebuildEffects makes copies from them.
        rect->transform().SetLocalScale({c, c, c});
      }
    }
  }
}

void UISelectCardBuy::InitUserData() {
  UISingleton<UISelectCardBuy>::InitUserData();
  const int32_t batch = RefShopConfig::GetIntValue(Util::MakeHashCode("daily_card_pack_batch_purchase_max"));
  // A configured value of 0 falls back to 5 packs. Together with the minimum of 2 below it bounds
  // what BatchSize returns.
  all_buy_max_ = batch == 0 ? 5 : batch;
  all_buy_min_ = 2;
  if (item_card != nullptr) {
    if (auto* own = item_card->gameObject()->GetComponent<engine::Image>()) own->set_enabled(false);
    item_card->isCardBuy = true;
  }
  for (SelectCardBuy_MakingButton* b : making_btns) {
    if (b != nullptr) b->Init();
  }
  RefreshCardPiece();
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    for (engine::Image* i : icon_payment) {
      if (i != nullptr) i->set_sprite(icons->GetPaymentIcon(kPaymentGold, false) != nullptr ? icons->GetPaymentIcon(kPaymentGold, false)->name : "");
    }
  }
}

// Turns copies into packs, rounding up, capped at all_buy_max_, with 0 meaning no batch. For a
// pack size of 10 and a maximum of 5, 25 copies give 3 packs, 80 give 5, and 7 give one pack,
// which is below the minimum of 2 and so returns 0. A missing or non-positive pack size counts as
// 1, which keeps the division valid.
int32_t UISelectCardBuy::BatchSize(int32_t copies) const {
  const int32_t pack = ref_rarity_ != nullptr && ref_rarity_->always_sale_pack_size > 0 ? ref_rarity_->always_sale_pack_size : 1;
  int32_t packs = (copies + pack - 1) / pack;
  if (packs > all_buy_max_) packs = all_buy_max_;
  return packs < all_buy_min_ ? 0 : packs;
}

// Opens the card form. Clearing the slot first matters, since Setup, Update_Button and the buy
// request all branch on it.
void UISelectCardBuy::Show(int32_t ref_id) {
  // Taken before the popup is shown, so the popup is not part of its own background.
  if (background != nullptr) background->SnapScreen();
  user_daily_slot_ = nullptr;
  buy_card_ref_id_ = ref_id;
  // Setup lights the buttons only if this is true, so it is set first.
  move_end_ = true;
  Setup();
  // Placed after Setup because the essence name depends on the rarity row found there.
  SetText(txt_piece_title, StringManager::GetEssenceName(current_rarity()));
  card_piece_ = EssenceCount();
  RefreshCardPiece();
  // If the rarity is unchanged Setup keeps the old effect objects, and some may still be showing
  // from the last use.
  HideEffects();
  for (engine::Animator* a : animator_obtain) {
    if (a != nullptr) a->set_enabled(false);
  }
  UISound(Const::UISound_CardOpen, 3);
  UISingleton<UISelectCardBuy>::Show();
}

// Opens the daily form; a null slot leaves the popup as it was. The slot is kept for as long as it
// is shown, because the purchase later reads its id and amount.
void UISelectCardBuy::Show(std::shared_ptr<const UserShopDailyCardSlot> daliy_slot) {
  if (daliy_slot == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  user_daily_slot_ = std::move(daliy_slot);
  buy_card_ref_id_ = user_daily_slot_->card_ref_id;
  move_end_ = true;
  Setup();
  RefreshCardPiece();
  HideEffects();
  for (engine::Animator* a : animator_obtain) {
    if (a != nullptr) a->set_enabled(false);
  }
  UISound(Const::UISound_CardOpen, 3);
  UISingleton<UISelectCardBuy>::Show();
}

// Returns 0 while no rarity row is known; EssenceCount treats that as a reason to use its stored
// value.
int32_t UISelectCardBuy::current_rarity() const { return ref_rarity_ != nullptr ? ref_rarity_->rarity : 0; }

// Reads the live amount for the card's rarity. Without a rarity or user data it returns
// card_piece_, the last amount stored, instead of dropping to 0.
int32_t UISelectCardBuy::EssenceCount() const {
  const int32_t rarity = current_rarity();
  if (rarity == 0 || !UserDataManager::is_instance_created()) return card_piece_;
  return UserDataManager::instance().coin_manager().getUserCoinRarity_EssenceCount(rarity);
}

// Also resets the running number of the scrap count-up, so any difference left by its rounding
// disappears here.
void UISelectCardBuy::RefreshCardPiece() {
  const int32_t count = EssenceCount();
  shown_piece_count_ = count;
  SetText(txt_piece_count, std::to_string(count));
}

// Both indices count from 0, so callers pass the rarity less one; a rarity of 0 becomes -1 and
// yields null.
engine::GameObject* UISelectCardBuy::GetEssenceEffect(int32_t rarity_index, int32_t effect_index) const {
  if (rarity_index < 0 || rarity_index >= static_cast<int32_t>(rarity_effect_particles.size())) return nullptr;
  const auto& set = rarity_effect_particles[static_cast<size_t>(rarity_index)].effect_particles;
  if (effect_index < 0 || effect_index >= static_cast<int32_t>(set.size())) return nullptr;
  return set[static_cast<size_t>(effect_index)];
}

// Reloads everything shown for the current card. It runs on opening, after a buy and at the end of
// each craft or scrap, so it must be repeatable. When a reference row is missing it logs and
// returns before prices, layout and effects are touched.
void UISelectCardBuy::Setup() {
  // Cleared first, as Update_Button sets it again when the player holds no copy.
  new_card_ = false;
  overlap_prevention_ = false;
  if (move_end_) AllButtonsLook(true);
  if (item_card != nullptr) item_card->SetupGoblinShop(std::make_shared<CardItem>(buy_card_ref_id_, 1), {}, true);
  if (user_daily_slot_ != nullptr) {
    // A daily slot carries its own rarity; the other branch takes it from the card's row.
    ref_rarity_ = RefRows::Probe<RefActorRarity>(user_daily_slot_->rarity);
    if (ref_rarity_ == nullptr) {
      engine::LogWarning("ref_rarity == null");
      return;
    }
    SetupSpecialOffers();
  } else {
    const RefActor* actor = RefRows::Probe<RefActor>(buy_card_ref_id_);
    if (actor == nullptr) {
      engine::Log("ref_actor == null");
      return;
    }
    ref_rarity_ = RefRows::Probe<RefActorRarity>(actor->rarity);
    if (ref_rarity_ == nullptr) {
      engine::LogWarning("ref_rarity == null");
      return;
    }
    SetupBasicOffers();
  }
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && icon_poweder != nullptr) {
    const auto sprite = icons->GetCardPowderIcon(ref_rarity_->rarity);
    icon_poweder->set_sprite(sprite != nullptr ? sprite->name : "");
  }
  if (txt_piece_count != nullptr) txt_piece_count->set_color(RarityColor(ref_rarity_->rarity));
  // Needs the new rarity row, since it reads the essence held for that rarity.
  Update_Button();
  // Effects depend on the rarity alone, so a card of the same rarity reuses the existing ones.
  if (ref_rarity_->rarity != effects_rarity_) RebuildEffects(ref_rarity_->rarity);
}

// Prices the daily slot. The event discount is asked for only when payment is in gold or ruby and
// the hook is set; otherwise the factor is 1. The slot row's own price function combines it with
// the skill rate.
void UISelectCardBuy::SetupSpecialOffers() {
  special_offers_ = true;
  if (!txt_btn_title.empty()) {
    SetText(txt_btn_title[0], StringManager::Format(StringManager::FindUIString("GOBLINSHOP_OPTIONAL_BUY"), {std::to_string(user_daily_slot_->amount)}));
  }
  const int32_t type = ref_rarity_->special_sale_payment_type;
  const bool discounted = type == kPaymentGold || type == kPaymentRuby;
  const auto& rate = CraftingHooks::Get().discount_rate;
  const float factor = discounted && rate ? rate(kDiscountDailySpecial, type) : 1.0f;
  const float value_rate = SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(kSkillOfferValue, true);
  buy_price_ = static_cast<int32_t>(UIDeck_SlotRow_Item::SpecialOfferPrice(ref_rarity_->special_sale_payment_amount, user_daily_slot_->amount, factor, value_rate));
  if (!txt_buy_price.empty()) SetText(txt_buy_price[0], N0(buy_price_));
  // The batch buy has no price of its own here: it is not offered.
  if (tr_btn_buy.size() > 1) SetShown(tr_btn_buy[1], false);
  payment_type_ = type;
}

// Prices one regular pack, with a discount rate of 1 when no hook supplies one.
void UISelectCardBuy::SetupBasicOffers() {
  special_offers_ = false;
  if (!txt_btn_title.empty()) {
    SetText(txt_btn_title[0], StringManager::Format(StringManager::FindUIString("GOBLINSHOP_OPTIONAL_BUY"), {std::to_string(ref_rarity_->always_sale_pack_size)}));
  }
  const auto& rate = CraftingHooks::Get().unlock_card_discount_rate;
  discount_rate_ = rate ? rate(buy_card_ref_id_, ref_rarity_->always_sale_payment_type) : 1.0f;
  // Widened before multiplying, so a large amount times the pack size does not overflow 32 bits.
  const int64_t base = static_cast<int64_t>(ref_rarity_->always_sale_payment_amount) * ref_rarity_->always_sale_pack_size;
  // Fractions round up: an amount of 5 for a pack of 11 is 55, and at a rate of 0.75 the 41.25
  // becomes 42.
  buy_price_ = static_cast<int32_t>(std::ceil(static_cast<double>(discount_rate_) * static_cast<double>(base)));
  if (!txt_buy_price.empty()) SetText(txt_buy_price[0], N0(buy_price_));
  if (tr_btn_buy.size() > 1) SetShown(tr_btn_buy[1], false);
  payment_type_ = ref_rarity_->always_sale_payment_type;
}

// Switches between the two layouts. The daily form returns early because its making buttons are
// hidden and need no set-up.
void UISelectCardBuy::Update_Button() {
  if (user_daily_slot_ != nullptr) {
    SetPanelHeight(img_base, kDailyHeight);
    SetText(txt_popup_title, StringManager::FindUIString("GOBLINSHOP_POPUP_TITLE"));
    SetShown(tr_making_root, false);
    SetShown(tr_buy_root, true);
    move_param.speed = 1.0f;
    return;
  }
  // The craft and scrap routines divide their waits by this speed, so 2 halves them.
  move_param.speed = 2.0f;
  SetPanelHeight(img_base, kCardHeight);
  SetText(txt_popup_title, StringManager::FindUIString("GOBLINSHOP_OPTIONAL_TITLE"));
  SetShown(tr_making_root, true);
  SetShown(tr_buy_root, false);
  int32_t limit = 0;
  CardBuyManager::instance().GetCardMaxLevel(buy_card_ref_id_, limit);
  std::shared_ptr<CardItem> card = UserDataManager::is_instance_created() ? UserDataManager::instance().FindCard(buy_card_ref_id_) : nullptr;
  if (card == nullptr) {
    // Without an owned card the buttons get one with 0 copies to work from, and new_card_ makes a
    // following craft end in the new-card screen.
    card = std::make_shared<CardItem>(buy_card_ref_id_, 0);
    card->card_state = CardItem::kCreated;
    new_card_ = true;
  }
  card_piece_ = EssenceCount();
  for (SelectCardBuy_MakingButton* b : making_btns) {
    if (b != nullptr) b->Show_Button(limit, card_piece_, card);
  }
}

// Gives the old effects back to the cache and makes those of the new rarity, all inactive until
// PlayEffect shows them. PlayEffect and the animations use the effect enum as the list index, so
// the list must hold one entry per effect in enum order; the check at the end logs a different
// length.
void UISelectCardBuy::RebuildEffects(int32_t rarity) {
  for (engine::GameObject* e : list_current_effect_) GameObjectCache::Delete(engine::Ref<engine::Transform>(&e->transform()));
  list_current_effect_.clear();
  // This image belongs to one of the objects just given back, so the pointer must not outlive
  // them.
  img_move_effect_powder_ = nullptr;
  effects_rarity_ = rarity;
  engine::Transform* parent = tr_effect_parent != nullptr ? &tr_effect_parent->transform() : &transform();
  for (int32_t i = 0; i <= card_make; ++i) {
    engine::GameObject* source = GetEssenceEffect(rarity - 1, i);
    if (source == nullptr) continue;
    engine::Transform* made = GameObjectCache::Make(source->transform(), kEffectPoolType);
    if (made == nullptr) continue;
    // These two follow the essence icon; the others hang on the effect parent, or on the popup
    // itself if none is set.
    const bool on_powder = (i == powder_charge || i == powder_make) && icon_poweder != nullptr;
    made->SetParent(on_powder ? &icon_poweder->transform() : parent, false);
    if (on_powder) made->SetLocalPosition({kEffectOnPowder.x, kEffectOnPowder.y, 0});
    made->gameObject()->SetActive(false);
    // The image LaunchIcons flies. If it stays null, LaunchIcons reports each arrival directly
    // instead.
    if (i == powder) img_move_effect_powder_ = made->gameObject()->GetComponent<engine::Image>();
    list_current_effect_.push_back(made->gameObject());
  }
  if (list_current_effect_.size() != static_cast<size_t>(card_make + 1)) {
    engine::LogWarning("list count : {0}, card_make + 1 : {1}", list_current_effect_.size(), card_make + 1);
  }
}

void UISelectCardBuy::HideEffects() {
  for (engine::GameObject* e : list_current_effect_) SetShown(e, false);
}

void UISelectCardBuy::PlayEffect(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(list_current_effect_.size())) return;
  engine::GameObject* e = list_current_effect_[static_cast<size_t>(index)];
  SetShown(e, true);
  if (auto* particles = e->GetComponent<engine::ParticleSystem>()) {
    // Stopping first makes an effect that is still running from an earlier icon start over.
    particles->Stop();
    particles->Play();
  }
}

// Changes the look of the making buttons; what actually holds back a press are the flags tested in
// OnBtnMaking.
void UISelectCardBuy::AllButtonsLook(bool active) {
  for (SelectCardBuy_MakingButton* b : making_btns) {
    if (b != nullptr) b->ButtonMaterial(active);
  }
}

// Null until a valid button has been pressed, so callers test the result.
SelectCardBuy_MakingButton* UISelectCardBuy::CurrentButton() const {
  if (cur_btn_index_ < 0 || cur_btn_index_ >= static_cast<int32_t>(making_btns.size())) return nullptr;
  return making_btns[static_cast<size_t>(cur_btn_index_)];
}

// Routines need an owner that stays active when the popup hides itself, as the daily buy does
// before its flight. The popup serves as owner when no hook gives one.
engine::Component* UISelectCardBuy::Host() {
  const auto& host = CraftingHooks::Get().routine_host;
  engine::Component* c = host ? host() : nullptr;
  return c != nullptr ? c : this;
}

void UISelectCardBuy::OnBtnClose() {
  // Refuses to close in the middle of a craft or scrap; code that wants to close the popup has to
  // set move_end_ first.
  if (!move_end_) return;
  UISound(Const::UISound_Default_Touch03, 1);
  // Brings back what was showing before, through the hook if one is set and through TurnOnManager
  // otherwise, and then hides the popup.
  if (CraftingHooks::Get().show_stacked) {
    CraftingHooks::Get().show_stacked();
  } else {
    TurnOnManager::Show_UI();
  }
  Hide();
}
