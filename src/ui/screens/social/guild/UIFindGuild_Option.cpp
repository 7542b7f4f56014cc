/*
 * Edits the popup's own search filter and shows it in texts, arrows and a toggle. The arrow
 * handlers change one number within its limits, then write the text and grey the arrows that can
 * go no further. InitUserData must come before the first Show, because it reads the limits that
 * the handlers clamp to and sets the starting filter. Nothing reaches the search page until
 * OnBtnConfirm hands the filter to CheckOption.
 */
#include "ui/screens/social/guild/UIFindGuild_Option.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"

namespace {

// An unset hook counts as false; it is tested before it is called.
bool Brenlow() {
  const auto& hook = SocialHooks::Get().ui_brenlow;
  return hook && hook();
}

void SetNumber(engine::Text* text, int value) {
  if (text != nullptr) text->set_text(std::to_string(value));
}

}  // namespace

void UIFindGuild_Option::InitSingleton() {
  UISingleton<UIFindGuild_Option>::InitSingleton();
  gameObject()->SetActive(false);
  if (Brenlow() && txt_cc != nullptr && txt_cc->gameObject()->parent() != nullptr) {
    if (auto* parent = txt_cc->gameObject()->parent()->GetComponent<engine::RectTransform>()) {
      // Adds to the present width, so a second run would widen the parent again: 200 becomes 280,
      // then 360.
      parent->SetSize({parent->size().x + 80.0f, parent->size().y});
    }
  }
}

void UIFindGuild_Option::InitUserData() {
  // The limits are read before the filter is filled, since the highest member count and the least
  // points start from them.
  _config_max_count = GuildScreenKit::ConfigInt("common_max_member_default");
  _config_min_point = GuildScreenKit::ConfigInt("config_min_cp_cutline");
  _config_max_point = GuildScreenKit::ConfigInt("config_max_cp_cutline_search");
  _config_calc_point = GuildScreenKit::ConfigInt("config_interval_cp_cutline_search");
  _find_option.min_user_count = 1;
  _find_option.max_user_count = _config_max_count;
  _find_option.min_point = _config_min_point;
  _find_option.able_to_join = true;
  rt_txt_cc = txt_cc != nullptr ? txt_cc->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  for (engine::GameObject* o : tr_inactive_cc) {
    if (o != nullptr) o->SetActive(!Brenlow());
  }
}

void UIFindGuild_Option::Show() {
  // The snapshot is taken ahead of the base Show, so whatever that brings up comes after it.
  if (background != nullptr) background->SnapScreen();
  Setup();
  UISingleton<UIFindGuild_Option>::Show();
}

void UIFindGuild_Option::Setup() {
  RefreshCC();
  SetNumber(txt_user_count_min, _find_option.min_user_count);
  SetNumber(txt_user_count_max, _find_option.max_user_count);
  SetNumber(txt_point, _find_option.min_point);
  // This call and RefreshPointBtn each play the touch sound, so it is heard on opening as well as
  // on a tap.
  RefreshCountBtn();
  RefreshPointBtn();
  RefreshBtnText();
}

void UIFindGuild_Option::RefreshCC() {
  const RefCountryName* cc = _find_option.cc();
  const std::string name = RefCountryName::GetName(cc != nullptr ? cc->code : std::string());
  if (txt_cc != nullptr) txt_cc->set_text(name);
  if (rt_txt_cc == nullptr) return;
  const Vector2f size = rt_txt_cc->size();
  if (Brenlow()) {
    rt_txt_cc->SetSize({252.0f, size.y});
    rt_txt_cc->SetAnchoredPosition({125.18f, rt_txt_cc->anchoredPosition().y});
  } else {
    // The width depends on the name's length in UTF-16 units: 20 units still get 160, 21 get 252.
    // The height is kept.
    rt_txt_cc->SetSize({GuildScreenKit::Utf16Length(name) < 21 ? 160.0f : 252.0f, size.y});
  }
}

// The index is a BTNINDEX value and picks the same place in both arrays, so their order in the
// scene must follow that enum. Others are ignored.
void UIFindGuild_Option::RefreshArrowBtn(int index, bool grayscale) {
  if (index < 0 || index >= 6) return;
  const auto i = static_cast<size_t>(index);
  GuildScreenKit::ArrowState(icon_btn_arrow[i], icon_btn_arrow_base[i], grayscale);
}

void UIFindGuild_Option::RefreshCountBtn() {
  GuildScreenKit::Sound(Const::UISound_Default_Cute_Touch, 3);
  // At the smallest width neither end may move inwards: with 5 and 15, 5 + 10 equals 15, so the
  // minimum's right arrow and the maximum's left arrow turn grey together.
  const bool narrowest = _find_option.min_user_count + kUserCountGap == _find_option.max_user_count;
  RefreshArrowBtn(Min_Right, narrowest);
  RefreshArrowBtn(Max_Left, narrowest);
  RefreshArrowBtn(Min_Left, _find_option.min_user_count < 2);
  RefreshArrowBtn(Max_Right, _find_option.max_user_count >= _config_max_count);
}

void UIFindGuild_Option::RefreshPointBtn() {
  GuildScreenKit::Sound(Const::UISound_Default_Cute_Touch, 3);
  // Testing for equality works because OnBtnMinPointArrow clamps to exactly these two limits.
  RefreshArrowBtn(Point_Left, _find_option.min_point == _config_min_point);
  RefreshArrowBtn(Point_Right, _find_option.min_point == _config_max_point);
}

void UIFindGuild_Option::OnBtnMinArrow(bool left) {
  int& min = _find_option.min_user_count;
  if (left) {
    // Going down stops at 1. Going up needs the gap to hold after the step: with a minimum of 5, a
    // maximum of 15 refuses (15 < 16) and a maximum of 16 allows 6.
    min = std::max(1, min - 1);
  } else if (_find_option.max_user_count >= min + 1 + kUserCountGap) {
    ++min;
  }
  RefreshCountBtn();
  SetNumber(txt_user_count_min, min);
}

void UIFindGuild_Option::OnBtnMaxArrow(bool left) {
  int& max = _find_option.max_user_count;
  if (left) {
    // The mirror of the rule in OnBtnMinArrow: with a minimum of 5, a maximum of 16 may drop to
    // 15, but 15 stays because 14 is less than 5 + 10.
    if (max - 1 >= _find_option.min_user_count + kUserCountGap) --max;
  } else {
    max = std::min(_config_max_count, max + 1);
  }
  RefreshCountBtn();
  SetNumber(txt_user_count_max, max);
}

void UIFindGuild_Option::OnBtnMinPointArrow(bool left) {
  int& point = _find_option.min_point;
  // A clamped step can leave the grid of steps. With limits 0 and 1000 and a step of 300, 900 goes
  // up to 1000, and the next step down gives 700.
  point = left ? std::max(_config_min_point, point - _config_calc_point)
               : std::min(_config_max_point, point + _config_calc_point);
  SetNumber(txt_point, point);
  RefreshPointBtn();
}

void UIFindGuild_Option::OnBtnJoinPossible() {
  _find_option.able_to_join = !_find_option.able_to_join;
  RefreshBtnText();
}

void UIFindGuild_Option::RefreshBtnText() {
  const bool on = _find_option.able_to_join;
  if (txt_possible != nullptr) txt_possible->set_text(StringManager::FindUIString(on ? "UI_OPTIOM_ON" : "UI_OPTIOM_OFF"));
  if (icon_btn_possible != nullptr) {
    const std::string frame = GuildScreenKit::BtnFrame(on ? 9 : 10);
    // Without a frame name the button keeps its present sprite instead of being blanked.
    if (!frame.empty()) icon_btn_possible->set_sprite(frame);
  }
}

void UIFindGuild_Option::OnBtnSelectCC() {
  UISelectPopup* select = UISelectPopup::instance();
  if (select == nullptr) return;
  // The popup is told the current country before it is shown.
  select->SetCurrentCC(_find_option.cc_code());
  select->Show(UISelectPopup::PopupType::Select_CC_Find_Guild);
  GuildScreenKit::Sound(Const::UISound_Deck);
}

void UIFindGuild_Option::SetCC(const RefCountryName* ref_cc) {
  _find_option.set_cc(ref_cc);
  RefreshCC();
}

void UIFindGuild_Option::OnBtnConfirm() {
  // The filter goes by reference, and CheckOption writes the typed guild name into it.
  if (UIFindGuild* page = UIFindGuild::instance()) page->CheckOption(_find_option);
  OnBtnClose();
}

// Closing does not undo edits. The filter keeps them, and the next Show displays them even if they
// were not confirmed.
void UIFindGuild_Option::OnBtnClose() {
  GuildScreenKit::Sound(Const::UISound_Default_AddSlot);
  Hide();
}
