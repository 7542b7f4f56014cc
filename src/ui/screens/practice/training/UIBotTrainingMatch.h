#pragma once
// The bot-training screen: the player's panel and the computer's facing
// each other across the versus mark, a map chooser, a difficulty chooser
// and the start, which hands the map, the computer's hero, a bot definition
// and the difficulty to the opponent search. The screen also owns the list
// of maps playable in the player's league, which the room screens reuse.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class RefBot;
class RefMatchMap;
class UIBlurredBackground;
class UIBotTrainingMatch_Member;

class UIBotTrainingMatch : public UISingleton<UIBotTrainingMatch> {
 public:
  static constexpr float kHideDelay = 0.09f;
  static constexpr int kDifficultyCount = 3;
  // The lobby's game-mode page.
  static constexpr int kGameModePage = 4;

  UIBlurredBackground* background = nullptr;
  engine::Transform* tr_vs = nullptr;
  engine::Image* img_cur_map = nullptr;
  std::vector<engine::Image*> icon_check;
  engine::Text* txt_map_name = nullptr;
  engine::Button* btn_start = nullptr;
  engine::Button* btn_map_info = nullptr;
  std::array<engine::Button*, 2> btn_select_map{};
  UIBotTrainingMatch_Member* player = nullptr;
  UIBotTrainingMatch_Member* opponent = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;

  void OnBtnClose();
  void OnBtnStartMatch();
  void OnBtnDifficulty(int diff);
  void OnBtnDifficulty_Left();
  void OnBtnDifficulty_Right();
  void OnBtnSelectMapLeft();
  void OnBtnSelectMapRight();
  void OnBtnMapInfoPointerDown();
  void OnPlayerEdgeAni();
  // After a training match, back in the lobby: the start works again.
  void OnReturnFromMatch();

  void InitMatchMapList();
  void ClearMatchMapList();
  std::vector<RefMatchMap*>& GetSelectMapList();
  void RefreshMatchBack() {}
  void DisableVsText();

  int cur_difficulty() const { return _cur_difficulty; }
  int cur_map_index() const { return _cur_map_index; }
  bool shown() const { return show; }
  const std::vector<const RefBot*>& bot_list() const { return _ref_bot_list; }
  bool from_game_mode() const;

 private:
  void SetMapInfo(int index);
  void RefreshStartable();
  static void RegisterMessages();

  int _cur_difficulty = 0;
  int _cur_map_index = 0;
  std::vector<const RefBot*> _ref_bot_list;
  std::vector<RefMatchMap*> _ref_match_map;
  bool show = false;
};
