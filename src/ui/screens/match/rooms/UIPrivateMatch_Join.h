#pragma once
// The private room's code typed (upper-cased as it is typed; characters
// outside the basic plane refused) and sent; the room, once found, is
// entered on the waiting screen. Each failure closes the screen with a toast.

#include <memory>
#include <string>

#include "match/online/MatchStarterListener.h"
#include "ui/framework/UISingleton.h"

class UIBlurredBackground;
struct CardItem;
class UICardHeroEdge;
namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

class UIPrivateMatch_Join : public UISingleton<UIPrivateMatch_Join>, public MatchStarterListener {
 public:
  engine::Image* img_hero = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::InputField* input_field = nullptr;
  engine::Button* btn_close = nullptr;
  engine::Button* btn_enter_room = nullptr;
  UIBlurredBackground* background = nullptr;
  std::shared_ptr<CardItem> _hero_card;

  // The code input's filter: the unit to insert, 0 to refuse it.
  static char16_t codeValidate(const std::string& text, int char_index, char16_t ch);
  // The toast key of a failed join, by the result.
  static const char* JoinErrorKey(int32_t result);

  void InitSingleton() override;
  using UIBase::Show;
  void Show(std::shared_ptr<CardItem> hero_card);
  void OnShowComplete();
  void OnBtnClose();
  void OnBtnJoin();

  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override {}
  void OnChangeStep(int32_t) override {}
  void MatchStarterCallback(int32_t result) override;
  void MatchCancelable(bool) override {}
};
