#pragma once
// The player-icon gallery: every player icon, the owned ones drawn in
// colour. On the player's own gallery an owned icon is picked as the one
// shown beside the name; the server hears of the pick once, when the
// gallery closes. On another player's it shows their icon and which icons
// they own, fetched once per profile.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
class RefHonorPlayerIcon;
class UIBlurredBackground;
class UIHonorShop_Item;
struct Profile;
struct Profile_IconList;
struct UserHonorPlayerIcon;

class UIHonorShop : public UISingleton<UIHonorShop> {
 public:
  // Set in the scene.
  UIBlurredBackground* background = nullptr;
  engine::Image* icon_current_honor = nullptr;
  engine::Text* txt_user_name = nullptr;
  engine::Text* txt_title = nullptr;
  engine::GameObject* content_root = nullptr;
  UIHonorShop_Item* item_source = nullptr;
  engine::GameObject* tr_select_icon = nullptr;
  engine::GameObject* tr_select_frame = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  // The player's own gallery.
  void Show() override;
  // Another player's; nothing for no profile.
  void Show(std::shared_ptr<Profile> profile);
  void HideNLockAni() override;
  void OnBtnClose();

  void Setup();
  void SetupOthers();
  void GetUserdata();
  void RefreshHonorIcon(const std::vector<RefHonorPlayerIcon*>& icons);
  void UpdateOtherUserIcon(const std::shared_ptr<Profile_IconList>& list, std::vector<RefHonorPlayerIcon*>& icons);
  void CheckChangePlayerIcon();
  void SetSelectParent(UIHonorShop_Item& item);
  // The item picked an icon: the large image and the top bar show it.
  void ChooseIcon(RefHonorPlayerIcon& icon);
  void ShowLargeIcon(int32_t icon_id);
  // Owned before not owned, then the display order, then the id.
  bool CompareHonorIcon(RefHonorPlayerIcon* a, RefHonorPlayerIcon* b) const;
  // Icons take the display order of the missions that reward them.
  static void InitShowSequence();

  bool Possesses(int32_t icon_id) const { return _dic_possesion_honor_icon.contains(icon_id); }
  int32_t current_player_icon() const { return _current_player_icon; }
  int32_t change_player_icon() const { return _change_player_icon; }
  bool check_change() const { return check_change_; }
  bool is_my() const { return _is_my; }
  const std::vector<UIHonorShop_Item*>& items() const { return _list_honor_item; }

 private:
  void OnIconChange(const std::shared_ptr<MsgPackMessage>& reply);
  void OnIconList(const std::shared_ptr<Profile>& profile, const std::shared_ptr<MsgPackMessage>& reply);
  // An unreadable icon list: the gallery closes, the screen beneath returns.
  void CloseOnFailedList(const char* why);
  void RevertChoice();

  std::vector<UIHonorShop_Item*> _list_honor_item;
  std::vector<RefHonorPlayerIcon*> icons_;
  int32_t _current_player_icon = 0;
  int32_t _change_player_icon = 0;
  bool check_change_ = false;
  bool _is_my = true;
  std::shared_ptr<Profile> _cur_profile;
  std::map<int32_t, std::shared_ptr<UserHonorPlayerIcon>> _dic_possesion_honor_icon;
};
