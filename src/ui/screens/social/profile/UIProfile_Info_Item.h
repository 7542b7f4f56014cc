#pragma once
// One statistic of a profile: the best league points, the 3v3 wins, the
// challenge record or the practice levels cleared, with its icons.

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct Profile;

class UIProfile_Info_Item : public engine::Component {
 public:
  static constexpr int info_type_max_league_point = 0;
  static constexpr int info_type_3v3_win_count = 1;
  static constexpr int info_type_varuvezi_record = 2;
  static constexpr int info_type_singlemode_record = 3;
  static constexpr int info_type_end = 4;

  std::array<engine::Image*, 4> icons_info{};
  engine::Image* icon_point = nullptr;
  engine::Text* txt_info_title = nullptr;
  engine::Text* txt_info_desc = nullptr;

  void Awake() override;
  void Setup(int type, const Profile* profile);
  int info_type() const { return _info_type; }

 private:
  void ShowFirstIconOnly(bool with_point);
  void BestLeague(const Profile& profile);
  int _info_type = -1;
};
