#pragma once
// Every honoured player of one past league season, asked of the game
// server when another season is chosen; the same season again only
// redraws. The loading mark hides on every reply; a failed reply closes
// the screen as its close button does. A reply to an earlier choice is
// dropped.

#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "userdata/league/SeasonSequence.h"

namespace engine {
class GameObject;
class LoopScrollRect;
class Text;
}  // namespace engine
class MsgPackMessage;
class UIBlurredBackground;
class UIRanking_Item;
struct Ranker;

class UIHallOfFameDetail : public UISingleton<UIHallOfFameDetail> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::GameObject* content_root = nullptr;
  engine::GameObject* tr_loading = nullptr;
  engine::Text* txt_season_seq = nullptr;
  engine::LoopScrollRect* loopscrollrect = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(const std::shared_ptr<SeasonSequence>& season_seq);
  void Setup();
  void RefreshRanker();
  void RefreshPage();
  void SetupSlot(UIRanking_Item* item, int index);
  void OnBtnClose();
  void Callback_Detail(int generation, const std::shared_ptr<MsgPackMessage>& reply);

  const std::vector<std::shared_ptr<Ranker>>& rankers() const { return _list_season_ranker; }

 private:
  std::vector<std::shared_ptr<Ranker>> _list_season_ranker;
  bool _refresh = false;
  bool _has_season = false;
  SeasonSequence _current_seq;
  int _generation = 0;
};
