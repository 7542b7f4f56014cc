#pragma once
// The 3v3 waiting room's hero chooser: one hero at a time, "random" first
// and then every owned hero card in card order, stepped through with the
// arrows (wrapping), and a confirm that hands the choice to the waiting
// room, which sends it only when it differs from the slot's hero.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UICardHeroEdge;
struct UserHonorHeroEdge;

class UISelectHero : public UISingleton<UISelectHero> {
 public:
  static constexpr int32_t kRandom = 0;
  static constexpr const char* kRandomIcon = "icon_card_hero_random";

  struct Hooks {
    // The waiting room's hero change.
    std::function<void(int32_t ref_id)> change_hero;
    // The profile's edge record of a hero; unset or null, no edge.
    std::function<std::shared_ptr<UserHonorHeroEdge>(int32_t ref_id)> hero_edge;
  };
  static Hooks& hooks();

  UICardHeroEdge* hero_edge = nullptr;
  engine::Image* img_hero_icon = nullptr;
  engine::Text* txt_hero_name = nullptr;

  void InitSingleton() override;
  void Show() override;
  void OnBtnLeft();
  void OnBtnRight();
  void OnBtnSelectHero();
  void GetHeroCard();
  void UpdateHero();

  int32_t cur_card_id() const { return _cur_card_id; }
  int cur_index() const { return _cur_index; }
  const std::vector<int32_t>& list_hero_id() const { return _list_hero_id; }

 private:
  void Step(int by);

  std::vector<int32_t> _list_hero_id;
  int32_t _cur_card_id = kRandom;
  int _cur_index = 0;
};
