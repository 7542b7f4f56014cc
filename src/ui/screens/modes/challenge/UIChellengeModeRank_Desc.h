#pragma once
// The description a ranking row unfolds: the ranker's deck (the cards of
// its best run), a button that replays that run and a profile button.

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class UIArcodianEffect;
struct ChallengeModeBestMatch;
struct Ranker;
struct UserMatchLog4;

class UIChellengeModeRank_Desc : public engine::Component {
 public:
  std::vector<engine::Image*> icon_unit;
  UIArcodianEffect* ae = nullptr;
  // Element 0 shown while the replay revision is below 1, element 1 otherwise.
  std::array<engine::GameObject*, 2> tr_btn_root{};
  engine::Button* btn_play = nullptr;

  // A copy of the template owns its parts, its buttons act on it.
  void Awake() override;
  bool Setup(std::shared_ptr<ChallengeModeBestMatch> best_match, std::shared_ptr<const Ranker> ranker);
  void Show();
  void Hide();
  void OnBtnPlay();
  void OnBtnProfile();
  void ResetReplay();

  bool call_get_log() const { return _call_get_log; }
  const std::shared_ptr<UserMatchLog4>& user_match_log() const { return _user_match_log; }

 private:
  void OwnParts();
  void SetMatchLog();
  void StartReplay();

  std::shared_ptr<ChallengeModeBestMatch> _best_match;
  std::shared_ptr<const Ranker> _ranker;
  std::shared_ptr<UserMatchLog4> _user_match_log;
  bool _call_get_log = false;
};
