/*
 * Lets the player pick a hero for a guild-ship invitation and join the host's match. Show stores
 * the message and Setup fills the view from it, ending with the hero list. The arrows move an
 * index that UpdateHero wraps, draws and reports to UserDataManager. The join takes its hero from
 * the game data, not from that index, and passes this screen as the listener, so the outcome
 * returns through MatchStarterCallback, which hides the popup either way.
 */
#include "ui/screens/social/match/UIGuildshipMatch_Confirm.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/modes/ModeScreens.h"
#include "match/online/MatchStarter.h"
#include "match/session/MatchManager.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/match/MatchCellKit.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr int32_t kHeroType = 3;
constexpr int32_t kUnderWay = 3;

const RefActor* ActorRow(int32_t ref_id) {
  return RefDataManager::FindRefDataDic<RefActor>() != nullptr ? RefDataManager::GetRefData<RefActor>(ref_id) : nullptr;
}

bool EarlyAccess(int32_t ref_id) { return ModeScreens::current().Actor_Early_Access(ref_id); }

// The result code decides first, and the invitation's status counts only for codes not listed.
// Result 30 reports a missing room whatever the status. Result 7 with status 3 says the match is
// already taken up, but with status 1 it gives the general error with the number 7.
std::string JoinFailure(int32_t result, int32_t status) {
  switch (result) {
    case 30:
    case 31:
      return StringManager::FindUIString("PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM");
    case 32:
      return StringManager::FindUIString("PRIVATE_MATCH_JOIN_ERROR_ALREADY_STARTED");
    case 18:
      return StringManager::FindUIString("FRIENDSHIP_MATCH_ERROR_ALREADY");
    default:
      if (status == kUnderWay) return StringManager::FindUIString("FRIENDSHIP_MATCH_ERROR_ALREADY");
      return GuildScreenKit::Format("PRIVATE_MATCH_JOIN_ERROR", {std::to_string(result)});
  }
}

}  // namespace

void UIGuildshipMatch_Confirm::InitSingleton() {
  UISingleton<UIGuildshipMatch_Confirm>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIGuildshipMatch_Confirm::Show(std::shared_ptr<GuildMessageGuildshipMatch> message) {
  if (background != nullptr) background->SnapScreen();
  // Stored before Setup, which reads it, and the base Show comes last so that the popup is filled
  // before it appears.
  _guildship_message = std::move(message);
  Setup();
  UISingleton<UIGuildshipMatch_Confirm>::Show();
}

void UIGuildshipMatch_Confirm::SetButtons(bool live) {
  for (engine::Button* b : {btn_close, btn_confirm}) {
    if (b != nullptr) b->set_interactable(live);
  }
}

void UIGuildshipMatch_Confirm::Setup() {
  // The popup is reused, and an earlier join may have left its buttons disabled.
  SetButtons(true);
  // Hidden first and shown again only for a map that has both an icon and a minimap.
  if (icon_info != nullptr) icon_info->gameObject()->SetActive(false);
  if (_guildship_message == nullptr) return;
  const GuildMessageGuildshipMatch& m = *_guildship_message;
  UISocial_ChatItem_Base::SetLeague(icon_opponent_league, m.ack_user.user_league, true);
  UISocial_ChatItem_Base::SetHonor(icon_opponent_honor, m.ack_user.user_icon, "");
  if (icon_heros.size() > 1 && icon_heros[1] != nullptr) {
    icon_heros[1]->set_sprite(MatchCellKit::HeroIcon(m.user_hero, m.user_hero_skin));
  }
  if (const std::string map = MatchCellKit::MapIcon(m.map_id); !map.empty() && icon_map != nullptr) {
    icon_map->set_sprite(map);
    if (icon_info != nullptr) icon_info->gameObject()->SetActive(MatchCellKit::MapHasMinimap(m.map_id));
  }
  if (txt_title != nullptr) txt_title->set_text(GuildScreenKit::Format("GUILD_MATCH_POPUP", {m.ack_user.user_name}));
  if (txt_message != nullptr) txt_message->set_text(m.msg);
  if (txt_map_name != nullptr) txt_map_name->set_text(StringManager::GetMatchMapName(m.map_id));
  SetupMyHero();
}

// Rebuilds the list in a fixed order: owned heroes, early-access heroes, sorting, the search for
// the current hero, then the random entry. Sorting and searching must come before the random
// entry, which has id 0 and belongs at the end.
void UIGuildshipMatch_Confirm::SetupMyHero() {
  _list_card_item.clear();
  _cur_selected_hero = -1;
  UserDataManager& data = UserDataManager::instance();
  for (const auto& card : data.card_list()) {
    if (card != nullptr && card->is_hero()) _list_card_item.push_back(card);
  }
  const auto& league = data.league();
  const int32_t early_league = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_Early_Access_Card_Min_League_ID));
  const auto& early = SocialHooks::Get().early_access_ids;
  if (league != nullptr && league->total_season_max_league_ref_id >= early_league && early) {
    for (int32_t id : early()) {
      const RefActor* row = ActorRow(id);
      // Owned heroes are already in the list, so skipping them here avoids duplicates. Ids without
      // an actor row or of another type are dropped too.
      if (data.FindCard(id) != nullptr || row == nullptr || row->type != kHeroType) continue;
      _list_card_item.push_back(std::make_shared<CardItem>(id, 1));
    }
  }
  // Early-access heroes come first, then the lower sort index, with a missing row counting as 0.
  // An early-access hero with index 9 therefore stands before an ordinary one with index 2. Ties
  // keep the order in which they were added.
  std::stable_sort(_list_card_item.begin(), _list_card_item.end(), [](const auto& a, const auto& b) {
    if (a->ref_id == b->ref_id) return false;
    const bool ea = EarlyAccess(a->ref_id), eb = EarlyAccess(b->ref_id);
    if (ea != eb) return ea;
    const RefActor* ra = ActorRow(a->ref_id);
    const RefActor* rb = ActorRow(b->ref_id);
    return (ra != nullptr ? ra->sort_index() : 0) < (rb != nullptr ? rb->sort_index() : 0);
  });
  const int32_t current = data.game_data() != nullptr ? data.game_data()->hero : 0;
  for (size_t i = 0; i < _list_card_item.size(); ++i) {
    if (_list_card_item[i]->ref_id == current) _cur_selected_hero = static_cast<int>(i);
  }
  _list_card_item.push_back(std::make_shared<CardItem>(0, 0));  // the random hero
  // If the current hero isn't listed, the random entry is selected: with four heroes in the list
  // it sits at index 4.
  if (_cur_selected_hero < 0) _cur_selected_hero = static_cast<int>(_list_card_item.size()) - 1;
  UpdateHero();
}

// Wraps the index at both ends, so callers may step one past either side. With five entries, left
// from 0 gives -1 and lands on 4, while right from 4 gives 5 and lands on 0.
void UIGuildshipMatch_Confirm::UpdateHero() {
  if (_list_card_item.empty()) return;
  const int count = static_cast<int>(_list_card_item.size());
  if (_cur_selected_hero < 0) _cur_selected_hero = count - 1;
  if (_cur_selected_hero >= count) _cur_selected_hero = 0;
  const int32_t id = _list_card_item[static_cast<size_t>(_cur_selected_hero)]->ref_id;
  engine::Image* mine = icon_heros.empty() ? nullptr : icon_heros[0];
  if (id != 0) {
    if (mine != nullptr) mine->set_sprite(SkinManager_Client::instance().GetCurrentIconSkinName(id));
    if (txt_hero_name != nullptr) txt_hero_name->set_text(StringManager::GetName(id));
  } else {
    if (mine != nullptr) mine->set_sprite(MatchCellKit::kRandomHeroIcon);
    if (txt_hero_name != nullptr) txt_hero_name->set_text(StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
  }
  // Runs on each update, including the first one while the popup opens, so a fallback to the
  // random hero is reported as id 0 as well.
  UserDataManager::instance().ChangeHero(id);
}

void UIGuildshipMatch_Confirm::OnBtnSelectHero(bool left) {
  _cur_selected_hero += left ? -1 : 1;
  UpdateHero();
}

void UIGuildshipMatch_Confirm::OnBtnStartMatch() {
  MatchStarter* starter = MatchStarter::instance();
  if (_guildship_message == nullptr || starter == nullptr) return;
  // Both buttons stay off while the join is pending, which prevents a second join or closing
  // midway. The early return above comes first, so it leaves them as they were.
  SetButtons(false);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  const auto& data = UserDataManager::instance().game_data();
  starter->Start_GuildShip_Join(std::to_string(_guildship_message->ack_user.user_id), data != nullptr ? data->hero : 0,
                                this);
}

void UIGuildshipMatch_Confirm::OnConnectedToBattleServer() { SetButtons(true); }

void UIGuildshipMatch_Confirm::MatchStarterCallback(int32_t result) {
  // Holding its own reference keeps the message valid through the hooks and Hide below.
  std::shared_ptr<GuildMessageGuildshipMatch> message = _guildship_message;
  if (result == 1) {
    if (btn_close != nullptr) btn_close->set_interactable(true);
    // The match manager is ready with the right type before the waiting hook is called.
    PrepareMatchManager(message != nullptr ? message->match_type : 0);
    const auto& waiting = SocialHooks::Get().show_guildship_join_waiting;
    if (waiting && !_list_card_item.empty()) {
      // The clamp keeps the index inside the list before it is converted to an unsigned type,
      // where -1 would become a huge number.
      const size_t at = static_cast<size_t>(std::clamp(_cur_selected_hero, 0, static_cast<int>(_list_card_item.size()) - 1));
      waiting(_list_card_item[at], message);
    }
    Hide();
    return;
  }
  GuildScreenKit::WarnText(JoinFailure(result, message != nullptr ? message->status : 0));
  if (const auto& poll = SocialHooks::Get().chat_poll_in) poll(0.0f);
  Hide();
}

void UIGuildshipMatch_Confirm::PrepareMatchManager(int32_t match_type) {
  // An existing manager is destroyed first, so the new match starts with a fresh one.
  if (MatchManager::is_created()) MatchManager::instance()->DestroySingleton();
  MatchManager* match = MatchManager::InitSingleton();
  if (match != nullptr) match->SetMatchType(match_type);
}

void UIGuildshipMatch_Confirm::OnBtnClose() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  if (const auto& close = SocialHooks::Get().map_info_close) close();
  Hide();
}

void UIGuildshipMatch_Confirm::OnBtnActiveMinimap() {
  if (_guildship_message == nullptr) return;
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.map_info_shown && hooks.map_info_shown()) {
    if (hooks.map_info_close) hooks.map_info_close();
    // Returning here makes the button a toggle; going on would open the tooltip again right after
    // closing it.
    return;
  }
  if (hooks.map_info_show) {
    hooks.map_info_show(_guildship_message->map_id, icon_info != nullptr ? icon_info->gameObject() : nullptr);
  }
}
