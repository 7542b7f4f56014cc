#pragma once
// The details of one shared match, opened from a replay message of the
// guild chat: who shared it, the match type with the league emblem, the
// map, the play time, both sides' results and every player with hero,
// deck and guild (the record owner's team on the even rows, the other team
// on the odd ones).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class RefLeague;
class RefMatchMap;
class UIBattleLog_Item_Player;
class UIBlurredBackground;
struct UserMatchLog4;

class UIBattleLog_Info : public UISingleton<UIBattleLog_Info> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_match_type = nullptr;
  engine::Text* txt_map_name = nullptr;
  engine::Text* txt_play_time = nullptr;
  std::vector<engine::Text*> txt_player_result;
  std::vector<engine::Image*> arr_player_result_base;
  // League icon, two swords, sub icon.
  std::vector<engine::Image*> arr_league_icons;
  engine::Image* icon_map_banner = nullptr;
  engine::GameObject* tr_league_icon = nullptr;
  engine::GameObject* tr_noti = nullptr;
  std::vector<UIBattleLog_Item_Player*> arr_players;
  std::vector<engine::GameObject*> tr_player_root;
  engine::GameObject* tr_vs = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(const std::shared_ptr<UserMatchLog4>& match_log, const std::string& user_name, int32_t point, int32_t rank);
  void OnBtnClose();
  void OnBtnMiniMap();

  const std::shared_ptr<UserMatchLog4>& user_match_log() const { return user_match_log_; }
  const RefMatchMap* ref_match_map() const { return ref_match_map_; }

 private:
  // False for a record this popup does not show (the tutorial).
  bool SetMatchType(int32_t match_type, int32_t point, int32_t rank);
  void SetLeagueImages(const RefLeague& league);
  void SetPlayers();
  void SetResult();

  std::shared_ptr<UserMatchLog4> user_match_log_;
  const RefMatchMap* ref_match_map_ = nullptr;
};

// The sprite of the shared UI frame of an index ("ui_frame_N" without the
// icon manager).
std::string HistoryUIFrame(int index);
