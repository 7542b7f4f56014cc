/*
 * Draws one match reward slot and carries its pack from the button press to the reveal. Setup
 * stores the row and draws it; OnBtnBuyReward checks the price, then hands over to the winner
 * screen or calls SendBuyReward. The reply goes to OnReply, which applies the synced data and
 * starts _StartCardpackProduct, or to OnFailure, which undoes the locks. The request guard, the
 * screen lock and the display lock are taken on the way in, so each way out has to account for all
 * three.
 */
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "fmt/format.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/RewardSlotHooks.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/skills/UserBuffInfo.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr int kFrameGrey = 0;
constexpr int kFrameLit = 1;
constexpr float kIconDestroyDelay = 0.5f;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

// Without game data the player counts as having no keys, so a priced pack is drawn grey.
int64_t UserKeys() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->unpack_key : 0;
}

QButton* PackButton(engine::Image* icon) { return icon != nullptr ? icon->gameObject()->GetComponent<QButton>() : nullptr; }

void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

// Calls with true need a later release. OnFailure, a destroyed slot and an inactive slot release
// here; when the opening routine starts, the displays are still locked and the routine itself does
// not release them.
void LockDisplays(bool locked) {
  const RewardSlotHooks& hooks = RewardSlotHooks::Get();
  if (hooks.account_lock_update) hooks.account_lock_update(locked);
  if (hooks.winner_update_lock) hooks.winner_update_lock(locked);
}

}  // namespace

void UIMatchReward_Item::Setup(std::shared_ptr<UserMatchRewardSlot> row) {
  // A request in flight keeps its guard: a redraw of any slot must not let
  // a second press through before the answer.
  _user_match_reward = std::move(row);
  QButton* pack_button = PackButton(icon_reward);
  // A missing row and a reward id of 0 both mean an empty slot. This path returns before the
  // slot's own object is switched on, so an inactive slot stays inactive.
  if (_user_match_reward == nullptr || _user_match_reward->reward_ref_id == 0) {
    SetActive(icon_reward, false);
    SetActive(tr_info, false);
    if (pack_button != nullptr) pack_button->set_interactable(false);
    return;
  }
  SetActive(icon_reward, true);
  SetActive(tr_info, true);
  if (pack_button != nullptr) pack_button->set_interactable(true);

  if (_user_match_reward->reward_type == kRewardUnpackCardPack && icon_reward != nullptr) {
    const RefCardPack* pack = RefDataManager::GetRefData<RefCardPack>(_user_match_reward->reward_ref_id);
    // An unknown pack id clears the sprite, so the previous pack's picture does not remain.
    SetSprite(icon_reward, pack != nullptr ? IconData::GetSprite(pack->icon) : nullptr);
  }
  // For another payment type the price, free text and frame stay as they were last drawn.
  if (_user_match_reward->payment_type == kPaymentUnpackKey) {
    if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && icon_payment != nullptr) {
      SetSprite(icon_payment, icons->GetPaymentIcon(kPaymentUnpackKey, false));
    }
    if (IsFree()) {
      SetActive(txt_free, true);
      SetActive(txt_payment_count, false);
      SetButtonFrame(kFrameLit, true);
    } else {
      SetActive(txt_free, false);
      if (txt_payment_count != nullptr) {
        txt_payment_count->gameObject()->SetActive(true);
        txt_payment_count->set_text(fmt::format("x{0}", _user_match_reward->payment_value));
      }
      // At a price of 3, a player with 2 keys sees a grey frame without glow, and one with exactly
      // 3 sees it lit.
      const bool short_of_keys = UserKeys() < _user_match_reward->payment_value;
      SetButtonFrame(short_of_keys ? kFrameGrey : kFrameLit, !short_of_keys);
    }
  }
  gameObject()->SetActive(true);
}

bool UIMatchReward_Item::IsFree() const {
  if (_user_match_reward == nullptr) return false;
  // A price of 0 or less is free without asking for the buff. Otherwise the unlimited-key buff
  // must both exist and be active.
  if (_user_match_reward->payment_value < 1) return true;
  const std::shared_ptr<UserBuffInfo> buff = UserBuffManager_Client::instance().GetActiveInfo(kUnlimitedKeyBuff);
  return buff != nullptr && buff->is_active;
}

void UIMatchReward_Item::SetButtonFrame(int frame, bool highlight) {
  if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && img_btn_frame != nullptr) {
    SetSprite(img_btn_frame, icons->GetBtnFrame(frame));
  }
  SetActive(tr_btn_effect, highlight);
}

int UIMatchReward_Item::GetRewardPaymentValue() const {
  // -1 marks a slot without a row, which a caller can tell apart from a price of 0.
  return _user_match_reward != nullptr ? _user_match_reward->payment_value : -1;
}

void UIMatchReward_Item::OnBtnBuyReward() {
  if (send_req || _user_match_reward == nullptr || _user_match_reward->payment_type != kPaymentUnpackKey) return;
  const RewardSlotHooks& hooks = RewardSlotHooks::Get();
  const bool event_shown = hooks.winner_event_shown && hooks.winner_event_shown();
  // Free is read from the label Setup last drew, not from IsFree, so the press follows what the
  // player sees even if the buff has changed since.
  const bool free = txt_free != nullptr && txt_free->gameObject()->activeSelf();
  if (!event_shown && !free && UserKeys() < _user_match_reward->payment_value) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) {
      popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                         StringManager::FindUIString("WIN_KEY_NO"), nullptr, nullptr);
    }
    return;
  }
  // The guard is shared by all slots: the reply's lambda writes it without a slot object. It is
  // set before the hook runs, so a press during the winner screen's opening steps is ignored.
  send_req = true;
  if (hooks.winner_start_open) {
    hooks.winner_start_open(*this);
  } else {
    SendBuyReward();
  }
}

// Does not test the guard, because OnBtnBuyReward has already set it when this runs. Without a row
// nothing is sent, and the guard must be cleared or no slot could be opened again.
void UIMatchReward_Item::SendBuyReward() {
  if (_user_match_reward == nullptr) {
    send_req = false;
    return;
  }
  send_req = true;
  _last_failed = false;
  LockDisplays(true);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  // The reply may come after the slot is destroyed. The reference is then empty, and the lambda
  // releases the guard and both locks itself.
  engine::Ref<UIMatchReward_Item> self(this);
  HttpClient::instance().GetMatchReward(_user_match_reward->slot_id, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIMatchReward_Item* item = self.get()) {
      item->OnReply(reply);
    } else {
      // The slot went away with its screen: the request is over all the same.
      send_req = false;
      LockDisplays(false);
      if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
    }
  });
}

// A failed reply, or one without the data the reveal needs, changes no slot
// and releases what the request froze.
void UIMatchReward_Item::OnFailure(const std::string& log_text) {
  send_req = false;
  _last_failed = true;
  engine::LogError("match reward : {0}", log_text);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  LockDisplays(false);
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                       StringManager::FindUIString("MATCH_REWARD_OPEN_FAIL"), nullptr, nullptr);
  }
}

void UIMatchReward_Item::OnReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!ReplyText::Succeeded(reply)) {
    OnFailure(ReplyText::ErrorMessage(reply));
    return;
  }
  // Both parts are read before anything is applied.
  std::shared_ptr<ExchangeResult> exchange;
  std::shared_ptr<::SyncData> sync;
  // Decoding may throw. Catching it here sends the error through OnFailure, so the guard and locks
  // are still released.
  try {
    exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>(NetConst::Message_CommonOutput, *reply);
    if (const MsgPackValue* data = reply->get(NetConst::Message_SyncData)) sync = data->AsRecord<::SyncData>();
  } catch (const std::exception& e) {
    OnFailure(std::string("reply unreadable : ") + e.what());
    return;
  }
  if (sync == nullptr || exchange == nullptr || exchange->reward_data_set == nullptr) {
    OnFailure(sync == nullptr ? "reply without sync_data" : "reply without its exchange result");
    return;
  }
  const RewardSlotHooks& hooks = RewardSlotHooks::Get();
  // The two prepare hooks must run before SyncData replaces the old state they remember, and the
  // story and mission checks after it, since they need the new state.
  if (hooks.prepare_card_state) hooks.prepare_card_state();
  if (hooks.prepare_upgrade_info) hooks.prepare_upgrade_info();
  UserDataManager::instance().SyncData(sync.get());
  if (hooks.story_reward_check) hooks.story_reward_check();
  if (hooks.send_complete_mission) hooks.send_complete_mission();
  send_req = false;
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  // The pack is already opened and its data applied by now. An inactive slot just skips the reveal
  // and frees the displays.
  if (gameObject()->activeInHierarchy()) {
    StartCoroutine(_StartCardpackProduct(exchange->reward_data_set));
  } else {
    LockDisplays(false);
  }
}

void UIMatchReward_Item::OnBtnCardpackInfo() {
  const RewardSlotHooks& hooks = RewardSlotHooks::Get();
  if (hooks.winner_shown && hooks.winner_shown() && hooks.winner_touch_cardpack) hooks.winner_touch_cardpack(*this);
}

// The reward is taken by value so that the routine shares ownership of it across the wait, after
// OnReply has returned.
engine::Routine UIMatchReward_Item::_StartCardpackProduct(std::shared_ptr<RewardDataSetForClient> reward) {
  const RewardSlotHooks& hooks = RewardSlotHooks::Get();
  move_param.destroy_delay_time = kIconDestroyDelay;
  move_param.callback_name = "OnMoveIconComplete";
  move_param.obj_base = icon_reward;
  // The sprite name is copied while the icon still shows the opened pack; the Setup further down
  // may change it.
  const std::string sprite = icon_reward != nullptr ? icon_reward->sprite() : std::string();
  RewardSlotHooks::RevealTarget target;
  if (hooks.reveal_show) target = hooks.reveal_show(reward, sprite);
  move_param.dest_tr = target.pack;
  move_param.callback_obj = target.receiver;
  co_await engine::EndOfFrame{};

  // Without the winner screen's hook the reveal is told a price of 0.
  if (hooks.reveal_set_payment) hooks.reveal_set_payment(hooks.winner_pay_count ? hooks.winner_pay_count() : 0);
  if (hooks.winner_start_fly_key) hooks.winner_start_fly_key();
  // The flight is created before Setup redraws the slot, because it starts from the icon as it
  // looks now. Without a destination or an icon the pack does not fly, and the rest goes on.
  if (move_param.dest_tr != nullptr && move_param.obj_base != nullptr) {
    if (UIMoveToObj* fly = move_param.CreateMoveFader()) fly->StartMove();
  }
  // The row now holds what the sync left in the slot.
  const auto& slots = UserDataManager::instance().match_reward_manager().reward_slot();
  const int32_t slot_id = _user_match_reward != nullptr ? _user_match_reward->slot_id : 0;
  // A slot id no longer in the synced data gives a null row, which Setup draws as empty.
  const auto it = slots.find(slot_id);
  Setup(it != slots.end() ? it->second : nullptr);
  // Setup shows the icon again if the row still holds a reward, so it is hidden afterwards. The
  // winner screen's refresh comes last and may draw the slots anew.
  SetActive(icon_reward, false);
  if (hooks.winner_refresh_slots) hooks.winner_refresh_slots();
}
