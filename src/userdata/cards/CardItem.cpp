/*
 * Answers questions about a card by joining its synced columns with its actor row, and keeps the
 * card and card-pack tables that sync data fills. The getters that need the row go through
 * ref_data() and fall back to a neutral value when it is null. CardManager::Update fills the map,
 * card_list() turns it into a list once the revision has moved, and CardSummery counts badges over
 * a list handed to it, so its counts are only as fresh as its last Update.
 */
#include "userdata/cards/CardItem.h"

#include "engine/log/Log.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "userdata/PlayerProgression.h"
#include "userdata/sync/SyncHandler.h"

MULTI_ROW_RECORD_INSTANTIATE(CardItem);
SYNC_RECORD_INSTANTIATE(UserCardPack);
MULTI_ROW_RECORD_INSTANTIATE(UserCardPackGacha);

namespace {
// Values of RefActor::type told apart here; a row of another type answers false to is_hero(),
// is_building() and is_spell() alike.
constexpr int32_t kActorBuilding = 1;
constexpr int32_t kActorHero = 3;
constexpr int32_t kActorSpell = 4;
}  // namespace

// A row set by SetRandomCard wins over the lookup, whatever ref_id says. The Contains test comes
// first so that an id without a row gives null and never reaches GetRefData.
const RefActor* CardItem::ref_data() const {
  if (random_card_ != nullptr) return random_card_;
  if (!RefDataManager::ContainsRefData<RefActor>(ref_id)) return nullptr;
  return RefDataManager::GetRefData<RefActor>(ref_id);
}

bool CardItem::is_hero() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == kActorHero;
}

bool CardItem::is_building() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == kActorBuilding;
}

bool CardItem::is_spell() const {
  const RefActor* row = ref_data();
  return row != nullptr && row->type == kActorSpell;
}

int32_t CardItem::tier() const {
  const RefActor* row = ref_data();
  return row != nullptr ? row->tier : 0;
}

int32_t CardItem::card_growth_level() const {
  const RefActor* row = ref_data();
  return RefActorLevelConfig::GetCardGrowthLevel(row != nullptr ? row->rarity : 0, level);
}

bool CardItem::is_max_level() const { return card_growth_level() >= RefActorLevelConfig::Card_Max_Level; }

// The cost sits in the upgrade row of the level to be reached: a card at level 4 reads its
// rarity's row for level 5. Zero also comes back when there is no such row, so zero alone does not
// prove that an upgrade exists.
int32_t CardItem::upgrade_gold_cost() const {
  const RefActor* row = ref_data();
  const RefActorUpgrade* upgrade = row != nullptr ? RefActorUpgrade::Get(row->rarity, level + 1) : nullptr;
  return upgrade != nullptr ? upgrade->gold_cost : 0;
}

int32_t CardItem::upgrade_card_cost() const {
  const RefActor* row = ref_data();
  const RefActorUpgrade* upgrade = row != nullptr ? RefActorUpgrade::Get(row->rarity, level + 1) : nullptr;
  return upgrade != nullptr ? upgrade->card_cost : 0;
}

std::string CardItem::name() const { return StringManager::GetName(ref_id); }

std::string CardItem::str_level() const {
  const RefActor* row = ref_data();
  return StringManager::GetActorLevel(row != nullptr ? row->rarity : 0, level);
}

std::string CardItem::str_growth_level() const {
  int32_t growth = card_growth_level();
  if (growth >= RefActorLevelConfig::Card_Max_Level) return "Max Lv";
  return "Lv." + std::to_string(growth);
}

std::shared_ptr<const IconSprite> CardItem::icon_sprite() const {
  if (is_hero()) {
    if (auto skin = PlayerProgression::current().CurrentSkinIcon(ref_id)) return IconData::GetSprite(*skin);
  }
  return icon_sprite_original();
}

std::shared_ptr<const IconSprite> CardItem::icon_sprite_original() const {
  const RefActor* row = ref_data();
  return row != nullptr ? IconData::GetSprite(row->icon) : nullptr;
}

std::shared_ptr<const IconSprite> CardItem::image_sprite() const {
  const RefActor* row = ref_data();
  return row != nullptr && !row->image.empty() ? IconData::GetSprite(row->image) : nullptr;
}

std::shared_ptr<const IconSprite> CardItem::skill_icon_sprite() const {
  const RefActor* row = ref_data();
  return row != nullptr ? IconData::GetSprite(row->skill_icon) : nullptr;
}

// card_state and book_mark are listed in MsgPackFields, so the base update can write over them;
// they are saved before it and put back after.
void CardItem::Update(const UserDataBase& other) {
  uint8_t state = card_state;
  bool mark = book_mark;
  SyncRecord::Update(other);
  card_state = state;
  book_mark = mark;
}

void CardItem::Update(const nlohmann::json& table) {
  uint8_t state = card_state;
  bool mark = book_mark;
  SyncRecord::Update(table);
  card_state = state;
  book_mark = mark;
}

// Both revisions return to 0 together with both containers, so card_list() finds them equal and
// its empty list matches the empty map.
void CardManager::Reset() {
  card_map_.clear();
  list_card_.clear();
  list_card_revision_ = 0;
  revision_ = 0;
}

void CardManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown card sync_data element!! : ", "can't find card sync_data!! : ",
                                        true};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path != "/user/card") return false;
        for (const auto& card : MultiRowDataBase::UpdateDictionary(card_map_, table)) {
          // Only a card still in kCreated gets the badge. One already kNew or kSeen keeps its
          // state, so a later row for a seen card does not bring the badge back.
          if (card->card_state == CardItem::kCreated) card->card_state = CardItem::kNew;
        }
        return true;
      },
      revision_);
}

const std::vector<std::shared_ptr<CardItem>>& CardManager::card_list() {
  // The same vector is refilled, so a reference kept by a caller changes its content, and
  // iterators into it end, at the next rebuild.
  if (list_card_revision_ != revision_) {
    list_card_.clear();
    for (const auto& [id, card] : card_map_) list_card_.push_back(card);
    list_card_revision_ = revision_;
  }
  return list_card_;
}

std::shared_ptr<CardItem> CardManager::Find(int32_t ref_id) const {
  auto it = card_map_.find(ref_id);
  return it == card_map_.end() ? nullptr : it->second;
}

void CardSummery::Update(const std::vector<std::shared_ptr<CardItem>>& cards, int64_t gold) {
  upgradable_count_ = {};
  new_count_ = {};
  total_upgradable_count_ = 0;
  total_new_count_ = 0;
  for (const auto& card : cards) {
    // A hero of tier 3 counts under entry 0, another card of tier 2 under entry 2. Tier 4 has no
    // entry, as kEntries is 4.
    int32_t entry = card->is_hero() ? 0 : card->tier();
    // A tier the arrays have no entry for still counts in the totals.
    bool has_entry = entry >= 0 && static_cast<size_t>(entry) < kEntries;
    if (!has_entry) engine::LogWarning("card tier out of range : ref_id[{0}] tier[{1}]", card->ref_id, entry);
    // The level cap is tested first: where no next upgrade row exists both costs read 0, and a
    // maxed card would otherwise pass as payable.
    if (!card->is_max_level() && card->count >= card->upgrade_card_cost() &&
        gold >= static_cast<int64_t>(card->upgrade_gold_cost())) {
      if (has_entry) ++upgradable_count_[static_cast<size_t>(entry)];
      ++total_upgradable_count_;
    }
    if (card->card_state == CardItem::kNew) {
      if (has_entry) ++new_count_[static_cast<size_t>(entry)];
      ++total_new_count_;
    }
  }
  ++revision_;
}

void CardPackManager::Reset() {
  user_card_pack_.reset();
  dic_gacha_.clear();
  revision_ = 0;
}

void CardPackManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown cardpack sync_data element!! : ",
                                        "can't find cardpack sync_data!! : ", true};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/cardpack") {
          SyncDataUser_SingleRowFromTable(user_card_pack_, table);
          return true;
        }
        if (path == "/user/cardpack/gacha") {
          MultiRowDataBase::UpdateDictionary(dic_gacha_, table);
          return true;
        }
        return false;
      },
      revision_);
}
