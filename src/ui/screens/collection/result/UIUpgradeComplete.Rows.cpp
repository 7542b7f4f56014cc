// The result popup's comparisons of a card with its next level and the rows
// that show them, for a card level-up and for a castle level-up.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/maths/IntFloat.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

// The buildings whose levels PrepareUpgradeInfo compares for the castle rows.
constexpr int32_t kTownHall = 1;
constexpr int32_t kMine = 3;
constexpr int32_t kCamp = 5;
constexpr int32_t kWendigo = 105;
constexpr int32_t kRhinoceros = 211;
constexpr int32_t kGoblinAssault = 212;
constexpr int32_t kSpellRage = 404;
constexpr int32_t kSpellFrost = 405;
constexpr int32_t kSpellHeal = 406;
constexpr int32_t kSpellSeer = 407;
constexpr int32_t kSpellBombSmoke = 410;
constexpr int32_t kArtifactHammer = 600;
constexpr int32_t kArtifactBloodgemRing = 601;
constexpr int32_t kArtifactGuardianSpirits = 602;
// Cards of these two types get no health row.
constexpr int32_t kTypeSpell = 4;
constexpr int32_t kTypeArtifact = 6;
// Keys for the stat icons that StatIcon looks up.
constexpr int32_t kStatHp = 1;
constexpr int32_t kStatAttack = 2;
constexpr int32_t kStatKeepTime = 14;
constexpr int32_t kStatHeal = 25;
constexpr int32_t kStatBuffKeepTime = 26;

// The maximum is attack_power times param3: 120 and 1.5 give 180. A result of 0 means the card has
// no maximum, and SetupCardRows then uses the plain damage row. For kSpellBombSmoke param3 is the
// duration, so its current maximum is held at 0.
int32_t MaxDamage(const RefActorBasePower& row, int32_t id, bool current) {
  if (id == kWendigo || id == kGoblinAssault || id == kRhinoceros) return 0;
  if (id == kSpellBombSmoke && current) return 0;
  return static_cast<int>(row.attack_power * row.param3);
}

// 0 for other cards, which keeps their duration row hidden.
float Duration(const RefActorBasePower& row, int32_t id) {
  if (id == kSpellSeer) return static_cast<float>(row.param1);
  if (id == kSpellBombSmoke) return static_cast<float>(row.param3);
  return 0;
}

// The card's own extra figure sits in a different param for each id. Cards without one yield 0 on
// both levels, so their gain is 0 and no special row appears.
float SpecialValue(const RefActorBasePower& row, int32_t id) {
  switch (id) {
    case kSpellRage: return static_cast<float>(row.param4);
    case kSpellFrost:
    case kArtifactHammer:
    case kArtifactBloodgemRing: return static_cast<float>(row.param1);
    case kSpellHeal: return static_cast<float>(row.param2);
    case kArtifactGuardianSpirits: return static_cast<float>(row.param3);
    default: return 0;
  }
}

struct SpecialRow {
  const char* name;
  int32_t stat;
  const char* format;
  UIResultSlot::DisplayType display;
};

// Label, icon and number format for the figure SpecialValue picks; the two functions must agree on
// each id. The default serves kArtifactBloodgemRing and kArtifactGuardianSpirits, the remaining
// ids with a special value.
SpecialRow SpecialRowOf(int32_t id) {
  switch (id) {
    case kSpellRage: return {"CARD_VALUE_RETENTION", kStatKeepTime, "F1", UIResultSlot::DisplayType::Second};
    case kSpellFrost: return {"CARD_VALUE_EFFECT", kStatBuffKeepTime, "F1", UIResultSlot::DisplayType::Second};
    case kSpellHeal: return {"CARD_VALUE_HEAL_MAX", kStatHeal, "N0", UIResultSlot::DisplayType::Normal};
    case kArtifactHammer: return {"CARD_VALUE_HEAL_PER", kStatHeal, "N0", UIResultSlot::DisplayType::Normal};
    default: return {"CARD_VALUE_HP_INCREASE", kStatHp, "N0", UIResultSlot::DisplayType::Normal};
  }
}

void StatIcon(UIResultSlot* row, int32_t stat) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (row == nullptr || row->img_icon == nullptr || icons == nullptr) return;
  row->img_icon->set_sprite(CollectionLook::SpriteName(icons->GetCardStat(stat)));
}

void Hidden(UIResultSlot* row) {
  if (row != nullptr) row->gameObject()->SetActive(false);
}

std::string Ui(const char* key) { return StringManager::FindUIString(key); }

}  // namespace

// Compares the card's present level with the one above, so it must run while the card still has
// its old level. Without reference data only pre_level is filled in.
UIUpgradeComplete::UpgradeInfo UIUpgradeComplete::GetUpgradeInfo(const CardItem& card) {
  UpgradeInfo info;
  info.pre_level = card.level;
  const RefActor* row = card.ref_data();
  if (row == nullptr) return info;
  const RefActorBasePower* cur = RefActorBasePower::Get(*row, 1, card.level, false);
  if (cur == nullptr) return info;
  const RefActorBasePower* next = RefActorBasePower::Get(*row, 1, card.level + 1, false);
  const int32_t id = row->id;
  // This card's hp figure stands in for its attack, on both levels alike.
  const bool rhino = id == kRhinoceros;
  info.pre_hp = static_cast<int>(cur->hp);
  info.pre_attack = static_cast<int>(rhino ? cur->hp : cur->attack_power);
  info.pre_attack_max = MaxDamage(*cur, id, true);
  info.pre_duration = Duration(*cur, id);
  info.pre_param_value = SpecialValue(*cur, id);
  // At the last level there is nothing to gain.
  if (next == nullptr) return info;
  // The gain is the difference of two figures already turned into int, so value plus gain lands
  // exactly on the next level's figure: 100 and 110 give a gain of 10.
  info.add_hp = static_cast<int>(next->hp) - info.pre_hp;
  info.add_attack = static_cast<int>(rhino ? next->hp : next->attack_power) - info.pre_attack;
  info.add_attack_max = MaxDamage(*next, id, false) - info.pre_attack_max;
  info.add_duration = Duration(*next, id) - info.pre_duration;
  info.add_param_value = SpecialValue(*next, id) - info.pre_param_value;
  return info;
}

// The snapshot must be taken before the castle level rises, since the old figures are worked out
// from the current level. Taken at level 5 it compares 5 with 6; once the level is 6, _revision no
// longer matches and the next call compares 6 with 7.
void UIUpgradeComplete::PrepareUpgradeInfo() {
  const int32_t level = UserDataManager::instance().castle_level();
  if (_revision == level) return;
  // A temporary card carrying the castle's level is enough for GetUpgradeInfo; the building is not
  // looked up among the player's cards.
  const auto Compare = [level](int32_t id) {
    CardItem building;
    building.ref_id = id;
    building.level = level;
    building.card_state = CardItem::kSeen;
    return GetUpgradeInfo(building);
  };
  _castle_info = Compare(kTownHall);
  _camp_info = Compare(kCamp);
  _mine_info = Compare(kMine);
  ReturnFlyingCards();
  _revision = level;
}

// Shows the snapshot, with the castle in rows 0 and 1, the camp in 2 and the mine in 3.
// OnAnimationProcess addresses the rows by the same numbers, so the two must change together.
void UIUpgradeComplete::SetupCastleRows() {
  const IntFloat zero(0);
  const auto Row = [this](int i) { return slot_castle_up[static_cast<size_t>(i)]; };
  const auto Set = [&](int i, const char* name, const std::string& level, int32_t value, int32_t gain) {
    if (Row(i) == nullptr) return;
    // Clears the mark of an earlier run, which FirstRowStopped would otherwise take for a finished
    // count.
    Row(i)->set_stop_animation(false);
    Row(i)->gameObject()->SetActive(true);
    // With a delay of 0 Setup neither switches the row on nor starts the count; the animation's
    // steps start it.
    Row(i)->Setup(Ui(name), level, IntFloat(value), IntFloat(gain), zero, zero, 0.0f, "N0",
                  UIResultSlot::DisplayType::Normal);
  };
  const auto Lv = [](int32_t level) { return "Lv." + std::to_string(level); };
  Set(0, "CARD_INFO_HEALTH_UNIT", Lv(_castle_info.pre_level), _castle_info.pre_hp, _castle_info.add_hp);
  Set(1, "CARD_INFO_DAMAGE_UNIT", "", _castle_info.pre_attack, _castle_info.add_attack);
  Set(2, "CARD_INFO_HEALTH_UNIT", Lv(_camp_info.pre_level), _camp_info.pre_hp, _camp_info.add_hp);
  Set(3, "CARD_INFO_HEALTH_UNIT", Lv(_mine_info.pre_level), _mine_info.pre_hp, _mine_info.add_hp);
}

// Needs a card in _card_item. Row 0 is health, 1 damage or the special value, 2 castle experience,
// 3 duration and 4 damage with a maximum. Later steps may take over a row filled earlier, so their
// order matters.
void UIUpgradeComplete::SetupCardRows() {
  const CardItem& card = *_card_item;
  const RefActor* ref = card.ref_data();
  const int32_t id = ref != nullptr ? ref->id : card.ref_id;
  const UpgradeInfo& info = _card_upgrade_info;
  const IntFloat zero(0);
  const auto Row = [this](int i) { return slot_card_up[static_cast<size_t>(i)]; };
  const auto Normal = UIResultSlot::DisplayType::Normal;
  // Setup switches on the rows in use through its positive delay, so the rest stay hidden.
  for (UIResultSlot* row : slot_card_up) Hidden(row);

  if (Row(0) != nullptr && ref != nullptr && ref->type != kTypeSpell && ref->type != kTypeArtifact) {
    Row(0)->Setup(Ui("CARD_INFO_HEALTH_UNIT"), "", IntFloat(info.pre_hp), IntFloat(info.add_hp), zero, zero, 0.8f, "N0",
                  Normal);
    StatIcon(Row(0), kStatHp);
  }
  // Row 4 is used when both the maximum and its gain are at least 1; otherwise damage goes to row
  // 1, and only if it is not zero and changes.
  if (info.pre_attack_max < 1 || info.add_attack_max < 1) {
    if (Row(1) != nullptr && info.pre_attack != 0 && info.add_attack != 0) {
      Row(1)->Setup(Ui("CARD_INFO_DAMAGE_UNIT"), "", IntFloat(info.pre_attack), IntFloat(info.add_attack), zero, zero,
                    0.9f, "N0", Normal);
      StatIcon(Row(1), kStatAttack);
    }
  } else if (Row(4) != nullptr) {
    Row(4)->Setup(Ui("CARD_INFO_DAMAGE_UNIT"), "", IntFloat(info.pre_attack), IntFloat(info.add_attack),
                  IntFloat(info.pre_attack_max), IntFloat(info.add_attack_max), 0.9f, "N0", Normal);
  }
  // This card shows its damage in row 0 instead of row 1.
  if (id == kSpellBombSmoke) {
    Hidden(Row(1));
    if (Row(0) != nullptr) {
      Row(0)->Setup(Ui("CARD_INFO_DAMAGE_UNIT"), "", IntFloat(info.pre_attack), IntFloat(info.add_attack), zero, zero,
                    0.9f, "N0", Normal);
      StatIcon(Row(0), kStatAttack);
    }
  }
  if (Row(3) != nullptr && info.pre_duration > 0 && info.add_duration > 0) {
    Row(3)->Setup(Ui("CARD_INFO_DURATION"), "", IntFloat(info.pre_duration), IntFloat(info.add_duration), zero, zero,
                  0.9f, "F1", UIResultSlot::DisplayType::Second);
  }
  // Comes after the damage step because a growing special value takes row 1 over from it.
  if (Row(1) != nullptr && info.add_param_value > 0) {
    const SpecialRow special = SpecialRowOf(id);
    Row(1)->Setup(Ui(special.name), "", IntFloat(info.pre_param_value), IntFloat(info.add_param_value), zero, zero,
                  0.9f, special.format, special.display);
    StatIcon(Row(1), special.stat);
  }
  // The experience the level-up brought, across a castle level too.
  int32_t gained = laterCastleExp - preCastleExp;
  // If the new level's row has exp 100, 80 before and 15 after make 100 - 80 + 15 = 35 gained;
  // within one level 25 to 40 is simply 15. A missing row counts as 0, and a result of zero or
  // less leaves the experience row hidden.
  if (preCastleLevel != laterCastleLevel) {
    const RefCastleLevel* level = RefRows::Probe<RefCastleLevel>(laterCastleLevel);
    gained = (level != nullptr ? level->exp : 0) - preCastleExp + laterCastleExp;
  }
  if (Row(2) != nullptr && gained > 0) {
    Row(2)->Setup(Ui("CASTLE_INFO_EXP"), "", IntFloat(preCastleExp), IntFloat(gained), zero, zero, 1.1f, "N0", Normal);
  }
}
