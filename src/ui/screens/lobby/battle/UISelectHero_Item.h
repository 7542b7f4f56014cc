#pragma once
// The lobby's hero portrait with the hero's honour frame around it, for the
// hero lists that show the frame; the list that fills it sets the frame.

#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"

class UICardHeroEdge;

class UISelectHero_Item : public UIMain_Battle_HeroItem {
 public:
  UICardHeroEdge* hero_edge = nullptr;
};
