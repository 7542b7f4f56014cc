/*
 * Fills the rows and panels that show what each side deployed. In the duel row, each public setup
 * method runs one fill helper per side; the helper writes the icon slots and returns the sum of
 * the counts, and the two sums then go to SetTotalGauge together. Link has to run before
 * SetupDeck, which writes through the level and count texts that Link looks up, while the two
 * Setup overloads find those texts from the icon at each fill. The 3v3 classes instead walk the
 * record's members and deal them to the items or rows of their team.
 */
#include "ui/screens/stats/statistics/UIBattleStatistics_Unit.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLog_Player.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/stats/statistics/StatisticsGraphs.h"
#include "ui/screens/stats/statistics/StatisticsIcons.h"
#include "ui/screens/stats/statistics/UIBattleStatistics.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

// Values compared with RefActor::type: a structure is counted from the building map, an artifact
// is shown as one, and a hero without a card is passed over without a log entry.
constexpr int32_t kStructure = 1;
constexpr int32_t kArtifact = 6;
constexpr int32_t kHero = 3;

void Show(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

int32_t Get(const IntMap& map, int32_t key) {
  auto it = map.find(key);
  return it != map.end() ? it->second : 0;
}

std::string Times(int64_t count) { return "x" + std::to_string(count); }

// Null at either step, a missing icon or a missing child, ends in a null text, which SetText
// ignores.
engine::Text* Child(engine::Image* icon, const char* name) {
  engine::GameObject* found = icon != nullptr ? PartLink::FindByName(*icon->gameObject(), name) : nullptr;
  return found != nullptr ? found->GetComponent<engine::Text>() : nullptr;
}

template <typename T>
void Own(std::vector<T*>& parts, engine::GameObject& self) {
  // The loop variable is a reference to the pointer, so the vector's own entries are replaced.
  for (T*& part : parts) part = PartLink::Own(part, self);
}

}  // namespace

// The actor's type picks the map, not the presence of the id: a structure found only in the unit
// map gives 0. A card whose actor is unknown is looked up among the units.
int32_t BuiltCount(const BattleCardItem& card, const IntMap& units, const IntMap& buildings) {
  const RefActor* actor = StatisticsIcons::FindActor(card.ref_id);
  const bool structure = actor != nullptr && actor->type == kStructure;
  return Get(structure ? buildings : units, card.ref_id);
}

std::string MinuteSecond(int32_t seconds) {
  // Negative times become 0. Minutes are not split into hours, so 125 gives "02:05" and 3725 gives
  // "62:05".
  const int32_t s = seconds > 0 ? seconds : 0;
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void UIBattleStatistics_Unit::Link() {
  engine::GameObject& self = *gameObject();
  // The list holds the addresses of the fields, so the fields themselves are rewritten.
  for (engine::Text** t : {&txt_statisticTitle, &txt_my_value, &txt_opponent_value}) *t = PartLink::Own(*t, self);
  gauge_my = PartLink::Own(gauge_my, self);
  gauge_opponent = PartLink::Own(gauge_opponent, self);
  for (Side* side : {&my, &opponent}) {
    // The icons are resolved first because the texts below are searched for under them.
    Own(side->units, self);
    // Each slot's texts are its icon's children "level" and "Text".
    for (size_t i = 0; i < side->units.size(); ++i) {
      // Link fills the entries that exist and never grows the vectors, so levels and counts need
      // their size beforehand; slots beyond it get no linked text.
      if (i < side->levels.size()) side->levels[i] = Child(side->units[i], "level");
      if (i < side->counts.size()) side->counts[i] = Child(side->units[i], "Text");
    }
  }
}

const BattleCardItem* UIBattleStatistics_Unit::FindTargetCard(const std::vector<MatchLog_UnlockCard>& cardDic,
                                                              int32_t refID) {
  // Entries without a card are skipped and the first match wins. The returned pointer is borrowed
  // from the list and must not outlive it.
  for (const MatchLog_UnlockCard& entry : cardDic) {
    if (entry.card && entry.card->ref_id == refID) return &*entry.card;
  }
  return nullptr;
}

// Card i belongs to slot i, with no closing of gaps: if only cards 0 and 2 are present, slot 1 is
// hidden and slot 2 is still used. Cards past the last slot are neither shown nor added to the
// total.
int64_t UIBattleStatistics_Unit::FillDeckSide(Side& side, const IntMap& units, const IntMap& buildings,
                                              const std::vector<MatchLog_UnlockCard>& cards) const {
  const UIBattleStatistics* screen = UIBattleStatistics::instance();
  const int32_t type = screen != nullptr ? screen->set_match_type() : 0;
  // Levels appear for match types 1 and 4 only. Without a statistics screen the type is 0, so the
  // level texts are emptied.
  const bool levels = type == 1 || type == 4;
  int64_t total = 0;
  for (size_t i = 0; i < side.units.size(); ++i) {
    const BattleCardItem* card = i < cards.size() && cards[i].card ? &*cards[i].card : nullptr;
    Show(side.units[i], card != nullptr);
    // A slot without a card is already hidden here, and the rest of the loop may rely on card
    // being set.
    if (card == nullptr) continue;
    const RefActor* actor = StatisticsIcons::FindActor(card->ref_id);
    const int32_t count = BuiltCount(*card, units, buildings);
    total += count;
    if (side.units[i] != nullptr) side.units[i]->set_sprite(StatisticsIcons::Card(*card));
    if (i < side.levels.size()) SetText(side.levels[i], levels ? card->str_level() : std::string());
    // An artifact is placed once however often it fired.
    const bool artifact = actor != nullptr && actor->type == kArtifact;
    if (i < side.counts.size()) SetText(side.counts[i], Times(artifact ? 1 : count));
  }
  return total;
}

void UIBattleStatistics_Unit::SetupDeck(const std::string& title, const IntMap& myUnitsInfo,
                                        const IntMap& myBuildingsInfo, const std::vector<MatchLog_UnlockCard>& myCard,
                                        const IntMap& opponentUnitsInfo, const IntMap& opponentBuildingsInfo,
                                        const std::vector<MatchLog_UnlockCard>& opponentCard) {
  SetText(txt_statisticTitle, title);
  const int64_t mine = FillDeckSide(my, myUnitsInfo, myBuildingsInfo, myCard);
  const int64_t theirs = FillDeckSide(opponent, opponentUnitsInfo, opponentBuildingsInfo, opponentCard);
  // The gauge comes last because it needs the totals of both sides.
  SetTotalGauge(gauge_my, gauge_opponent, txt_my_value, txt_opponent_value, mine, theirs, false);
}

// Slots are filled without gaps in map order, and skipped entries use none. With three slots and
// counts 2, 1 and 4, where the second id is unknown, the slots show x2 and x4, the third is hidden
// and the total is 6.
int64_t UIBattleStatistics_Unit::FillCountSide(Side& side, const IntMap& map, const FilterFunction& filter,
                                               const std::string& title, bool mine) const {
  int64_t total = 0;
  size_t slot = 0;
  for (const auto& [id, count] : map) {
    const RefActor* actor = StatisticsIcons::FindActor(id);
    if (actor == nullptr) {
      // Only this entry is left out: the side's later actors still show.
      if (mine) {
        engine::LogWarning("[Statistics My:{0}] Unknown!! [{1}:{2}]", title, id, count);
      } else {
        engine::LogWarning("[Statistics Opponent:{0}] Unknown!! [{1}:{2}]", title, id, count);
      }
      continue;
    }
    // An empty filter tests as false, so every known actor passes.
    if (filter && !filter(*actor)) continue;
    // Added before the slot check, so actors that find no free slot still count in the total.
    total += count;
    if (slot >= side.units.size()) continue;
    engine::Image* icon = side.units[slot++];
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(true);
    icon->set_sprite(id == Const::ActorID_TownHall ? std::string("icon_card_castle_i") : StatisticsIcons::Actor(actor));
    // Actors have no level here. The text is overwritten because the overload with cards writes a
    // level into the same child, which would otherwise stay visible.
    SetText(Child(icon, "level"), " ");
    SetText(Child(icon, "Text"), Times(count));
  }
  // Hides the slots left over, so a row filled again with fewer entries does not keep old icons.
  for (; slot < side.units.size(); ++slot) Show(side.units[slot], false);
  return total;
}

void UIBattleStatistics_Unit::Setup(const std::string& title, const IntMap& myUnitsInfo,
                                    const IntMap& opponentUnitsInfo, const FilterFunction& filter) {
  SetText(txt_statisticTitle, title);
  const int64_t mine = FillCountSide(my, myUnitsInfo, filter, title, true);
  const int64_t theirs = FillCountSide(opponent, opponentUnitsInfo, filter, title, false);
  SetTotalGauge(gauge_my, gauge_opponent, txt_my_value, txt_opponent_value, mine, theirs, false);
}

// Works like FillCountSide, but each id must match one of the side's cards, which supplies the
// icon and level: a level 3 card counted 5 times shows "Lv.3" and "x5".
int64_t UIBattleStatistics_Unit::FillLevelSide(Side& side, const IntMap& map, const std::vector<MatchLog_UnlockCard>& cards,
                                               const FilterFunction& filter, const std::string& title, bool mine) const {
  int64_t total = 0;
  size_t slot = 0;
  const char* who = mine ? "My" : "Opponent";
  for (const auto& [id, count] : map) {
    const BattleCardItem* card = FindTargetCard(cards, id);
    // An id without a card is left out of both slots and total. An unknown actor logs an error, a
    // known one a warning, and a hero nothing.
    if (card == nullptr) {
      const RefActor* actor = StatisticsIcons::FindActor(id);
      if (actor == nullptr) {
        engine::LogError("[Statistics {0}:{1}] Unknown Card!! [{2}:{3}]", who, title, id, count);
      } else if (actor->type != kHero) {
        engine::LogWarning("[Statistics {0}:{1}] Not Exist Card!! [{2}:{3}]", who, title, id, count);
      }
      continue;
    }
    const RefActor* actor = StatisticsIcons::FindActor(card->ref_id);
    // With a filter, a card whose actor is unknown is rejected, since there is nothing to test;
    // without one it still counts.
    if (filter && (actor == nullptr || !filter(*actor))) continue;
    total += count;
    if (slot >= side.units.size()) continue;
    engine::Image* icon = side.units[slot++];
    if (icon == nullptr) continue;
    icon->gameObject()->SetActive(true);
    icon->set_sprite(StatisticsIcons::Card(*card));
    SetText(Child(icon, "level"), "Lv." + std::to_string(card->level));
    SetText(Child(icon, "Text"), Times(count));
  }
  for (; slot < side.units.size(); ++slot) Show(side.units[slot], false);
  return total;
}

void UIBattleStatistics_Unit::Setup(const std::string& title, const IntMap& myUnitsInfo,
                                    const std::vector<MatchLog_UnlockCard>& myCard, const IntMap& opponentUnitsInfo,
                                    const std::vector<MatchLog_UnlockCard>& opponentCard, const FilterFunction& filter) {
  SetText(txt_statisticTitle, title);
  const int64_t mine = FillLevelSide(my, myUnitsInfo, myCard, filter, title, true);
  const int64_t theirs = FillLevelSide(opponent, opponentUnitsInfo, opponentCard, filter, title, false);
  SetTotalGauge(gauge_my, gauge_opponent, txt_my_value, txt_opponent_value, mine, theirs, false);
}

const UIBattleStatistics_Unit::FilterFunction& UIBattleStatistics_Unit::StructureFilter() {
  static const FilterFunction filter = [](const RefActor& actor) {
    return actor.id == Const::ActorID_Mine || actor.id == Const::ActorID_Camp;
  };
  return filter;
}

// Portrait, edge, name and player icon come from the member's JSON, so they are filled even
// without a log; only the cards need one.
void UIBattleStatistics_Unit_UserItem3v3::Setup(const nlohmann::json& member, const MatchLog_Player* match_log) {
  if (img_hero_icon != nullptr) {
    img_hero_icon->set_sprite(StatisticsIcons::Actor(StatisticsIcons::FindActor(MemberKeys::Int(member, "hero"))));
  }
  if (hero_edge != nullptr) hero_edge->Setup(MemberKeys::Int(member, "hero_edge"));
  SetText(txt_user_name, MemberKeys::Text(member, "user_name"));
  if (img_player_icon != nullptr) img_player_icon->set_sprite(StatisticsIcons::PlayerIcon(MemberKeys::Int(member, "player_icon")));
  if (match_log != nullptr) SetupDeck(match_log->summery);
}

void UIBattleStatistics_Unit_UserItem3v3::SetupDeck(const MatchLog_Summery& summery) {
  // Everything is hidden first, so the loop below only has to show the slots that have a card.
  for (size_t i = 0; i < kShownCards; ++i) {
    if (i < img_units.size()) Show(img_units[i], false);
    if (i < txt_counts.size()) Show(txt_counts[i], false);
  }
  // Index j serves card, icon and count alike, so an entry without a card leaves its slot hidden.
  // With six entries only the first four are looked at.
  for (size_t j = 0; j < summery.unit_unlock.size() && j < kShownCards; ++j) {
    const auto& card = summery.unit_unlock[j].card;
    if (!card) continue;
    const RefActor* actor = StatisticsIcons::FindActor(card->ref_id);
    const bool artifact = actor != nullptr && actor->type == kArtifact;
    // An artifact shows x1 whatever the maps hold; other cards show their build count, x0 when it
    // is absent.
    const int32_t count = artifact ? 1 : BuiltCount(*card, summery.unit_build_count, summery.building_construct_count);
    if (j < img_units.size() && img_units[j] != nullptr) {
      img_units[j]->set_sprite(StatisticsIcons::Card(*card));
      Show(img_units[j], true);
    }
    if (j < txt_counts.size() && txt_counts[j] != nullptr) {
      txt_counts[j]->set_text(Times(count));
      Show(txt_counts[j], true);
    }
  }
}

void UIBattleStatistics_Unit_3v3::UpdateConstructUnit(const UserMatchLog4& match_log, int32_t player_team_type) {
  SetText(txt_title, StringManager::FindUIString("STATISTICS_CARDS"));
  // Held for the whole loop, so the log stays alive while the items read the player pointers taken
  // from it.
  const std::shared_ptr<MatchLog> log = match_log.getMatchLog();
  size_t mine = 0;
  size_t theirs = 0;
  for (const nlohmann::json& member : match_log.getMembers()) {
    const MatchLog_Player* player = log != nullptr ? log->GetTeamMemberByUserID(MemberKeys::Int(member, "user_id")) : nullptr;
    const bool own = MemberKeys::Int(member, "team_type") == player_team_type;
    std::vector<UIBattleStatistics_Unit_UserItem3v3*>& items = own ? player_team : opponent_team;
    size_t& next = own ? mine : theirs;
    // Members beyond a side's items are skipped one by one, because later members may belong to
    // the other side.
    if (next >= items.size()) continue;
    if (UIBattleStatistics_Unit_UserItem3v3* item = items[next++]) item->Setup(member, player);
  }
  gameObject()->SetActive(true);
}

void UIBattleStatistics_MembersInfo::UpdateMembers(const UserMatchLog4& match_log, int32_t player_team_type) {
  SetText(txt_battle_time, MinuteSecond(match_log.elapsed_sec));
  size_t mine = 0;
  size_t theirs = 0;
  for (const nlohmann::json& member : match_log.getMembers()) {
    const bool own = MemberKeys::Int(member, "team_type") == player_team_type;
    std::vector<MemberInfo>& rows = own ? player_team : opponent_team;
    size_t& next = own ? mine : theirs;
    // The counter moves only when a row is filled. The rows are held by value, so there is no null
    // to check, and no log is needed for them.
    if (next < rows.size()) rows[next++].UpdateMember(member);
  }
}
