#pragma once
// The private room entered on the match server: the room's hero, map, rule
// and code while both players gather; the match starts through the room
// hand-over. The account bar and the bottom menu stay hidden while it shows
// and come back whenever it closes. Cancel drops only the match-server
// connection.

#include <memory>

#include "match/online/MatchStarterListener.h"
#include "ui/framework/UISingleton.h"

class UIBlurredBackground;
struct CardItem;
class UICardHeroEdge;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIPrivateMatch_Waiting : public UISingleton<UIPrivateMatch_Waiting>, public MatchStarterListener {
 public:
  engine::Image* img_hero = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::Image* map_image = nullptr;
  engine::Text* map_name = nullptr;
  engine::Text* rule_name = nullptr;
  engine::Text* match_code = nullptr;
  engine::Button* btn_cancel = nullptr;
  UIBlurredBackground* background = nullptr;

  // The toast key of a failed wait, by the result.
  static const char* WaitErrorKey(int32_t result);

  void InitSingleton() override;
  using UIBase::Show;
  void Show(std::shared_ptr<CardItem> hero_card);
  void Hide() override;
  void OnBtnCancel();

  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override;
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool cancelable) override;

 private:
  void ShowBars(bool show);
  void Fail(int32_t result);
};
