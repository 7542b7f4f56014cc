#pragma once
// The ranking of the player's own league, under a header with the player's
// league (its emblem, score range and gold per victory), level, name,
// score or champion rank, country, guild, icon, grade and the league
// season's title and remaining time. Its rows come as the player
// ranking's do, asked by the league's id.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/screens/stats/ranking/UIRankingPage_RankUser.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class QWebImage;
struct SeasonSequence;

class UIRankingPage_MyLeague : public UIRankingPage_RankUser {
 public:
  static constexpr int32_t kTypeLeague = 2;

  struct LeagueInfo {
    int32_t leagueRefID = 0;
    // The league emblem, its two swords and the division badge.
    std::array<engine::Image*, 4> icon_league_set{};
    engine::Text* txt_league_score_range = nullptr;
    engine::Text* txt_my_league = nullptr;
    engine::Text* txt_myleague_reward_title = nullptr;
    engine::Text* txt_victory_gold = nullptr;
    engine::Image* icon_winpoint = nullptr;

    void SetLeagueInfo(int32_t league_ref_id);
  };

  LeagueInfo leagueInfo;
  engine::Text* txt_my_guildname = nullptr;
  engine::Text* txt_my_level = nullptr;
  engine::Text* txt_my_name = nullptr;
  engine::Text* txt_my_score = nullptr;
  engine::Text* txt_my_rank = nullptr;
  engine::Text* txt_my_locale = nullptr;
  engine::Text* txt_remain_season_time = nullptr;
  engine::Text* txt_season_name = nullptr;
  int champions_font_size = 16;
  engine::Image* icon_winpoint = nullptr;
  engine::Image* icon_my_honor = nullptr;
  QWebImage* icon_my_cc_flag = nullptr;
  engine::Image* icon_my_grade = nullptr;
  engine::GameObject* tr_score_root = nullptr;

  void ShowPage() override;
  void RequestUpdate(int read_rank_index) override;
  // The remaining time of the league season, in milliseconds.
  void UpdateSeasonEndTime(int64_t remain_ms);
  void RankCheck();
  void OnBtnOpenMyProfile();
  static std::optional<std::string> makeFlagUrl(const std::string& cc);

  // A ranking reply's own rank and season, from either player page.
  void OnRankReply(int32_t rank, const SeasonSequence* season, int32_t request_type);

 protected:
  int RankTab() const override { return 0; }
  bool ChampionsFirst() const override;

 private:
  void SetScore();
  void SetGrade();
  // The rank read back from the header, 0 for "-".
  int32_t HeaderRank() const;
};
