/*
 * Draws one card request as a list cell and sends the player's donation to it. The list calls
 * ScrollCellIndex, which takes the request from UIGuild_SupportResponse and hands it to Setup;
 * SetupCount then moves the gauge from the last shown count to the current one. A press runs
 * through the checks in OnBtnSupprot to the server, and OnResponse applies the reply and plays the
 * reward. A filled request sets _disable: the completion animation plays, and turning the cell off
 * removes the request. Waits and callbacks hold an engine::Ref, as the cell may be gone when they
 * run.
 */
#include "ui/screens/social/support/UISocial_ChatItem_Supprot.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/guild/RefGuildCardSupportRarity.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildRecords.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/SocialTime.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/support/SupportRules.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

// With this result OnResponse logs the failure and stops, without the general warning.
constexpr int32_t kOutputUiString = 200;
// This result shows the general warning and also asks for fresh support data through the
// support_refresh_now hook.
constexpr int32_t kInvalidCondition = 18;

// The table is checked first, so a table that is not loaded gives null, just as callers expect
// when they fall back to defaults.
const RefActor* ActorRow(int32_t ref_id) {
  return RefDataManager::FindRefDataDic<RefActor>() != nullptr ? RefDataManager::GetRefData<RefActor>(ref_id) : nullptr;
}

// Used for the button's look and for the check on a press, so both go by the same level. The 4
// matches the request screen's own starting value and serves while that screen does not exist.
int32_t ResponseCastleLevel() {
  UIGuild_Support* request = UIGuild_Support::instance();
  return request != nullptr ? request->card_support_response_castle_level() : 4;
}

int32_t TodayGiven() {
  const std::shared_ptr<UserGuildCardSupport> row = SupportRules::UserSupport();
  return row != nullptr ? row->response_card_amount : 0;
}

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// The completion plays 0.3 s after the gauge settles, on the lobby's own
// clock: the cell may be recycled meanwhile.
engine::Routine Complete(engine::Ref<UISocial_ChatItem_Supprot> cell) {
  co_await engine::WaitForSeconds(0.3f);
  if (UISocial_ChatItem_Supprot* c = cell.get(); c != nullptr && c->new_chat_ani != nullptr) {
    c->new_chat_ani->SetTrigger(engine::NameHash("complete"));
  }
}

}  // namespace

void UISocial_ChatItem_Supprot::RegisterMessages() {
  // The static's initialiser runs a single time, so every cell may call this from Awake without
  // registering twice.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISocial_ChatItem_Supprot, int>(
        "ScrollCellIndex", &UISocial_ChatItem_Supprot::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UISocial_ChatItem_Supprot::Awake() {
  RegisterMessages();
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  // The loops go over the addresses of the fields, so each field itself is changed to point at
  // this copy's part. Otherwise a copied cell would draw into the cell it was copied from.
  for (engine::Text** t : {&txt_title, &txt_possesion_count, &txt_gauge_count, &txt_my_response_count, &txt_reward_amount}) {
    *t = PartLink::Own(*t, self);
  }
  icon_card = PartLink::Own(icon_card, self);
  img_gauge = PartLink::Own(img_gauge, self);
  btn_support = PartLink::Own(btn_support, self);
  for (engine::GameObject** o : {&tr_new_chat_effect, &tr_noti, &tr_effect_card, &tr_effect_gauge}) {
    *o = PartLink::OwnObject(*o, self);
  }
  // A copied cell's button donates through the copy.
  if (btn_support != nullptr) {
    btn_support->RemoveAllListeners();
    btn_support->AddListener([this] { OnBtnSupprot(); });
  }
}

void UISocial_ChatItem_Supprot::OnEnable() {
  // The animation shows this text in step 3 and hides it in step 4. A cell turned off between the
  // two would come back with the old amount still visible.
  if (txt_reward_amount != nullptr) txt_reward_amount->gameObject()->SetActive(false);
}

void UISocial_ChatItem_Supprot::OnDisable() {
  // Only a filled request is removed. A cell that is turned off while its request is still open
  // leaves the request in the list.
  if (_disable) RemoveMessage();
}

void UISocial_ChatItem_Supprot::ScrollCellIndex(int idx) {
  UIGuild_SupportResponse* screen = UIGuild_SupportResponse::instance();
  const size_t count = screen != nullptr ? screen->list_message().size() : 0;
  // The sign is tested before the cast, as a negative index would turn into a huge size_t. With 3
  // requests, index 3 is logged and the cell hidden.
  if (idx >= 0 && static_cast<size_t>(idx) < count) {
    Setup(screen->list_message()[static_cast<size_t>(idx)]);
    return;
  }
  engine::LogError("UIGuild_SupportResponse.instance.list_message.Count : {0}, idx : {1}", count, idx);
  gameObject()->SetActive(false);
}

bool UISocial_ChatItem_Supprot::button_grey() const {
  return btn_support != nullptr && GuildScreenKit::IsGrey(btn_support->gameObject()->GetComponent<engine::Image>());
}

// 3 given of 10 asked is 0.3. Setup must have stored _max_request_count first; the result is not
// clamped, so more given than asked goes above 1.
float UISocial_ChatItem_Supprot::Fill(int32_t given) const {
  // An asked amount of 0 fills nothing (it divided by zero).
  if (given == 0 || _max_request_count <= 0) return 0.0f;
  return static_cast<float>(given) / static_cast<float>(_max_request_count);
}

void UISocial_ChatItem_Supprot::Setup(const std::shared_ptr<GuildMessage>& message) {
  auto support = std::dynamic_pointer_cast<GuildMessageSupprot>(message);
  if (support == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  Show(tr_new_chat_effect, false);
  Show(tr_effect_card, false);
  Show(tr_effect_gauge, false);
  // Cleared for each request, since the cell may have shown a filled one before. It is set again
  // below once the given amount reaches the asked one, for example 10 of 10.
  _disable = false;
  _my_request = support->ack_user.user_id == GuildScreenKit::MyUserId();
  const int32_t possible = UIGuild_Support::GetSupportPossibleCount(support.get());
  GuildDataManager* store = GuildScreenKit::MyStore();
  _my_response_count = store != nullptr ? store->Response_Count(support->ack_user.user_id, support->request_sequence) : 0;
  if (support->response_card_amount >= support->request_card_amount) _disable = true;

  _message = message;
  _support_msg = support;
  gameObject()->SetActive(true);
  SetText(txt_title, _my_request ? StringManager::FindUIString("GUILD_REQUEST_FROM_MY")
                                 : GuildScreenKit::Format("GUILD_REQUEST_FROM", {support->ack_user.user_name}));

  // No card entry means the player does not own the card: the count is 0, the icon is greyed and
  // the needed amount reads 1.
  const std::shared_ptr<CardItem> card = UserDataManager::instance().FindCard(support->request_card_ref_id);
  _my_card_count = card != nullptr ? card->count : 0;
  // All conditions must hold: another member's request, a high enough castle, at least one copy,
  // donations left today and donations left for this request. With a daily maximum of 20 and 20
  // given, 20 < 20 fails and the button turns grey.
  const bool may_give = !_my_request && SupportRules::CastleLevel() >= ResponseCastleLevel() && _my_card_count >= 1 &&
                        static_cast<float>(TodayGiven()) < SupportRules::DailyMaxResponse() &&
                        _my_response_count < possible;
  // Grey is only a look here. The button still takes presses, so that OnBtnSupprot can tell the
  // player which condition failed.
  if (btn_support != nullptr) GuildScreenKit::Grey(btn_support->gameObject()->GetComponent<engine::Image>(), !may_give || _disable);

  // Shown behind the owned count: the cost of the next upgrade, or ∞ at the highest level. 7
  // copies with a cost of 20 read 7/20.
  const std::string need = card == nullptr ? "1" : card->is_max_level() ? "∞" : std::to_string(card->upgrade_card_cost());
  SetText(txt_possesion_count, StringManager::Format("{0}/<size=18>{1}</size>", {std::to_string(_my_card_count), need}));
  if (txt_my_response_count != nullptr) {
    txt_my_response_count->gameObject()->SetActive(_my_response_count >= 1);
    if (_my_response_count >= 1) txt_my_response_count->set_text("<size=20>x" + std::to_string(_my_response_count) + "</size>");
  }
  GuildScreenKit::Grey(icon_card, card == nullptr);
  Show(tr_new_chat_effect, support->new_message);
  _max_request_count = support->request_card_amount;

  // Another member's gauge grows only when the player's own giving changed.
  if (!_my_request && support->prev_my_response_card_amount == _my_response_count) {
    support->prev_response_card_amount = support->response_card_amount;
  }
  SetupCount(support->prev_response_card_amount, support->response_card_amount);
  // Stored in the message, not in the cell, and only after SetupCount has used the old values.
  // Whichever cell shows this request next will not play the same growth again.
  support->prev_response_card_amount = support->response_card_amount;
  support->prev_my_response_card_amount = _my_response_count;

  const RefActor* row = ActorRow(support->request_card_ref_id);
  // Without an actor row rarity 1 is assumed; OnBtnSupprot uses it to look up the limit per
  // request.
  _actor_rarity = row != nullptr ? row->rarity : 1;
  if (icon_card != nullptr) {
    icon_card->gameObject()->SetActive(row != nullptr);
    if (row != nullptr) icon_card->set_sprite(row->icon);
  }
  UpdateCreationTime();
  // The new mark is cleared only when the arrival is really played in view. A cell set up out of
  // view keeps it, so a later Setup can still play it.
  const bool arrival = new_chat_ani != nullptr && VisibleInScene() && support->new_message;
  Trigger(arrival ? "idle" : "old");
  if (arrival) support->new_message = false;
}

void UISocial_ChatItem_Supprot::SetupCount(int32_t prev, int32_t cur) {
  const std::string asked = std::to_string(_max_request_count);
  SetText(txt_gauge_count, StringManager::Format("{0}/{1}", {std::to_string(prev), asked}));
  if (img_gauge != nullptr) img_gauge->set_fillAmount(Fill(prev));
  // Nothing moves, but a request that is already full must still complete, or its cell would stay
  // in the list.
  if (prev == cur) {
    if (_disable) StartComplete();
    return;
  }
  // The user-notify hook runs only when the player's own request has gained cards.
  if (_my_request) {
    if (const auto& notify = SocialHooks::Get().check_user_notify) notify();
  }
  Trigger("gauge");
  engine::Ref<UISocial_ChatItem_Supprot> self(this);
  // The gauge slides for 0.1 s while the number keeps the old count until the end. From 3 to 5 of
  // 10 the fill goes from 0.3 to 0.5.
  engine::Tweens::value(*gameObject(), Fill(prev), Fill(cur), 0.1f)
      .setOnUpdate([self](float value) {
        if (UISocial_ChatItem_Supprot* c = self.get(); c != nullptr && c->img_gauge != nullptr) c->img_gauge->set_fillAmount(value);
      })
      .setOnComplete([self] {
        UISocial_ChatItem_Supprot* c = self.get();
        if (c == nullptr || c->_support_msg == nullptr) return;
        // Read from the message the cell holds now, not from cur, as the count or the request may
        // have changed during the slide.
        const GuildMessageSupprot& m = *c->_support_msg;
        SetText(c->txt_gauge_count, StringManager::Format("{0}/{1}", {std::to_string(m.response_card_amount),
                                                                      std::to_string(m.request_card_amount)}));
        if (c->img_gauge != nullptr) c->img_gauge->set_fillAmount(c->Fill(m.response_card_amount));
        if (c->_disable) c->StartComplete();
      });
}

void UISocial_ChatItem_Supprot::StartComplete() {
  engine::MainControl::instance().StartCoroutine(Complete(engine::Ref<UISocial_ChatItem_Supprot>(this)));
}

// Called with the step numbers of the cell's animation; the base class handles those not listed.
// Step 5 turns the cell off, which leads through OnDisable to RemoveMessage when the request is
// filled.
void UISocial_ChatItem_Supprot::OnAnimationProcess(int index) {
  switch (index) {
    case 0: Show(tr_new_chat_effect, false); break;
    case 1: Show(tr_effect_gauge, true); break;
    case 2: Show(tr_effect_gauge, false); break;
    case 3: if (txt_reward_amount != nullptr) txt_reward_amount->gameObject()->SetActive(true); break;
    case 4: if (txt_reward_amount != nullptr) txt_reward_amount->gameObject()->SetActive(false); break;
    case 5: gameObject()->SetActive(false); break;
    default: UISocial_ChatItem_Base::OnAnimationProcess(index); break;
  }
}

void UISocial_ChatItem_Supprot::RemoveMessage() {
  if (_support_msg == nullptr) return;
  // This copy keeps the message alive while the screen and the manager drop theirs, and gives the
  // screen a pointer that does not lie in its own list.
  std::shared_ptr<GuildMessageSupprot> message = _support_msg;
  if (UIGuild_SupportResponse* screen = UIGuild_SupportResponse::instance()) screen->RemoveMessage(message);
  const int64_t key = SocialTime::MessageKey(message->event_time);
  GuildMessageManager_Client::instance().SetSupprotExceptTick(key);
  GuildMessageManager_Client::instance().RemoveSupportMessage(key);
}

// The checks run in order and the first that fails gives its warning, so nothing is sent until all
// have passed. They are repeated here because the button can be pressed while grey and the castle
// level may have changed since Setup.
void UISocial_ChatItem_Supprot::OnBtnSupprot() {
  if (_support_msg == nullptr) return;
  if (_my_request) return GuildScreenKit::Warn("GUILD_ALARM_DONATE_SELF");
  if (!GuildDataManager_Client::has_instance() ||
      !GuildDataManager_Client::instance().GetAuthority(GameConst::Guild::MemberAuthority::auth_card_support_response)) {
    return GuildScreenKit::Warn("GUILD_ALARM_PERMISSION");
  }
  if (SupportRules::CastleLevel() < ResponseCastleLevel()) {
    return GuildScreenKit::WarnText(GuildScreenKit::Format("ERROR_LEVEL_LIMIT_2", {std::to_string(ResponseCastleLevel())}));
  }
  if (_my_card_count < 1) return GuildScreenKit::Warn("GUILD_ALARM_DONATE_LACK");
  const int32_t limit = GuildDataManager_Client::instance().GetRarityResponseCount(_actor_rarity);
  // The limit is per request and depends on the card's rarity: with a limit of 2, a third donation
  // is turned away.
  if (_my_response_count >= limit) {
    return GuildScreenKit::WarnText(GuildScreenKit::Format("GUILD_ALARM_DONATE_LIMIT_ONE", {std::to_string(limit)}));
  }
  UIGuild_SupportResponse* screen = UIGuild_SupportResponse::instance();
  // A missing screen is treated like a used-up day, since the remaining count is kept there. The
  // warning names the time to the daily reset, 0 without a support row.
  if (screen == nullptr || screen->cur_remain_response_count() <= 0) {
    const std::shared_ptr<UserGuildCardSupport> row = SupportRules::UserSupport();
    const int64_t reset =
        row != nullptr ? std::chrono::duration_cast<std::chrono::seconds>(row->daily_reset_remain_time()).count() : 0;
    return GuildScreenKit::WarnText(GuildScreenKit::Format(
        "GUILD_ALARM_TIME_DONATE", {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(reset))}));
  }
  HttpClient* client = GuildScreenKit::Client();
  // Leaves before the button is blocked; otherwise no reply would ever come to open it again.
  if (client == nullptr) return;
  // Blocked until OnResponse, so a quick second press cannot send another donation while the first
  // is under way.
  if (btn_support != nullptr) btn_support->set_interactable(false);
  const SocialHooks& hooks = SocialHooks::Get();
  // The chat's last slot and event time go along with the call; a hook that is not set sends 0 for
  // its value.
  const int32_t slot = hooks.chat_last_slot_id ? hooks.chat_last_slot_id() : 0;
  const Util::DateTime when{std::chrono::milliseconds(hooks.chat_last_event_ms ? hooks.chat_last_event_ms() : 0)};
  engine::Ref<UISocial_ChatItem_Supprot> self(this);
  client->Guild_CardSupport_Response(slot, when, _support_msg->request_card_ref_id, _support_msg->ack_user.user_id,
                                     _support_msg->request_sequence, [self](std::shared_ptr<MsgPackMessage> reply) {
                                       if (UISocial_ChatItem_Supprot* cell = self.get()) cell->OnResponse(reply);
                                     });
}

void UISocial_ChatItem_Supprot::OnResponse(const std::shared_ptr<MsgPackMessage>& reply) {
  // Comes before the result is looked at, so the button opens after a failure too.
  if (btn_support != nullptr) btn_support->set_interactable(true);
  if (!GuildScreenKit::Succeeded(reply)) {
    // A missing reply counts as -1, which matches neither special code and so gives the general
    // warning.
    const int64_t code = reply != nullptr ? reply->getLong("result") : -1;
    engine::LogError("Response failed : {0}", code);
    if (code == kOutputUiString) return;
    GuildScreenKit::Warn("GUILD_ALARM_DONATE_FAIL");
    if (code == kInvalidCondition) {
      if (const auto& refresh = SocialHooks::Get().support_refresh_now) refresh();
    }
    return;
  }
  GuildScreenKit::Sound(Const::UISound_UI_Card_Nodate);
  std::shared_ptr<ExchangeResult> exchange;
  // An unreadable result is only logged. The donation has already succeeded, so the reply is still
  // applied and the reward still shown.
  try {
    exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", *reply);
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
  }
  if (exchange != nullptr) {
    // Has to run before ApplySync, while the user data still holds the amounts from before the
    // donation.
    if (const auto& prepare = SocialHooks::Get().support_reward_prepare) prepare();
  }
  GuildScreenKit::ApplySync(reply);

  const RefActor* actor = _support_msg != nullptr ? ActorRow(_support_msg->request_card_ref_id) : nullptr;
  const RefGuildCardSupportRarity* reward = actor != nullptr ? SupportRules::RarityRow(actor->rarity) : nullptr;
  // Without a reward row there is nothing to fly, but EndEvent must still run so that the chat
  // takes in the donation.
  if (reward == nullptr) return EndEvent();
  const int32_t amount = static_cast<int32_t>(
      std::ceil(SupportRules::ResearchRate(SupportRules::kRewardResearch) * static_cast<float>(reward->reward_amount)));
  SetText(txt_reward_amount, "+" + std::to_string(amount));
  engine::Ref<UISocial_ChatItem_Supprot> self(this);
  auto start = [self] {
    if (UISocial_ChatItem_Supprot* c = self.get()) c->StartEvent();
  };
  auto end = [self] {
    if (UISocial_ChatItem_Supprot* c = self.get()) {
      c->EndEvent();
    } else {
      // The chat still takes in the donation when the cell went away.
      const SocialHooks& h = SocialHooks::Get();
      if (h.chat_update_last_value) h.chat_update_last_value();
      if (h.chat_update_succeeded) h.chat_update_succeeded();
    }
  };
  const auto& fly = SocialHooks::Get().support_reward_fly;
  // With no hook to play the flight, both steps run at once; without the end step the chat would
  // not be updated.
  if (!fly) {
    start();
    end();
    return;
  }
  fly(reward->reward_type, reward->reward_ref_id, amount, icon_card != nullptr ? icon_card->gameObject() : nullptr, start,
      end);
}

void UISocial_ChatItem_Supprot::StartEvent() {
  Show(tr_effect_card, true);
  Trigger("card");
}

// Closes the event on every path of a successful reply while the cell exists. The last value is
// updated before the success is reported, in the same order as when the cell is gone.
void UISocial_ChatItem_Supprot::EndEvent() {
  Show(tr_effect_card, false);
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.chat_update_last_value) hooks.chat_update_last_value();
  if (hooks.chat_update_succeeded) hooks.chat_update_succeeded();
}
