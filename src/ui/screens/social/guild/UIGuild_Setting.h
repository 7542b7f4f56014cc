/*
 * Declares the form as a singleton with public widget links, which start as null, and private form
 * state. Show(bool) stores the mode, Setup_CallMake or Setup loads the state for it, and the
 * Refresh methods copy that state to the widgets. The arrow handlers change the state and then
 * call the matching Refresh method, so new code should do the same to keep screen and values
 * equal.
 */
#pragma once
// Founding a guild (create mode) and editing the own guild's settings (edit
// mode) on one form: name (create mode only, checked by the server before
// founding), slogan and description (banned words masked), emblem,
// recruitment type, least league points and country (in edit mode only once
// its change cool-down has passed, counted down each second).

#include <array>
#include <memory>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
// The class holds these by pointer, so their names are enough here; a source file that calls into
// them includes the full header.
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

class BackButtonHandler;
class GuildDataManager;
class MsgPackMessage;
class RefCountryName;
class UIBlurredBackground;
class UIPopup;

class UIGuild_Setting : public UISingleton<UIGuild_Setting> {
 public:
  UIBlurredBackground* background = nullptr;
  BackButtonHandler* btn_back = nullptr;
  engine::GameObject* tr_btn_close = nullptr;
  engine::GameObject* tr_name_root = nullptr;
  // Index 0 is active in edit mode, index 1 in create mode; Prepare switches them as a pair.
  std::array<engine::GameObject*, 2> arr_btn_root{};
  // Name, slogan, description, in that order. InitUserData matches the character limits to them by
  // index.
  std::array<engine::InputField*, 3> arr_input_field{};
  std::array<engine::Text*, 3> arr_input_field_desc{};
  engine::Text* txt_type = nullptr;
  engine::Text* txt_condition_point = nullptr;
  engine::Text* txt_set_cc = nullptr;
  engine::Text* txt_make_amount = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_select_cc_btn_title = nullptr;
  // Index 0 is the left arrow and 1 the right one, here and in icon_btn_arrow_base.
  std::array<engine::Image*, 2> icon_btn_arrow{};
  std::array<engine::Image*, 2> icon_btn_arrow_base{};
  engine::Image* icon_payment_type = nullptr;
  engine::Image* icon_flag_back = nullptr;
  engine::Image* icon_flag_symbol = nullptr;
  engine::VerticalLayoutGroup* vlg_root = nullptr;
  engine::Button* btn_confirm = nullptr;
  engine::Button* btn_double_check = nullptr;
  engine::Button* btn_select_cc = nullptr;
  engine::RectTransform* rt_cc_base = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;

  using UISingleton<UIGuild_Setting>::Show;
  // Declaring this overload would hide the base's Show, hence the using line above it. True opens
  // edit mode, false create mode.
  void Show(bool call_guild_info);
  void Setup_CallMake();
  void Setup(const std::shared_ptr<GuildDataManager>& guild_data);
  // Null is accepted and selects the any-country row.
  void SetCC(const RefCountryName* ref_cc);
  void RefreshConditionBtn();
  void RefresTypeText();
  void RefreshFlag();
  void RefreshInputFieldString();
  void RefreshChangeCCBtn();
  void OnBtnPointArrow(bool left);
  void OnBtnTypeArrow(bool left);
  void OnBtnFlagSetting();
  void OnBtnSelectCC();
  void OnBtnDoubleCheck();
  void OnBtnMakeGuild();
  void SpawnMakeGuildPopup();
  void CallMakeGuild(UIPopup* popup);
  void OnBtnConfirm();
  void CallGuildSetting(UIPopup* popup);
  bool CheckName(const std::string& name);
  bool CheckString(const std::string& str_check, int index);
  void CheckFlagChange(int32_t back_id, int32_t symbol_id);
  void MakeSetup();
  void OnBtnClose();

  const RefCountryName* ref_cc() const { return _ref_cc; }
  int32_t league_point() const { return _league_point; }
  int32_t guild_type_index() const { return _guild_type_index; }
  bool double_check() const { return _double_check; }
  bool call_guild_info() const { return _call_guild_info; }
  // The emblem on the form, background and symbol. CheckFlagChange sets both and redraws; writing
  // them directly leaves the old picture until RefreshFlag runs.
  int32_t _current_back_id = 1;
  int32_t _current_symbol_id = 1;

 private:
  void Prepare(bool edit);
  void SendSettings(bool found);
  void OnCheckNameReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnFoundReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnSaveReply(const std::shared_ptr<MsgPackMessage>& reply);
  std::string TrimmedName() const;
  int64_t CountryWaitSeconds() const;

  int32_t _league_point = 0;
  int32_t _config_min_point = 0;
  // The values given here for the limits and the step hold only until InitUserData overwrites them
  // from the config.
  int32_t _config_max_point = 1500;
  int32_t _config_calc_point = 100;
  int32_t _make_payment_type = 0;
  int32_t _make_payment_amount = 0;
  // 1 to 3; the type arrows wrap around at both ends.
  int32_t _guild_type_index = 1;
  int32_t _slogan_max_count = 20;
  int32_t _explanation_max_count = 150;
  bool _double_check = false;
  bool _call_guild_info = false;
  float _double_check_delay = 2.0f;
  // Engine time of the next countdown tick in seconds, with 0 for no tick.
  float _next_update_time = 0.0f;
  // Set by Setup and emptied by Setup_CallMake, so it is null while a guild is being founded.
  std::shared_ptr<GuildDataManager> _guild_data;
  // A row from the country lookup, held as a plain pointer; it can be null, so test it before
  // reading the code.
  const RefCountryName* _ref_cc = nullptr;
};
