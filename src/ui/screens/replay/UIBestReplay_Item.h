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

namespace engine {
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

  void Awake() override { Link(); }
  void Link();
  // A member description (missing or mistyped values show as empty or 0).
  void Setup(const nlohmann::json* member);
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

  static void SetEvent(SetupEvent event) { Event() = std::move(event); }
  static void RegisterMessages();

  void Awake() override;
  void ScrollCellIndex(int idx);
  void Setup(const std::shared_ptr<UserMatchLog4>& entry, int32_t hero_filter);
  void OnBtnPlay();
  void OnBtnGuildShare();
  void OnBtnPointerDown();
  void SetShareInteractable(bool on);

  const std::shared_ptr<UserMatchLog4>& entry() const { return _entry; }
  int32_t hero_filter() const { return _hero_filter; }

 private:
  static SetupEvent& Event();
  void Link();

  std::shared_ptr<UserMatchLog4> _entry;
  int32_t _hero_filter = -1;
};
