/*
 * Passes each object and widget link through PartLink with this ship as owner when it awakes;
 * frame names and clips are held by value and need no relinking.
 */
#include "ui/screens/match/search/UISearchOpponent_Ship.h"

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"

void UISearchOpponent_Ship::Awake() {
  engine::GameObject& self = *gameObject();
  tr_speech_bubble = PartLink::OwnObject(tr_speech_bubble, self);
  tr_ship = PartLink::OwnObject(tr_ship, self);
  btn_next_tip = PartLink::Own(btn_next_tip, self);
  img_tip_base = PartLink::OwnObject(img_tip_base, self);
  img_next_tip_icon = PartLink::OwnObject(img_next_tip_icon, self);
  txt_tooltip = PartLink::Own(txt_tooltip, self);
}
