/*
 * Fills the challenge card from values the caller passes in and then shows it; each widget is
 * optional and skipped when null.
 */
#include "ui/screens/modes/hub/UIChellenge_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/ChallengeModeData.h"

// A hero id without a reference row keeps the former icon, while a null score is shown as a time
// of 0 frames. The card is activated before the edge is looked up, so it appears even when there
// is no edge or no user data.
void UIChellenge_Item::Setup(const UserChallengeModeScore* score, int32_t hero_id, int32_t rank) {
  if (icon_hero != nullptr) {
    if (const RefActor* hero = RefActor::GetActor(hero_id, false)) icon_hero->set_sprite(hero->icon);
  }
  if (txt_best_time != nullptr) {
    txt_best_time->set_text(StringManager::MakeTimeString_FromFrame(score != nullptr ? score->cur_season_highest_score : 0));
  }
  if (txt_current_rank != nullptr && rank != -1) {
    txt_current_rank->set_text(RefLeague::GetChampionsLeaguePointString(champions_font_size, rank));
  }
  gameObject()->SetActive(true);
  if (ui_hero_edge == nullptr || !UserDataManager::is_instance_created()) return;
  if (auto edge = UserDataManager::instance().honor_system_manager().GetHeroEdge(hero_id)) ui_hero_edge->Setup(edge.get());
}

void UIChellenge_Item::OnEdgeAni() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}
