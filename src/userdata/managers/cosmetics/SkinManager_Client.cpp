/*
 * Builds the catalogue of skins per actor and answers lookups, season and discount questions from
 * it. InitSkinInfoData drives the build: basic skins, then the reference rows, all through Add,
 * and the seen marks last because they are completed from the finished catalogue. skins_ owns the
 * entries and lookups hand out raw pointers, which a rebuild or an Add for the same actor and id
 * leaves dangling. Sale windows are passed in when an entry is made, while season and discount
 * records are read at each call.
 */
#include "userdata/managers/cosmetics/SkinManager_Client.h"

#include <algorithm>

#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"

namespace {

constexpr int32_t kHeroRarity = 5;
constexpr int32_t kHeroType = 3;
constexpr int32_t kLastListedUnlockLeague = 98;

// Without player data, or without a record for the skin, the windows are closed.
SaleWindows WindowsOf(int32_t skin_id) {
  if (!UserDataManager::is_instance_created()) return SaleWindows::Closed();
  const auto& records = UserDataManager::instance().shared_data_manager().dic_client_skin;
  auto it = records.find(skin_id);
  if (it == records.end() || it->second == nullptr) return SaleWindows::Closed();
  const ClientSkin& r = *it->second;
  return SaleWindows::FromNow(r.ingame_promotion_begin_tick, r.ingame_promotion_end_tick,
                              r.outgame_promotion_begin_tick, r.outgame_promotion_end_tick);
}

}  // namespace

SkinManager_Client& SkinManager_Client::instance() {
  static SkinManager_Client manager;
  return manager;
}

int32_t SkinManager_Client::current_season_year() const {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& system = UserDataManager::instance().skin_manager().skin_system();
  return system != nullptr ? system->season_year : 0;
}

int32_t SkinManager_Client::current_season_seq() const {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& system = UserDataManager::instance().skin_manager().skin_system();
  return system != nullptr ? system->season_seq : 0;
}

// The castle fills only param1, with its portrait name, which is the field Drawable tests; heroes
// fill all three names.
std::shared_ptr<RefSkin> SkinManager_Client::MakeDefaultSkin(const RefActor& ref_actor, int32_t id, bool team_color) {
  auto row = std::make_shared<RefSkin>();
  row->skin_id = id;
  row->target_actor = ref_actor.id;
  row->view_sequence = -1;
  row->team_color = team_color;
  if (ref_actor.id == SkinInfo::kCastle) {
    row->param1 = ref_actor.portrait_main;
  } else {
    row->param1 = ref_actor.actor_data;
    row->param2 = ref_actor.portrait_main;
    row->param3 = ref_actor.icon;
  }
  return row;
}

// The name looked up is param1 with "2" appended, so a castle row with param1 "keep" needs a
// picture "keep2". Hero rows are not tested.
bool SkinManager_Client::Drawable(const RefSkin& row) {
  if (row.target_actor != SkinInfo::kCastle || !castle_sprite_exists) return true;
  return castle_sprite_exists(row.param1 + "2");
}

SkinInfo& SkinManager_Client::Add(std::shared_ptr<const RefSkin> row) {
  // Actor, id and drawability are taken before the row is moved into the entry; afterwards row is
  // empty.
  const int32_t actor = row->target_actor;
  const int32_t id = row->skin_id;
  const bool drawable = Drawable(*row);
  auto entry = std::make_unique<SkinInfo>(std::move(row), id == kBasicSkin ? SaleWindows::Closed() : WindowsOf(id),
                                          &SkinManager_Client::CheckDiscount);
  // An undrawable skin stays in the catalogue, so lookups by id still find it, but it is
  // deactivated.
  if (!drawable) entry->set_activation(false);
  auto& slot = skins_[actor][id];
  // A second row with the same actor and id replaces the first entry and destroys it. The returned
  // reference is to the heap object, so it survives growth of the maps.
  slot = std::move(entry);
  return *slot;
}

void SkinManager_Client::AddBasicSkins() {
  RefRows::ForEach<RefActor>([this](const RefActor& actor) {
    const bool castle = actor.id == SkinInfo::kCastle;
    // The castle skips both tests. The league limit is inclusive: 98 is listed, 99 is not.
    if (!castle && (actor.rarity != kHeroRarity || actor.unlock_league_ref_id > kLastListedUnlockLeague)) return;
    Add(MakeDefaultSkin(actor, kBasicSkin, castle));
  });
  // An owned hero always has its basic skin, whatever its unlock league.
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& card : UserDataManager::instance().card_list()) {
    const RefActor* actor = card != nullptr ? RefRows::Probe<RefActor>(card->ref_id) : nullptr;
    // The contains test keeps entries made above and lets several cards of one hero add it once.
    if (actor == nullptr || actor->type != kHeroType || skins_.contains(actor->id)) continue;
    Add(MakeDefaultSkin(*actor, kBasicSkin, false));
  }
}

// InitLocalData clears seen_, so the basic marks must follow it. They also give each catalogued
// actor a seen_ entry, without which CheckSkinNoti reports nothing new for that actor.
void SkinManager_Client::InitSkinInfoData() {
  skins_.clear();
  AddBasicSkins();
  RefRows::ForEachShared<RefSkin>([this](std::shared_ptr<RefSkin> row) { Add(std::move(row)); });
  InitLocalData();
  MarkBasicSkinsSeen();
}

// The pointer refers into skins_ and must not be kept across a rebuild or an added actor.
const SkinManager_Client::ActorSkins* SkinManager_Client::GetDicActorSkin(int32_t ref_id) const {
  auto it = skins_.find(ref_id);
  return it != skins_.end() ? &it->second : nullptr;
}

std::vector<SkinInfo*> SkinManager_Client::GetDicActorSkin_List(int32_t ref_id) const {
  std::vector<SkinInfo*> list;
  if (const ActorSkins* actor = GetDicActorSkin(ref_id)) {
    for (const auto& [id, entry] : *actor) list.push_back(entry.get());
  }
  return list;
}

SkinInfo* SkinManager_Client::GetSkinInfo(int32_t ref_id, int32_t skin_id) const {
  const ActorSkins* actor = GetDicActorSkin(ref_id);
  if (actor == nullptr) return nullptr;
  auto it = actor->find(skin_id);
  return it != actor->end() ? it->second.get() : nullptr;
}

SkinInfo* SkinManager_Client::GetSkinInfoToID(int32_t skin_id) const {
  // Every actor's basic skin shares this id, so it cannot identify one entry.
  if (skin_id == kBasicSkin) return nullptr;
  for (const auto& [actor, entries] : skins_) {
    auto it = entries.find(skin_id);
    if (it != entries.end()) return it->second.get();
  }
  return nullptr;
}

// Takes the next free id of the actor: with 0, 1201 and 1202 present the new entry is 1203. An
// actor that is not in the catalogue gets none.
SkinInfo* SkinManager_Client::InitTestData(const RefActor& ref_actor) {
  const ActorSkins* actor = GetDicActorSkin(ref_actor.id);
  if (actor == nullptr) return nullptr;
  int32_t highest = 0;
  for (const auto& [id, entry] : *actor) highest = std::max(highest, id);
  return &Add(MakeDefaultSkin(ref_actor, highest + 1, ref_actor.id == SkinInfo::kCastle));
}

// Updates entries in place, so pointers already handed out stay valid.
void SkinManager_Client::RefreshSellState() {
  for (auto& [actor, entries] : skins_) {
    for (auto& [id, entry] : entries) entry->RefreshProductType();
  }
}

bool SkinManager_Client::CheckDiscount(int32_t skin_id) {
  if (!UserDataManager::is_instance_created()) return false;
  const SkinManager_Client& self = instance();
  const auto& records = UserDataManager::instance().shared_data_manager().dic_client_skin_dc;
  // The key is year + sequence * 10000: year 2030 with sequence 3 looks up 32030.
  auto it = records.find(self.current_season_key());
  if (it == records.end() || it->second == nullptr) return false;
  const ClientSkinDiscount& record = *it->second;
  if (record.season_year < self.current_season_year() || record.season_seq < self.current_season_seq()) return false;
  auto names = [skin_id](const std::vector<int32_t>& ids) {
    return std::find(ids.begin(), ids.end(), skin_id) != ids.end();
  };
  return names(record.discount_castle_skin_id) || names(record.discount_hero_skin_id);
}

bool SkinManager_Client::CheckDiscountActorID(int32_t ref_id) const {
  float rate = 0.0f;
  return CheckDiscountActorID(ref_id, rate);
}

// The rate comes from the first discounted skin in catalogue order that the player does not own,
// not from the largest discount; it is 0 when the result is false.
bool SkinManager_Client::CheckDiscountActorID(int32_t ref_id, float& discount_rate) const {
  discount_rate = 0.0f;
  for (SkinInfo* entry : GetDicActorSkin_List(ref_id)) {
    if (entry->discount() && !CheckPossession(entry->skin_id())) {
      discount_rate = entry->discount_rate();
      return true;
    }
  }
  return false;
}

// Needs two entries that are not in preparation, so a basic skin alone, or beside one still
// preparing, gives false. CheckHeroNoti shows no badge in that case.
bool SkinManager_Client::SortFront(int32_t ref_id) const {
  const auto list = GetDicActorSkin_List(ref_id);
  return std::count_if(list.begin(), list.end(), [](SkinInfo* entry) { return !entry->is_preparing(); }) > 1;
}
