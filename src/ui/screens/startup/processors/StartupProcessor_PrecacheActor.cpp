/*
 * Loads ahead of time the actor templates the player is likely to need. It first gathers a list
 * without duplicates from the hero cards, the quests, a fixed set and the tutorial, then loads the
 * entries one by one, moving the gauge after each. The first entry that cannot be loaded ends the
 * run with a false result; otherwise true is reported at the end. Half-size atlases shorten the
 * list.
 */
#include "ui/screens/startup/processors/StartupProcessor_PrecacheActor.h"

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/quests/RefQuest.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/quests/UserQuest.h"

namespace {

constexpr int32_t kHeroType = 3;
constexpr int32_t kSoldier = 10200;

bool HalfSizeAtlas() {
  AssetBundleManager* bundles = AssetBundleManager::instance();
  return bundles != nullptr && bundles->isUseHalSizeAtlas();
}

}  // namespace

std::unique_ptr<StartupProcessor_PrecacheActor> StartupProcessor_PrecacheActor::create(float begin, float end,
                                                                                       ProgressCallback progress,
                                                                                       ResultCallback result) {
  auto processor = std::make_unique<StartupProcessor_PrecacheActor>();
  processor->init(begin, end, std::move(progress), std::move(result));
  return processor;
}

// The list is built when the routine runs, not in create, so it reflects the user data of that
// moment.
engine::Routine StartupProcessor_PrecacheActor::process() {
  gatherActorList();
  co_await loadActors();
}

void StartupProcessor_PrecacheActor::gatherActorList() {
  _target_actor_list.clear();
  UserDataManager& user = UserDataManager::instance();
  for (const auto& card : user.card_list()) {
    const RefActor* row = card != nullptr ? card->ref_data() : nullptr;
    // Cards without reference data are passed over, as are those of other types than hero.
    if (row == nullptr || row->type != kHeroType) continue;
    const std::optional<HeroSkinLook> skin = HeroSkinLooks::GetCurrentSkinInfo(card->ref_id);
    // Skin 0 stands for no skin chosen; loadActor relies on this when it decides whether to try a
    // fallback.
    addActorList(card->ref_id, skin ? skin->skin_id : 0);
  }
  for (const auto& quest : user.quest_list()) {
    const RefQuest* ref = quest != nullptr ? quest->ref_data() : nullptr;
    // Only quests that are complete or under way count. The kSoldier client is left out here
    // whatever the atlas size.
    if (ref == nullptr || !(quest->is_complete() || quest->is_proceeding()) || ref->client_id == kSoldier) continue;
    const RefActor* actor = RefDataManager::GetRefData<RefActor>(ref->client_id);
    // Heroes are taken in either atlas mode, other actors only with full-size atlases.
    if (actor != nullptr && (actor->type == kHeroType || !HalfSizeAtlas())) addActorList(ref->client_id);
  }
  for (int32_t building : {1, 5, 3, 10000}) addActorList(building);
  if (!HalfSizeAtlas()) {
    for (int32_t unit : {101, 100, 102}) addActorList(unit);
  }
  gatherForTutorial();
}

void StartupProcessor_PrecacheActor::gatherForTutorial() {
  // These extras are added only at full atlas size and while the tutorial is at its start.
  if (HalfSizeAtlas() || !UIStartup::AtTutorialStart()) return;
  addActorList(1, 106);
  addActorList(1002, 100202);
  addActorList(10, 0);
}

void StartupProcessor_PrecacheActor::addActorList(int32_t ref_id, int32_t skin_id) {
  addActorList(BattleCardItem(ref_id, 1, skin_id));
}

void StartupProcessor_PrecacheActor::addActorList(const BattleCardItem& item) {
  // Both ids must match for a duplicate: ref_id 7 with skin 0 and with skin 9 are two entries,
  // while a second 7 with skin 0 is dropped. The first occurrence keeps its place in the loading
  // order.
  const bool known = std::any_of(_target_actor_list.begin(), _target_actor_list.end(), [&](const BattleCardItem& e) {
    return e.ref_id == item.ref_id && e.skin_id == item.skin_id;
  });
  if (!known) _target_actor_list.push_back(item);
}

engine::Routine StartupProcessor_PrecacheActor::loadActors() {
  for (size_t i = 0; i < _target_actor_list.size(); ++i) {
    auto loaded = std::make_shared<bool>(false);
    { auto awaited = loadActor(_target_actor_list[i], loaded); co_await std::move(awaited); }
    if (!*loaded) {
      // The remaining entries are not tried, and returning here keeps the true result below from
      // being reported as well.
      if (_result_callback) _result_callback(false);
      co_return;
    }
    // With four entries the steps are 0.25, 0.5, 0.75 and 1. An empty list never gets here, so
    // there is no division by zero; it reports success directly.
    setProgress(static_cast<float>(i + 1) / static_cast<float>(_target_actor_list.size()));
  }
  if (_result_callback) _result_callback(true);
}

engine::Routine StartupProcessor_PrecacheActor::loadActor(BattleCardItem item, std::shared_ptr<bool> loaded) {
  auto found = std::make_shared<ActorData*>(nullptr);
  { auto awaited = LoadActorAsync(item.actor_data(), found); co_await std::move(awaited); }
  // A skin whose own asset is missing falls back to the original actor's asset. An entry without a
  // skin has no second try, and the load fails only when nothing was found by either name.
  if (*found == nullptr && item.skin_id != 0) { auto awaited = LoadActorAsync(item.actor_data_origin(), found); co_await std::move(awaited); }
  if (*found == nullptr) {
    engine::LogError("precache actor fail : ref_id[{0}] name[{1}]", item.ref_id, item.actor_data());
    *loaded = false;
    co_return;
  }
  ActorData* data = *found;
  // The team colour loads the way the battle loads it; a missing one only
  // costs its colours, and a build without the team-colour assets misses
  // every one: a developer's line.
  if (!data->team_color_name.empty() && data->team_color_data() == nullptr) {
    engine::Log("precache team color missing : {0}", data->team_color_name);
  }
  *loaded = true;
}
