/*
 * Fills one hero item from reference data. Both rows are looked up before any widget is touched,
 * so a false result leaves the earlier content in place and the caller has to hide the item.
 */
#include "ui/screens/stats/season/UIHeroItem_SeasonEnd.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"

void UIHeroItem_SeasonEnd::Awake() {
  engine::GameObject& self = *gameObject();
  // Each part is resolved against this item's own object, so SetHeroData has to come after Awake
  // for a copy to write into itself.
  icon_hero = PartLink::Own(icon_hero, self);
  txt_win_count = PartLink::Own(txt_win_count, self);
  tr_parent = PartLink::OwnObject(tr_parent, self);
  ui_hero_edge = PartLink::Own(ui_hero_edge, self);
}

bool UIHeroItem_SeasonEnd::SetHeroData(int32_t ref_id, int32_t edge_level, int32_t win_count) {
  const RefActor* actor = RefActor::GetActor(ref_id, false);
  if (actor == nullptr) return false;
  const RefHonorHeroEdge* edge = RefRows::Probe<RefHonorHeroEdge>(edge_level);
  if (edge == nullptr) return false;
  if (icon_hero != nullptr) {
    const auto sprite = IconData::GetSprite(actor->icon);
    // Without a sprite the icon's name is set instead, so the image does not keep the hero of an
    // earlier use.
    icon_hero->set_sprite(sprite != nullptr ? sprite->name : actor->icon);
  }
  if (txt_win_count != nullptr) {
    txt_win_count->set_text(StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {std::to_string(win_count)}));
  }
  if (ui_hero_edge != nullptr) {
    ui_hero_edge->Setup(edge);
    ui_hero_edge->OnEdgeAnimation();
  }
  return true;
}
