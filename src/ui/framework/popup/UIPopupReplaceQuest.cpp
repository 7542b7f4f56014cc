/*
 * Lets the player swap a quest for the next one, either with a free replacement or by way of a
 * video. Show runs Setup, which fills the texts and starts two independent timers; Update polls
 * them and refreshes each button about once a second while it counts down. Both ways of paying
 * meet in Replace, which sends the request and, on success, stores the reply and closes the popup.
 * Hooks, where set, take the place of the video and network services.
 */
#include "ui/framework/popup/UIPopupReplaceQuest.h"

#include <chrono>
#include <utility>

#include "app/platform/AdManager.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MsgPackMessage.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/account/AdEmailData.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace {

// The ad row of quest replacement.
constexpr int32_t kAdQuestRenew = 4;

// What the popup reads of the player data: the quest renew record, the ad
// row and the quest choice.
UserDataManager* Data() { return UserDataManager::is_instance_created() ? &UserDataManager::instance() : nullptr; }

// Drops the fraction: 59.9 seconds left count as 59.
int64_t Seconds(Util::Ticks ticks) { return std::chrono::duration_cast<std::chrono::seconds>(ticks).count(); }

int32_t FreeCount() {
  UserDataManager* data = Data();
  return data != nullptr && data->quest_renew() != nullptr ? data->quest_renew()->free_count : 0;
}

int64_t NextRefillSeconds() {
  UserDataManager* data = Data();
  return data != nullptr && data->quest_renew() != nullptr ? Seconds(data->quest_renew()->next_refill_remain_time()) : 0;
}

// Empty means there is no ad row; RefreshADInfo treats that like a finished cool-down and leaves
// the button usable.
std::optional<int64_t> AdCoolDownSeconds() {
  UserDataManager* data = Data();
  std::shared_ptr<UserAd> ad = data != nullptr ? data->GetAd(kAdQuestRenew) : nullptr;
  if (ad == nullptr) return std::nullopt;
  return Seconds(ad->remain_time());
}

void ChooseNextQuest(UserQuest& quest) {
  if (UserDataManager* data = Data()) data->ChooseNextQuest(quest);
}

// A successful reply's sync always reaches the player data: the new quest
// is stored only there.
void ApplyRenewReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (UserDataManager* data = Data()) data->PostProcess_Quest_RenewNow(*reply);
}

// `cancel` goes to one receiver: the hook, the ad service or, with neither, a direct call that
// gives the button back at once.
void ShowVideo(std::function<void()> cancel) {
  if (const auto& hook = UIPopupReplaceQuest::hooks().show_video) {
    hook(UIPopupReplaceQuest::kRewardQuestReplace, std::move(cancel));
    return;
  }
  // No video service: the video is unavailable, as a cancel.
  if (AdManager* ads = AdManager::instance()) {
    ads->ShowContentForVideoReward(AdManager::VideoRewardType::QuestReplace, std::move(cancel));
  } else {
    cancel();
  }
}

const std::string& GreyMaterial() {
  // Static because a reference to it is returned; it serves while the grayscale material is not
  // set.
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

void PlayTouch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

// A time already past shows as zero, not as a negative span.
std::string Span(int64_t seconds) {
  return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds < 0 ? 0 : seconds));
}

// The hook wins over the client. With neither, nothing is sent and `done` isn't called.
void SendRenew(int32_t slot, int32_t ref, int32_t seq, int32_t pay,
               std::function<void(std::shared_ptr<MsgPackMessage>)> done) {
  const auto& hook = UIPopupReplaceQuest::hooks().quest_renew_now;
  if (hook) {
    hook(slot, ref, seq, pay, std::move(done));
  } else if (HttpClient* client = HttpClient::instance_if_any()) {
    client->Quest_RenewNow(slot, ref, seq, pay, std::move(done));
  }
}

}  // namespace

float UIPopupReplaceQuest::Now() const { return engine().time().time(); }

bool UIPopupReplaceQuest::IsGreyed(const engine::Button& button) {
  const auto images = button.gameObject()->GetComponentsInChildren<engine::Image>(true);
  // Without this a button with no images would pass the loop and count as greyed.
  if (images.empty()) return false;
  for (const engine::Image* image : images) {
    if (image->materialName() != GreyMaterial()) return false;
  }
  return true;
}

void UIPopupReplaceQuest::SetButtonState(engine::Button* button, bool usable) {
  if (button == nullptr) return;
  button->set_interactable(usable);
  // The `true` takes in inactive images as well, so a hidden icon already has the right look when
  // it appears.
  for (engine::Image* image : button->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
    image->set_materialName(usable ? std::string() : GreyMaterial());
  }
}

void UIPopupReplaceQuest::Show(std::shared_ptr<UserQuest> user_quest) {
  // Snapped before the popup shows, so that it isn't in its own backdrop.
  if (background != nullptr) background->SnapScreen();
  Setup(std::move(user_quest));
  UIBase::Show();
}

void UIPopupReplaceQuest::Setup(std::shared_ptr<UserQuest> user_quest) {
  _user_quest = std::move(user_quest);
  if (text_desc != nullptr) {
    // A null quest is accepted here and looks up the name of quest 0; Replace then does nothing.
    const int32_t ref_id = _user_quest != nullptr ? _user_quest->ref_id : 0;
    text_desc->set_text(
        StringManager::Format(StringManager::FindUIString("QUEST_REPLACE_DETAIL"), {StringManager::GetQuestName(ref_id)}));
  }
  // The button is greyed only here: while RefreshState counts down it changes just the text and
  // relies on this having turned the button off.
  if (FreeCount() != 0) {
    SetButtonState(btn_replace_free, true);
    _next_update_time = 0.0f;
  } else {
    SetButtonState(btn_replace_free, false);
    _next_update_time = Now() + 1.0f;
  }
  RefreshState();
  RefreshADInfo();
}

void UIPopupReplaceQuest::Update() {
  const float now = Now();
  // A time of 0 means no refresh is due. A refresh at 10.2 sets the time to 11.2, and the next one
  // runs on the first Update at or after that.
  if (_next_update_time > 0.0f && _next_update_time <= now) RefreshState();
  if (_next_refresh_ad_time != 0.0f && _next_refresh_ad_time <= now) RefreshADInfo();
}

void UIPopupReplaceQuest::RefreshState() {
  if (FreeCount() != 0) {
    if (text_btn_free != nullptr) text_btn_free->set_text(StringManager::FindUIString("QUEST_REPLACE_INSTANT"));
    SetButtonState(btn_replace_free, true);
    _next_update_time = 0.0f;
    return;
  }
  // The countdown alone doesn't enable the button. At zero it keeps refreshing every second until
  // FreeCount is no longer 0.
  if (text_btn_free != nullptr) text_btn_free->set_text(Span(NextRefillSeconds()));
  _next_update_time = Now() + 1.0f;
}

void UIPopupReplaceQuest::RefreshADInfo() {
  const std::optional<int64_t> cool_down = AdCoolDownSeconds();
  if (cool_down && *cool_down > 0) {
    SetButtonState(btn_replace_ad, false);
    if (text_btn_ad != nullptr) text_btn_ad->set_text(Span(*cool_down));
    _next_refresh_ad_time = Now() + 1.0f;
    return;
  }
  SetButtonState(btn_replace_ad, true);
  if (text_btn_ad != nullptr) text_btn_ad->set_text(StringManager::FindUIString("QUEST_REPLACE_BTN"));
  _next_refresh_ad_time = 0.0f;
}

void UIPopupReplaceQuest::OnClickClose() {
  PlayTouch();
  Hide();
}

void UIPopupReplaceQuest::Hide() { UIBase::Hide(); }

void UIPopupReplaceQuest::OnBtnReplaceQuestFree() {
  PlayTouch();
  // Off while the request is out, so that a second tap can't send another. A failed reply turns it
  // on again in Replace.
  if (btn_replace_free != nullptr) btn_replace_free->set_interactable(false);
  Replace(kPayFree);
}

void UIPopupReplaceQuest::OnBtnReplaceQuestAd() {
  PlayTouch();
  if (btn_replace_ad != nullptr) btn_replace_ad->set_interactable(false);
  // The video may end after the popup is gone, so the button is held by a Ref and checked before
  // use.
  engine::Ref<engine::Component> ad(btn_replace_ad);
  auto cancel = [ad] {
    if (auto* button = dynamic_cast<engine::Button*>(ad.get())) button->set_interactable(true);
  };
  ShowVideo(std::move(cancel));
}

void UIPopupReplaceQuest::SendRenewMsg() { Replace(kPayAd); }

void UIPopupReplaceQuest::Replace(int32_t pay_type) {
  if (_user_quest == nullptr) return;
  // Has to run before the two reads below, which take the next quest and its sequence number from
  // the quest.
  ChooseNextQuest(*_user_quest);
  _next_ref_quest = _user_quest->next_ref_quest();
  _next_seq = _user_quest->next_renew_seq();
  // No next quest: the button that started it stays off until the next Setup.
  if (_next_ref_quest == nullptr) return;
  engine::Button* started = pay_type == kPayFree ? btn_replace_free : btn_replace_ad;
  // The reply can arrive after the popup object is destroyed; the callback touches `this` and
  // `started` only once this Ref has shown that the object still lives.
  engine::Ref<engine::GameObject> alive(gameObject());
  SendRenew(_user_quest->slot_id, _next_ref_quest->id, _next_seq, pay_type,
            [this, alive, started, pay_type](std::shared_ptr<MsgPackMessage> reply) {
              if (alive.get() == nullptr) return;
              if (ReplyText::Succeeded(reply)) {
                // Stored before hiding, so the new quest is in the player data by the time the
                // quest detail closes.
                ApplyRenewReply(reply);
                _next_ref_quest = nullptr;
                Hide();
                if (const auto& detail = hooks().hide_quest_detail) detail();
                return;
              }
              engine::LogError("{0}{1}", pay_type == kPayFree ? "HttpClient.instance.Quest_RenewNow - " : "SendRenewMsg - ",
                               ReplyText::ErrorMessage(reply));
              if (started != nullptr) started->set_interactable(true);
            });
}

// Looks up the handler on first use and replaces any earlier action; an empty action only clears
// it.
void UIPopupReplaceQuest::SetBackButtonHandler(std::function<void()> action) {
  if (backbutton_handler == nullptr) backbutton_handler = gameObject()->GetComponent<BackButtonHandler>();
  if (backbutton_handler == nullptr) return;
  backbutton_handler->backbutton_callback.RemoveAllListeners();
  if (action) backbutton_handler->backbutton_callback.AddListener(std::move(action));
}
