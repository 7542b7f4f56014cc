#pragma once
// The deck draft of a challenge run: seven slots, the season hero in slot 0
// (picked by the screen itself when it opens) and one card in each of slots
// 1 to 6, picked from the server's offers one by one. Every pick is stored
// by the server (`ChallengeMode_Selection`); the screen rebuilds its state
// from the player's draft slots whenever it opens, so closing it loses
// nothing. The picked card flies into its slot; when the seventh lands, the
// closing animation's event 6 starts the challenge match.
//
// The animator's controller is scene data: "cardout" ends with event 3,
// "cardready"/"cardin" give events 2 and 1, the pick effect ends with 5, the
// closing ("disappear") with 6 when the deck is complete.
//
// A failed hero pick ends the opening routine (it no longer waits), so a
// later opening starts afresh instead of firing its triggers twice.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class MsgPackMessage;
class RefActor;
class UIBlurredBackground;
class UICard;
class UICardHeroEdge;

class UISelectCardDeck : public UISingleton<UISelectCardDeck> {
 public:
  enum class State { idle = 0, open = 1, close = 2, change = 3, match_start = 4 };
  static constexpr int kSlots = 7;

  std::vector<UICard*> selectable_cards;
  std::array<engine::Image*, kSlots> selected_cards{};
  UIBlurredBackground* background = nullptr;
  engine::Button* btn_close = nullptr;
  engine::Image* move_card = nullptr;
  UIMoveToObj::MovetoParam move_param;
  UICardHeroEdge* ui_hero_edge = nullptr;
  engine::GameObject* tr_effect_hexagon = nullptr;
  engine::GameObject* tr_effect_square = nullptr;
  engine::GameObject* tr_effect_normal_select = nullptr;
  engine::GameObject* tr_effect_legend_select = nullptr;
  engine::GameObject* tr_effect_legend_select_brenlow = nullptr;
  std::vector<engine::GameObject*> tr_effect_legend_idle;
  std::vector<engine::GameObject*> tr_effect_legend_idle_brenlow;
  std::array<engine::GameObject*, 2> tr_effect_slot{};
  engine::GameObject* tr_select_effect_slot = nullptr;
  engine::GameObject* tr_arrow_root = nullptr;
  engine::GameObject* tr_tooltip_root = nullptr;
  engine::RectTransform* rt_tooltip_base = nullptr;
  engine::RectTransform* rt_bound = nullptr;
  // The empty slot's sprite.
  std::string empty_slot_sprite = "slot_empty";

  static void RegisterMessages();

  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;
  void Hide() override;
  void Update() override;

  void OnBtnClose();
  void OnBtnSelecetdCard(UICard* selected_actor);
  void OnAnimationProcess(int index);
  void OnMoveCardComplete();
  std::vector<const RefActor*> GetSelectedDeck() const { return _list_selected_deck; }
  int RefreshSlot();
  void ActiveToolTip_MaxCount(UICard* card);
  void InActiveToolTip_MaxCount();
  void EnableHeroEdge();
  void NextStep();

  State select_state = State::idle;
  int cur_step() const { return _cur_step; }
  int move_complete_count() const { return _move_complete_count; }
  bool touch_select() const { return _touch_select; }
  bool delay_show() const { return _delay_show; }
  bool move_arrow() const { return _move_arrow; }
  engine::Animator* animator() const { return _animator; }

 private:
  void Setup();
  void SetupProgress();
  void RefreshCurrentStep();
  void Select_Hero();
  void OnHeroSelected(const std::shared_ptr<MsgPackMessage>& reply);
  void OnCardSelected(UICard* card, const std::shared_ptr<MsgPackMessage>& reply);
  void OnSeasonChanged();
  void RestartAfterSeasonChange();
  void StartFlight(UICard* card, int slot);
  void SetSlotImage(int slot, const RefActor& actor);
  void SetupHeroEdge(int32_t hero_id);
  void Fire(const char* trigger);
  void PlaceArrow(int slot);
  void HideChoiceCards();
  void RemoveLegendIdle();
  void SetChoicesInteractable(bool on);
  void ShowPickEffect(int rarity, const UICard& card);
  void KeepTooltipInBound();
  engine::Button* CardButton(const UICard* card) const;
  engine::GameObject* PickEffect(bool legend) const;

  int _cur_step = 0;
  int _move_complete_count = 0;
  std::array<const RefActor*, kSlots> _selected_actor{};
  std::vector<const RefActor*> _list_selected_deck;
  UICard* _cur_selected_card = nullptr;
  int _select_rarity = 0;
  bool _touch_select = false;
  bool _delay_show = false;
  bool _move_arrow = true;
  engine::Animator* _animator = nullptr;
  // Bumped by each opening; an opening routine whose number is past gives up.
  int _opening = 0;
};
