/*
 * Fills one stat row by switching its parts on and off to suit the stat type. Setup writes the
 * label and icon, hides the optional parts, then lets the type choose how the value string is
 * unpacked: ':' separates fields such as cost and time, and '+' separates a value from its gain. A
 * reused slot keeps what the last row left in any part that Setup does not touch.
 */
#include "ui/screens/collection/stats/UICardStatSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/stats/StatText.h"

namespace {

using StatType = CardStat::StatType;

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

std::string Seconds(const std::string& time) {
  return StringManager::Format(StringManager::FindUIString("TIME_STRING_SECOND"), {time});
}

// Compares the number, not the text, so "0", "0.0" and "+0" all count as zero. An empty or
// unreadable text does not.
bool IsZero(const std::string& text) {
  const std::optional<double> v = StatText::Number(text);
  return v.has_value() && *v == 0.0;
}

}  // namespace

void UICardStatSlot::Awake() {
  engine::GameObject& self = *gameObject();
  // The loop goes over the addresses of the fields, so each pointer is replaced in place.
  for (engine::Text** t : {&stat_name, &stat_value, &stat_add_value, &stat_mana, &stat_time, &stat_con,
                           &stat_tier_upgrade_unlock_count, &stat_tier_upgrade_unlock_time}) {
    *t = PartLink::Own(*t, self);
  }
  value_mana_icon = PartLink::Own(value_mana_icon, self);
  img_icon = PartLink::Own(img_icon, self);
  tr_resource = PartLink::OwnObject(tr_resource, self);
  tr_tier_upgrade = PartLink::OwnObject(tr_tier_upgrade, self);
}

void UICardStatSlot::Setup(const std::string& name, const std::string& value, CardStat::StatType stat_type) {
  if (stat_name != nullptr) stat_name->set_text(StringManager::Format(stat_format_name, {name}));
  if (img_icon != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    img_icon->set_sprite(icons != nullptr ? CollectionLook::SpriteName(icons->GetCardStat(static_cast<int32_t>(stat_type)))
                                          : std::string());
  }
  // These three are hidden up front because only some types show them again: stat_con for Tier2
  // and Tier3, stat_add_value through SetValueText, and tr_tier_upgrade for the TierUpgrade types.
  Show(stat_con, false);
  Show(stat_add_value, false);
  CollectionLook::Show(tr_tier_upgrade, false);
  switch (stat_type) {
    case StatType::Stat_JoinBattle:
    case StatType::Stat_DeployBattle:
      CostAndTime(value);
      break;
    case StatType::Stat_ManaGen:
      CollectionLook::Show(tr_resource, false);
      Show(value_mana_icon, false);
      Show(stat_value, true);
      // Written whole rather than through SetValueText, so a '+' here stays part of the text.
      if (stat_value != nullptr) stat_value->set_text(value);
      break;
    case StatType::Stat_Tier2:
    case StatType::Stat_Tier3: {
      std::vector<std::string> parts = StatText::Split(value, ':');
      // Pads a short value with empty parts so that the indexes below exist. With "3:50:10",
      // stat_con gets 3, stat_mana gets 50 and stat_time gets 10 as seconds.
      parts.resize(3);
      Show(stat_value, false);
      CollectionLook::Show(tr_resource, true);
      Show(stat_time, true);
      if (stat_time != nullptr) stat_time->set_text(Seconds(parts[2]));
      const std::optional<double> cost = StatText::Number(parts[1]);
      // A cost that is 0 or no number is hidden; its text is written all the same.
      Show(stat_mana, cost.has_value() && *cost != 0.0);
      if (stat_mana != nullptr) stat_mana->set_text(parts[1]);
      if (stat_con != nullptr) {
        Show(stat_con, true);
        stat_con->set_text(parts[0]);
      }
      break;
    }
    case StatType::Stat_TierUpgrade2:
    case StatType::Stat_TierUpgrade3: {
      std::vector<std::string> parts = StatText::Split(value, ':');
      // "4:30" puts 4 in the count label and 30, as seconds, in the time label; a missing time
      // becomes an empty part.
      parts.resize(2);
      Show(stat_value, false);
      CollectionLook::Show(tr_resource, false);
      CollectionLook::Show(tr_tier_upgrade, true);
      if (stat_tier_upgrade_unlock_count != nullptr) stat_tier_upgrade_unlock_count->set_text(parts[0]);
      if (stat_tier_upgrade_unlock_time != nullptr) stat_tier_upgrade_unlock_time->set_text(Seconds(parts[1]));
      break;
    }
    default:
      CollectionLook::Show(tr_resource, false);
      Show(value_mana_icon, false);
      Show(stat_value, true);
      SetValueText(value);
      break;
  }
  // Set on each call because a reused slot keeps its last size. The whole value is tested: "10/20"
  // gets 15, "120" gets 17.
  if (stat_value != nullptr) stat_value->set_fontSize(value.find('/') != std::string::npos ? 15 : 17);
}

// The time decides the layout: "5:0" shows 5 as a plain value beside the mana icon, while "5:3"
// hides that value and shows 5 in stat_mana and 3 seconds in stat_time.
void UICardStatSlot::CostAndTime(const std::string& value) {
  std::vector<std::string> parts = StatText::Split(value, ':');
  parts.resize(2);
  if (IsZero(parts[1])) {
    CollectionLook::Show(tr_resource, false);
    Show(stat_value, true);
    Show(value_mana_icon, true);
    SetValueText(parts[0]);
    return;
  }
  Show(stat_value, false);
  CollectionLook::Show(tr_resource, true);
  Show(stat_time, true);
  if (stat_time != nullptr) stat_time->set_text(Seconds(parts[1]));
  Show(stat_mana, true);
  if (stat_mana != nullptr) stat_mana->set_text(parts[0]);
}

// "100+20" gives the value 100 and a coloured "+20"; "100" has no gain. The gain goes to its own
// label if there is one, otherwise it is appended to the value.
void UICardStatSlot::SetValueText(const std::string& v) {
  const std::vector<std::string> parts = StatText::Split(v, '+');
  const std::string gain = parts.size() == 2 ? StringManager::Format(gain_format, {parts[1]}) : std::string();
  if (stat_add_value != nullptr) {
    // Shown even without a gain: the empty text then replaces what an earlier row wrote.
    Show(stat_add_value, true);
    if (stat_value != nullptr) stat_value->set_text(parts[0]);
    stat_add_value->set_text(gain);
    return;
  }
  if (stat_value != nullptr) stat_value->set_text(parts[0] + gain);
}
