/*
 * Runs one guild form in two modes. Show picks the mode: for founding it fills the form with
 * starting values and opens it at once, for editing it asks for the guild's data and the form
 * opens when Setup receives it. Both paths go through Prepare and then the same Refresh methods,
 * which draw from the stored choices, so a button handler changes the value first and redraws
 * after. Update counts down the country wait only while a next tick time is set. InitUserData has
 * to run before create mode opens, as it loads the starting points, the price and the text limits.
 */
#include "ui/screens/social/guild/UIGuild_Setting.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConst.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/InputFieldValidator.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_FlagChange.h"

namespace {

// An unset hook counts as false, so the ordinary layout is the default.
bool Brenlow() {
  const auto& hook = SocialHooks::Get().ui_brenlow;
  return hook && hook();
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// Replaces the width and keeps the height the rect already has.
void Widen(engine::RectTransform* rect, float width) {
  if (rect != nullptr) rect->SetSize({width, rect->size().y});
}

}  // namespace

// The base sets up the singleton before the object goes inactive, so the form stays hidden until
// it is shown. The wider country row is applied only when the Brenlow hook returns true.
void UIGuild_Setting::InitSingleton() {
  UISingleton<UIGuild_Setting>::InitSingleton();
  gameObject()->SetActive(false);
  if (!Brenlow()) return;
  Widen(rt_cc_base, 572.2f);
  if (txt_set_cc != nullptr) {
    auto* rect = txt_set_cc->gameObject()->GetComponent<engine::RectTransform>();
    // Adds to the present width, so a rect 200 wide becomes 280; running this twice would add the
    // 80 twice.
    if (rect != nullptr) Widen(rect, rect->size().x + 80.0f);
  }
}

void UIGuild_Setting::InitUserData() {
  using GuildScreenKit::ConfigInt;
  _config_min_point = ConfigInt("config_min_cp_cutline");
  _config_max_point = ConfigInt("config_max_cp_cutline");
  _config_calc_point = ConfigInt("config_interval_cp_cutline");
  _make_payment_type = ConfigInt("common_foundation_payment_type");
  _make_payment_amount = ConfigInt("common_foundation_payment_amount");
  _double_check_delay = static_cast<float>(ConfigInt("retry_interval_sec_check_guild_name"));
  _slogan_max_count = ConfigInt("config_max_slogan_string");
  _explanation_max_count = ConfigInt("config_max_explanation_string");
  // Same order as arr_input_field: name, slogan, explanation. The loop pairs them by index, so a
  // reordered entry would put its limit on the wrong field.
  const std::array<int32_t, 3> limits = {ConfigInt("common_max_name_string"), _slogan_max_count,
                                         _explanation_max_count};
  for (size_t i = 0; i < arr_input_field.size(); ++i) {
    engine::InputField* field = arr_input_field[i];
    if (field == nullptr) continue;
    // A limit of 0 or less is not applied, and the field keeps the one it already had.
    if (limits[i] > 0) field->set_characterLimit(limits[i]);
    field->set_onValidateInput(&InputFieldValidator::normalValidate);
  }
  if (btn_select_cc != nullptr) btn_select_cc->gameObject()->SetActive(!Brenlow());
}

void UIGuild_Setting::Show(bool call_guild_info) {
  _call_guild_info = call_guild_info;
  // Zero stops a countdown left from an earlier opening; Setup starts it again once the edit data
  // is in.
  _next_update_time = 0.0f;
  if (call_guild_info) {
    if (background != nullptr) {
      background->gameObject()->SetActive(true);
      background->SnapScreen();
    }
    if (btn_back != nullptr) btn_back->set_enabled(true);
    if (popup_animation != nullptr) popup_animation->only_hide = false;
    // The data comes through a callback, so the lambda holds a Ref and tests it for null before
    // touching the screen. The form itself opens at the end of Setup, not here.
    GuildDataManager_Client::instance().GetGuildData(
        GuildScreenKit::MyGuildId(), [screen = engine::Ref<UIGuild_Setting>(this)](std::shared_ptr<GuildDataManager> d) {
          if (UIGuild_Setting* s = screen.get()) s->Setup(d);
        });
    return;
  }
  if (background != nullptr) background->gameObject()->SetActive(false);
  if (btn_back != nullptr) btn_back->set_enabled(false);
  if (popup_animation != nullptr) {
    popup_animation->only_hide = true;
    popup_animation->ResetScale();
  }
  // Must be set before Setup_CallMake, which passes _ref_cc on to SetCC as the starting country.
  _ref_cc = GuildScreenKit::CountryRow(GuildScreenKit::UserCountry());
  Setup_CallMake();
  UISingleton<UIGuild_Setting>::Show();
}

// The parts both modes set alike: title, name row, spacing, button groups,
// the confirm's one listener, the close button.
void UIGuild_Setting::Prepare(bool edit) {
  SetText(txt_title, StringManager::FindUIString(edit ? "GUILD_INFO_SETTING" : "GUILD_CREATE_TITLE"));
  if (tr_name_root != nullptr) tr_name_root->SetActive(!edit);
  if (vlg_root != nullptr) vlg_root->spacing = edit ? 15.0f : 5.0f;
  if (arr_btn_root[0] != nullptr) arr_btn_root[0]->SetActive(edit);
  if (arr_btn_root[1] != nullptr) arr_btn_root[1]->SetActive(!edit);
  if (btn_confirm != nullptr) {
    // The same button serves both modes and the form is reused. Without the clearing, opening it
    // once to found and once to edit would leave both handlers on it, and one press would run
    // both.
    btn_confirm->RemoveAllListeners();
    if (edit) {
      btn_confirm->AddListener([this] { OnBtnConfirm(); });
    } else {
      btn_confirm->AddListener([this] { OnBtnMakeGuild(); });
    }
  }
  if (tr_btn_close != nullptr) tr_btn_close->SetActive(edit);
  // A name check from an earlier opening does not carry over.
  _double_check = false;
}

// Fills the form for a new guild: type 1, emblem 1 and 1, and the configured minimum as the point
// condition. With _guild_data dropped first, CountryWaitSeconds returns 0 and the country button
// comes out enabled.
void UIGuild_Setting::Setup_CallMake() {
  _guild_data.reset();
  Prepare(false);
  _guild_type_index = 1;
  _current_back_id = 1;
  _current_symbol_id = 1;
  _league_point = _config_min_point;
  if (btn_double_check != nullptr) btn_double_check->set_interactable(true);
  SetCC(_ref_cc);
  RefreshConditionBtn();
  RefresTypeText();
  RefreshFlag();
  RefreshInputFieldString();
  RefreshChangeCCBtn();
  // The founding price shows with the create buttons.
  MakeSetup();
}

// Fills the form from the guild's data and opens it; null data changes nothing. Absent parts have
// their own fallbacks: no setting gives 0 points and type 1, no guild gives emblem 1 and 1, no
// description gives an empty country code. _guild_data is stored first because the text fields and
// the cool-down read it.
void UIGuild_Setting::Setup(const std::shared_ptr<GuildDataManager>& guild_data) {
  if (guild_data == nullptr) return;
  _guild_data = guild_data;
  Prepare(true);
  const auto guild = guild_data->join_guild();
  const auto setting = guild_data->join_guild_setting();
  const auto desc = guild_data->join_guild_desc();
  _league_point = setting != nullptr ? setting->join_min_cp : 0;
  _guild_type_index = setting != nullptr ? setting->recruitment_type : 1;
  _current_back_id = guild != nullptr ? guild->background : 1;
  _current_symbol_id = guild != nullptr ? guild->icon : 1;
  SetCC(GuildScreenKit::CountryRow(desc != nullptr ? desc->cc : std::string()));
  RefreshConditionBtn();
  RefresTypeText();
  RefreshFlag();
  RefreshInputFieldString();
  RefreshChangeCCBtn();
  // RefreshChangeCCBtn has just drawn the remaining time, so the first tick is due a second later:
  // opened at 42.5, it comes at 43.5.
  _next_update_time = engine().time().time() + 1.0f;
  UISingleton<UIGuild_Setting>::Show();
}

// A null row falls back to the any-country row. If that lookup gives null as well, _ref_cc stays
// null, so code that reads it has to test it first.
void UIGuild_Setting::SetCC(const RefCountryName* ref_cc) {
  _ref_cc = ref_cc != nullptr ? ref_cc : GuildScreenKit::CountryRow(GameConst::Guild::CC::cc_any);
  SetText(txt_set_cc, RefCountryName::GetName(_ref_cc != nullptr ? _ref_cc->code : std::string()));
}

// In edit mode the stored slogan and description go into fields 1 and 2, and the name field is
// left alone because Prepare hid its row. Without a description all three are emptied, so text
// typed at an earlier opening does not come back.
void UIGuild_Setting::RefreshInputFieldString() {
  const auto desc = _call_guild_info && _guild_data != nullptr ? _guild_data->join_guild_desc() : nullptr;
  if (desc != nullptr) {
    if (arr_input_field[1] != nullptr) arr_input_field[1]->set_text(desc->slogan);
    if (arr_input_field[2] != nullptr) arr_input_field[2]->set_text(desc->description);
    return;
  }
  for (engine::InputField* field : arr_input_field) {
    if (field != nullptr) field->set_text({});
  }
}

// Whole seconds until the country may change again, or 0 in create mode and when data or setting
// is absent. The cast cuts fractions: 59.9 s gives 59, and less than one second gives 0, which
// already counts as no wait.
int64_t UIGuild_Setting::CountryWaitSeconds() const {
  if (!_call_guild_info || _guild_data == nullptr) return 0;
  const auto setting = _guild_data->join_guild_setting();
  if (setting == nullptr) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(setting->next_cc_change_remain_time()).count();
}

void UIGuild_Setting::RefreshChangeCCBtn() {
  // Read once, so that the button state, its tint and its caption all follow the same value.
  const int64_t wait = CountryWaitSeconds();
  const bool waiting = wait > 0;
  if (btn_select_cc != nullptr) {
    btn_select_cc->set_interactable(!waiting);
    GuildScreenKit::Grey(btn_select_cc->gameObject()->GetComponent<engine::Image>(), waiting);
  }
  SetText(txt_select_cc_btn_title,
          waiting ? StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(wait))
                  : StringManager::FindUIString("GUILD_SEARCH_CHANGE"));
}

void UIGuild_Setting::Update() {
  // Zero means no tick is scheduled, as in create mode or before the edit data has arrived.
  if (_next_update_time == 0.0f) return;
  const float now = engine().time().time();
  if (now < _next_update_time) return;
  _next_update_time = now + 1.0f;
  if (!_call_guild_info) return;
  const int64_t wait = CountryWaitSeconds();
  if (wait > 0) {
    // While the wait lasts only the caption changes. When it is over, the full refresh is needed
    // to make the button pressable and give it back its title.
    SetText(txt_select_cc_btn_title, StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(wait)));
  } else {
    RefreshChangeCCBtn();
  }
}

// Moves the condition by one step and holds it between 0 and the maximum. With a step of 100 and a
// maximum of 1500, going left from 50 gives -50, which becomes 0, and going right from 1450 gives
// 1550, which becomes 1500.
void UIGuild_Setting::OnBtnPointArrow(bool left) {
  if (left) {
    _league_point -= _config_calc_point;
    if (_league_point < 1) _league_point = 0;
  } else {
    _league_point = std::min(_config_max_point, _league_point + _config_calc_point);
  }
  RefreshConditionBtn();
  GuildScreenKit::Sound(Const::UISound_Default_Cute_Touch);
}

void UIGuild_Setting::RefreshConditionBtn() {
  // Each flag is true at its end of the range, where another step that way would change nothing.
  GuildScreenKit::ArrowState(icon_btn_arrow[0], icon_btn_arrow_base[0], _league_point < 1);
  GuildScreenKit::ArrowState(icon_btn_arrow[1], icon_btn_arrow_base[1], _league_point >= _config_max_point);
  SetText(txt_condition_point, std::to_string(_league_point));
}

// Types 1 to 3 form a ring: left from 1 gives 3, right from 3 gives 1.
void UIGuild_Setting::OnBtnTypeArrow(bool left) {
  if (left) {
    _guild_type_index = _guild_type_index <= 1 ? 3 : _guild_type_index - 1;
  } else {
    _guild_type_index = _guild_type_index >= 3 ? 1 : _guild_type_index + 1;
  }
  RefresTypeText();
  GuildScreenKit::Sound(Const::UISound_Default_Cute_Touch);
}

void UIGuild_Setting::RefresTypeText() {
  // Values other than 2 and 3 show the type 1 text.
  const char* key = _guild_type_index == 2 ? "GUILD_INFO_TYPE_2" : _guild_type_index == 3 ? "GUILD_INFO_TYPE_3"
                                                                                          : "GUILD_INFO_TYPE_1";
  SetText(txt_type, StringManager::FindUIString(key));
}

void UIGuild_Setting::RefreshFlag() {
  GuildScreenKit::SetSprite(icon_flag_back, GuildScreenKit::BackSprite(_current_back_id));
  GuildScreenKit::SetSprite(icon_flag_symbol, GuildScreenKit::SymbolSprite(_current_symbol_id));
}

// Takes over an emblem choice; the redraw is skipped only when both ids are unchanged.
void UIGuild_Setting::CheckFlagChange(int32_t back_id, int32_t symbol_id) {
  if (back_id == _current_back_id && symbol_id == _current_symbol_id) return;
  _current_back_id = back_id;
  _current_symbol_id = symbol_id;
  RefreshFlag();
}

void UIGuild_Setting::OnBtnFlagSetting() {
  if (UIGuild_FlagChange* chooser = UIGuild_FlagChange::instance()) {
    // The chooser gets the form's present emblem before it is shown, so it does not open on an
    // older choice.
    chooser->set_current_back_id(_current_back_id);
    chooser->set_current_symbol_id(_current_symbol_id);
    chooser->Show();
  }
  GuildScreenKit::Sound(Const::UISound_Deck);
  PushTurnOn();
}

void UIGuild_Setting::OnBtnSelectCC() {
  UISelectPopup* select = UISelectPopup::instance();
  if (select == nullptr) return;
  select->SetCurrentCC(_ref_cc != nullptr ? _ref_cc->code : std::string(GameConst::Guild::CC::cc_any));
  select->Show(UISelectPopup::PopupType::Select_CC_Guild_Set);
  GuildScreenKit::Sound(Const::UISound_Deck);
}

void UIGuild_Setting::MakeSetup() {
  if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && icon_payment_type) {
    auto sprite = icons->GetPaymentIcon(_make_payment_type, false);
    // Without a sprite the icon keeps its present image; the price text is set either way.
    if (sprite != nullptr) icon_payment_type->set_sprite(sprite->name);
  }
  SetText(txt_make_amount, NumberFormat::Format(static_cast<double>(_make_payment_amount), "N0"));
}

void UIGuild_Setting::OnBtnClose() {
  Hide();
  // Only edit mode calls Show_UI, and only after the form has been hidden.
  if (_call_guild_info) TurnOnManager::Show_UI();
}
