#pragma once
// The base of the battle page's panels. The page keeps its panels in one
// array and drives them through these operations; each panel decides what
// its redraw key holds (-1 forces the next update to redraw everything).

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class MainBattleBase : public engine::Component {
 public:
  int _mainBattle_revision = -1;

  virtual void ResetRevision() { _mainBattle_revision = -1; }
  virtual void InitMainBattle() { gameObject()->SetActive(false); }
  virtual void Show() { gameObject()->SetActive(true); }
  virtual void Hide() { gameObject()->SetActive(false); }
  virtual void UpdateMainBattle() {}
};
