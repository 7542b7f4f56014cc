#pragma once
// The private room's choice screen: the hero, the map and the rule, then
// Create (the room is made on the game server and its code shown) or Join
// (a code typed). It stays open under the screens it opens.

#include <array>
#include <string_view>

#include "ui/framework/UISingleton.h"
#include "ui/screens/match/rooms/RoomHeroChoice.h"
#include "ui/screens/match/rooms/RoomMapChoice.h"

class UIBlurredBackground;
class UICardHeroEdge;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIPrivateMatch : public UISingleton<UIPrivateMatch> {
 public:
  static constexpr std::array<std::string_view, 1> rule_ids = {"PRIVATE_MATCH_RULE_NORMAL"};

  engine::Image* img_hero = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::Text* txt_hero_name = nullptr;
  engine::Text* txt_rule = nullptr;
  std::array<engine::GameObject*, 2> btn_select_rule{};
  UIBlurredBackground* background = nullptr;
  RoomMapChoice map;
  RoomHeroChoice hero{RoomHeroChoice::Screen::kPrivate};
  int _cur_selected_rule = 0;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void HideNLockAni() override;

  void OnBtnHeroLeft();
  void OnBtnHeroRight();
  void OnBtnLeftSelectMap() { map.Left(); }
  void OnBtnRightSelectMap() { map.Right(); }
  void OnBtnPointerDown() { map.OnBtnPointerDown(); }
  void OnBtnRuleLeft();
  void OnBtnRuleRight();
  void OnBtnCreateRoom();
  void OnBtnJoinRoom();
  // The room type the rule makes: 6 for the first, 7 for any other.
  int32_t RoomType() const;

 private:
  void UpdateHero() { hero.Draw(img_hero, txt_hero_name, ui_hero_edge); }
  void UpdateRule();
  // The chosen hero, unless this client may not use it (its popup shown).
  std::shared_ptr<CardItem> UsableHero() const;
};
