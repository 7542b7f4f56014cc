#pragma once
// The ceremony for hero edges newly reached in a match: over a blurred
// snapshot of the screen behind, one edge after the other, the hero's icon
// with its old edge turns into the new one, and the player confirms each;
// a second later the next one plays. It waits while another presentation
// (the opponent search, a rank-up, a season end) is showing. Other lobby
// popups hold back while edges are queued (`is_product`).
//
// The ceremony's animation reports its steps (OnAnimationProcess 0, 1, 2:
// the old edge's effect, the change to the new edge, the confirm button);
// a layout without that animation goes through the three steps at once.

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "userdata/honor/HonorSystem.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class UIBlurredBackground;
class UICardHeroEdge;

class UIHeroWinComplete : public UISingleton<UIHeroWinComplete> {
 public:
  static constexpr const char* kRandomIcon = "icon_card_hero_random";
  static constexpr float kWaitStep = 0.1f;
  static constexpr float kBetweenEdges = 1.0f;

  // What the ceremony asks of screens built elsewhere; unset, nothing.
  struct Hooks {
    // Another presentation is showing (the ceremony waits for it).
    std::function<bool()> presentation_showing;
    // The battle page's selected hero model shown (true) or hidden.
    std::function<void(bool shown)> battle_page_hero_skin;
  };
  static Hooks& hooks();

  UIBlurredBackground* background = nullptr;
  engine::Image* icon_hero = nullptr;
  engine::Image* icon_prev_edge_eff = nullptr;
  engine::Image* icon_cur_edge_eff = nullptr;
  UICardHeroEdge* prev_edge = nullptr;
  UICardHeroEdge* cur_edge = nullptr;
  engine::Text* txt_complete_title = nullptr;
  engine::GameObject* tr_eff_prev = nullptr;
  engine::GameObject* tr_eff_cur = nullptr;
  engine::GameObject* tr_eff_back = nullptr;
  engine::GameObject* tr_ribbon = nullptr;
  engine::GameObject* tr_btn_confirm = nullptr;
  engine::Animator* animator_product = nullptr;

  void InitSingleton() override;
  // Queues the edges and prepares the first of the queue.
  void Setup(const std::vector<UserHonorHeroEdge>& user_edge);
  bool is_product() const { return !_list_user_edge.empty(); }
  // Starts the ceremony (it runs on the application's root).
  void ShowHeroWinComplete();
  void SetupEdge();
  void OnBtnConfirm() { _is_confirm = false; }
  void Show() override;
  void Hide() override;
  void OnAnimationProcess(int index);

  bool is_confirm() const { return _is_confirm; }
  int show_index() const { return _show_index; }
  int queued() const { return static_cast<int>(_list_user_edge.size()); }
  // Presents the prepared edge (a step of the ceremony).
  void PresentEdge();

 private:
  std::vector<UserHonorHeroEdge> _list_user_edge;
  bool _is_confirm = false;
  int _show_index = 0;
};
