#pragma once
// One hero of a profile: its icon (in the shown player's skin), ranked wins
// and level, and its honour frame. The random-hero entry (id -1) has no
// level and no button. A tap opens the hero's card detail over the screen
// that owns the item.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct Profile;
class RefHonorHeroEdge;
struct UserMatchLogHero;
class UICardHeroEdge;

class UIProfile_Hero_Item : public engine::Component {
 public:
  enum INITCLASS { UIPROFILE = 0, UISEASONRECORD = 1, UIPROFILE_CARDINFO = 2 };
  static constexpr int32_t kRandomHero = -1;

  engine::Text* txt_level = nullptr;
  engine::Text* txt_wins = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Button* button = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  int init_type = UIPROFILE;

  void Awake() override;
  // A hero of `shown` (its skin, its edge); `mine`: the local player's own
  // profile, whose unplayed heroes show as owned or not.
  void Setup(int32_t hero_id, const std::shared_ptr<UserMatchLogHero>& log_hero, int32_t level,
             const Profile* shown, bool mine);
  // An entry of the edge table: the wins that earn that frame.
  void Setup(int32_t ref_id, const RefHonorHeroEdge& hero_edge);
  void SetupFrame(const Profile* shown);
  void SetupFrame(int32_t level);
  void OnEnableFrameAni();
  void OnBtnClick();

  int32_t RefID() const { return _ref_id; }
  int32_t level() const { return _level; }
  bool grey() const;

 private:
  int32_t _ref_id = 0;
  int32_t _level = 0;
};
