#pragma once
// A player's challenge record: one entry per hero with its best time over
// all seasons, the number of challenge plays, and the two last seasons'
// entries (hero, time, rank and the cards played, or the empty mark).
// Times are counted in match frames.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;
class UICardHeroEdge;
struct Profile;
struct SnapShotData_Challenge;
struct UserChallengeModeScore;

class UIChallengeProfileHeroItem : public engine::Component {
 public:
  static constexpr int32_t empty_data = -1;

  engine::Image* hero_icon = nullptr;
  engine::Text* txt_score = nullptr;
  engine::Text* txt_rank = nullptr;
  engine::GameObject* empty_dot = nullptr;
  int32_t hero_id = empty_data;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::GameObject* tr_icon_root = nullptr;
  engine::Image* icon_unit_source = nullptr;
  std::vector<engine::Image*> array_unit_icon;

  void Awake() override;
  void SetupAllScore(const UserChallengeModeScore* score, bool all_season);
  void SetUp(const SnapShotData_Challenge& challenge_data);
  void EmptyData(int32_t ref_id);
  void SetupFrame();
  void PlayFrameAni();
  // The cards shown of the last line-up.
  int shown_units() const;
};

class UIChallengeProfile : public UISingleton<UIChallengeProfile> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::GameObject* content_root_hero = nullptr;
  UIChallengeProfileHeroItem* hero_item_source = nullptr;
  engine::Text* txt_all_challenge_count = nullptr;
  std::array<UIChallengeProfileHeroItem*, 2> array_season_record{};

  void InitSingleton() override;
  using UISingleton<UIChallengeProfile>::Show;
  void Show(std::shared_ptr<Profile> p);
  void Setup(const Profile& p);
  // Hides the record; the screen that opened it (set aside on the screen
  // stack) comes back.
  void OnClose();
  void RemoveHeroItem();
  void PlayHeroFrameAni();
  const std::vector<UIChallengeProfileHeroItem*>& heroes() const { return _list_hero; }

 private:
  std::vector<UIChallengeProfileHeroItem*> _list_hero;
};
