#pragma once
// The challenge season's reward table, opened from the challenge screen's
// season button: one line per row of the season-reward table, the ranks
// or top share it covers and the currency it pays at the season's end.
// The lines are made the first time the screen opens and written again
// only when the display language has changed since.

#include <cstdint>
#include <string>
#include <vector>

#include "refdata/strings/StringManager.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class RefChallengeModeSeasonRewards;
class UIBlurredBackground;

// One line: the rank text, the amount with its currency, and the
// separator under every line but the last.
class UIChellengeModeSeason_Info_Item : public engine::Component {
 public:
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Image* icon_reward = nullptr;
  engine::GameObject* tr_line = nullptr;
  int32_t font_size = 20;
  std::string str_relative_ranking_format = "~ {0}%";

  // A copy of the template takes its own parts.
  void Awake() override;
  void Setup(const RefChallengeModeSeasonRewards& row, bool active_line);
  // The rank text of a row of absolute ranks ("4th ~ 10th", "11th ~", "1st").
  std::string AbsoluteRank(const RefChallengeModeSeasonRewards& row, bool active_line) const;
};

class UIChellengeModeSeason_Info : public UISingleton<UIChellengeModeSeason_Info> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::Transform* content_root = nullptr;
  UIChellengeModeSeason_Info_Item* item_source = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void OnBtnClose();

  const std::vector<UIChellengeModeSeason_Info_Item*>& lines() const { return _list_info_item; }

 private:
  void Setup();

  std::vector<UIChellengeModeSeason_Info_Item*> _list_info_item;
  std::vector<const RefChallengeModeSeasonRewards*> _list_challenge_reward;
  StringManager::LanguageType _language_type = StringManager::Unknown;
};
