#pragma once
// The adapter to the community-forum widget. On a device whose system
// language is Korean it opens the community's home page, shows the
// floating widget in the lobby and hides it during matches, passes the
// player's id to the community and rewards the first article on the
// reward board once, through the game server. Elsewhere it does nothing.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace platform {
class CommunitySdk;
}

class Cafe_PlugManager : public engine::Component {
 public:
  // The board whose first article the server rewards.
  static constexpr int kRewardBoard = 42;

  static Cafe_PlugManager* InitSingleton(engine::GameObject& target);
  static Cafe_PlugManager* instance() { return _instance; }

  void InitCafe_Plug();
  void SyncGameUserId(const std::string& username);
  void Show();
  void StartWidget();
  void StopWidget();
  void PostedArticleReward(int boardID);
  void PostedComment(int articleId);
  void Joined();
  void AppSchemeActive(const std::string&) {}

  platform::CommunitySdk* glink() const { return _glink; }
  bool isShow() const { return _isShow; }

  void Awake() override;
  // The engine may drop a component without its destroy callback (at its
  // own end): the static slots let go of it either way.
  ~Cafe_PlugManager() override;
  void OnDestroy() override;

 private:
  static bool KoreanDevice();
  void TakeInstance();

  static inline Cafe_PlugManager* _instance = nullptr;
  bool _isShow = false;
  platform::CommunitySdk* _glink = nullptr;
};
