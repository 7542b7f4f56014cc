/*
 * Fills one prize slot's widgets from a server record and answers a press on that slot. Setup
 * stores the shared record and passes its reward type, id and amount on to the icon and amount
 * steps; the press handler later reads the same stored record, so a slot that holds none ignores
 * presses. A scene widget left unset is skipped.
 */
#include "ui/screens/events/spin/UILuckySpin_item.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/league/RefLeagueGrowth.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/spin/LuckySpinRules.h"
#include "ui/screens/events/spin/UILuckySpin.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int32_t kCurrencyIconId = 2;

std::string SpriteName(const Others_IconsData_Manager::Sprite& sprite) { return sprite != nullptr ? sprite->name : std::string(); }

// Types 11, 31 and 94 scale by league, while 10, 30 and 90, which share their icon cases, show the
// record's amount unchanged.
bool LeagueScaled(int32_t type) { return type == 11 || type == 31 || type == 94; }

// League id 0 stands in until both the user data and its league record exist.
int32_t CurrentLeague() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

}  // namespace

void UILuckySpin_item::Setup(std::shared_ptr<const UserRouletteSlot> slot) {
  // A null record is stored too and ends the call here; emptying the texts is Clear's part.
  slot_ = std::move(slot);
  if (slot_ == nullptr) return;
  if (txt_name != nullptr) txt_name->set_text(StringManager::GetRewardString(slot_->reward_type, slot_->reward_ref_id));
  SetupRewardIcon(slot_->reward_type, slot_->reward_ref_id);
  SetupRewardAmount(slot_->reward_type, slot_->reward_amount, slot_->reward_ref_id);
}

void UILuckySpin_item::Clear() {
  slot_ = nullptr;
  if (txt_name != nullptr) txt_name->set_text("");
  if (txt_amount != nullptr) txt_amount->set_text("");
}

void UILuckySpin_item::SetupRewardIcon(int32_t reward_type, int32_t reward_ref_id) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (img_icon == nullptr) return;
  // Position, scale and ribbon go back to their defaults first, since the cases below set only
  // what differs. Without this, a slot refilled from type 30 to type 10 would keep the 12-unit
  // lift and the 1.7 scale.
  auto* rect = img_icon->gameObject()->GetComponent<engine::RectTransform>();
  if (rect != nullptr) rect->SetAnchoredPosition({0, 0});
  img_icon->transform().SetLocalScale({1, 1, 0});
  if (img_ribbon != nullptr && icons != nullptr) img_ribbon->set_sprite(SpriteName(icons->GetCardRibbon(0)));
  int32_t id = reward_ref_id;
  switch (reward_type) {
    case 10:
    case 11:
      id = kCurrencyIconId;
      break;
    case 30:
    case 31:
      id = kCurrencyIconId;
      if (rect != nullptr) rect->SetAnchoredPosition({0, 12});
      img_icon->transform().SetLocalScale({1.7f, 1.7f, 0});
      break;
    case 90:
    case 94:
      // A rarity of 3 takes ribbon 2. An actor that isn't found keeps ribbon 0 from above.
      if (const RefActor* actor = RefRows::Probe<RefActor>(reward_ref_id); actor != nullptr && img_ribbon != nullptr && icons != nullptr) {
        img_ribbon->set_sprite(SpriteName(icons->GetCardRibbon(actor->rarity - 1)));
      }
      break;
    case 130:
      img_icon->transform().SetLocalScale({1.1f, 1.1f, 0});
      if (img_ribbon != nullptr && icons != nullptr) img_ribbon->set_sprite(SpriteName(icons->GetCardRibbon(4)));
      break;
    default:
      break;
  }
  if (icons != nullptr) img_icon->set_sprite(SpriteName(icons->GetPaymentIcon_RefID(reward_type, id)));
}

void UILuckySpin_item::SetupRewardAmount(int32_t reward_type, int32_t reward_amount, int32_t /*reward_ref_id*/) {
  if (txt_amount == nullptr) return;
  const int32_t amount =
      LeagueScaled(reward_type) ? RefLeagueGrowth::GetRewardAmount(reward_type, CurrentLeague(), reward_amount) : reward_amount;
  const std::string text = LuckySpinRules::N0(amount);
  txt_amount->set_text(reward_type == 90 || reward_type == 94 ? "x" + text : text);
}

void UILuckySpin_item::OnPointDown() {
  if (slot_ == nullptr || owner == nullptr || owner->view_product()) return;
  if (slot_->reward_type != 170 && slot_->reward_type != 171) return;
  // Calling an empty std::function throws, so the hook is tested first; the rarity refresh runs
  // either way.
  if (EventHooks::Get().monthly_popup) EventHooks::Get().monthly_popup(slot_->reward_ref_id);
  owner->RefreshRarity(0);
}
