#pragma once
// The player rows of a finished match's statistics: name, player icon,
// hero icon and frame, and one statistic each (hero kills and deaths, mana
// by spending type, mana over the first six minutes). They read the
// player's member record of the stored log (a JSON object; a key missing
// or of another kind reads as its default) and the player's part of the
// replay. The mana rows scale every bar by the largest total of the match.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "ui/screens/stats/slots/StatisticsGauge.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MatchLog_Player;
class RefActor;
class UICardHeroEdge;

class UIUserSlotBase : public engine::Component {
 public:
  UICardHeroEdge* hero_edge = nullptr;
  engine::Text* txt_user_name = nullptr;
  engine::Image* img_hero_icon = nullptr;
  engine::Image* img_player_icon = nullptr;

  virtual void Setup(const nlohmann::json& member);
  virtual void Setup(const MatchLog_Player& player);
  virtual void Setup(const nlohmann::json& member, const MatchLog_Player* player);
  static std::string GetHeroIcon(const RefActor* actor, int32_t skin_id);

 protected:
  void SetPlayerIcon(const nlohmann::json& member);
};

// The rows that mark the signed-in player's own row with the team banner.
class UIUserSlot_Banner : public UIUserSlotBase {
 public:
  engine::Image* img_banner = nullptr;
  std::string sprtie_default;

  void UpdateBanner();

 protected:
  void ShowBanner(const nlohmann::json& member);
};

class UIUserSlot_KillCount : public UIUserSlot_Banner {
 public:
  engine::Text* txt_kill_count = nullptr;
  engine::Text* txt_death_count = nullptr;

  using UIUserSlotBase::Setup;
  void Setup(const nlohmann::json& member, const MatchLog_Player* player) override;
};

class UIUserSlot_PlaceOfUsingMana : public UIUserSlot_Banner {
 public:
  DivGauge divgauge_my;
  int gaugeFullLength = 400;

  using UIUserSlotBase::Setup;
  void Setup(const nlohmann::json& member, const MatchLog_Player* player, int32_t biggest_use_mana);
};

class UIUserSlot_UseMana : public UIUserSlot_Banner {
 public:
  DivGauge_3v3 divgauge_my;
  int gaugeFullLength = 400;

  using UIUserSlotBase::Setup;
  void Setup(const nlohmann::json& member, const MatchLog_Player* player, int32_t biggest_use_mana);
};
