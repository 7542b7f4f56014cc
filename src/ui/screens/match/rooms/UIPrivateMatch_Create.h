#pragma once
// The private room made: the game server is asked for a room of the chosen
// map and type, its code is shown once it answers, and the player shares
// the code (a screenshot with it), cancels the room or enters it. Switching
// the lobby's page cancels a room made here; the plain hide and Enter keep it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "match/online/MatchStarterListener.h"
#include "ui/framework/UISingleton.h"

class RefMatchMap;
class UIBlurredBackground;
struct CardItem;
class UICardHeroEdge;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIPrivateMatch_Create : public UISingleton<UIPrivateMatch_Create>, public MatchStarterListener {
 public:
  static constexpr const char* screenShotName = "screenshot.png";

  engine::Image* img_hero = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::Image* map_image = nullptr;
  engine::Text* map_name = nullptr;
  engine::Text* rule_name = nullptr;
  engine::Text* match_code = nullptr;
  engine::Button* btn_cancel = nullptr;
  engine::Button* btn_share = nullptr;
  engine::Button* btn_enter_room = nullptr;
  UIBlurredBackground* background = nullptr;

  std::shared_ptr<CardItem> _hero_card;
  int32_t _map_id = 0;
  int32_t _match_type = 0;
  bool _match_room_created = false;
  int64_t _match_id = 0;
  int32_t _server_id = 0;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(std::shared_ptr<CardItem> hero_card, const RefMatchMap& map, int32_t match_type);
  void HideNLockAni() override;
  void OnBtnCancel();
  void OnBtnShare();
  void OnBtnEnterRoom();
  // Where the screenshot goes: the persistent data folder's file.
  std::string ScreenshotPath() const;

  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool) override {}

 private:
  void cancelPrivateMatch();
  void SetButtons(bool live);
  engine::Routine ShareWhenWritten(std::string path, std::string code);
};
