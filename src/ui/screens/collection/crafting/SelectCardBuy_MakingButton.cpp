/*
 * Decides for one button whether crafting or scrapping is possible, how many copies a tap would
 * handle and what that costs or yields. Show_Button stores the card and the rarity's batch limits,
 * then hands over to Set_Craft or Set_Scrap. Both end in ButtonActive, directly or through
 * Inactive, and that one method draws the button and records count, price and cause together, so
 * the shown and stored values agree. A missing card or rarity row ends Show_Button early and
 * leaves the last drawn state.
 */
#include "ui/screens/collection/crafting/SelectCardBuy_MakingButton.h"

#include <algorithm>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/crafting/CraftingKit.h"
#include "ui/screens/collection/crafting/UISelectCardBuy.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

constexpr int32_t kSkillScrapBonus = 8;

int32_t CastleLevel() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().game_data() == nullptr) return 0;
  return UserDataManager::instance().game_data()->castle_level;
}

int32_t BestLeague() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().league() == nullptr) return 0;
  return UserDataManager::instance().league()->total_season_max_league_ref_id;
}

// A card still at level 0 is looked up as level 1, so the growth and upgrade look-ups start from
// the first level.
int32_t LevelAtLeastOne(int32_t level) { return level < 1 ? 1 : level; }

}  // namespace

void SelectCardBuy_MakingButton::Init() {
  present_language_ = static_cast<int32_t>(StringManager::cur_language_type());
  initialised_ = true;
  CraftingKit::SetShown(txt_btn_price, true);
  if (making_type == scrap) {
    title_ui_string_ = StringManager::FindUIString("GOBLINSHOP_MAKING_SCRAP");
  } else if (making_type == craft) {
    title_ui_string_ = StringManager::FindUIString("GOBLINSHOP_MAKING_CRAFT");
  }
}

void SelectCardBuy_MakingButton::Show_Button(int32_t limit_castle_level, int32_t essence_count, std::shared_ptr<CardItem> card) {
  // Init caches the title pattern in the current language, so a language change has to run it
  // again.
  if (!initialised_ || present_language_ != static_cast<int32_t>(StringManager::cur_language_type())) Init();
  cur_card_item_ = std::move(card);
  limit_castle_level_ = limit_castle_level;
  user_piece_count_ = essence_count;
  if (cur_card_item_ == nullptr) return;
  card_ref_id_ = cur_card_item_->ref_id;
  const RefActor* actor = cur_card_item_->ref_data();
  cur_card_rariy_ = actor != nullptr ? actor->rarity : -1;
  const RefActorRarity* row = RefRows::Probe<RefActorRarity>(cur_card_rariy_);
  if (row == nullptr) return;
  max_count_ = row->making_max_count_once;
  min_count_ = row->making_min_count_once;
  inactive_type_ = not_inactive;
  if (making_type == scrap) {
    Set_Scrap(row->making_disassemble_count);
  } else if (making_type == craft) {
    Set_Craft(essence_count, row->making_assemble_count);
  }
}

void SelectCardBuy_MakingButton::ButtonMaterial(bool active) {
  // Texts have no material of their own here: the greyed look dims them.
  const engine::Color text = active ? engine::Color{1, 1, 1, 1} : engine::Color{0.6f, 0.6f, 0.6f, 1};
  if (txt_btn_title != nullptr) txt_btn_title->set_color(text);
  if (img_btn != nullptr) {
    img_btn->set_materialName(active ? std::string() : CraftingKit::MaterialName(Const::Material_Grayscale_Bright, "RTS/Grayscale_Bright"));
  }
}

// `price` is the total for `count` copies, not the price of one. The sign shows the direction of
// the essence: crafting spends it, scrapping brings it in. A refused button still shows its count
// if that is at least 1.
void SelectCardBuy_MakingButton::ButtonActive(bool active, int32_t count, std::string cause, int32_t price, int32_t type) {
  const std::string shown_count = active || count >= 1 ? std::to_string(count) : std::string("- ");
  CraftingKit::SetText(txt_btn_title, StringManager::Format(title_ui_string_, {shown_count}));
  if (txt_btn_price != nullptr) {
    const std::string sign = making_type == craft ? "- " : "+ ";
    txt_btn_price->set_text(sign + std::to_string(price));
    txt_btn_price->set_color(CraftingKit::RarityColor(cur_card_rariy_));
  }
  card_count_ = count;
  cur_price_ = price;
  button_active_ = active;
  inactive_cause_ = std::move(cause);
  inactive_type_ = type;
  ButtonMaterial(active);
}

// A refused button shows the smallest batch of its kind. The maximum button starts above
// min_count_, so with a minimum of 10 and 5 essence per copy it shows 11 copies for 55, and the
// minimum button 1 copy for 5.
void SelectCardBuy_MakingButton::Inactive(std::string cause, int32_t type, int32_t per_copy) {
  if (is_making_min_max == making_max) {
    ButtonActive(false, min_count_ + 1, std::move(cause), per_copy * (min_count_ + 1), type);
  } else if (is_making_min_max == making_min) {
    ButtonActive(false, 1, std::move(cause), per_copy, type);
  }
}

void SelectCardBuy_MakingButton::LevelCase(int32_t growth_level) {
  // Turns a growth level back into a castle level, the reverse of the sum in GetCrafConditions: if
  // the offset were 2, growth level 7 would ask for castle level 5.
  const int32_t castle = growth_level - RefActorLevelConfig::daily_pack_avaiable_castle_level_offset;
  const RefActorRarity* row = RefRows::Probe<RefActorRarity>(cur_card_rariy_);
  Inactive(StringManager::Format(StringManager::FindUIString("MAKING_ALARM_LEVEL"), {std::to_string(castle)}), inactive_castle_level,
           row != nullptr ? row->making_assemble_count : 0);
}

void SelectCardBuy_MakingButton::EssenceCase(int32_t per_copy) {
  const UISelectCardBuy* popup = UISelectCardBuy::instance();
  const int32_t rarity = popup != nullptr ? popup->current_rarity() : cur_card_rariy_;
  Inactive(StringManager::Format(StringManager::FindUIString("MAKING_ALARM_MATERIAL"), {StringManager::GetEssenceName(rarity)}),
           inactive_card_piece_not_enough, per_copy);
}

// The order of the tests decides which cause is shown: level cap, then league, then castle level,
// and essence last. The limit found here replaces the one passed to Show_Button.
void SelectCardBuy_MakingButton::Set_Craft(int32_t essence, int32_t per_copy) {
  int32_t limit = 0;
  const bool castle_at_max = CardBuyManager::instance().GetCardMaxLevel(card_ref_id_, limit);
  limit_castle_level_ = limit;
  if (castle_at_max || cur_card_item_->is_max_level()) {
    Inactive(StringManager::FindUIString("GOBLINSHOP_SPEEACH_MAX_LIMIT_ERROR"), inactive_max_level, per_copy);
    return;
  }
  const RefActor* actor = cur_card_item_->ref_data();
  const int32_t unlock = actor != nullptr ? actor->unlock_league_ref_id : 0;
  if (BestLeague() < unlock) {
    Inactive(StringManager::Format(StringManager::FindUIString("GOBLINSHOP_SPEEACH_LEAGUE_LIMIT_ERROR"), {StringManager::GetLeagueName(unlock)}),
             inactive_max_level, per_copy);
    return;
  }
  int32_t u = 0;
  int32_t b = 0;
  GetCrafConditions(u, b);
  if (u == 0) u = 1;
  const bool not_owned = cur_card_item_->card_state == CardItem::kCreated;
  int32_t t = u + RefActorLevelConfig::GetCardGrowthLevel(cur_card_rariy_, LevelAtLeastOne(cur_card_item_->level));
  // If card levels 1 and 2 have growth levels 4 and 5, an unowned card without copies has u = 1
  // and t = 4 here. A castle that allows exactly 4 leaves no room for an upgrade, so b is 0 and is
  // raised to 1.
  if (not_owned) {
    t -= 1;
    // The copy that unlocks the card.
    if (CastleLevel() + RefActorLevelConfig::daily_pack_avaiable_castle_level_offset == t && b < 1) b = 1;
  }
  if (b < 1) {
    LevelCase(t);
    return;
  }
  // A rarity row without an essence price pays for no copy.
  const int32_t k = per_copy > 0 ? essence / per_copy : 0;
  if (is_making_min_max == making_max) {
    // This button offers only batches above min_count_. With a minimum of 10, a maximum of 100,
    // room for 35 copies and essence for 50, it offers 35; with essence for 8 it is refused.
    if (b <= min_count_) {
      LevelCase(t + 1);
    } else if (k > min_count_) {
      const int32_t count = std::min({b, k, max_count_});
      ButtonActive(true, count, std::string(), per_copy * count, not_inactive);
    } else {
      EssenceCase(per_copy);
    }
    return;
  }
  if (k >= 1) {
    const int32_t count = std::min({b, k, min_count_});
    ButtonActive(true, count, std::string(), per_copy * count, not_inactive);
  } else {
    EssenceCase(per_copy);
  }
}

// Finds in `b` how many more copies the card can use under the current castle level. The first
// loop spends the held copies on upgrades, whatever the castle allows; the second adds the cost of
// further levels the castle permits. At level 3 with 25 copies and costs of 10, 20 and 30 for
// levels 4 to 6, level 4 is paid and 15 remain; if the castle permits up to 6, b = 20 + 30 - 15 =
// 35. If it permits no further level, b is zero or negative.
void SelectCardBuy_MakingButton::GetCrafConditions(int32_t& u, int32_t& b) const {
  const int32_t level = LevelAtLeastOne(cur_card_item_->level);
  int32_t copies = cur_card_item_->count;
  u = 1;
  for (const RefActorUpgrade* row = RefActorUpgrade::Get(cur_card_rariy_, level + u); row != nullptr && copies >= row->card_cost;
       row = RefActorUpgrade::Get(cur_card_rariy_, level + u)) {
    copies -= row->card_cost;
    ++u;
  }
  const int32_t allowed = CastleLevel() + RefActorLevelConfig::daily_pack_avaiable_castle_level_offset;
  int32_t sum = 0;
  for (const RefActorUpgrade* row = RefActorUpgrade::Get(cur_card_rariy_, level + u);
       row != nullptr && allowed >= RefActorLevelConfig::GetCardGrowthLevel(cur_card_rariy_, row->level);
       row = RefActorUpgrade::Get(cur_card_rariy_, level + u)) {
    sum += row->card_cost;
    ++u;
  }
  b = sum - copies;
}

void SelectCardBuy_MakingButton::Set_Scrap(int32_t per_copy_base) {
  const float bonus = SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(kSkillScrapBonus, true);
  // The fraction is dropped after the bonus is added: 10 plus 1.6 pays 11 per copy.
  const auto per_copy = static_cast<int32_t>(static_cast<float>(per_copy_base) + bonus);
  const int32_t n = cur_card_item_->count;
  const bool level_one = cur_card_item_->level == 1;
  const std::string not_enough = StringManager::FindUIString("MAKING_ALARM_CARD");
  const std::string minimum = StringManager::FindUIString("MAKING_ALARM_MINIMUM");
  if (n < 1) {
    Inactive(not_enough, inactvie_card_not_enough, per_copy);
    return;
  }
  // A level 1 card must keep one copy, a higher one may give up all. With a minimum of 10 and a
  // maximum of 50, level 1 with 11 copies is refused and with 12 offers 11, while level 2 with 11
  // copies offers all 11. Above 50 the cap itself leaves a copy over.
  if (is_making_min_max == making_max) {
    int32_t m = 0;
    if (n > max_count_) {
      m = max_count_;
    } else if (!level_one) {
      m = n;
    } else if (n - 1 <= min_count_) {
      Inactive(minimum, inactive_card_scrap_level, per_copy);
      return;
    } else {
      m = n - 1;
    }
    if (m <= min_count_) {
      Inactive(not_enough, inactvie_card_not_enough, per_copy);
    } else {
      ButtonActive(true, m, std::string(), per_copy * m, not_inactive);
    }
    return;
  }
  if (is_making_min_max != making_min) return;
  int32_t m = 0;
  if (!level_one) {
    m = std::min(min_count_, n);
  } else {
    // With a minimum of 10, a level 1 card with 12 copies offers 10, with 10 copies offers 9, and
    // with a single copy offers none and is refused.
    m = n > min_count_ ? min_count_ : n - 1;
    if (m == 0) {
      ButtonActive(false, 1, minimum, per_copy, inactive_card_scrap_level);
      return;
    }
  }
  ButtonActive(true, m, std::string(), per_copy * m, not_inactive);
}
