#pragma once
// A small lobby panel advertising the time-limited offers the player can
// still buy (league packages, scheduled package groups, the rotating shop's
// offers): one at a time with its name and the time left, the next every
// 8 seconds; offers that ended, have not begun or sold out drop out. The
// lobby drives it each frame while it shows.

#include <cstdint>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>
#include "foundation/util/Util.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

struct UserCircularShop;
struct UserLeaguePackage;
struct UserScheduledPackageGroup;

class UIMenu_Item_Panel : public engine::Component {
 public:
  class PanelInfo {
   public:
    enum class PanelType { League_package = 0, Scheduled_package = 1, Circular_Shop = 2, Default = 3 };
    // The first row given decides the kind and is the only one kept.
    PanelInfo(std::shared_ptr<UserLeaguePackage> league, std::shared_ptr<UserScheduledPackageGroup> scheduled,
              std::shared_ptr<UserCircularShop> circular);
    PanelType panel_type() const { return _panel_type; }
    int panel_key() const;
    std::string package_name() const;
    Util::Ticks remain_end_time() const;
    static constexpr float add_update_time = 8.0f;
    bool CheckRemove() const;

   private:
    PanelType _panel_type = PanelType::Default;
    std::shared_ptr<UserLeaguePackage> _user_league_pack;
    std::shared_ptr<UserScheduledPackageGroup> _user_scheduled_packagegroup;
    std::shared_ptr<UserCircularShop> _user_circular_shop;
  };

  engine::Text* txt_package_name = nullptr;
  engine::Text* txt_package_end_time = nullptr;

  void AddPanel(std::shared_ptr<UserLeaguePackage> league, std::shared_ptr<UserScheduledPackageGroup> scheduled,
                std::shared_ptr<UserCircularShop> circular);
  void RemovePanel(int package_key);
  void AddCircularShop();
  void RemoveItem();
  void CheckShow();
  bool is_show() const { return !_dic_info.empty(); }
  void UpdatePanelTime();
  const PanelInfo* current_info() const { return _current_info; }
  size_t count() const { return _dic_info.size(); }

 private:
  tsl::ordered_map<int, std::shared_ptr<PanelInfo>> _dic_info;
  const PanelInfo* _current_info = nullptr;
  int _current_index = -1;
  float _next_update_time = 0.0f;
  // What the time text shows, so that an unchanged second is not written again.
  const PanelInfo* _drawn_info = nullptr;
  int64_t _drawn_seconds = -1;

  void DropEnded();
  void ChangeInfo();
};
