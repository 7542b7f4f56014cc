/*
 * Fills the description panel from one UnlockEntry. Setup switches between the empty and the
 * filled look, writes picture, name and level, then makes one row for each stat that
 * CardStatBuilder returns. The rows come from GameObjectCache and go back to it through
 * ClearStats. The entry is kept as a pointer, so its owner must call Setup again before reading
 * entry() once the list behind it has been rebuilt.
 */
#include "ui/battle/boards/UIUnlockBoard_CardDesc.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/boards/CardStatBuilder.h"
#include "ui/battle/boards/UnlockCardList.h"
#include "ui/battle/carddeck/HandMatch.h"

namespace {

// Every type other than Hp gets the second icon.
const char* StatIcon(CardStat::Type type) { return type == CardStat::Type::Hp ? "stat_icon_hp" : "stat_icon_ap"; }

}  // namespace

void UIUnlockBoard_CardDesc::ClearStats() {
  for (Stat& row : stat_list_) GameObjectCache::Delete(engine::Ref<engine::Transform>(&row.root->transform()));
  stat_list_.clear();
}

void UIUnlockBoard_CardDesc::Setup(const UnlockEntry* entry, int32_t tier) {
  entry_ = entry;
  if (empty_root != nullptr) empty_root->SetActive(entry == nullptr);
  if (not_empty_root != nullptr) not_empty_root->SetActive(entry != nullptr);
  if (entry == nullptr) return;
  if (icon != nullptr && entry->row != nullptr) icon->set_sprite(entry->row->icon);
  // The text id undoes RandomCardId: -10 gives 10 - 9 = 1, -11 gives 2 and -12 gives 3, which is
  // the card's tier.
  if (entry->is_random()) {
    // The random card of a tier: its name, no level; the rows stay as they were.
    if (txt_name != nullptr) txt_name->set_text(StringManager::FindString(3, -entry->item.ref_id - 9));
    if (txt_level != nullptr) txt_level->set_text("");
    return;
  }
  if (txt_name != nullptr) txt_name->set_text(entry->item.name());
  if (txt_level != nullptr) txt_level->set_text(StringManager::Format("Lv.{0}", {std::to_string(entry->item.level)}));
  // Comes before the null checks, so a card without an actor row does not keep the stats of the
  // one before.
  ClearStats();
  if (entry->row == nullptr || stat_source == nullptr || stat_root == nullptr) return;
  for (const CardStat& stat : CardStatBuilder::Build(*entry->row, tier, entry->item.level, hand_match::Challenge())) {
    engine::Transform* copy = GameObjectCache::Make(stat_source->transform(), 1);
    if (copy == nullptr) continue;
    copy->SetParent(&stat_root->transform(), false);
    Stat row{copy->gameObject(), copy->gameObject()->GetComponent<engine::Image>(),
             copy->gameObject()->GetComponentInChildren<engine::Text>(true)};
    // The list's size before the push is this row's index, giving y = 0, -34, -68 and so on. A
    // copy that could not be made leaves no gap.
    if (auto* rect = copy->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0.0f, -34.0f * static_cast<float>(stat_list_.size())});
    if (row.img_icon != nullptr) row.img_icon->set_sprite(StatIcon(stat.type));
    if (row.txt_value != nullptr) row.txt_value->set_text(stat.value);
    copy->gameObject()->SetActive(true);
    stat_list_.push_back(row);
  }
}
