#pragma once
// The country and region list: four features open it (guild settings,
// guild search filter, the player's own country from the options or from
// the local ranking) and each consumes the choice its own way. Row 0 (the
// "any" area) is offered only as a guild-search filter, and only two-letter
// codes can be the player's own country. One selection at a time: a tap
// while one is being processed is ignored.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class LoopScrollRect;
class Text;
class Transform;
}  // namespace engine

class MsgPackMessage;
class RefCountryName;
class UIBlurredBackground;
class UISelectPopup_Item;

class UISelectPopup : public UISingleton<UISelectPopup> {
 public:
  enum class PopupType : int32_t {
    Select_CC_Guild_Set = 0,
    Select_CC_Find_Guild = 1,
    Select_CC_Change = 2,
    Select_CC_Change_Ranking = 3,
    Default = 4,
  };

  // The screens that take the choice, the routine host that outlives the
  // popup, and the server request; each does nothing until set (the request
  // defaults to the game-server client).
  struct Hooks {
    std::function<void(const RefCountryName*)> guild_settings_set_cc;
    std::function<void(const RefCountryName*)> guild_search_set_cc;
    std::function<void()> options_refresh_cc;
    std::function<void()> ranking_refresh_local;
    std::function<std::string()> user_cc;
    std::function<void(const std::string& cc, std::function<void(std::shared_ptr<MsgPackMessage>)>)>
        country_code_change;
    std::function<void(std::shared_ptr<MsgPackMessage>)> sync_data;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Transform* content_root = nullptr;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;

  void InitUserData() override { SetupRefValue(); }
  void SetupRefValue();
  void SetCurrentCC(const std::string& code);
  using UIBase::Show;
  void Show(PopupType kind);
  void Setup();
  const RefCountryName* GetRefCountryName(int index) const;
  int GetCurrentIndex();
  PopupType view_type() const { return _view_type; }
  void SetSrollToCell(int index);
  void SetupCurrentSelect(UISelectPopup_Item& item);
  void OnBtnSelect(UISelectPopup_Item& item);
  void Call_ChangeUserCC(UISelectPopup_Item& item);
  void OnBtnClose();

  const RefCountryName* current_ref_cc() const { return _current_ref_cc; }
  UISelectPopup_Item* current_select() const { return _current_select; }
  bool busy() const { return _chage_select; }
  size_t row_count() const { return _dic_ref_countryname.size(); }

 private:
  void OnChangeFailed(const std::shared_ptr<MsgPackMessage>& reply);

  PopupType _view_type = PopupType::Default;
  std::map<int32_t, const RefCountryName*> _dic_ref_countryname;
  const RefCountryName* _current_ref_cc = nullptr;
  UISelectPopup_Item* _current_select = nullptr;
  bool _chage_select = false;
};
