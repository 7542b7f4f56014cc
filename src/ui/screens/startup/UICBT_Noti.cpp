/*
 * Decides from one stored local date-time whether the notice appears: showing compares it with the
 * device's local time, and the tick box moves it to the next local midnight or back to today's.
 * Both sides of that comparison come from the same local-clock helpers, so a UTC value stored
 * under the key would shift the hour at which the notice returns. The banner, forum and close
 * buttons play a sound first, then open a configured page or hide the notice.
 */
#include "ui/screens/startup/UICBT_Noti.h"

#include <chrono>
#include <string>

#include "engine/scene/GameObject.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/LocalPref.h"

namespace {

// Dates of this notice are the device's local ones, stored as such.
Util::DateTime LocalNow() {
  const Util::DateTime utc = Util::UtcNow();
  return utc + platform::DeviceTimeZone::UtcOffset(utc);
}

// Floors the shifted time to whole days, so 14:20 local on the 3rd gives 00:00 local on the 3rd,
// not the UTC midnight.
Util::DateTime TodayMidnight() {
  return std::chrono::time_point_cast<Util::Ticks>(std::chrono::floor<std::chrono::days>(LocalNow()));
}

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// The address opens only through the one opener with its rule; a missing,
// empty or refused one opens nothing (logged there).
void OpenConfigured(const char* key) { UIPopupRoot::OpenOutsideURL(RefClientConfig::GetString(key)); }

}  // namespace

void UICBT_Noti::InitSingleton() {
  UISingleton<UICBT_Noti>::InitSingleton();
  gameObject()->SetActive(false);
  if (img_check != nullptr) img_check->SetActive(false);
}

// With nothing stored the default is today's midnight, which has already passed, so the notice
// shows. After a tick on the 3rd the stored value is 00:00 on the 4th, and until then this call
// does nothing.
void UICBT_Noti::Show() {
  const Util::DateTime shown_from = LocalPref::getDateTime(Const::PrefID_CBT_EventPopup, TodayMidnight());
  if (shown_from <= LocalNow()) UISingleton<UICBT_Noti>::Show();
}

void UICBT_Noti::OnBtnDontShow() {
  if (img_check == nullptr) return;
  const bool ticked = !img_check->activeSelf();
  img_check->SetActive(ticked);
  // Unticking stores a moment already past, so the notice can show again the same day.
  LocalPref::setDateTime(Const::PrefID_CBT_EventPopup, ticked ? TodayMidnight() + std::chrono::days(1) : TodayMidnight());
}

void UICBT_Noti::OnBtnEvent(int number) {
  Sound(Const::UISound_Default_Touch01);
  static constexpr const char* kKeys[] = {"cbt_banner1_url", "cbt_banner2_url", "cbt_banner3_url", "cbt_banner4_url",
                                          "cbt_banner5_url"};
  // Banners count from 1 and the array from 0; a number outside 1 to 5 plays the sound and opens
  // nothing.
  if (number >= 1 && number <= 5) OpenConfigured(kKeys[number - 1]);
}

void UICBT_Noti::OnBtnCafe() {
  Sound(Const::UISound_Default_Touch01);
  OpenConfigured("naver_café");
}

void UICBT_Noti::OnBtnClose() {
  Sound(Const::UISound_Default_Touch03);
  Hide();
}
