/*
 * Builds and steps through the list of heroes a room screen can take into its match. Build
 * collects the owned hero cards, adds early-access entries, sorts, finds the player's current hero
 * and appends the random entry. Left and Right only move the index; Draw has to follow to show the
 * choice and store it in the user data. An index outside the list means no choice, and Current
 * then returns null.
 */
#include "ui/screens/match/rooms/RoomHeroChoice.h"

#include "ui/screens/match/rooms/RoomKit.h"

#include <algorithm>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int32_t kHeroType = 3;

const RefActor* Actor(int32_t ref_id) {
  if (!RefDataManager::ContainsRefData<RefActor>(ref_id)) return nullptr;
  return RefDataManager::GetRefData<RefActor>(ref_id);
}

int Order(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

std::vector<int32_t> RoomHeroChoice::ConfiguredEarlyAccess() {
  std::vector<int32_t> ids;
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    // A key without a value gives 0, which counts as an unused slot.
    const auto id = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(key, 0.0f));
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

void RoomHeroChoice::Build() {
  _hero_list.clear();
  _cur_selected = -1;
  UserDataManager& data = UserDataManager::instance();
  for (const auto& card : data.card_list()) {
    if (card != nullptr && card->is_hero()) _hero_list.push_back(card);
  }
  // Must come before the sort: on the private screen it fills _list_earlyaccess_hero, which
  // Compare reads through IsEarlyAccess.
  AddEarlyAccess();
  std::stable_sort(_hero_list.begin(), _hero_list.end(),
                   [this](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
  const auto& game = data.game_data();
  const int32_t current = game != nullptr ? game->hero : 0;
  for (size_t i = 0; i < _hero_list.size(); ++i) {
    if (_hero_list[i]->ref_id == current) _cur_selected = static_cast<int>(i);
  }
  // Appended after the sort so that the random hero stays last. With three heroes it sits at index
  // 3, and it becomes the choice when the current hero is not in the list.
  _hero_list.push_back(std::make_shared<CardItem>(0, 0));
  if (_cur_selected < 0) _cur_selected = static_cast<int>(_hero_list.size()) - 1;
}

// Only from the configured league on; an owned hero is listed once, as its card.
void RoomHeroChoice::AddEarlyAccess() {
  const auto& league = UserDataManager::instance().league();
  const auto min_league = static_cast<int32_t>(
      RefMatchConfig::GetValueWithDefault(Const::MatchConfig_Early_Access_Card_Min_League_ID, 0.0f));
  if (league == nullptr || league->total_season_max_league_ref_id < min_league) return;
  for (int32_t id : ConfiguredEarlyAccess()) {
    const RefActor* actor = Actor(id);
    if (actor == nullptr || actor->type != kHeroType) continue;
    // The private screen looks in the list being built, so an id configured twice is added once;
    // the other screens ask the player's cards.
    const bool owned = screen_ == Screen::kPrivate
                           ? std::any_of(_hero_list.begin(), _hero_list.end(), [id](const auto& c) { return c->ref_id == id; })
                           : UserDataManager::instance().FindCard(id) != nullptr;
    if (owned) continue;
    _hero_list.push_back(std::make_shared<CardItem>(id, 1));
    if (screen_ == Screen::kPrivate) _list_earlyaccess_hero.push_back(id);
  }
}

bool RoomHeroChoice::IsEarlyAccess(int32_t ref_id) const {
  // Build does not clear the private list, so a hero once listed unowned still sorts as early
  // access after the player gets it. On the other screens a configured id counts even when owned.
  if (screen_ == Screen::kPrivate) {
    return std::find(_list_earlyaccess_hero.begin(), _list_earlyaccess_hero.end(), ref_id) != _list_earlyaccess_hero.end();
  }
  const std::vector<int32_t> ids = ConfiguredEarlyAccess();
  return std::find(ids.begin(), ids.end(), ref_id) != ids.end();
}

// Early access goes first, then the lower unlock league, then the sort index except on the friend
// confirm screen; the reference id settles ties. If either actor row is missing, only early access
// and the id decide.
int RoomHeroChoice::Compare(const CardItem& a, const CardItem& b) const {
  if (a.ref_id == b.ref_id) return 0;
  const bool early_a = IsEarlyAccess(a.ref_id);
  if (early_a != IsEarlyAccess(b.ref_id)) return early_a ? -1 : 1;
  const RefActor* ra = Actor(a.ref_id);
  const RefActor* rb = Actor(b.ref_id);
  if (ra != nullptr && rb != nullptr) {
    if (int c = Order(ra->unlock_league_ref_id, rb->unlock_league_ref_id)) return c;
    if (screen_ != Screen::kFriendConfirm) {
      if (int c = Order(ra->sort_index(), rb->sort_index())) return c;
    }
  }
  return Order(a.ref_id, b.ref_id);
}

void RoomHeroChoice::Left() {
  if (_hero_list.empty()) return;
  // Wraps around: with four entries, index 0 steps to -1 and becomes 3.
  if (--_cur_selected < 0) _cur_selected = static_cast<int>(_hero_list.size()) - 1;
}

void RoomHeroChoice::Right() {
  if (_hero_list.empty()) return;
  if (++_cur_selected >= static_cast<int>(_hero_list.size())) _cur_selected = 0;
}

std::shared_ptr<CardItem> RoomHeroChoice::Current() const {
  if (_cur_selected < 0 || _cur_selected >= static_cast<int>(_hero_list.size())) return nullptr;
  return _hero_list[static_cast<size_t>(_cur_selected)];
}

void RoomHeroChoice::Draw(engine::Image* icon, engine::Text* name, UICardHeroEdge* edge) const {
  const auto card = Current();
  if (card == nullptr) return;
  if (card->ref_id != 0) {
    const auto sprite = card->icon_sprite();
    if (icon != nullptr) icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
    if (name != nullptr) name->set_text(card->name());
  } else {
    if (icon != nullptr) icon->set_sprite(kRandomSprite);
    if (name != nullptr) name->set_text(StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
  }
  RoomKit::HeroEdge(edge, card->ref_id);
  // Runs for the random entry too, passing 0. Merely drawing therefore changes the player's data,
  // although the method is const.
  UserDataManager::instance().ChangeHero(card->ref_id);
}
