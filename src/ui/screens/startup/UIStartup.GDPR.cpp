// The GDPR screen: the policy text, the agreement mark and, when the server
// asks for it, the under-16 declaration with the birth year and month.
#include <chrono>

#include "app/config/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QBigText.h"
#include "ui/screens/startup/UIStartup.h"
#include "ui/screens/startup/UIStartup_DateItem.h"
#include "userdata/LocalPref.h"

namespace {

// These tags travel with the picker's entries, so that OnBtnDateItem knows which field a picked
// number fills.
constexpr uint8_t kYear = 1;
constexpr uint8_t kMonth = 2;
// Entries of the picker stand this far apart, top to bottom.
constexpr float kDateRowSpacing = 60.0f;

// Reads the object's own flag, whatever its parents' state. A missing object counts as not shown,
// so a mark absent from the scene reads as unticked.
bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// The offset is added before the year is taken: at 20:00 UTC on 31 December 2023 a device nine
// hours ahead gets 2024.
int LocalYear() {
  const Util::DateTime utc = Util::UtcNow();
  const Util::DateTime local = utc + platform::DeviceTimeZone::UtcOffset(utc);
  return static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(local)}.year());
}

// Marks the panel and rebuilds at once, so rows just shown or hidden are laid out without waiting
// for a later pass.
void RebuildLayout(engine::GameObject* panel) {
  if (panel == nullptr) return;
  if (auto* rect = panel->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  engine::LayoutRebuilder::Rebuild();
}

}  // namespace

// An agreement holds only for the revision it was given to: with revision 3 stored and 4
// configured the screen is shown again. The result is also kept in the flag that GdprScreen waits
// on.
bool UIStartup::CheckGDPR_Agreement() {
  _gdpr_agree_complete = LocalPref::getBool(Const::PrefID_GDPR_PrivacyPolicy, false) &&
                         LocalPref::getInt(Const::PrefID_GDPR_PrivacyPolicy_Revision, -1) ==
                             AppConfig::privacy_policy_revision;
  return _gdpr_agree_complete;
}

// An agreement already stored ends the step without showing the panel. Otherwise the routine looks
// at the flag every 0.1 s until OnBtnGDPR_Confirm raises it.
engine::Routine UIStartup::GdprScreen(SubStepResult& result) {
  if (CheckGDPR_Agreement()) {
    result.setResult(true);
    co_return;
  }
  std::vector<std::string> texts;
  // The localized string is itself the address of the policy text, so the language decides which
  // text is read.
  std::vector<std::string> addresses(1, StringManager::FindUIString("GDPR_AGREEMENT_PP_COUNTRY"));
  { auto awaited = ReadTexts(std::move(addresses), &texts); co_await std::move(awaited); }
  ShowGDPR_Agreement(AppConfig::check_undersixteen == 1, texts.front());
  while (!_gdpr_agree_complete) co_await engine::WaitForSeconds(0.1f);
  result.setResult(true);
}

void UIStartup::ShowGDPR_Agreement(bool show_age16, const std::string& text) {
  if (txt_gdpr_guide != nullptr) txt_gdpr_guide->set_text(text);
  // Zero stands for not picked yet, and RefreshGdprConfirm relies on it.
  _gdpr_birth_year = 0;
  _gdpr_birth_month = 0;
  if (txt_year != nullptr) txt_year->set_text("yyyy");
  if (txt_month != nullptr) txt_month->set_text("mm");
  if (btn_gdpr_confirm != nullptr) btn_gdpr_confirm->set_interactable(false);
  SetShown(tr_item_age16, show_age16);
  SetShown(tr_gdpr_agreement, true);
  RebuildLayout(tr_gdpr_agreement);
}

// Confirm takes the agreement; a declared under-16 player must also have
// picked the birth year and month.
void UIStartup::RefreshGdprConfirm() {
  const bool agreed = Shown(icon_gdpr_check);
  // The declaration counts only while its row is shown, so a mark left active in a hidden row
  // cannot demand a birth date. With the row shown and ticked, a year of 2012 and a month still 0
  // keep the button disabled.
  const bool under16 = Shown(tr_item_age16) && Shown(icon_gdpr_age16);
  const bool ready = agreed && (!under16 || (_gdpr_birth_year != 0 && _gdpr_birth_month != 0));
  if (btn_gdpr_confirm != nullptr) btn_gdpr_confirm->set_interactable(ready);
}

void UIStartup::OnBtnGDPR_Agreement() {
  SetShown(icon_gdpr_check, !Shown(icon_gdpr_check));
  RefreshGdprConfirm();
}

// Each new tick forgets the earlier year and month, so they must be picked again. Unticking leaves
// the values alone, as they no longer count. The descriptions appear and vanish with the mark,
// which is why the layout is rebuilt.
void UIStartup::OnBtnGDPR_IUnderAge16() {
  const bool now_set = !Shown(icon_gdpr_age16);
  SetShown(icon_gdpr_age16, now_set);
  if (now_set) {
    _gdpr_birth_year = 0;
    _gdpr_birth_month = 0;
    if (txt_year != nullptr) txt_year->set_text("yyyy");
    if (txt_month != nullptr) txt_month->set_text("mm");
  }
  SetShown(tr_item_age_desc1, now_set);
  SetShown(tr_item_age_desc2, now_set);
  RefreshGdprConfirm();
  RebuildLayout(tr_gdpr_agreement);
}

// Lists the values from first to last, both included, in a drop-down moved to x. The old entries
// are removed first because the list size sets the position of each new one: a leftover year list
// would push the months down.
void UIStartup::ShowDatePicker(float x, int first, int last, uint8_t input_type) {
  if (tr_drop_down != nullptr) {
    if (auto* rect = tr_drop_down->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({x, 30.4f});
  }
  RemoveDateItem();
  if (date_item_source != nullptr && tr_drop_down != nullptr) {
    // Downwards from where the template stands.
    const auto* source = date_item_source->gameObject()->GetComponent<engine::RectTransform>();
    const Vector2f top = source != nullptr ? source->anchoredPosition() : Vector2f{};
    for (int value = first; value <= last; ++value) {
      UIStartup_DateItem* item = GameObjectCache::Make(*date_item_source, &tr_drop_down->transform(), 1);
      if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) {
        // The entry is not in the list yet, so the first stands at the template's height and the
        // sixth 300 below it.
        rect->SetAnchoredPosition({top.x, top.y - kDateRowSpacing * static_cast<float>(_date_list.size())});
      }
      // The tag is captured by value, as the tap comes after this method has returned.
      item->Setup(value, [this, input_type](int picked) { OnBtnDateItem(picked, input_type); });
      _date_list.push_back(item);
    }
  }
  SetShown(tr_drop_down_root, true);
  if (date_popup_animation != nullptr) date_popup_animation->open();
}

// Offers 17 years with the oldest on top: in 2024 the entries run from 2008 to 2024.
void UIStartup::OnBtnYear() {
  const int year = LocalYear();
  ShowDatePicker(-101.9f, year - 16, year, kYear);
}

void UIStartup::OnBtnMonth() { ShowDatePicker(-41.0f, 1, 12, kMonth); }

void UIStartup::OnBtnDateItem(int value, uint8_t input_type) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  if (input_type == kMonth) {
    _gdpr_birth_month = value;
    if (txt_month != nullptr) txt_month->set_text(std::to_string(value));
  } else if (input_type == kYear) {
    _gdpr_birth_year = value;
    if (txt_year != nullptr) txt_year->set_text(std::to_string(value));
  }
  // Without an animation to close, the drop-down is hidden directly, or it would stay open over
  // the panel.
  if (date_popup_animation != nullptr) {
    date_popup_animation->close();
  } else {
    OnHideDatePopup();
  }
  RefreshGdprConfirm();
}

void UIStartup::OnHideDatePopup() { SetShown(tr_drop_down_root, false); }

// The entries go back to the cache before the pointers are dropped, so the list does not keep
// entries that are no longer in use.
void UIStartup::RemoveDateItem() {
  for (UIStartup_DateItem* item : _date_list) GameObjectCache::Delete(&item->transform());
  _date_list.clear();
}

// Stores the answers, then ends the wait of GdprScreen. The revision is written beside the
// agreement because CheckGDPR_Agreement needs both to match at the next start.
void UIStartup::OnBtnGDPR_Confirm() {
  using namespace Const;
  LocalPref::setInt(PrefID_GDPR_PrivacyPolicy_Revision, AppConfig::privacy_policy_revision);
  LocalPref::setBool(PrefID_GDPR_PrivacyPolicy, Shown(icon_gdpr_check));
  // The same test as in RefreshGdprConfirm, which enables the button for a declared player only
  // once year and month are both set; the date below relies on that.
  const bool under16 = Shown(tr_item_age16) && Shown(icon_gdpr_age16);
  LocalPref::setInt(PrefID_GDPR_PrivacyPolicy_UnderSixteen, under16 ? 1 : 0);
  if (under16) {
    // Only year and month are asked for, so the first of the month stands in for the day: 2012 and
    // 5 are stored as 1 May 2012, 00:00.
    const std::chrono::year_month_day first{std::chrono::year(_gdpr_birth_year),
                                            std::chrono::month(static_cast<unsigned>(_gdpr_birth_month)),
                                            std::chrono::day(1)};
    LocalPref::setDateTime(PrefID_GDPR_PrivacyPolicy_BirthDay,
                           std::chrono::time_point_cast<Util::Ticks>(std::chrono::sys_days(first)));
  }
  // Both values are written at every confirm, replacing whatever was stored before.
  LocalPref::setInt(PrefID_GDPR_TargetingAD, 0);
  LocalPref::setInt(PrefID_GDPR_RandomAddViewCount, -1);
  // Raised after the preferences are written, so the step that follows can already read them.
  _gdpr_agree_complete = true;
  SetShown(tr_gdpr_agreement, false);
}
