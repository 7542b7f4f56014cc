// The player's side of the result: the hero's icon twice, the hero edge
// it shows on a win (or the honour frame it would have worn on a defeat),
// the town hall's picture, and the edges a ranked match earned, handed on
// to their ceremony.

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/honor/HonorSystem.h"

namespace {

constexpr int32_t kChallenge = 8;
constexpr int32_t kTeam = 12;

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr) image->set_sprite(sprite);
}

}  // namespace

void UIMatchOver::ShowHeroIcons(const MatchView& view) {
  const std::string icon = view.hero ? UIMatchStart_UserItem::GetHeroIcon(view.hero->ref_id, view.hero->skin_id)
                                     : UIMatchStart_UserItem::GetHeroIcon(0, 0);
  SetSprite(icon_hero1, icon);
  SetSprite(icon_hero2, icon);
}

// A win shows the edge the player holds for the hero (the one before this
// match when the answer said so, the replayed player's in a replay, none
// in 3v3); a defeat shows none but puts the held edge's frame round the hero.
void UIMatchOver::SetupEdge() {
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  if (!is_win_) {
    for (UICardHeroEdge* edge : {ui_hero_edge, ui_hero_edge_chellenge}) {
      if (edge != nullptr) edge->Setup(0);
    }
    if (is_replay_ || img_hero_frame_lose == nullptr) return;
    const RefHonorHeroEdge* frame = RefDataManager::ContainsRefData<RefHonorHeroEdge>(view.hero_edge_id)
                                        ? RefDataManager::GetRefData<RefHonorHeroEdge>(view.hero_edge_id)
                                        : nullptr;
    if (frame == nullptr || frame->level <= 1) return;
    img_hero_frame_lose->set_sprite(frame->icon);
    img_hero_frame_lose->gameObject()->SetActive(true);
    return;
  }
  int32_t level = 0;
  if (is_replay_) {
    const UISearchOpponent* search = UISearchOpponent::instance();
    level = search != nullptr ? search->hero_edge : 0;
  } else if (view.match_type != kTeam) {
    level = view.hero_edge_id;
    if (view.match_type != kChallenge && prev_hero_edge_ != -1) level = prev_hero_edge_;
  }
  for (UICardHeroEdge* edge : {ui_hero_edge, ui_hero_edge_chellenge}) {
    if (edge != nullptr) edge->Setup(level);
  }
}

// The tier-2 town hall of the player's skin; a skin without that picture
// falls back to the basic castle, which takes the team colour.
void UIMatchOver::SetupCastleIcon() {
  if (icon_castle_icon == nullptr) return;
  const MatchView view = hooks().match_view ? hooks().match_view() : MatchView{};
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Without an icon catalogue every picture counts as there, by its name.
  const bool drawn = icons == nullptr || icons->GetCastleSkin(view.castle_skin) != nullptr;
  const std::string& name = drawn ? view.castle_skin : view.basic_castle_skin;
  const bool team_color = drawn ? view.castle_team_color : true;
  const Others_IconsData_Manager::Sprite sprite = icons != nullptr ? icons->GetCastleSkin(name) : nullptr;
  icon_castle_icon->set_sprite(sprite != nullptr ? sprite->name : name);
  if (team_color && hooks().castle_team_material) hooks().castle_team_material(*icon_castle_icon);
}

// The edge rows the match moved: the last real hero's earlier level is the
// one the win shows; the ceremony presents the new ones in the lobby.
void UIMatchOver::QueueHeroEdges(const ResultNumbers::Member& numbers) {
  if (numbers.hero_edges.empty()) return;
  std::vector<UserHonorHeroEdge> rows;
  rows.reserve(numbers.hero_edges.size());
  for (const auto& row : numbers.hero_edges) {
    if (row->hero_ref_id != -1) prev_hero_edge_ = row->prev_level;
    rows.push_back(*row);
  }
  engine::Log("result hero edges : {0}, before {1}", rows.size(), prev_hero_edge_);
  if (hooks().queue_hero_edges) hooks().queue_hero_edges(rows);
}
