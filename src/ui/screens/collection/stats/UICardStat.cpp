/*
 * Turns a card into stat rows on screen. Each set-up records what was asked for, empties the
 * shared scratch list, lets CardStatBuilder fill it, and passes it to Show, which replaces the old
 * slots with new ones. The scratch list belongs to no single instance, so its rows are good only
 * until the next set-up.
 */
#include "ui/screens/collection/stats/UICardStat.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/collection/stats/CardStatBuilder.h"
#include "ui/screens/collection/stats/UICardStatSlot.h"
#include "userdata/cards/CardItem.h"

namespace {
// The builder's rows of one set-up: the list is reused, so a set-up
// allocates only while the list is still growing.
std::vector<CardStat>& Scratch() {
  static std::vector<CardStat> rows;
  rows.clear();
  return rows;
}
}  // namespace

void UICardStat::Awake() {
  stat_source = PartLink::OwnObject(stat_source, *gameObject());
  // Drops the pointers only; unlike RemoveAll, it hands no slot back to the cache.
  stat_list_.clear();
}

void UICardStat::Setup(const CardItem& card, bool upgrade_info) {
  Record(Kind::Card, card);
  std::vector<CardStat>& rows = Scratch();
  CardStatBuilder::Build(card, rows, upgrade_info);
  Show(rows);
}

void UICardStat::SetupMatchSkill(const CardItem& card) {
  Record(Kind::MatchSkill, card);
  std::vector<CardStat>& rows = Scratch();
  CardStatBuilder::BuildMatchSkill(card, rows);
  Show(rows);
}

// The hero's active skill of tier 1.
void UICardStat::SetupHeroSkill(const CardItem& card) {
  Record(Kind::HeroSkill, card);
  std::vector<CardStat>& rows = Scratch();
  const RefHeroSkill* skill = RefRows::Probe<RefHeroSkill>(RefHeroSkill::MakeKey(card.ref_id, Const::HeroSkillType_Active, 1));
  // Without a skill row the list stays empty, but Show still runs and so clears the previous
  // card's rows.
  if (skill != nullptr) CardStatBuilder::BuildHeroSkill(*skill, card.level, rows);
  Show(rows);
}

void UICardStat::SetupActorSkill(const CardItem& card) {
  Record(Kind::ActorSkill, card);
  std::vector<CardStat>& rows = Scratch();
  CardStatBuilder::BuildActorSkill(card, rows);
  Show(rows);
}

void UICardStat::SetupSummonState(const CardItem& ower, int32_t summonID) {
  Record(Kind::Summon, ower);
  std::vector<CardStat>& rows = Scratch();
  CardStatBuilder::BuildSummonStat(ower, rows, summonID);
  Show(rows);
}

void UICardStat::Show(const std::vector<CardStat>& rows) {
  RemoveAll();
  for (const CardStat& row : rows) AddStat(row.name, row.value, row.stat_type);
}

// Appends one row after those already shown. If the template or its UICardStatSlot is absent
// nothing is added, so StatCount() can be lower than the number of rows asked for.
void UICardStat::AddStat(const std::string& name, const std::string& value, CardStat::StatType t) {
  if (stat_source == nullptr) return;
  auto* source = stat_source->GetComponent<UICardStatSlot>();
  if (source == nullptr) return;
  UICardStatSlot* slot = GameObjectCache::Make(*source, &transform(), 1);
  slot->Setup(name, value, t);
  stat_list_.push_back(slot);
}

void UICardStat::RemoveAll() {
  for (UICardStatSlot* slot : stat_list_) GameObjectCache::Delete(&slot->transform());
  stat_list_.clear();
}

// Keeps plain values, not a pointer, so the getters do not depend on the card staying alive.
void UICardStat::Record(Kind kind, const CardItem& card) {
  kind_ = kind;
  ref_id_ = card.ref_id;
  level_ = card.level;
}
