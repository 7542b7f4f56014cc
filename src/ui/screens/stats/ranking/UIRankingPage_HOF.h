#pragma once
// The hall of fame: the best players of past league seasons, one block per
// season from one overview request, built once per league season of the
// player (rebuilt without a request when the language changed); before the
// first past season only the current season's remaining time shows. The
// guild hall of fame is a page of layout alone. Each overview request
// carries a generation: a reply of an earlier one is dropped.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/stats/ranking/UIRankingPageBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class UIRanking_Item;
struct SeasonHonorRank;

class UIRankingPage_HOFUser_Season : public engine::Component {
 public:
  UIRanking_Item* user_source = nullptr;
  engine::Transform* user_root = nullptr;
  engine::Text* txt_season = nullptr;
  // Its "All": each block (a copy of the template) opens its own season.
  engine::Button* btn_detail = nullptr;

  void Awake() override;
  void Setup(const std::shared_ptr<SeasonHonorRank>& record);
  void OnBtnRankerDetail();
  const std::vector<UIRanking_Item*>& rows() const { return _user_list; }

 private:
  std::vector<UIRanking_Item*> _user_list;
  std::shared_ptr<SeasonHonorRank> _season_honor_rank;
};

class UIRankingPage_HOFUser : public UIRankingPageBase {
 public:
  static constexpr int kPoolType = 1;

  UIRankingPage_HOFUser_Season* season_source = nullptr;
  engine::Transform* content_root = nullptr;
  engine::Text* txt_remain_season_time = nullptr;

  void ShowPage() override;
  void Update() override;
  void RequestUpdate(int) override {}
  bool ParseMsg(const MsgPackMessage&) override { return false; }
  void UpdatePage() override {}

  void SeasonCheck();
  void RefreshseasonData();
  void UpdateSeasonInfo();
  void RemoveItem();
  void OnBtnShowDetail();
  void Callback_Overview(int generation, const std::shared_ptr<MsgPackMessage>& reply);

  const std::vector<UIRankingPage_HOFUser_Season*>& seasons() const { return _season_list; }
  bool call_net() const { return _call_net; }
  int overview_generation() const { return _overview_generation; }

 private:
  void WriteRemainTime();

  float _next_update_time = 0.0f;
  std::vector<UIRankingPage_HOFUser_Season*> _season_list;
  bool init = false;
  bool _call_net = false;
  int _season_year = -1;
  int _season_seq = -1;
  int32_t _languaue_type = 12;
  int _overview_generation = 0;
  std::vector<std::shared_ptr<SeasonHonorRank>> _list_season_honor_rank;
};

// The guild hall of fame: its content is the layout's.
class UIRankingPage_HOFClan : public UIRankingPageBase {
 public:
  engine::GameObject* content_root = nullptr;

  void RequestUpdate(int) override {}
  bool ParseMsg(const MsgPackMessage&) override { return false; }
  void UpdatePage() override {}
};
