#pragma once
// One row of the stored-replays browser: the entry's player and the other
// side's main member, the play time, the map, and the play, map-information
// and guild-share buttons. Play and share work only for an entry this
// client can replay.

#include <cstdint>
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

class UICardHeroEdge;
namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
struct UserMatchLog4;

// One side of a row: name, hero, points.
class UIBestReplay_Player : public engine::Component {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Image* icon_hero = nullptr;
  // The hero's edge frame; may be absent.
  UICardHeroEdge* hero_edge = nullptr;

  void Awake() override { Link(); }
  void Link();
  // A member description (missing or mistyped values show as empty or 0).
  void Setup(const nlohmann::json* member);
  // Plays the hero edge's animation.
  void OnFrameAnimation();
};

class UIBestReplay_Item : public engine::Component {
 public:
  using SetupEvent = std::function<void(UIBestReplay_Item*, int)>;

  UIBestReplay_Player* player_left = nullptr;
  UIBestReplay_Player* player_right = nullptr;
  engine::Text* txt_play_time = nullptr;
  engine::Text* txt_map_name = nullptr;
  engine::Image* icon_map = nullptr;
  engine::Button* btn_play = nullptr;
  engine::Button* btn_map_info = nullptr;
  engine::Button* btn_guild_share = nullptr;
  // Plays "hide", "change" (whose event "SetupData" fills the row); a row
  // without one hides and fills at once.
  engine::Animator* animator = nullptr;

  static void SetEvent(SetupEvent event) { Event() = std::move(event); }
  static void RegisterMessages();

  void Awake() override;
  void ScrollCellIndex(int idx);
  // Fills the row at once.
  void Setup(const std::shared_ptr<UserMatchLog4>& entry, int32_t hero_filter);
  // Takes the entry and plays "change", which fills the row.
  void SetupChange(const std::shared_ptr<UserMatchLog4>& entry, int32_t hero_filter);
  // The animation event of "change": fills the row with the entry taken.
  void SetupData();
  void PlayHide();
  void OnFrameAnimation();
  void OnBtnPlay();
  void OnBtnGuildShare();
  void OnBtnPointerDown();
  void SetShareInteractable(bool on);

  const std::shared_ptr<UserMatchLog4>& entry() const { return _entry; }
  int32_t hero_filter() const { return _hero_filter; }

 private:
  static SetupEvent& Event();
  void Link();
  bool Animated() const;

  std::shared_ptr<UserMatchLog4> _entry;
  int32_t _hero_filter = -1;
};
