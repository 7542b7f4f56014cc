/*
 * Draws one reward slot and passes its touches on. Setup links the parts, stores the slot, then
 * takes one of two paths: the skin template draws its own picture and state, while other slots
 * draw the reward first and the status second. The status is read from the shared slot object at
 * each draw, so GetComplete can redraw after a claim without a new Setup. Claims go through the
 * board, while tooltips and the wardrobe go through optional hooks that are tested before use.
 */
#include "ui/screens/quests/attendance/UIEventReward_Item.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMaterial.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/quests/QuestKit.h"
#include "ui/screens/quests/attendance/UIEventReward2.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

using namespace QuestKit;

namespace {

constexpr const char* kGrey = "RTS/Grayscale";
constexpr int32_t kCardPack = 91;

const SkinInfo* Skin(int32_t id) { return SkinManager_Client::instance().GetSkinInfoToID(id); }

}  // namespace

// Runs from Awake and again from each Setup, so it must be repeatable: the button listeners are
// cleared before being added, or one tap would run the handler once per call.
void UIEventReward_Item::Link() {
  engine::GameObject& self = *gameObject();
  // The loops go over addresses or references because the new pointer has to be written back into
  // the member itself.
  for (engine::GameObject** o : {&tr_check, &tr_select, &tr_effect, &tr_refresh_effect, &tr_rarity, &tr_hero_effect, &tr_basic_reward}) {
    *o = PartLink::OwnObject(*o, self);
  }
  card_view = PartLink::Own(card_view, self);
  for (engine::Text** t : {&txt_card_amount, &txt_rarity}) *t = PartLink::Own(*t, self);
  img_reward = PartLink::Own(img_reward, self);
  for (engine::Text** t : {&txt_day, &txt_amount}) *t = PartLink::Own(*t, self);
  for (engine::Image*& i : img_childs) i = PartLink::Own(i, self);
  for (engine::Text*& t : txt_childs) t = PartLink::Own(t, self);
  btn_claim = PartLink::Own(btn_claim, self);
  btn_skin = PartLink::Own(btn_skin, self);
  animator = self.GetComponent<engine::Animator>();
  // The listeners capture this Ref instead of the raw pointer and do nothing once it yields null.
  engine::Ref<UIEventReward_Item> me(this);
  if (img_reward != nullptr) {
    if (auto* down = img_reward->gameObject()->GetComponent<UICommandButton>()) {
      down->OnDown.SetListener([me] {
        if (UIEventReward_Item* item = me.get()) item->OnDownCardPack();
      });
    }
  }
  if (btn_skin != nullptr) {
    btn_skin->RemoveAllListeners();
    btn_skin->AddListener([me] {
      if (UIEventReward_Item* item = me.get()) item->OnBtnSkin();
    });
  }
  // Returns early when there is no claim button, so wiring for other parts belongs above this
  // line.
  if (btn_claim == nullptr) return;
  btn_claim->RemoveAllListeners();
  btn_claim->AddListener([me] {
    if (UIEventReward_Item* item = me.get()) item->OnBtnClickItem();
  });
}

// The slot must not be null, since it is read without a test. An item can be set up again with
// another slot, so values left by the previous one are reset here.
void UIEventReward_Item::Setup(std::shared_ptr<UserAttendanceSlot> slot, bool skin_template) {
  Link();
  attendance_slot_ = std::move(slot);
  skin_template_ = skin_template;
  product_ruby_ = false;
  // The -1 makes OnDownCardPack ignore touches on other rewards: type 91 with reference 12 stores
  // 12, type 90 stores -1.
  reward_card_pack_id_ = attendance_slot_->reward_type == kCardPack ? attendance_slot_->reward_ref_id : -1;
  SetShown(tr_refresh_effect, false);
  SetText(txt_day, StringManager::FormatUIString("ATTENDANCE_CHAIN_DATE", {std::to_string(attendance_slot_->attend_step)}));
  if (skin_template) {
    if (const SkinInfo* skin = Skin(attendance_slot_->reward_ref_id)) {
      if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
        // The icon is looked up by the last three digits of the actor id, so 12045 asks for 45.
        SetSprite(img_reward, icons->GetHeroSkinImage(skin->actor_id() % 1000));
      }
      SetText(txt_amount, StringManager::FormatUIString("ATTENDANCE_SKIN_NAME", {StringManager::GetSkinName(skin->string_key())}));
    }
    image_size_ = 55.0f;
    SetupSkinState();
    return;
  }
  // The order matters: SetupReward hides tr_rarity and settles whether the card view is active,
  // then SetupState reads that and sets tr_rarity by status. Swapped, the rarity part would end up
  // hidden for every status.
  SetupReward();
  SetupState();
}

void UIEventReward_Item::SetupReward() {
  const UserAttendanceSlot& slot = *attendance_slot_;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const SkinInfo* skin = slot.reward_type == kSkin ? Skin(slot.reward_ref_id) : nullptr;
  // Only statuses 0 and 1 switch to the ruby value. A completed or skipped step keeps its skin
  // picture even though the player owns the skin.
  if (slot.reward_type == kSkin && slot.reward_status <= kReserve && skin != nullptr &&
      SkinManager_Client::CheckPossession(slot.reward_ref_id)) {
    // Owned already: the skin's ruby value instead.
    product_ruby_ = true;
    if (icons != nullptr) SetSprite(img_reward, icons->GetPaymentIcon_RefID(30, 0));
    SetText(txt_amount, "x" + N0(static_cast<int64_t>(skin->discount_payment_amount())));
  } else if (slot.reward_type != kCard && slot.reward_type != kCardByLeague) {
    if (icons != nullptr) SetSprite(img_reward, icons->GetPaymentIcon_RefID(slot.reward_type, slot.reward_ref_id));
    SetText(txt_amount, "x" + std::to_string(slot.reward_amount));
  }
  SetupCardReward();
  SetShown(tr_rarity, false);
  const int32_t t = slot.reward_type;
  // Needs product_ruby_ already decided above: a skin still to be won gets 55, one replaced by its
  // ruby value gets 37.
  const bool big = t == kCardPack || (t == kSkin && !product_ruby_) || t == 170 || t == 171;
  image_size_ = big ? 55.0f : 37.0f;
  if (img_reward != nullptr) {
    if (auto* rect = img_reward->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({image_size_, image_size_});
  }
}

// Called for every reward type, because a reused item must also switch back from the card view to
// the plain image.
void UIEventReward_Item::SetupCardReward() {
  const UserAttendanceSlot& slot = *attendance_slot_;
  const bool card = slot.reward_type == kCard || slot.reward_type == kCardByLeague;
  SetShown(tr_basic_reward, !card);
  SetShown(card_view, card);
  if (!card) return;
  int32_t rarity = 1;
  if (card_view != nullptr) {
    card_view->Setup(std::make_shared<CardItem>(slot.reward_ref_id, 1), false);
    if (const RefActor* actor = card_view->refActor()) rarity = actor->rarity;
  }
  SetText(txt_card_amount, "x" + std::to_string(slot.reward_amount));
  SetText(txt_rarity, StringManager::GetRarityCard(rarity));
  // A rarity outside the colour table, such as -1, keeps the text's current colour.
  if (txt_rarity != nullptr && rarity >= 0 && static_cast<size_t>(rarity) < Const::RarityColors.size()) {
    txt_rarity->set_color(Const::RarityColors[static_cast<size_t>(rarity)]);
  }
}

// Status 1 shows the claim button and effect and hides the rarity part, 2 shows the check mark, 3
// applies the grey material, and 0 does none of these.
void UIEventReward_Item::SetupState() {
  const int status = attendance_slot_->reward_status;
  SetShown(tr_select, false);
  SetShown(btn_claim, status == kReserve);
  SetShown(tr_check, status == kComplete);
  SetShown(tr_effect, status == kReserve);
  SetShown(tr_rarity, status != kReserve);
  const bool card_shown = card_view != nullptr && card_view->gameObject()->activeSelf();
  SetShown(tr_hero_effect, card_shown && status < kComplete);
  // Written for every status, not just kSkip, so an item reused for another step does not keep the
  // grey material.
  const std::string material = status == kSkip ? kGrey : "";
  for (engine::Image* image : img_childs) {
    if (image != nullptr) image->set_materialName(material);
  }
  // Works on a copy; appending to txt_childs itself would make it grow with each redraw. The added
  // entries may be null and are skipped below.
  std::vector<engine::Text*> texts = txt_childs;
  for (engine::Text* t : {txt_card_amount, txt_rarity, card_view != nullptr ? card_view->txt_name : nullptr}) texts.push_back(t);
  for (engine::Text* text : texts) {
    if (text == nullptr) continue;
    auto* m = text->gameObject()->GetComponent<engine::TextMaterial>();
    if (m == nullptr) m = text->gameObject()->AddComponent<engine::TextMaterial>();
    m->materialName = material;
  }
}

// The claim button and txt_amount exclude each other: status 1 shows the button, any other status
// the text.
void UIEventReward_Item::SetupSkinState() {
  const int status = attendance_slot_->reward_status;
  SetShown(tr_select, false);
  SetShown(btn_claim, status == kReserve);
  SetShown(txt_amount, status != kReserve);
  SetShown(tr_check, status == kComplete);
  SetShown(tr_effect, status == kReserve);
}

void UIEventReward_Item::OnBtnClickItem() {
  UISound(Const::UISound_UI_Challenge_Select_Deck_Select);
  engine::Ref<UIEventReward_Item> self(this);
  if (UIEventReward2* board = UIEventReward2::instance()) {
    // The action may run after this item is gone, hence the Ref. Nothing is redrawn until the
    // board runs it.
    board->OnBtnReward(this, [self] {
      if (UIEventReward_Item* item = self.get()) item->GetComplete();
    });
  }
}

// Redraws the status parts only; picture, amount and size stay as Setup left them. The new status
// must already be in the slot object held here when this runs.
void UIEventReward_Item::GetComplete() {
  if (attendance_slot_ == nullptr) return;
  if (skin_template_) {
    SetupSkinState();
  } else {
    SetupState();
  }
}

void UIEventReward_Item::OnAnimationProcess(int index) {
  // An item shown inside a notification banner ends that banner.
  if (index == 0) {
    if (UINotiBanner* banner = gameObject()->GetComponentInParent<UINotiBanner>()) banner->Hide();
  }
  if (index == 1) UISound(Const::UISound_UI_Confirmation_03);
  // Stays visible until the next Setup hides it, as neither state method touches it.
  if (index == 2) SetShown(tr_refresh_effect, true);
}

// Works as a toggle: while a tooltip is open, a touch only closes it, and another touch is needed
// to open this pack's contents. Without league data, league id 0 is passed.
void UIEventReward_Item::OnDownCardPack() {
  if (reward_card_pack_id_ < 0) return;
  if (Hooks().card_pack_tooltip_shown && Hooks().card_pack_tooltip_shown()) {
    Run(Hooks().card_pack_tooltip_close);
    return;
  }
  if (!Hooks().card_pack_tooltip_open || img_reward == nullptr) return;
  const auto& league = UserDataManager::instance().league();
  Hooks().card_pack_tooltip_open(reward_card_pack_id_, league != nullptr ? league->cur_league_id() : 0,
                                 img_reward->gameObject()->GetComponent<engine::RectTransform>());
}

void UIEventReward_Item::OnBtnSkin() {
  if (attendance_slot_ == nullptr || attendance_slot_->reward_type != kSkin) return;
  const SkinInfo* skin = Skin(attendance_slot_->reward_ref_id);
  if (skin == nullptr || !Hooks().open_wardrobe) return;
  // Taken once and tested at each use, since the board may be absent now or gone by the time the
  // callback runs.
  engine::Ref<UIEventReward2> board(UIEventReward2::instance());
  Hooks().open_wardrobe(skin->actor_id(), skin->skin_id(), [board] {
    TurnOnManager::Show_UI();
    if (UIEventReward2* b = board.get(); b != nullptr && b->background != nullptr) b->background->SetDisable();
  });
  if (UIEventReward2* b = board.get()) b->PushTurnOn();
}
