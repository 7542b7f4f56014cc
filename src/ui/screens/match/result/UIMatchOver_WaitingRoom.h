#pragma once
// The 3v3 result's team panel: one row per member of the player's team
// (name, banner, player icon, hero with its edge), the best player marked
// with the reason, and the rows turning ready as team mates enter the
// rematch room. Live rows come from the match's start record, replayed
// ones from the stored log's member descriptions.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "userdata/match/MatchStartMember.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICardHeroEdge;
class MatchLog_Player;
struct TeamRoomMember;
struct UserMatchLog4;

class UIMatchOver_UserItem : public engine::Component {
 public:
  UICardHeroEdge* hero_edge = nullptr;
  engine::GameObject* tr_best_player = nullptr;
  std::vector<engine::GameObject*> tr_ready_effect;
  engine::GameObject* tr_ready = nullptr;
  engine::Animator* animator_ready = nullptr;
  engine::Image* img_hero_icon = nullptr;
  engine::Image* img_banner = nullptr;
  engine::Image* img_profile_icon = nullptr;
  engine::Text* txt_user_name = nullptr;
  engine::Text* txt_ready = nullptr;
  // The panel's banners: 0 the player's own row, 1 a team mate's.
  std::array<std::string, 2> banners_sprite{"banner_team_me", "banner_team_mate"};

  // The member while the row is ready for the rematch, else none.
  const MatchStartMember* match_start_member() const { return _is_ready ? &_match_start_member : nullptr; }
  int32_t member_client_id() const { return _member_client_id; }
  bool is_ready() const { return _is_ready; }

  void Setup(const MatchStartMember& member, bool best_player);
  void SetupReplay(const nlohmann::json& member, const MatchLog_Player* log, bool best_player);
  void SetRematchState(bool enter_room);
  void OnAnimationChangeIdle();

 private:
  void ResetReady();
  void SetCommon(int32_t user_id, const std::string& name, int32_t player_icon, bool best_player);
  void SetHero(const BattleCardItem* hero, int32_t edge, bool hide_without);

  MatchStartMember _match_start_member;
  bool _is_ready = false;
  int32_t _member_client_id = 0;
};

class UIMatchOver_WaitingRoom : public engine::Component {
 public:
  static constexpr int total_mvp = 3;

  engine::Text* txt_reason_bestPlayer = nullptr;
  engine::GameObject* tr_bestPlayer_base = nullptr;
  std::vector<UIMatchOver_UserItem*> users_item;
  int32_t _mvp_member_id = -1;
  int32_t _mvp_type = -1;

  // The player's team in the started match and the intro's team type.
  void UpdateUsesInfo(const std::optional<std::vector<MatchStartMember>>& start_members, int32_t team_type);
  // The same from a stored log, for the team `team_type`.
  void UpdateUserInfo_Replay(const UserMatchLog4& log, int32_t team_type);
  void UpdateMvpMemberID(int32_t member_id);
  void UpdateMvpType(int32_t mvp_type) { _mvp_type = mvp_type; }
  void EnterRematchRoomAck(const std::vector<TeamRoomMember>& infos);
  void EnterRematchRoomInfo(const TeamRoomMember& info);
  void LeaveRematchRoomInfo(int32_t member_id);
  // One entry per row in row order: the row's member when ready, else none.
  std::vector<std::optional<MatchStartMember>> GetRematchMember() const;
  // The members of `team_type` among the start record's; none without a
  // list (the panel then hides).
  std::optional<std::vector<MatchStartMember>> GetMyTemMember(
      const std::optional<std::vector<MatchStartMember>>& start_members, int32_t team_type);
  std::vector<nlohmann::json> GetMyTemMember_Replay(const UserMatchLog4& log, int32_t team_type) const;
  void WriteReasonBestPlayer(int32_t mvp_type);

 private:
  std::vector<MatchStartMember> _team;
};
