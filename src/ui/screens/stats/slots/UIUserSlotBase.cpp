/*
 * Fills a player's slot in the match statistics from a member record, a match log, or both. The
 * derived slots first save their default banner, then run the base Setup, then choose the banner,
 * and last write their own counts or bars. With no match log their figures are 0, but the name and
 * player icon still come from the member record. Bar lengths are scaled against a biggest value
 * passed in by the caller.
 */
#include "ui/screens/stats/slots/UIUserSlotBase.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog_Player.h"
#include "net/client/HttpClient.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr const char* kRandomHero = "icon_card_hero_random";
constexpr const char* kNoProfile = "icon_profile_01";
constexpr int32_t kHeroType = 3;
// This and the next constant are keys in unit_build_count, from which the kill slot reads its two
// totals.
constexpr int32_t kHeroKills = 99999;
constexpr int32_t kHeroDeaths = 100000;

int32_t Summary(const IntMap& map, int32_t key) {
  auto it = map.find(key);
  return it != map.end() ? it->second : 0;
}

float Ratio(int32_t sum, int32_t biggest) {
  // 300 against a biggest value of 1200 gives 0.25. The result is not capped, so the biggest value
  // must be at least as large as the sum for a bar to stay within its full length.
  return sum != 0 && biggest != 0 ? static_cast<float>(sum) / static_cast<float>(biggest) : 0.0f;
}

}  // namespace

std::string UIUserSlotBase::GetHeroIcon(const RefActor* actor, int32_t skin_id) {
  if (actor == nullptr) return kRandomHero;
  std::string icon = actor->icon;
  // Only actors of the hero type have their icon replaced by a skin's; others, and heroes whose
  // skin is not found, keep the actor's icon. If no sprite matches, the icon name itself is
  // returned.
  if (actor->type == kHeroType) {
    if (const auto* skin = SkinManager_Client::instance().GetSkinInfo(actor->id, skin_id)) icon = skin->icon();
  }
  const auto sprite = IconData::GetSprite(icon);
  return sprite != nullptr ? sprite->name : icon;
}

void UIUserSlotBase::SetPlayerIcon(const nlohmann::json& member) {
  if (img_player_icon == nullptr) return;
  const int32_t id = MemberKeys::Int(member, "player_icon");
  auto* row = RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() != nullptr
                  ? const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(id))
                  : nullptr;
  const auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  // A missing table, row or sprite gives the placeholder icon, so a reused slot does not keep the
  // previous player's picture.
  img_player_icon->set_sprite(sprite != nullptr ? sprite->name : std::string(kNoProfile));
}

void UIUserSlotBase::Setup(const nlohmann::json& member) {
  if (txt_user_name != nullptr) txt_user_name->set_text(MemberKeys::Text(member, "user_name"));
  SetPlayerIcon(member);
  if (img_hero_icon == nullptr) return;
  // The member record supplies no skin here, so skin 0 is passed. Without a hero image the method
  // has already returned, and the edge is left alone too.
  img_hero_icon->set_sprite(GetHeroIcon(RefActor::GetActor(MemberKeys::Int(member, "hero"), false), 0));
  if (hero_edge != nullptr) hero_edge->Setup(MemberKeys::Int(member, "hero_edge"));
}

void UIUserSlotBase::Setup(const MatchLog_Player& player) {
  if (txt_user_name != nullptr && player.user_data) txt_user_name->set_text(player.user_data->name);
  // The first card of the deck is taken as the hero. With no deck or an empty one, the icon and
  // edge keep what they had.
  if (img_hero_icon == nullptr || !player.deck_list || player.deck_list->empty()) return;
  const BattleCardItem& hero = player.deck_list->front();
  img_hero_icon->set_sprite(GetHeroIcon(RefActor::GetActor(hero.ref_id, false), hero.skin_id));
  if (hero_edge != nullptr) hero_edge->Setup(0);
}

void UIUserSlotBase::Setup(const nlohmann::json& member, const MatchLog_Player* player) {
  if (txt_user_name != nullptr) txt_user_name->set_text(MemberKeys::Text(member, "user_name"));
  SetPlayerIcon(member);
  // The name and player icon are set before this check, so they appear even without a match log.
  // Below, the hero and skin come from the log, but the edge comes from the member record.
  if (img_hero_icon == nullptr || player == nullptr || !player->deck_list || player->deck_list->empty()) return;
  const BattleCardItem& hero = player->deck_list->front();
  img_hero_icon->set_sprite(GetHeroIcon(RefActor::GetActor(hero.ref_id, false), hero.skin_id));
  if (hero_edge != nullptr) hero_edge->Setup(MemberKeys::Int(member, "hero_edge"));
}

void UIUserSlot_Banner::UpdateBanner() {
  // The sprite is saved only while none is stored. This has to run before ShowBanner, which may
  // replace it with the team banner; saved later, that banner would become the default for other
  // players.
  if (sprtie_default.empty() && img_banner != nullptr) sprtie_default = img_banner->sprite();
}

void UIUserSlot_Banner::ShowBanner(const nlohmann::json& member) {
  if (img_banner == nullptr) return;
  const bool mine = MemberKeys::Int(member, "user_id") == HttpClient::instance().ClientID();
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Only the local user's slot asks for the team banner. Other slots, or a missing icon manager or
  // banner, get the saved default, which also resets a slot that showed the local user before.
  const auto team = mine && icons != nullptr ? icons->GetTeamBanner(0) : nullptr;
  img_banner->set_sprite(team != nullptr ? team->name : sprtie_default);
}

void UIUserSlot_KillCount::Setup(const nlohmann::json& member, const MatchLog_Player* player) {
  UpdateBanner();
  UIUserSlotBase::Setup(member, player);
  ShowBanner(member);
  // A key absent from the map counts as 0, just like a missing log.
  const int32_t kills = player != nullptr ? Summary(player->summery.unit_build_count, kHeroKills) : 0;
  const int32_t deaths = player != nullptr ? Summary(player->summery.unit_build_count, kHeroDeaths) : 0;
  if (txt_kill_count != nullptr) {
    txt_kill_count->set_text(std::to_string(kills) + " " + StringManager::FindUIString("STATISTICS_KILL_ENEMY_HERO"));
  }
  if (txt_death_count != nullptr) {
    txt_death_count->set_text(std::to_string(deaths) + " " + StringManager::FindUIString("STATISTICS_DEATH_MY_HERO"));
  }
  gameObject()->SetActive(true);
}

void UIUserSlot_PlaceOfUsingMana::Setup(const nlohmann::json& member, const MatchLog_Player* player,
                                        int32_t biggest_use_mana) {
  UpdateBanner();
  UIUserSlotBase::Setup(member, player);
  ShowBanner(member);
  DivData data{MemberKeys::Text(member, "user_name"), {}};
  int32_t sum = 0;
  // A type with no entry still adds a 0, so each value stays matched to its segment.
  for (int32_t type = 1; type <= 3; ++type) {
    data.values.push_back(player != nullptr ? Summary(player->summery.mana_spent_type, type) : 0);
    sum += data.values.back();
  }
  // Two scales combine here: with 200, 100 and 0 spent and a biggest value of 600, the bar takes
  // half of gaugeFullLength, and its segments take two thirds, one third and nothing of that half.
  divgauge_my.Setup(data, Ratio(sum, biggest_use_mana) * static_cast<float>(gaugeFullLength));
}

void UIUserSlot_UseMana::Setup(const nlohmann::json& member, const MatchLog_Player* player, int32_t biggest_use_mana) {
  UpdateBanner();
  UIUserSlotBase::Setup(member, player);
  ShowBanner(member);
  DivData_3v3 data;
  // Six values, minutes 0 to 5; mana logged under a later minute is in neither the segments nor
  // the total that sets the bar's length.
  for (int32_t minute = 0; minute <= 5; ++minute) {
    data.values.push_back(player != nullptr ? Summary(player->summery.mana_spent_timeline, minute) : 0);
  }
  divgauge_my.Setup(data, Ratio(data.Total(), biggest_use_mana) * static_cast<float>(gaugeFullLength));
}
