#pragma once
// One line of the trophy rankings tab: a hero-win trophy line with its
// icon, title, wins and the player's rank in it; pressed, it opens the
// line's ranking page on the achievements screen.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct UserTrophy;
struct UserTrophyRank;

class UIAchievement_Ranking_Item : public engine::Component {
 public:
  engine::Image* img_icon = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_wins = nullptr;
  engine::Text* txt_rank = nullptr;
  engine::Button* btn_detail = nullptr;

  void Setup(std::shared_ptr<UserTrophy> trophy, std::shared_ptr<UserTrophyRank> rank);
  void RefreshIcon();
  void OnBtnDetail();

  // "TROPHY_RANKING_RANK" with the rank, "-" while not ranked (0).
  static std::string RankText(int32_t rank);

  const std::shared_ptr<UserTrophy>& trophy() const { return trophy_; }
  const std::shared_ptr<UserTrophyRank>& rank() const { return rank_; }
  int32_t trophy_ref_id() const { return trophy_ref_id_; }

 private:
  void Link();

  std::shared_ptr<UserTrophy> trophy_;
  std::shared_ptr<UserTrophyRank> rank_;
  int32_t trophy_type_ = 0;
  int32_t trophy_ref_id_ = 0;
};
