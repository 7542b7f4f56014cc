/*
 * Turns a reward record and a star count into one of three looks, and carries a press of the
 * button to the server and back. Setup stores the record, and Refresh derives the state from it
 * and from the static reward_min_index, so the outcome depends on the order in which items
 * refresh. OnBtnGetReward sends the threshold; OnRewardReply applies the returned data first, then
 * resets the shared minimum and updates the screen, and only then starts the presentation. The
 * request holds the item through a Ref, so a reply that finds the item gone is dropped.
 */
#include "ui/screens/practice/UIPracticeModeReward_Item.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstShop.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/PracticeRewardShow.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/modes/SingleModeData.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncData.h"

namespace RT = GameConst::RewardType;

// Refresh only ever lowers this value, so OnRewardReply has to put it back after a claim. If 10
// was just paid and the minimum stayed at 10, the record at 20 would fail the equality test and
// never become claimable.
int32_t UIPracticeModeReward_Item::reward_min_index = UIPracticeModeReward_Item::kNoMinimum;

namespace {

bool IsCurrency(int32_t type) {
  return type == RT::gold || type == RT::gold_by_league || type == RT::cash || type == RT::cash_by_league;
}

// Moves the item above its siblings once the frame's layout is done.
engine::Routine ToLastSibling(engine::Ref<engine::Component> item) {
  // The item can go away during the wait, so the Ref is asked only afterwards.
  co_await engine::EndOfFrame{};
  if (engine::Component* c = item.get()) c->gameObject()->SetAsLastSibling();
}

void RaiseAtEndOfFrame(engine::Component& item) {
  engine::MainControl::instance().StartCoroutine(ToLastSibling(engine::Ref<engine::Component>(&item)));
}

// The reply's "sync_data": none when absent; an unreadable one is logged
// and answered false, since nothing was credited.
bool ReadSyncData(const MsgPackMessage& reply, std::shared_ptr<::SyncData>& out) {
  // An absent entry answers true with out still null, so the caller must test the pointer as well
  // as the result.
  const MsgPackValue* data = reply.get(NetConst::Message_SyncData);
  if (data == nullptr) return true;
  try {
    out = data->AsRecord<::SyncData>();
    return true;
  } catch (const std::exception& e) {
    engine::LogError("PracticeModeReward sync_data not applied : {0}", e.what());
    return false;
  }
}

// The reply's "common_output"; a malformed one is logged and read as none.
std::shared_ptr<ExchangeResult> ReadExchange(const MsgPackMessage& reply) {
  // By the time this runs the sync data has been applied, so a failure here only changes which
  // presentation is played.
  try {
    return ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", reply);
  } catch (const std::exception& e) {
    engine::LogError("PracticeModeReward common_output unreadable : {0}", e.what());
    return nullptr;
  }
}

}  // namespace

void UIPracticeModeReward_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon_reward = PartLink::Own(icon_reward, self);
  btn_reward = PartLink::Own(btn_reward, self);
  txt_count = PartLink::Own(txt_count, self);
  animator_state = PartLink::Own(animator_state, self);
  for (engine::GameObject*& look : reward_state) look = PartLink::OwnObject(look, self);
  if (btn_reward != nullptr) {
    // A listener left on the button would send the claim twice for one press.
    btn_reward->RemoveAllListeners();
    btn_reward->AddListener([this] { OnBtnGetReward(); });
  }
}

void UIPracticeModeReward_Item::OnEnable() { PlayStateAnimation(); }

void UIPracticeModeReward_Item::Setup(std::shared_ptr<UserSingleModeAccReward> record, int32_t star_count) {
  _acc_reward = std::move(record);
  // Activation comes before Refresh, so an OnEnable it causes still plays from the previous
  // _state; Refresh then sets the new state and plays again if the reward is claimable.
  gameObject()->SetActive(true);
  Refresh(star_count);
}

bool UIPracticeModeReward_Item::IsGetReward() const { return _acc_reward != nullptr && _acc_reward->paid; }

void UIPracticeModeReward_Item::Refresh(int32_t star_count) {
  if (_acc_reward == nullptr) return;
  const UserSingleModeAccReward& r = *_acc_reward;
  // Runs before the state is chosen, so the lowest unpaid record can match itself. With 10 paid,
  // 20 and 30 unpaid and 25 stars, 20 becomes the minimum and is claimable, and 30 stays Normal.
  // In the reverse order with 35 stars, 30 would be the minimum for a moment and light up too.
  if (!r.paid && r.acc_point < reward_min_index) reward_min_index = r.acc_point;
  if (r.paid) {
    SetState(RewardState::Disalble);
  } else if (r.acc_point != reward_min_index || star_count < r.acc_point) {
    SetState(RewardState::Normal);
  } else {
    SetState(RewardState::Activate);
    PlayStateAnimation();
    RaiseAtEndOfFrame(*this);
  }
  if (icon_reward != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const auto sprite = icons != nullptr ? icons->GetPaymentIcon_RefID(r.reward_type, r.reward_ref_id) : nullptr;
    icon_reward->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  if (txt_count != nullptr) txt_count->set_text(fmt::format("x{0}", r.reward_amount));
}

// Sets both looks and the button on every call, so nothing of the previous state remains. It plays
// no animation; callers that need one call PlayStateAnimation afterwards.
void UIPracticeModeReward_Item::SetState(RewardState state) {
  _state = state;
  const auto show = [this](bool claimed, bool claimable) {
    if (reward_state[0] != nullptr) reward_state[0]->SetActive(claimed);
    if (reward_state[1] != nullptr) reward_state[1]->SetActive(claimable);
    if (btn_reward != nullptr) btn_reward->set_interactable(claimable);
  };
  switch (state) {
    case RewardState::Normal: show(false, false); break;
    case RewardState::Disalble: show(true, false); break;
    case RewardState::Activate: show(false, true); break;
  }
}

// The "new_enable" trigger fires once in the item's life: _new is cleared here and not set again,
// even when Setup brings another record. Without an animator the early return leaves _new
// untouched.
void UIPracticeModeReward_Item::PlayStateAnimation() {
  if (animator_state == nullptr) return;
  if (_state != RewardState::Activate) {
    animator_state->SetTrigger(engine::NameHash("default"));
  } else if (_new) {
    animator_state->SetTrigger(engine::NameHash("new_enable"));
    _new = false;
  } else {
    animator_state->SetTrigger(engine::NameHash("get_idle"));
  }
}

void UIPracticeModeReward_Item::OnBtnGetReward() {
  if (_acc_reward == nullptr) return;
  // Taken before the request goes out, because the sync in OnRewardReply can change the card list.
  // Without user data the list stays empty.
  _list_my_card.clear();
  if (UserDataManager::is_instance_created()) {
    for (const auto& card : UserDataManager::instance().card_list()) {
      if (card != nullptr) _list_my_card.push_back(card->ref_id);
    }
  }
  engine::Ref<UIPracticeModeReward_Item> self(this);
  HttpClient::instance().SingleModeAccReward(_acc_reward->acc_point, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIPracticeModeReward_Item* item = self.get()) item->OnRewardReply(reply);
  });
}

void UIPracticeModeReward_Item::OnRewardReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    engine::LogError(" - Fail PracticeModeReward!! : {0}",
                     reply != nullptr ? reply->error_message().value_or("") : std::string("no reply"));
    return;
  }
  // A copy by value: the sync and the gauge update below may change or replace the record, while
  // the presentation still needs the type, id and amount that were claimed.
  const UserSingleModeAccReward claimed = *_acc_reward;
  // An unreadable sync paid nothing: no freeze, no presentation, and the
  // reward stays claimable.
  std::shared_ptr<::SyncData> sync;
  if (!ReadSyncData(*reply, sync)) return;
  // Has to run before SyncData, while the user data still holds the balances from before the
  // reward.
  if (IsCurrency(claimed.reward_type) && PracticeHooks::Get().account_lock_save) PracticeHooks::Get().account_lock_save();
  if (sync != nullptr && UserDataManager::is_instance_created()) UserDataManager::instance().SyncData(sync.get());
  // Reset before the gauge is updated, so that items refreshed from there search for the lowest
  // unpaid threshold afresh.
  reward_min_index = kNoMinimum;
  if (UIPracticeModeInfo* screen = UIPracticeModeInfo::instance()) screen->UpdateGaugeGrid();
  if (animator_state != nullptr) animator_state->SetTrigger(engine::NameHash("get_reward"));
  const std::shared_ptr<ExchangeResult> exchange = ReadExchange(*reply);
  // A card pack needs the exchange result for its contents; without one it falls through to the
  // practice screen's presentation like other rewards.
  if (exchange != nullptr && claimed.reward_type == RT::unpack_card_pack) {
    if (UIRewardRoot* root = UIRewardRoot::instance()) {
      root->SetupAction({}, {}, {});
      root->SetupRewardInfo(exchange->reward_data_set);
      root->Show(std::make_shared<UIRewardRoot::MoveInfo>(claimed.reward_type, claimed.reward_ref_id, claimed.reward_amount,
                                                          icon_reward != nullptr ? &icon_reward->transform() : nullptr,
                                                          false),
                 0.0f, 1.0f);
    }
    return;
  }
  PracticeRewardShow::Start(*this, claimed);
}
