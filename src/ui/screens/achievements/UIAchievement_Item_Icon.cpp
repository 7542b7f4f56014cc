/*
 * Shows one player icon mission in a scrolling list and plays the reveal and flights after its
 * reward is claimed. The scroll list hands over an index, and Setup turns that mission into one of
 * three states that decide every part's look. A claim sends one request; its reply is merged, the
 * touched animation starts and a coroutine waits for that animation to report its end. The icon
 * and then each bonus fly in turn, and the lists are rebuilt. A static wait flag, shared by all
 * rows, keeps other claims out meanwhile.
 */
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "refdata/honor/RefHonorPlayerIconMissionBonus.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/RewardRecords.h"

using namespace AchievementKit;

namespace {

// Ties the message name to the method, so that a sender knowing only the text "OnAnimationProcess"
// and a number can reach it. The text must match what the sender uses.
bool RegisterMessages() {
  engine::MessageRegistry::Instance().Register<UIAchievement_Item_Icon, int>("OnAnimationProcess", &UIAchievement_Item_Icon::OnAnimationProcess);
  return true;
}
// Initialising this constant is what runs the registration, at static initialisation and without
// any call from the screen.
const bool registered = RegisterMessages();

// The trigger, and its clip played when the controller holds one by that name.
void Trigger(engine::Animator* a, const std::string& name) {
  if (a == nullptr) return;
  a->SetTrigger(engine::NameHash(name));
  // Only the first clip of that name is played; without one, the trigger alone has to do the work.
  for (const auto& clip : a->clips()) {
    if (clip.name == name) {
      a->Play(name);
      return;
    }
  }
}

constexpr int32_t kRewardPlayerIcon = 100;
constexpr int32_t kCardReward = 90;
constexpr int32_t kUnpackPack = 91;
constexpr int32_t kTrophyIcons = 8;
constexpr int32_t kEssenceEffect = 6;
constexpr int kEffectPool = 1;
constexpr int kTakenTitleFrame = 5;
constexpr int kOpenTitleFrame = 6;

// Frame 5 at half size once the reward is taken, else frame 6 mirrored.
void SetTitleFrame(engine::Image* frame, bool taken) {
  if (frame == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Without a sprite the old picture stays, but the scale below is still set to match the state.
  if (const auto sprite = icons != nullptr ? icons->GetUIFrame(taken ? kTakenTitleFrame : kOpenTitleFrame) : nullptr) {
    frame->set_sprite(sprite->name);
  }
  frame->transform().SetLocalScale({taken ? 0.5f : -0.5f, 0.5f, 1.0f});
}



}  // namespace

struct IconItemRoutines {
  static engine::Routine Flight(engine::Ref<UIAchievement_Item_Icon> ref, std::shared_ptr<RewardDataSetForClient> rewards);
};

// Called with a position in the mission list. Valid values run from 0 to size - 1; anything else
// means that the scroll list and the data disagree, so the screen is closed and not drawn wrongly.
void UIAchievement_Item_Icon::ScrollCellIndex(int index) {
  UIAchievement* screen = UIAchievement::instance();
  if (screen == nullptr) return;
  const auto& list = screen->list_icon_mission();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::LogError("error list_icon_mission!");
    screen->Hide();
    return;
  }
  Setup(list[static_cast<size_t>(index)]);
}

// Finds the parts again under this object and rewires the claim button, replacing its old listener
// so that repeated calls do not add up.
void UIAchievement_Item_Icon::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::GameObject** o : {&tr_complete, &tr_gauge, &tr_noti, &tr_check, &tr_reveal}) *o = PartLink::OwnObject(*o, self);
  for (engine::Image** i : {&img_honor_icon, &img_title_frame, &img_gauge, &img_new_reward, &img_reward_btn}) *i = PartLink::Own(*i, self);
  for (engine::Text** t : {&txt_title, &txt_desc, &txt_count, &txt_new_reward_count, &txt_reward_titles[0], &txt_reward_titles[1]}) {
    *t = PartLink::Own(*t, self);
  }
  btn_get_reward = PartLink::Own(btn_get_reward, self);
  // Only a row that was given an animator takes its own; one without stays without, which Trigger
  // accepts.
  if (base_animator != nullptr) base_animator = self.GetComponent<engine::Animator>();
  if (btn_get_reward == nullptr) return;
  engine::Ref<UIAchievement_Item_Icon> me(this);
  btn_get_reward->RemoveAllListeners();
  btn_get_reward->AddListener([me] {
    if (UIAchievement_Item_Icon* row = me.get()) row->OnBtnGetReward();
  });
}

// Draws the whole row anew, since scrolling gives the same object other missions. A null mission
// leaves the row untouched.
void UIAchievement_Item_Icon::Setup(std::shared_ptr<UserHonorPlayerIconMission> mission) {
  if (mission == nullptr) return;
  Link();
  // An effect left from the mission shown before goes back to the pool first.
  ReleaseEssenceEffect();
  mission_ = std::move(mission);
  current_reward_rarity_ = 0;
  const UserHonorPlayerIconMission& m = *mission_;
  RefHonorPlayerIconMission* row = const_cast<RefHonorPlayerIconMission*>(m.ref_data());
  // Mind the names: mission_state_get_reward is the state after the reward was taken, with the
  // check shown and the button off, while mission_state_complete is the one that can be claimed.
  state_ = m.complete ? mission_state_get_reward : m.IsNotAcquired() ? mission_state_complete : mission_state_progress;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (row != nullptr) {
    const auto& bonus = row->list_reward_bonus();
    if (!bonus.empty() && img_new_reward != nullptr) {
      // For card and pack bonuses the image keeps the sprite it has; the amount is written in
      // either case.
      if (bonus[0]->reward_type != kCardReward && bonus[0]->reward_type != kUnpackPack && icons != nullptr) {
        img_new_reward->set_sprite(SpriteName(icons->GetPaymentIcon_RefID(bonus[0]->reward_type, bonus[0]->reward_ref_id)));
      }
      SetText(txt_new_reward_count, std::to_string(bonus[0]->reward_amount));
    }
    if (img_honor_icon != nullptr && row->ref_icon() != nullptr) img_honor_icon->set_sprite(SpriteName(row->ref_icon()->icon_sprite()));
  }
  const int32_t target = row != nullptr ? row->target_count : 0;
  const int32_t param1 = row != nullptr ? row->param1 : 0;
  SetText(txt_title, StringManager::GetPlayerIconMissionTitle(m.mission_id));
  const std::string desc = StringManager::GetPlayerIconMissionDesc(m.mission_id);
  // Chooses the number for the description. A target above 1 wins, so 30 reads as 30; with a
  // target of 1 and a param1 of 5 it is 5; a negative param1 falls back to the target; zero leaves
  // the text without a number.
  if (target > 1) {
    SetText(txt_desc, StringManager::Format(desc, {std::to_string(target)}));
  } else if (param1 >= 1) {
    SetText(txt_desc, StringManager::Format(desc, {std::to_string(param1)}));
  } else if (param1 < 0) {
    SetText(txt_desc, StringManager::Format(desc, {std::to_string(target)}));
  } else {
    SetText(txt_desc, desc);
  }
  SetShown(tr_check, m.complete);
  SetTitleFrame(img_title_frame, state_ == mission_state_get_reward);
  SetShown(tr_gauge, state_ != mission_state_get_reward);
  SetShown(tr_complete, state_ == mission_state_get_reward);
  if (img_honor_icon != nullptr) {
    img_honor_icon->set_materialName(state_ == mission_state_progress ? MaterialName(Const::Material_Grayscale, "RTS/Grayscale") : std::string());
  }
  // Caps the count at the target, so 12 of 10 reads "10/10".
  const int32_t shown = std::min(m.count, target);
  SetText(txt_count, std::to_string(shown) + "/" + std::to_string(target));
  // A missing row or a target of zero gives an empty gauge and no division by zero.
  if (img_gauge != nullptr) img_gauge->set_fillAmount(shown > 0 && target > 0 ? static_cast<float>(shown) / static_cast<float>(target) : 0.0f);
  SetShown(tr_noti, m.complete_noti);
  const bool claimable = state_ == mission_state_complete;
  // The button image is made transparent, not switched off, so its object stays active in the
  // other states.
  if (img_reward_btn != nullptr) img_reward_btn->set_color({1.0f, 1.0f, 1.0f, claimable ? 1.0f : 0.0f});
  SetShown(txt_reward_titles[0], !claimable);
  SetShown(txt_reward_titles[1], claimable);
  if (btn_get_reward != nullptr) btn_get_reward->set_interactable(claimable);
  SetShown(tr_reveal, state_ == mission_state_complete);
  gameObject()->SetActive(true);
}

// Sends the claim if no other row's flight is holding the list and this mission can be claimed.
void UIAchievement_Item_Icon::OnBtnGetReward() {
  // A flight holds every row; a wait left over from a hidden screen or a
  // lost row lapses after a while.
  if (static_product_wait_ && engine().time().time() - wait_started_ < kWaitLimit) return;
  // If the flag was still set here, it has outlived kWaitLimit; clearing it frees every row, as
  // the flag is shared.
  static_product_wait_ = false;
  UISound(Const::UISound_Default_Touch01);
  if (mission_ == nullptr || state_ != mission_state_complete) return;
  // The lock and the spinner are held until the reply. OnReply releases both, or the callback does
  // if the row is gone, so the screen cannot stay blocked by a lost row.
  Lock(true);
  Spinner(true);
  engine::Ref<UIAchievement_Item_Icon> self(this);
  HttpClient::instance().Honor_Icon_MissionComplete({mission_->mission_id}, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIAchievement_Item_Icon* row = self.get()) {
      row->OnReply(reply);
    } else {
      Spinner(false);
      Lock(false);
    }
  });
}

// Releases the screen first, so that a failure leaves the player free to press again. Success
// merges the data and starts the reveal.
void UIAchievement_Item_Icon::OnReply(const std::shared_ptr<MsgPackMessage>& reply) {
  Spinner(false);
  Lock(false);
  if (reply == nullptr || reply->failed()) {
    engine::LogError(" - Error : Honor_Icon_MissionComplete ACK - {0}", reply != nullptr ? reply->error_message().value_or("") : std::string());
    return;
  }
  if (btn_get_reward != nullptr) btn_get_reward->set_interactable(false);
  ApplySync(*reply);
  // By now the reply has been applied. An output that cannot be read is therefore only logged, and
  // the reveal goes on without reward data.
  std::shared_ptr<ExchangeResult> output;
  try {
    output = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", *reply);
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
  }
  if (output != nullptr && output->reward_data_set != nullptr && !output->reward_data_set->array_reward_mystic_essence.empty()) {
    // If several essences came, the last one sets the rarity that the reveal shows.
    if (const auto& last = output->reward_data_set->array_reward_mystic_essence.back()) current_reward_rarity_ = last->rarity;
  }
  if (UIAchievement* screen = UIAchievement::instance()) screen->CheckComplete(true, 0, kTrophyIcons);
  // Set before the animation starts, because step 2 of OnAnimationProcess clears it and Flight
  // waits for exactly that.
  product_wait_ = true;
  Trigger(base_animator, "touched");
  if (tr_reveal != nullptr) {
    Host(this)->StartCoroutine(IconItemRoutines::Flight(engine::Ref<UIAchievement_Item_Icon>(this),
                                                        output != nullptr ? output->reward_data_set : nullptr));
  }
}

// Steps of the reveal, sent by number: 0 switches to the taken look, 1 shows the reward with sound
// and effect, 2 lets the waiting Flight go on, and 3 plays a sound. Other numbers are ignored.
void UIAchievement_Item_Icon::OnAnimationProcess(int index) {
  switch (index) {
    case 0:
      SetTitleFrame(img_title_frame, true);
      ShowRevealedReward();
      break;
    case 1: {
      ShowRevealedReward();
      UISound(Const::UISound_UI_CardMaking_CardDecomp);
      const auto& effect = AchievementHooks::Get().essence_effect;
      // The hook counts from zero and rarities from one, so rarity 3 asks for index 2.
      engine::GameObject* source = effect ? effect(current_reward_rarity_ - 1, kEssenceEffect) : nullptr;
      // The effect is only decoration; without it the reveal carries on.
      if (source == nullptr || img_new_reward == nullptr) break;
      // Returns an earlier effect before a new one is made, since only one can be remembered.
      ReleaseEssenceEffect();
      if (engine::Transform* made = GameObjectCache::Make(source->transform(), kEffectPool)) {
        made->SetParent(&transform(), false);
        made->SetPosition(img_new_reward->transform().position());
        made->gameObject()->SetActive(true);
        // Remembered so that ReleaseEssenceEffect can hand it back later.
        essence_effect_ = made->gameObject();
      }
      break;
    }
    case 2:
      product_wait_ = false;
      break;
    case 3:
      UISound(Const::UISound_UI_CardMaking_CardMake);
      break;
    default:
      break;
  }
}

// The revealed reward: the first bonus's kind drawn for the essence rarity
// the claim brought.
void UIAchievement_Item_Icon::ShowRevealedReward() {
  const RefHonorPlayerIconMission* row = mission_ != nullptr ? mission_->ref_data() : nullptr;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (row == nullptr || img_new_reward == nullptr || icons == nullptr) return;
  const auto& bonus = const_cast<RefHonorPlayerIconMission*>(row)->list_reward_bonus();
  if (bonus.empty()) return;
  // The rarity takes the place of the reference id that Setup uses here, so the icon changes from
  // the general bonus to what was really drawn.
  img_new_reward->set_sprite(SpriteName(icons->GetPaymentIcon_RefID(bonus[0]->reward_type, current_reward_rarity_)));
}

// Forgets the pointer after handing the object back, so a second call does nothing.
void UIAchievement_Item_Icon::ReleaseEssenceEffect() {
  if (essence_effect_ == nullptr) return;
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&essence_effect_->transform()));
  essence_effect_ = nullptr;
}

void UIAchievement_Item_Icon::OnDisable() {
  // A hidden row never reaches its reveal's end: its flight must not hold
  // the other rows.
  product_wait_ = false;
}

// Waits for the reveal, flies the player icon, then the bonuses one by one, and at last refreshes
// the lists. The row is fetched again after the waits because it may vanish during any of them.
engine::Routine IconItemRoutines::Flight(engine::Ref<UIAchievement_Item_Icon> ref, std::shared_ptr<RewardDataSetForClient> rewards) {
  UIAchievement_Item_Icon::static_product_wait_ = true;
  // The start time lets OnBtnGetReward drop the shared wait if this coroutine never reaches its
  // end.
  if (UIAchievement_Item_Icon* r = ref.get()) UIAchievement_Item_Icon::wait_started_ = r->engine().time().time();
  // A lost row counts as revealed, so the coroutine still gets to its end and clears the shared
  // flag.
  engine::WaitUntil revealed([ref] { return ref.get() == nullptr || !ref.get()->product_wait_; });
  co_await revealed;
  UIAchievement_Item_Icon* row = ref.get();
  UIRewardRoot* fly = UIRewardRoot::instance();
  const RefHonorPlayerIconMission* mission = row != nullptr && row->mission_ != nullptr ? row->mission_->ref_data() : nullptr;
  AchievementHooks& h = AchievementHooks::Get();
  // One test for every flight. It ends the wait when the row is gone, when the finish callback has
  // cleared flying_, or when the menu reports no moving icons; without that menu hook it does not
  // wait at all.
  const auto settled = [ref, &h] {
    UIAchievement_Item_Icon* r = ref.get();
    // Held while the flight is moving and the menu still counts icons.
    return r == nullptr || !r->flying_ || !h.menu_moving_icons || h.menu_moving_icons() == 0;
  };
  // If any of the three is missing, the flights are skipped but the refresh below still happens.
  if (row != nullptr && fly != nullptr && mission != nullptr) {
    fly->SetupRewardInfo(rewards);
    fly->SetupAction([ref] {
      if (UIAchievement_Item_Icon* r = ref.get()) r->flying_ = false;
    }, {}, [] { UISound(Const::UISound_UI_Card_Nodate); });
    // Set before Show, so that the finish callback has something to clear however soon it comes.
    row->flying_ = true;
    engine::Transform* from = row->img_honor_icon != nullptr ? &row->img_honor_icon->transform() : &row->transform();
    fly->Show(std::make_shared<UIRewardRoot::MoveInfo>(kRewardPlayerIcon, mission->reward_icon_ref_id, 1, from, false), 0.0f, 1.0f);
    engine::WaitUntil done(settled);
    co_await done;
    co_await engine::WaitForSeconds(1.0f);
    RefHonorPlayerIconMission* editable = const_cast<RefHonorPlayerIconMission*>(mission);
    for (const RefHonorPlayerIconMissionBonus* bonus : editable->list_reward_bonus()) {
      // A row lost during the last flight or pause ends the loop, and the remaining bonuses are
      // not shown.
      row = ref.get();
      if (row == nullptr) break;
      fly->SetupAction([ref] {
        if (UIAchievement_Item_Icon* r = ref.get()) r->flying_ = false;
      });
      row->flying_ = true;
      // Bonuses start from the reward picture, or from the row itself if the layout has none.
      engine::Transform* start = row->img_new_reward != nullptr ? &row->img_new_reward->transform() : &row->transform();
      fly->Show(std::make_shared<UIRewardRoot::MoveInfo>(bonus->reward_type, bonus->reward_ref_id, 1, start, false), 0.0f, 1.0f);
      engine::WaitUntil bonus_done(settled);
      co_await bonus_done;
      co_await engine::WaitForSeconds(0.5f);
    }
  }
  if (UIAchievement* screen = UIAchievement::instance()) {
    screen->SetupPlayerIconList();
    screen->SetupTrophyList();
  }
  // Cleared last, so that no other row can be claimed until the lists have been rebuilt.
  UIAchievement_Item_Icon::static_product_wait_ = false;
}
