/*
 * Turns a reached attendance step or a gain of board tickets into the texts, image and amount of
 * one banner. Both entry points gather their strings first, pass them through Setup, which writes
 * to whichever widgets are present, and only then switch the object on, so it appears already
 * filled. Attendance wording depends on the reference row and, for one kind, on the player's own
 * record.
 */
#include "ui/screens/events/banner/UIEvent_Banner_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/league/RefLeagueGrowth.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/league/LeagueData.h"

namespace {

enum AttendanceType : int32_t { kConnect = 1, kComeback = 2, kEvent1 = 3, kEvent2 = 4 };
constexpr int32_t kRookieSeed = 1;
constexpr int32_t kTicketKind = 20;

// Gives 0 when there is no user data or no league record yet, so the reward amount is then worked
// out for league 0.
int32_t CurrentLeague() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

// Compares each record's own attend_id and ignores the map key; null means the player has no such
// record.
std::shared_ptr<UserAttendance> Record(int32_t attend_id) {
  if (!UserDataManager::is_instance_created()) return nullptr;
  for (const auto& [id, a] : UserDataManager::instance().attendance_manager().dic_attendance()) {
    if (a->attend_id == attend_id) return a;
  }
  return nullptr;
}

}  // namespace

int32_t UIEvent_Banner_Item::AttendanceAmount(const UserAttendanceSlot& slot) {
  return RefLeagueGrowth::GetRewardAmount(slot.reward_type, CurrentLeague(), slot.reward_amount);
}

void UIEvent_Banner_Item::SetupAttendance(const UserAttendanceSlot* slot) {
  if (slot == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetPaymentIcon_RefID(slot->reward_type, slot->reward_ref_id) : nullptr;
  const int32_t amount = AttendanceAmount(*slot);
  const std::string reward_name = StringManager::GetRewardString(slot->reward_type, slot->reward_ref_id);
  // The default title stands for unknown rows and for kinds that set only a body. An empty body
  // code means no body line.
  std::string title = "ATTENDANCE_CHAIN_TITLE";
  std::string body;
  if (const RefAttendance* row = RefRows::Probe<RefAttendance>(slot->attend_id)) {
    switch (row->type) {
      case kConnect:
        // Without the player's record the rookie and the serial wording can't be told apart, so
        // the default title stays and the body is empty.
        if (const auto record = Record(slot->attend_id)) {
          const bool rookie = record->seed == kRookieSeed;
          title = rookie ? "ATTENDANCE_ROOKIE_TITLE" : "ATTENDANCE_CHAIN_TITLE";
          body = rookie ? "PUSH_ROOKIE_MESSAGE" : "PUSH_SERIAL_MESSAGE";
        }
        break;
      case kComeback:
        title = "ATTENDANCE_RETURN_TITLE";
        body = "PUSH_RETURNER_MESSAGE";
        break;
      case kEvent1:
      case kEvent2:
        body = "PUSH_EVENT_MESSAGE";
        break;
      default:
        break;
    }
  }
  // Amount and reward name go in as one argument with no space between them: amount 3 gives "3"
  // directly followed by the name.
  const std::string body_text =
      body.empty() ? std::string() : StringManager::Format(StringManager::FindUIString(body), {std::to_string(amount) + reward_name});
  Setup(sprite != nullptr ? sprite->name : std::string(), StringManager::FindUIString(title), body_text, amount,
        StringManager::FindUIString("ATTENDANCE_REWARD_INFO"));
  gameObject()->SetActive(true);
}

void UIEvent_Banner_Item::SetupTreasureEvent(const EventTreasureClientData* data, int32_t count,
                                             const UserEventTreasure* current) {
  if (data == nullptr) return;
  // Kind 20 has no size of its own in SetupRewardScale, so the ticket image gets the 50 x 50
  // square.
  SetupRewardScale(kTicketKind);
  std::string body2;
  // The daily count line needs the current event; without it body2 stays empty and Setup hides
  // that line.
  if (current != nullptr) {
    body2 = StringManager::Format(StringManager::FindUIString("EVENT_TRESURE_DETAIL_3"),
                                  {std::to_string(current->daily_ticket_drop), std::to_string(current->daily_ticket_drop_max)});
  }
  Setup(data->ticket_icon, StringManager::GetEventPlateName(data->event_id), StringManager::FindUIString("EVENT_COIN_NOTI"), count,
        body2);
  gameObject()->SetActive(true);
}

void UIEvent_Banner_Item::Setup(const std::string& sprite, const std::string& title, const std::string& body, int32_t amount,
                                const std::string& body2) {
  if (icon_reward != nullptr) icon_reward->set_sprite(sprite);
  if (txt_title != nullptr) txt_title->set_text(title);
  if (txt_body != nullptr) txt_body->set_text(body);
  if (txt_body2 != nullptr) {
    // Only this line is hidden when empty; the other texts are written even if they are empty
    // strings.
    txt_body2->gameObject()->SetActive(!body2.empty());
    if (!body2.empty()) txt_body2->set_text(body2);
  }
  if (txt_reward_amount != nullptr) txt_reward_amount->set_text("x" + std::to_string(amount));
}

void UIEvent_Banner_Item::SetupRewardScale(int32_t reward_type) {
  engine::RectTransform* rect = RewardRect();
  if (rect == nullptr) return;
  const float side = reward_type == 90 ? 60.0f : reward_type == 91 ? 80.0f : 50.0f;
  rect->SetSizeDelta({side, side});
}

engine::RectTransform* UIEvent_Banner_Item::RewardRect() {
  // Looked up on first use and kept; stays null while there is no icon, which SetupRewardScale
  // accepts.
  if (rt_reward_ == nullptr && icon_reward != nullptr) rt_reward_ = icon_reward->gameObject()->GetComponent<engine::RectTransform>();
  return rt_reward_;
}
