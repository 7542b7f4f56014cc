// The options' country row: the player's country, the change button greyed
// with a once-a-second countdown while a change is not yet allowed, and the
// server's check before the country list opens.

#include <chrono>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/options/OptionHooks.h"
#include "ui/screens/options/OptionLook.h"
#include "ui/screens/options/UIOption.h"
#include "userdata/managers/progress/RTSEventTrigger.h"
#include "userdata/UserDataManager.h"

namespace {

// Empty while no user data is loaded; the name, the flag and the country popup are then given an
// empty code.
std::string UserCC() {
  if (!UserDataManager::is_instance_created()) return {};
  const auto& data = UserDataManager::instance().game_data();
  return data != nullptr ? data->user_cc : std::string();
}

// Whole seconds, cut towards zero, so a last fraction of a second already counts as 0. Without
// user data it is 0 as well and the button is enabled; the server's check in OnBtnChangeCC still
// decides.
int64_t RemainSeconds() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().user_system() == nullptr) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(
             UserDataManager::instance().user_system()->next_cc_change_remain_time())
      .count();
}

void Warn(const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, text);
}

// "remain_tick": milliseconds as text. Absent, not text or not a whole
// number: none.
std::optional<int64_t> RemainTick(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("remain_tick");
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  if (text == nullptr) return std::nullopt;
  try {
    // stoll stops at the first character that is not part of a number, so the length it used is
    // compared with the text: "1500ms" uses 4 of 6 characters and gives none.
    size_t used = 0;
    const int64_t ms = std::stoll(*text, &used);
    if (used != text->size()) return std::nullopt;
    return ms;
  } catch (const std::exception&) {
    // stoll throws for text without a leading number, an empty one included, and for values beyond
    // its range.
    return std::nullopt;
  }
}

}  // namespace

void UIOption::RefreshCC() {
  if (txt_cc != nullptr) txt_cc->set_text(RefCountryName::GetName(UserCC()));
  if (icon_cc != nullptr) icon_cc->Setup(RefCountryName::makeFlagUrl(UserCC()));
  RefreshChangeCCState();
}

// Sets the button, the timer and the text together. The button comes first because RefreshCCText
// reads its enabled flag to choose between countdown and label.
void UIOption::RefreshChangeCCState() {
  const int64_t remain = RemainSeconds();
  const bool waiting = remain > 0;
  if (btn_change_cc != nullptr) {
    btn_change_cc->set_enabled(!waiting);
    if (auto* face = btn_change_cc->gameObject()->GetComponent<engine::Image>()) {
      face->set_materialName(waiting ? OptionLook::GreyMaterial() : std::string());
    }
  }
  // 0 means no countdown is running and lets Update return early; otherwise it is the time of the
  // next tick.
  _next_update_time = waiting ? engine().time().time() + 1.0f : 0.0f;
  RefreshCCText(remain);
}

void UIOption::RefreshCCText(int64_t remain_seconds) {
  if (txt_change_cc_title == nullptr) return;
  const bool waiting = btn_change_cc != nullptr && !btn_change_cc->enabled();
  txt_change_cc_title->set_text(waiting ? StringManager::MakeTimeSpanString(static_cast<int32_t>(remain_seconds))
                                        : StringManager::FindUIString("MENU_BUTTON_OPTION"));
}

// Runs each frame. The e-mail window is compared first, because the countdown's early return below
// would otherwise skip it whenever no country wait is running.
void UIOption::Update() {
  if (_email_trigger != nullptr && _email_trigger->isActive() != _prev_email_input_state) CheckEmailInputTime();
  if (_next_update_time == 0.0f || engine().time().time() < _next_update_time) return;
  _next_update_time = engine().time().time() + 1.0f;
  // The remainder is read again at each tick instead of being counted down. With 2 seconds left,
  // the first tick shows about 1; once 0 is reached, RefreshChangeCCState enables the button and
  // sets the timer to 0, which ends the ticks.
  const int64_t remain = RemainSeconds();
  if (remain > 0) {
    RefreshCCText(remain);
  } else {
    RefreshChangeCCState();
  }
}

void UIOption::OnBtnChangeCC() {
  // One check at a time: taps are ignored until the reply, or the next Show, clears the flag.
  if (_cc_change_check_call) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Deck, 1);
  if (OptionHooks::TutorialRemains()) {
    Warn(StringManager::FindUIString("ALARM_BATTLE_SKILL_HERO_IS_DEAD"));
    return;
  }
  _cc_change_check_call = true;
  HttpClient::instance().CountryCodeChangeCheck(
      [this](const std::shared_ptr<MsgPackMessage>& reply) { OnCountryCheckReply(reply); });
}

void UIOption::OnCountryCheckReply(const std::shared_ptr<MsgPackMessage>& reply) {
  // Cleared before any of the returns below, so a failed or unreadable reply leaves the button
  // ready for another try.
  _cc_change_check_call = false;
  if (!ReplyText::Succeeded(reply)) return;
  const std::optional<int64_t> remain_ms = RemainTick(*reply);
  if (!remain_ms) {
    engine::LogWarning("country check: no readable remain_tick; the change is not offered");
    return;
  }
  // Zero or less means the change is allowed now. The current country is handed to the popup
  // before it opens.
  if (*remain_ms <= 0) {
    if (UISelectPopup* popup = UISelectPopup::instance()) {
      popup->SetCurrentCC(UserCC());
      popup->Show(UISelectPopup::PopupType::Select_CC_Change);
    }
    return;
  }
  // Milliseconds to whole seconds: a remain_tick of "90500" gives 90.
  const std::string wait = StringManager::MakeTimeSpanString(static_cast<int32_t>(*remain_ms / 1000));
  Warn(StringManager::FormatUIString("GUILD_ALARM_TIME_COUNTRY", {wait}));
}
