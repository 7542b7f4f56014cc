// What the tooltip shows for each kind of slot: the name line, the
// description and the stat rows (hit points, attack, heal, rage, duration).

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"

namespace {

// Card ids of the two buildings that Setup_Building describes with a text of their own and without
// stat rows.
constexpr int32_t kMine = 3;
constexpr int32_t kCamp = 5;

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

std::string Whole(IntFloat v) { return NumberFormat::Format(static_cast<float>(v), "#"); }
// The value goes through int32_t, so no fraction reaches the text; Whole leaves that to the number
// format.
std::string Plain(IntFloat v) { return std::to_string(static_cast<int32_t>(v)); }
std::string Seconds(IntFloat v) {
  return StringManager::FormatUIString("TIME_STRING_SECOND", {NumberFormat::Format(static_cast<float>(v), "#.#")});
}

// Decides only whether a name carries the growth level. SetLevel does not ask it and writes
// txt_level in every type of match.
bool ShowsLevel() {
  const int32_t type = hand_match::Type();
  return type == hand_match::kRanked || type == hand_match::kTraining;
}

// A rookie battle locks what its client configuration does not allow.
bool RookieLocked(const char* config_key) {
  // The configured float is cut to an integer before the test, so 0.5 locks just as 0 does.
  // Without a match nothing counts as locked.
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->is_rookie_battle() && static_cast<int32_t>(RefClientConfig::GetFloat(config_key)) == 0;
}

std::string RookieLockedText() {
  const auto league = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::regular_league_begin_id));
  return StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(league)});
}

// A missing row counts as rarity 0, so a card without reference data still gets a level text
// instead of a null access.
std::string GrowthLevel(const RefActor* row, int32_t level) {
  return StringManager::GetActorGrowthLevel(row != nullptr ? row->rarity : 0, level);
}

}  // namespace

// With the growth text "7" and the name "Archer" this gives "7 Archer", or "<I>7</I> Archer" when
// italic_level is set. Outside ranked and training matches the bare name comes back and
// italic_level has no effect.
std::string UICardDeck_Item_Tooltip::NameLine(const MatchCard& card, bool italic_level) const {
  const std::string name = StringManager::GetName(card.ref_id());
  if (!ShowsLevel()) return name;
  const std::string level = GrowthLevel(card.ref_card(), card.level());
  return StringManager::Format(italic_level ? "<I>{0}</I> {1}" : "{0} {1}", {level, name});
}

void UICardDeck_Item_Tooltip::SetLevel(const MatchCard& card) { SetText(txt_level, GrowthLevel(card.ref_card(), card.level())); }

void UICardDeck_Item_Tooltip::Setup_HeroActiveSkill(const UICardDeck_Item& slot) {
  ShowSub(true, false);
  // The skill hangs on the slot and not on a card, which is why this filler takes the whole slot.
  const MatchHeroSkill* skill = slot.slot.skill;
  const RefHeroSkill* row = skill != nullptr ? skill->ref_skill() : nullptr;
  if (row == nullptr) return;
  SetText(txt_name, StringManager::FindString(7, row->id));
  SetText(txt_desc, StringManager::FindString(9, row->id));
}

// Does for the return button what Setup does for a slot: check the option, reset the row count,
// write the texts, then Place. No rows are added, so Place hides all that an earlier card left.
void UICardDeck_Item_Tooltip::SetupReturn(const UICardDeck_Return& button) {
  if (!battle_tooltip_option()) return;
  stat_used_ = 0;
  ShowSub(true, false);
  // Tested before the button's state, so a locked button explains the lock whatever state it is
  // in.
  if (UICardDeck_Return::ReturnForbidden()) {
    SetText(txt_name, StringManager::FindUIString("BATTLE_ORDER_RETURN"));
    SetText(txt_desc, RookieLockedText());
  } else if (button.state() == UICardDeck_Return::State_Cancel) {
    SetText(txt_name, StringManager::FindUIString("BATTLE_ORDER_CANCEL_RETURN"));
    SetText(txt_desc, StringManager::FindUIString("BATTLE_TOOLTIP_CANCEL_RETURN"));
  } else if (button.state() == UICardDeck_Return::State_Return) {
    const MatchManager* match = MatchManager::instance();
    // The ratio is a fraction and the text wants a percentage: 0.75 is handed over as 75. Without
    // a match it falls back to 0.
    const float ratio = match != nullptr ? match->config_return_unit_to_mana_cost_ratio() : 0.0f;
    SetText(txt_name, StringManager::FindUIString("BATTLE_ORDER_RETURN"));
    SetText(txt_desc, StringManager::FormatUIString("BATTLE_TOOLTIP_RETURN", {NumberFormat::Format(ratio * 100.0f, "##")}));
  }
  Place(*button.gameObject());
}

// Only the hero asks for the italic level, and it leaves txt_level alone. The rows go in as hit
// points first, then attack, and that is their order on the board.
void UICardDeck_Item_Tooltip::Setup_Hero(const MatchCard& card) {
  ShowSub(true, true);
  SetText(txt_name, NameLine(card, true));
  SetText(txt_desc, StringManager::FindUIString("BATTLE_TOOLTIP_HERO"));
  AddStat(IconType::Hp, Whole(card.CalcHp()));
  AddStat(IconType::Ap, Whole(card.CalcAttackPower()));
}

void UICardDeck_Item_Tooltip::Setup_Building(const MatchCard& card) {
  const int32_t id = card.ref_id();
  // These two return before SetLevel and AddStat. stat_used_ is then still 0, so Place hides every
  // row.
  if (id == kMine || id == kCamp) {
    ShowSub(true, false);
    SetText(txt_name, StringManager::GetName(id));
    if (id == kMine) {
      SetText(txt_desc, StringManager::FindUIString("BATTLE_TOOLTIP_MANA"));
    } else {
      SetText(txt_desc, StringManager::FormatUIString(
                            "BATTLE_TOOLTIP_CAMP",
                            {NumberFormat::Format(RefMatchConfig::GetValue(Const::MatchConfig_Population_Camp), "N0"),
                             NumberFormat::Format(RefMatchConfig::GetValue(Const::MatchConfig_Population_Max), "N0")}));
    }
    return;
  }
  ShowSub(true, true);
  SetText(txt_name, NameLine(card, false));
  SetText(txt_desc, StringManager::GetUnlockDeckTooltip(id));
  SetLevel(card);
  AddStat(IconType::Hp, Whole(card.CalcHp()));
  AddStat(IconType::Ap, Whole(card.CalcAttackPower()));
}

void UICardDeck_Item_Tooltip::Setup_Unit(const MatchCard& card) {
  ShowSub(true, true);
  SetText(txt_name, NameLine(card, false));
  SetText(txt_desc, StringManager::GetUnlockDeckTooltip(card.ref_id()));
  SetLevel(card);
  AddStat(IconType::Hp, Whole(card.CalcHp()));
  const int32_t id = card.ref_id();
  const RefActorBasePower* power = card.ref_base_power();
  // Two actors show a range: an attack of 40 with param3 of 5 reads "40~200". Without a power row
  // there is no factor to multiply by, so they fall back to the single value.
  if ((id == Const::ActorID_BurnTower || id == Const::ActorID_Valkyrie) && power != nullptr) {
    // The attack over its repeats: "a~b".
    const IntFloat attack = card.CalcAttackPower();
    AddStat(IconType::Ap, StringManager::Format("{0}~{1}", {Plain(attack), Plain(attack * power->param3)}));
  } else {
    AddStat(IconType::Ap, Whole(card.CalcAttackPower()));
  }
  // In a tutorial the rows are still filled and counted, but their common root is switched off. It
  // is set in both directions because the upgrade tooltip and the seer spell switch the same root
  // off.
  if (stat_root != nullptr) stat_root->SetActive(!is_tutorial_);
}

void UICardDeck_Item_Tooltip::Setup_Artifact(const MatchCard& card) {
  ShowSub(true, false);
  SetText(txt_name, NameLine(card, false));
  SetText(txt_desc, StringManager::GetUnlockDeckTooltip(card.ref_id()));
  SetLevel(card);
}

// Takes one of four ways: a random card not yet drawn, a random card showing its drawn spell, a
// scan spell locked for rookies, or an ordinary spell. For a random card ref_real_card() is the
// random card itself, while ref_card() is the spell it has become, so `row` describes the drawn
// spell.
void UICardDeck_Item_Tooltip::Setup_Spell(const UICardDeck_Item& slot, const MatchCard& card) {
  const RefActorBasePower* power = card.ref_base_power();
  const RefActor* row = card.ref_card();
  const RefActor* real = card.ref_real_card();
  if (card.ref_real_card() != nullptr && card.ref_real_card()->id == Const::ActorID_Spell_Random) {
    // No spell drawn yet while the slot still shows the random card's own picture.
    if (row == nullptr || row == card.ref_real_card() || (slot.icon != nullptr && slot.icon->sprite() == card.ref_real_card()->icon)) {
      // The slot's picture is part of the test above so that the text does not name the drawn
      // spell while the slot still shows the random card.
      ShowSub(true, false);
      SetText(txt_name, NameLine(card, false));
      SetText(txt_desc, StringManager::GetUnlockDeckTooltip(card.ref_id()));
      SetLevel(card);
      return;
    }
    ShowSub(true, true);
    // The drawn spell at the random card's tier, rarity and level.
    power = RefActorBasePower::GetCustom(*row, card.current_tier(), real->rarity, card.level(), false);
    // GetActorGrowthLevel expects a card level that belongs to the rarity passed with it, so the
    // level is first converted for the drawn spell's rarity. If no power row was found, the card's
    // own level goes into the conversion.
    const int32_t level =
        RefActorLevelConfig::GetCardLevelFromGrowthLevel(row->rarity, power != nullptr ? power->level : card.level());
    const std::string growth = StringManager::GetActorGrowthLevel(row->rarity, level);
    SetText(txt_name, ShowsLevel() ? StringManager::Format("{0} {1}", {growth, StringManager::GetName(row->id)})
                                   : StringManager::GetName(row->id));
    std::string desc = StringManager::GetUnlockDeckTooltip(row->id);
    // Only this spell's description is formatted with a value here; the others are shown as they
    // come.
    if (row->id == Const::ActorID_Spell_BombSmoke && power != nullptr)
      desc = StringManager::Format(desc, {NumberFormat::Format(static_cast<float>(power->param1), "N0")});
    SetText(txt_desc, desc);
    SetText(txt_level, growth);
    // Has to come before AddSpellStats, whose seer case switches the root off again.
    if (stat_root != nullptr) stat_root->SetActive(true);
    AddSpellStats(*row, power);
    // Going on to SetLevel below would overwrite txt_level with a text made from the unconverted
    // card level.
    return;
  } else if (card.ref_id() == Const::ActorID_Spell_Seer && RookieLocked("trainning_league_can_use_scan")) {
    // A locked scan shows its name and the league text only. Returning here skips the level and
    // the stats.
    ShowSub(true, false);
    SetText(txt_name, StringManager::GetName(card.ref_id()));
    SetText(txt_desc, RookieLockedText());
    return;
  } else {
    ShowSub(true, true);
    SetText(txt_desc, StringManager::GetUnlockDeckTooltip(card.ref_id()));
    // The seer spell goes without a level in its name even in ranked and training matches.
    const bool plain_name = !ShowsLevel() || card.ref_id() == Const::ActorID_Spell_Seer;
    SetText(txt_name, plain_name ? StringManager::GetName(card.ref_id()) : NameLine(card, false));
  }
  SetLevel(card);
  if (stat_root != nullptr) stat_root->SetActive(true);
  // A missing power row is left to AddSpellStats, which then adds nothing.
  if (row != nullptr) AddSpellStats(*row, power);
}

// What a param field means depends on the spell: param1 is a time for frost but a number in the
// text for the seer. Call it after the description is written and stat_root is shown, because the
// seer case changes both. A spell not listed here gets no rows.
void UICardDeck_Item_Tooltip::AddSpellStats(const RefActor& row, const RefActorBasePower* power) {
  if (power == nullptr) return;
  switch (row.id) {
    case Const::ActorID_Spell_BladeWind:
    case Const::ActorID_Spell_FirePillar:
    case Const::ActorID_Spell_Rock:
      AddStat(IconType::Ap, Whole(power->attack_power));
      break;
    case Const::ActorID_Spell_Poison:
      AddStat(IconType::Ap, Plain(power->attack_power));
      // The poison's time comes from the actor row and not from the power row, so both are passed
      // in.
      AddStat(IconType::Watch, Seconds(row.attack_duration));
      break;
    case Const::ActorID_Spell_Rage:
      AddStat(IconType::Rage, NumberFormat::Format(static_cast<float>(power->param2), "#%"));
      AddStat(IconType::Watch, Seconds(power->param4));
      break;
    case Const::ActorID_Spell_Frost:
      AddStat(IconType::Watch, Seconds(power->param1));
      break;
    case Const::ActorID_Spell_Heal:
      AddStat(IconType::Heal, Whole(power->param2));
      break;
    case Const::ActorID_Spell_Seer:
      // The seer's value belongs in its sentence, so the rows are hidden and the description
      // written earlier is replaced by the formatted one.
      if (stat_root != nullptr) stat_root->SetActive(false);
      SetText(txt_desc, StringManager::Format(StringManager::GetUnlockDeckTooltip(row.id),
                                              {NumberFormat::Format(static_cast<float>(power->param1), "N0")}));
      break;
    case Const::ActorID_Spell_BombSmoke:
      AddStat(IconType::Ap, Plain(power->attack_power));
      AddStat(IconType::Watch, Seconds(power->param3));
      break;
    default:
      break;
  }
}
