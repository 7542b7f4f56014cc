/*
 * Steps four filter choices and hands them to the browser as ids. Each choice is held twice: as a
 * position in its list, which the arrows move, and as the id found there, which the texts and the
 * browser use. Position 0 means any, so value i of the list sits at position i + 1. A second set
 * of positions remembers the last shown or confirmed state, and closing without confirming goes
 * back to it. The key table has to be loaded before any choice is reset or stepped.
 */
#include "ui/screens/replay/UIBestReplay_Option.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

// The id that stands for no restriction; in the position arrays the same choice is 0.
constexpr int32_t kAny = -1;
constexpr const char* kRandomHeroIcon = "icon_card_hero_random";

template <typename Row>
const Row* Find(int32_t key) {
  return RefDataManager::FindRefDataDic<Row>() != nullptr ? RefDataManager::GetRefData<Row>(key) : nullptr;
}

// 0 gives "Lose", 1 "Win" and 2 "Draw"; any other id gives an empty text instead of reading past
// the array.
std::string ResultText(int32_t id) {
  static const char* const kNames[] = {"Lose", "Win", "Draw"};
  return id >= 0 && id <= 2 ? kNames[id] : std::string();
}

}  // namespace

void UIBestReplay_Option::InitSingleton() {
  UISingleton<UIBestReplay_Option>::InitSingleton();
  // Loaded before ResetChoices, which searches this table for the league's position.
  replay_search_dic = ReplaySearchConditions::getReplaySearchKeyDictionary();
  const auto& league = UserDataManager::instance().league();
  ResetChoices(league != nullptr ? league->cur_league_ref_id : kAny);
  gameObject()->SetActive(false);
}

// Only the league keeps a value, so its position has to be searched: with leagues {1, 2, 3},
// league 2 is found at i = 1 and gets position 2. A league not in the list keeps its id but stands
// at position 0.
void UIBestReplay_Option::ResetChoices(int32_t league_id) {
  _current_index = {};
  _current_id = {league_id, kAny, kAny, kAny};
  const std::vector<int32_t>* leagues = Allowed(kLeague);
  if (leagues != nullptr) {
    for (size_t i = 0; i < leagues->size(); ++i) {
      if ((*leagues)[i] == league_id) _current_index[kLeague] = static_cast<int>(i) + 1;
    }
  }
  _previous_index = _current_index;
}

// The condition is an index from 0 to 3, translated to the table's keys 1 to 4. The result points
// into replay_search_dic, so it holds only as long as that table is not changed; null means the
// table has no such key.
const std::vector<int32_t>* UIBestReplay_Option::Allowed(int condition) const {
  auto it = replay_search_dic.find(_condition_check_key[static_cast<size_t>(condition)]);
  return it != replay_search_dic.end() ? &it->second.key_list : nullptr;
}

void UIBestReplay_Option::Show() {
  if (background != nullptr) {
    background->SnapScreen();
    background->gameObject()->SetActive(true);
  }
  if (const UIBestReplay* browser = UIBestReplay::instance()) {
    const ReplaySearchConditions& c = browser->current_condition();
    const int32_t league = browser->current_league();
    // The browser knows ids, not positions, so the popup's own positions are saved here before
    // ResetChoices sets them to 0. Each is put back below unless the browser's condition is any,
    // which belongs to position 0.
    const int kept_map = _current_index[kMap];
    const int kept_hero = _current_index[kHero];
    const int kept_result = _current_index[kResult];
    ResetChoices(league);
    _current_id = {league, c.map_id, c.hero_id, c.match_result};
    _current_index[kMap] = c.map_id == kAny ? 0 : kept_map;
    _current_index[kHero] = c.hero_id == kAny ? 0 : kept_hero;
    _current_index[kResult] = c.match_result == kAny ? 0 : kept_result;
    // OnBtnClose returns to these positions, so they are taken once the browser's state is fully
    // in place.
    _previous_index = _current_index;
  }
  RefreshTexts();
  UISingleton<UIBestReplay_Option>::Show();
}

void UIBestReplay_Option::Hide() {
  if (background != nullptr) background->gameObject()->SetActive(false);
  UISingleton<UIBestReplay_Option>::Hide();
}

void UIBestReplay_Option::OnBtnArrow(int condition, bool left) {
  // The condition indexes four-element arrays here and in Step, which does no check of its own.
  if (condition < 0 || condition > kResult) return;
  Step(condition, left);
  RefreshTexts();
  engine::Log("condition_key : {0}, _current_id[condition] : {1}", _condition_check_key[static_cast<size_t>(condition)],
              _current_id[static_cast<size_t>(condition)]);
}

void UIBestReplay_Option::Step(int condition, bool left) {
  const std::vector<int32_t>* values = Allowed(condition);
  const auto c = static_cast<size_t>(condition);
  // A condition without allowed values stays on any.
  if (values == nullptr || values->empty()) {
    _current_index[c] = 0;
    _current_id[c] = kAny;
    return;
  }
  // One more than the values, for any at position 0. Adding it before the remainder keeps a step
  // to the left from going negative: with 3 values there are 4 positions, left from 0 gives (0 - 1
  // + 4) % 4 = 3, and right from 3 gives (3 + 1 + 4) % 4 = 0.
  const int positions = static_cast<int>(values->size()) + 1;
  // Each step moves one position; for the hero, past heroes unlocked too
  // late to be offered (at most one full turn, so a table of such heroes
  // only cannot loop).
  for (int tries = 0; tries < positions; ++tries) {
    _current_index[c] = (_current_index[c] + (left ? -1 : 1) + positions) % positions;
    // Conditions other than the hero stop after a single step, and any is a valid stop for the
    // hero too. A hero without a table row also ends the search below.
    if (condition != kHero || _current_index[c] == 0) break;
    const RefActor* hero = Find<RefActor>((*values)[static_cast<size_t>(_current_index[c] - 1)]);
    if (hero == nullptr || hero->unlock_league_ref_id <= kMaxUnlockLeague) break;
  }
  const int index = _current_index[c];
  const int32_t id = index == 0 ? kAny : (*values)[static_cast<size_t>(index - 1)];
  // Despite its name, a true result keeps the id. A refused id becomes any while the position
  // stays where it is, so the next press moves on from there.
  _current_id[c] = ReplaySearchConditions::checkInvalidCondition_inner(id, replay_search_dic,
                                                                        _condition_check_key[c])
                       ? id
                       : kAny;
}

void UIBestReplay_Option::RefreshHero() {
  const int32_t hero_id = _current_id[kHero];
  engine::Text* name = txt_value[kHero];
  if (icon_hero != nullptr) icon_hero->gameObject()->SetActive(hero_id != kAny);
  const RefActor* hero = hero_id == kAny ? nullptr : Find<RefActor>(hero_id);
  // A chosen hero without a table row still gets an icon, the random one, but its name below stays
  // empty.
  if (icon_hero != nullptr && hero_id != kAny) icon_hero->set_sprite(hero != nullptr ? hero->icon : kRandomHeroIcon);
  if (name == nullptr) return;
  name->set_text(hero_id == kAny ? StringManager::FindUIString("TOP_REPLAY_ALL_HERO")
                                 : (hero != nullptr ? StringManager::GetName(hero_id) : std::string()));
  // The name moves right to make room for the icon and back when the icon is hidden; only x
  // changes, y is kept.
  if (auto* place = name->gameObject()->GetComponent<engine::RectTransform>()) {
    place->SetAnchoredPosition({hero_id == kAny ? kNameXAny : kNameXHero, place->anchoredPosition().y});
  }
}

void UIBestReplay_Option::RefreshTexts() {
  if (engine::Text* t = txt_value[kLeague]) {
    // The league has no text for any: an id without a table row shows as empty.
    const RefLeague* league = Find<RefLeague>(_current_id[kLeague]);
    t->set_text(league != nullptr ? league->name() : std::string());
  }
  if (engine::Text* t = txt_value[kMap]) {
    const int32_t map = _current_id[kMap];
    t->set_text(map == kAny ? StringManager::FindUIString("TOP_REPLAY_ALL_MAP") : StringManager::GetMatchMapName(map));
  }
  if (engine::Text* t = txt_value[kResult]) {
    const int32_t result = _current_id[kResult];
    t->set_text(result == kAny ? StringManager::FindUIString("TOP_REPLAY_ALL_RESULT") : ResultText(result));
  }
  RefreshHero();
}

void UIBestReplay_Option::OnBtnConfirm() {
  if (UIBestReplay* browser = UIBestReplay::instance()) {
    // The order is fixed: league, map, hero, result, as CheckCondition takes them.
    browser->CheckCondition({_current_id[0], _current_id[1], _current_id[2], _current_id[3]});
  }
  // The confirmed positions become the ones a later close returns to.
  _previous_index = _current_index;
  Hide();
}

// Undoes steps not confirmed: the ids come from the browser, the positions from the last Show or
// confirm. Both must be restored together, or the next arrow press would start from a place that
// does not fit the id.
void UIBestReplay_Option::OnBtnClose() {
  if (const UIBestReplay* browser = UIBestReplay::instance()) {
    const ReplaySearchConditions& c = browser->current_condition();
    _current_id = {browser->current_league(), c.map_id, c.hero_id, c.match_result};
  }
  _current_index = _previous_index;
  Hide();
}
