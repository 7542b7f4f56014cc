/*
 * Runs one startup step that gets the first tutorial match's actors, portraits and icons loaded
 * ahead of use. process sets the order: createList comes first, because warmUpList and warmUpIcons
 * both read the list it fills. Loaded actor data comes back through a shared slot that starts as
 * null, and a slot still null after the wait means there is nothing to create. The result callback
 * gets true on both paths, so a missing actor does not stop the startup.
 */
#include "ui/screens/startup/processors/StartupProcessor_TutorialWarmUp.h"

#include "actors/BaseActor.h"
#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "ui/battle/territory/FieldDomination.h"
#include "match/cards/MatchCard.h"
#include "refdata/IconData.h"
#include "refdata/actors/RefActor.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/match/BattleCardItem.h"

std::unique_ptr<StartupProcessor_TutorialWarmUp> StartupProcessor_TutorialWarmUp::create(float begin, float end,
                                                                                         ProgressCallback progress,
                                                                                         ResultCallback result) {
  auto processor = std::make_unique<StartupProcessor_TutorialWarmUp>();
  processor->init(begin, end, std::move(progress), std::move(result));
  return processor;
}

engine::Routine StartupProcessor_TutorialWarmUp::process() {
  // Players elsewhere in the game pass straight through: success is reported with no list built
  // and no progress step.
  if (!UIStartup::AtTutorialStart()) {
    if (_result_callback) _result_callback(true);
    co_return;
  }
  createList();
  co_await warmUpList();
  co_await warmUpPortraits();
  warmUpIcons();
  warmUpEtc();
  if (_result_callback) _result_callback(true);
}

void StartupProcessor_TutorialWarmUp::createList() {
  // Clearing first lets a second call build the same list instead of a doubled one. The entries
  // ask for 1 + 1 + 3 + 4 + 1 = 10 actors at most. The type text is used only in the log; the ids
  // decide what is loaded.
  _item_list.clear();
  addWarmUpItem(1, 0, 1, "TownHall");
  addWarmUpItem(1, 106, 1, "TownHall");
  addWarmUpItem(3, 0, 3, "Mine");
  addWarmUpItem(5, 0, 4, "Camp");
  addWarmUpItem(10, 0, 1, "ArcherTower");
}

void StartupProcessor_TutorialWarmUp::addWarmUpItem(int32_t ref_id, int32_t skin_id, int32_t count,
                                                     std::string actor_type) {
  _item_list.push_back({ref_id, skin_id, count, std::move(actor_type)});
}

engine::Routine StartupProcessor_TutorialWarmUp::getActorDataSource(int32_t ref_id, int32_t skin_id, Found found) {
  const BattleCardItem item(ref_id, 1, skin_id);
  { auto awaited = LoadActorAsync(item.actor_data(), found); co_await std::move(awaited); }
  // Only an item with a skin has a second name to try. With skin 0 the first miss is final, and
  // found stays null for the caller to test.
  if (*found == nullptr && skin_id != 0) { auto awaited = LoadActorAsync(item.actor_data_origin(), found); co_await std::move(awaited); }
}

namespace {

// The castle the lobby shows, or an inactive holder of our own when there
// is none yet: the actors never stand on a battlefield.
engine::Transform* WarmUpParent(engine::GameObject*& own_holder) {
  if (const auto& castle = UIStartup::hooks().castle_root) {
    // own_holder stays null on this path, which tells the caller that the parent is not its own to
    // destroy.
    if (engine::Transform* root = castle()) return root;
  }
  own_holder = engine::Engine::Instance().CreateGameObject("WarmUpCastle");
  return &own_holder->transform();
}

}  // namespace

engine::Routine StartupProcessor_TutorialWarmUp::warmUpList() {
  _created_count = 0;
  std::vector<engine::Ref<engine::Transform>> created;
  // The cards are owned here because CreateActor gets only a raw pointer. They live until the
  // coroutine ends, after the actors have been given back. When the vector grows it moves the
  // owning pointers, not the cards, so the addresses already handed out stay valid.
  std::vector<std::unique_ptr<MatchCard>> cards;
  engine::GameObject* own_holder = nullptr;
  engine::Transform* parent = WarmUpParent(own_holder);
  for (size_t i = 0; i < _item_list.size(); ++i) {
    const WarmUpItem& entry = _item_list[i];
    // A new slot for each entry, so an earlier entry's actor data cannot be taken for this one's.
    auto found = std::make_shared<ActorData*>(nullptr);
    { auto awaited = getActorDataSource(entry.ref_id, entry.skin_id, found); co_await std::move(awaited); }
    if (*found == nullptr) continue;
    for (int n = 0; n < entry.count; ++n) {
      cards.push_back(std::make_unique<MatchCard>(nullptr, 0, entry.ref_id));
      BaseActor* actor = BaseActor::CreateActor(*found, cards.back().get(), parent, 0, 1);
      // A failed creation is left out of the count and the clean-up list; its card just stays in
      // the vector until the end.
      if (actor == nullptr) continue;
      ++_created_count;
      created.emplace_back(&actor->transform());
      if (const auto& bar = UIStartup::hooks().create_status_bar) {
        if (engine::GameObject* status = bar(*actor->gameObject())) created.emplace_back(&status->transform());
      }
    }
    engine::Log("warm up actor : {0} x {1}", entry.actor_type, entry.count);
    // Progress follows the position in the list, not the actors made: after the third of five
    // entries it is 3 / 5 = 0.6. A skipped entry reports nothing, and the next loaded one catches
    // up.
    setProgress(static_cast<float>(i + 1) / static_cast<float>(_item_list.size()));
  }
  // Everything is held until the whole list is made, so the copies of one entry exist side by side
  // and each needs its own object. Giving each back at once could let the next creation reuse it.
  for (engine::Ref<engine::Transform>& object : created) GameObjectCache::Delete(object);
  // Comes after the actors are given back, since they were created under this holder.
  if (own_holder != nullptr) engine::Engine::Instance().Destroy(own_holder);
}

engine::Routine StartupProcessor_TutorialWarmUp::warmUpPortraits() {
  static constexpr const char* kPortraits[] = {"Item_Skin_Zuzi0", "puppet_zoro_s02"};
  for (const char* name : kPortraits) {
    auto found = std::make_shared<ActorData*>(nullptr);
    { auto awaited = LoadActorAsync(name, found); co_await std::move(awaited); }
    // The loaded data is only logged; the load itself is the purpose.
    if (*found != nullptr) engine::Log("warm up portrait : {0}", name);
  }
}

void StartupProcessor_TutorialWarmUp::warmUpIcons() const {
  for (const WarmUpItem& entry : _item_list) {
    const BattleCardItem item(entry.ref_id, 1, entry.skin_id);
    // The sprite is looked up for its side effect and the result dropped. An id without a table
    // row is passed over.
    if (const RefActor* row = item.ref_data()) IconData::GetSprite(row->icon);
  }
}

void StartupProcessor_TutorialWarmUp::warmUpEtc() const {
  if (FieldDomination* domination = FieldDomination::instance()) domination->WarmUpMinePositions();
}
