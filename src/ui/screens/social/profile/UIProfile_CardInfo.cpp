/*
 * Builds the card page of one profile out of pooled items: heroes in two rows, then the owned and
 * the missing cards in one list. Show hands the profile to Setup, which clears the old items and
 * fills both parts from _cur_profile, the state that nearly all lookups here read. The two item
 * lists record what was taken from the pool, and RemoveAllItem gives exactly those back, on
 * closing and before each refill. The new-skill marker is a single object that moves between the
 * page and the town hall's item, so it has to leave that item before the item is returned.
 */
#include "ui/screens/social/profile/UIProfile_CardInfo.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "social/profiles/Profile.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_UnitRow.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kPoolGroup = 1;
constexpr int32_t kHeroType = 3;
// Twelve heroes make two rows of six; horizontal scrolling is switched on from the thirteenth.
constexpr size_t kHeroesWithoutScroll = 12;
constexpr int32_t kHeroListLeague = 99;
// Cards unlocked from this league on are never listed as missing.
constexpr int32_t kMissingBelowLeague = 99;

// Null when the actor table is not loaded or has no such id, so callers must test the result. The
// table is looked for first, before the id is asked for.
const RefActor* Actor(int32_t id) {
  if (RefDataManager::FindRefDataDic<RefActor>() == nullptr || !RefDataManager::ContainsRefData<RefActor>(id)) return nullptr;
  return RefDataManager::GetRefData<RefActor>(id);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

}  // namespace

bool UIProfile_CardInfo::IsCastleCard(int32_t actor_id) {
  return actor_id == Const::ActorID_TownHall || actor_id == Const::ActorID_Mine || actor_id == Const::ActorID_Camp;
}

// An actor without a row counts as type 0 and tier 0, so it sorts ahead of higher types. Type
// outweighs tier: type 1, tier 3 comes before type 2, tier 1. Both pointers are read without a
// test, so the lists to be sorted must hold no null card.
bool UIProfile_CardInfo::CompareCard::operator()(const std::shared_ptr<CardItem>& a,
                                                 const std::shared_ptr<CardItem>& b) const {
  if (a->ref_id == b->ref_id) return false;
  const RefActor* x = Actor(a->ref_id);
  const RefActor* y = Actor(b->ref_id);
  const int32_t tx = x != nullptr ? x->type : 0;
  const int32_t ty = y != nullptr ? y->type : 0;
  if (tx != ty) return tx < ty;
  const int32_t rx = x != nullptr ? x->tier : 0;
  const int32_t ry = y != nullptr ? y->tier : 0;
  if (rx != ry) return rx < ry;
  return a->ref_id < b->ref_id;
}

void UIProfile_CardInfo::InitSingleton() {
  UISingleton<UIProfile_CardInfo>::InitSingleton();
  gameObject()->SetActive(false);
  if (hero_item_source != nullptr) hero_item_source->gameObject()->SetActive(false);
  if (unit_item_source != nullptr) unit_item_source->gameObject()->SetActive(false);
  SetActive(tr_skill_new_noti, false);
}

void UIProfile_CardInfo::InitUserData() {
  UISingleton<UIProfile_CardInfo>::InitUserData();
  _initdata = false;
}

void UIProfile_CardInfo::Show(std::shared_ptr<Profile> s_profile) {
  if (s_profile == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  Setup(std::move(s_profile));
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  UISingleton<UIProfile_CardInfo>::Show();
  // SetupHero has already started the frame animations, but before the base Show; they are started
  // again now that the page has been shown.
  ActiveEdgeAni();
}

// The order matters: the profile is set first because both setups read it, the old items go before
// new ones are added, and the marker comes last because it needs the town hall item that SetupUnit
// makes.
void UIProfile_CardInfo::Setup(std::shared_ptr<Profile> s_profile) {
  _cur_profile = std::move(s_profile);
  RemoveAllItem();
  SetupHero();
  SetupUnit();
  RefreshSkillNewNoti();
}

void UIProfile_CardInfo::OnBtnClose() {
  TurnOnManager::Show_UI();
  RemoveAllItem();
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
}

void UIProfile_CardInfo::HideNLockAni() {
  RemoveAllItem();
  UISingleton<UIProfile_CardInfo>::HideNLockAni();
}

void UIProfile_CardInfo::RemoveAllItem() {
  // The marker may sit on a unit item: it goes back before the item does.
  if (tr_skill_new_noti != nullptr && tr_unit_parent != nullptr) {
    tr_skill_new_noti->SetParent(gameObject(), false);
    tr_skill_new_noti->SetActive(false);
  }
  // The lists hold plain pointers to pooled objects. They are cleared right after the return so
  // that ActiveEdgeAni and FindUnitItem cannot reach an item that is no longer the page's. A
  // second call finds empty lists and returns nothing twice.
  for (UIProfile_Hero_Item* item : _list_hero_item) GameObjectCache::Delete(&item->transform());
  for (UIProfile_UnitRow_Item* item : _list_unit_item) GameObjectCache::Delete(&item->transform());
  _list_hero_item.clear();
  _list_unit_item.clear();
}

void UIProfile_CardInfo::ActiveEdgeAni() {
  for (UIProfile_Hero_Item* item : _list_hero_item) item->OnEnableFrameAni();
}

// Compares user ids, not profile objects. With game data missing on either side the answer is
// false, and the page is treated as another player's.
bool UIProfile_CardInfo::IsMine() const {
  const auto& own = UserDataManager::instance().game_data();
  return _cur_profile != nullptr && _cur_profile->user_game_data != nullptr && own != nullptr &&
         _cur_profile->user_game_data->user_id == own->user_id;
}

void UIProfile_CardInfo::SetupHero() {
  if (hero_item_source == nullptr) return;
  const std::vector<const RefActor*> heroes = RefActor::GetHeroList(true, true, kHeroListLeague);
  const size_t n = heroes.size();
  if (sr_hero_root != nullptr) sr_hero_root->horizontal = n > kHeroesWithoutScroll;
  // An odd count leaves the second row one hero shorter, and the wider left padding shifts that
  // row.
  if (hlg_hero_parent2 != nullptr) hlg_hero_parent2->padding.left = n % 2 == 1 ? 35 : 5;
  // Half the count, rounded up: 11 heroes give 1 + 5 = 6 in the first row and 5 in the second, 12
  // give 6 and 6.
  const size_t first_row = n % 2 + n / 2;
  const bool mine = IsMine();
  const MatchLogManager& own_logs = UserDataManager::instance().match_log_manager();
  for (size_t i = 0; i < n; ++i) {
    const int32_t hero = heroes[i]->id;
    engine::GameObject* row = tr_hero_parent[i < first_row ? 0 : 1];
    if (row == nullptr) continue;
    UIProfile_Hero_Item* item = GameObjectCache::Make(*hero_item_source, &row->transform(), kPoolGroup);
    if (item == nullptr) continue;
    // The own page reads the local ranked log alone.
    const std::shared_ptr<UserMatchLogHero> log = mine ? own_logs.GetHeroMatchLog(hero) : GetCurrentHeroLogRankedMatch(hero);
    // The random entry takes a fixed level 1 instead of a card lookup, so the item does not treat
    // it as a hero never played.
    const int32_t level = hero == UIProfile_Hero_Item::kRandomHero ? 1 : GetCurrentHeroLevel(hero);
    item->Setup(hero, log, level, _cur_profile.get(), mine);
    // Must follow Setup, which resets init_type to UIPROFILE; otherwise a click would put the
    // profile on the screen stack instead of this page.
    item->init_type = UIProfile_Hero_Item::UIPROFILE_CARDINFO;
    item->OnEnableFrameAni();
    _list_hero_item.push_back(item);
  }
  for (engine::GameObject* row : tr_hero_parent) ProfileKit::Relayout(row);
}

std::pair<UIProfile_CardInfo::CardList, UIProfile_CardInfo::CardList> UIProfile_CardInfo::GetUnitCardList() const {
  CardList owned;
  CardList missing;
  // Ids already taken from the profile, so that the walk over the actor table below does not add
  // the same card again.
  std::vector<int32_t> have;
  if (_cur_profile != nullptr) {
    for (const auto& card : _cur_profile->list_card_item) {
      if (card == nullptr) continue;
      const RefActor* row = Actor(card->ref_id);
      // Heroes have their own rows on the page, so their cards stay out of the owned list.
      if (row != nullptr && row->type == kHeroType) continue;
      owned.push_back(card);
      have.push_back(card->ref_id);
    }
  }
  const int32_t castle = _cur_profile != nullptr && _cur_profile->user_game_data != nullptr
                             ? _cur_profile->user_game_data->castle_level
                             : 0;
  if (const RefDataManager::Table* actors = RefDataManager::FindRefDataDic<RefActor>()) {
    for (const auto& [id, item] : *actors) {
      const auto* row = dynamic_cast<const RefActor*>(item.get());
      if (row == nullptr || std::find(have.begin(), have.end(), row->id) != have.end()) continue;
      // Tested before tier and league, so a castle card the profile does not list is added
      // whatever its row says. With a castle at level 9 it becomes a card of level 9; without game
      // data the level is 0.
      if (IsCastleCard(row->id)) {
        owned.push_back(std::make_shared<CardItem>(row->id, castle));
      } else if (row->tier >= 1 && row->unlock_league_ref_id < kMissingBelowLeague) {
        missing.push_back(std::make_shared<CardItem>(row->id, 1));
      }
    }
  }
  // Needed because castle cards were appended behind the profile's own, in table order.
  std::stable_sort(owned.begin(), owned.end(), CompareCard{});
  std::stable_sort(missing.begin(), missing.end(), CompareCard{});
  return {std::move(owned), std::move(missing)};
}

void UIProfile_CardInfo::SetupUnit() {
  if (unit_item_source == nullptr || tr_unit_parent == nullptr) return;
  auto [owned, missing] = GetUnitCardList();
  // Owned cards are added first, so the missing ones follow them under the same parent. The list's
  // address tells the two apart when greying.
  for (const CardList* list : {&owned, &missing}) {
    for (const auto& card : *list) {
      UIProfile_UnitRow_Item* item = GameObjectCache::Make(*unit_item_source, &tr_unit_parent->transform(), kPoolGroup);
      if (item == nullptr) continue;
      _list_unit_item.push_back(item);
      item->Setup(card);
      if (list == &missing) item->SetGray(true);
    }
  }
  ProfileKit::Relayout(tr_unit_parent);
}

void UIProfile_CardInfo::RefreshSkillNewNoti() {
  // Hidden first, so that every early return below leaves no marker showing from an earlier state.
  SetActive(tr_skill_new_noti, false);
  const ProfileHooks& hooks = ProfileHooks::Get();
  if (!IsMine() || !hooks.skill_new_noti || !hooks.skill_new_noti()) return;
  UIProfile_UnitRow_Item* town_hall = FindUnitItem(Const::ActorID_TownHall);
  if (town_hall == nullptr || tr_skill_new_noti == nullptr) return;
  tr_skill_new_noti->SetParent(town_hall->gameObject(), false);
  if (auto* rect = tr_skill_new_noti->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  tr_skill_new_noti->SetActive(true);
}

// Returns the first log of match type 1 for the hero. Null means no ranked log, which the hero
// item shows as a dash.
std::shared_ptr<UserMatchLogHero> UIProfile_CardInfo::GetCurrentHeroLogRankedMatch(int32_t ref_id) const {
  if (_cur_profile == nullptr) return nullptr;
  for (const auto& log : _cur_profile->list_match_log_hero) {
    if (log != nullptr && log->hero_id == ref_id && log->match_type == 1) return log;
  }
  return nullptr;
}

// Zero stands for a hero without a card in the profile; together with a missing log it makes the
// item take its never-played branch.
int32_t UIProfile_CardInfo::GetCurrentHeroLevel(int32_t ref_id) const {
  const std::shared_ptr<CardItem> card = GetCurrentProfileCard(ref_id);
  return card != nullptr ? card->level : 0;
}

std::shared_ptr<CardItem> UIProfile_CardInfo::GetCurrentProfileCard(int32_t actor_id) const {
  if (_cur_profile == nullptr) return nullptr;
  for (const auto& card : _cur_profile->list_card_item) {
    if (card != nullptr && card->ref_id == actor_id) return card;
  }
  return nullptr;
}

// Only items now on the page are searched; null when the actor has no item or none has been built
// yet.
UIProfile_UnitRow_Item* UIProfile_CardInfo::FindUnitItem(int32_t actor_id) const {
  for (UIProfile_UnitRow_Item* item : _list_unit_item) {
    if (item->card() != nullptr && item->card()->ref_id == actor_id) return item;
  }
  return nullptr;
}
