/*
 * Fills one quest row from a UserQuest and picks one of two looks, progress or empty. Setup stores
 * the quest and makes that choice, handing the picture to Portrait and both empty cases to
 * EmptyLook. OnEnable and OnBtnQuestDetail later work from the stored quest, so Setup must have
 * run before they have any effect.
 */
#include "ui/screens/quests/daily/UIDailyQuest_OldItem.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"
#include "ui/screens/quests/QuestKit.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "userdata/quests/UserQuest.h"

using namespace QuestKit;

namespace {

// Counts as a hero by id alone, so its portrait works even when no RefActor row is found.
constexpr int32_t kSoldierHero = 10200;
constexpr int32_t kHeroType = 3;

const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }

}  // namespace

void UIDailyQuest_OldItem::Setup(std::shared_ptr<UserQuest> quest) {
  user_quest_ = std::move(quest);
  // A null quest, a ref_id of 0 and an id without a RefQuest row all end as null here, and the row
  // shows empty with no time.
  const RefQuest* row = user_quest_ != nullptr && user_quest_->ref_id != 0 ? user_quest_->ref_data() : nullptr;
  if (row == nullptr) {
    EmptyLook();
    SetText(txt_renew_time, "");
    return;
  }
  if (!user_quest_->is_complete() && !user_quest_->is_proceeding()) {
    // The slot waits for its renewal: the time, written once here.
    EmptyLook();
    // The cast drops fractions: 59.9 seconds left are written as 59.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(user_quest_->renew_remain_time()).count();
    SetText(txt_renew_time, StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
    return;
  }
  // Undoes an earlier EmptyLook, since the same row can be set up again with another quest.
  SetShown(tr_progress, true);
  SetShown(tr_empty, false);
  Portrait();
  SetText(txt_progress, std::to_string(user_quest_->progress) + "/" + std::to_string(row->goal));
  const bool complete = user_quest_->is_complete();
  // Picks the art from the icon data: 0 while running, 1 when complete.
  const int index = complete ? 1 : 0;
  SetText(txt_desc, complete ? StringManager::FindUIString("DAILYQUEST_COND_SUCCESS") : user_quest_->goal_text());
  if (const Others_IconsData_Manager* icons = Icons()) {
    SetSprite(img_bubble_base, icons->GetQuestStateBoard(index));
    SetSprite(img_bubble_icon, icons->GetQuestStateIcon(index));
    SetSprite(img_base, icons->GetQuestBoard(index));
  }
}

void UIDailyQuest_OldItem::EmptyLook() {
  SetShown(tr_progress, false);
  SetShown(tr_empty, true);
  if (const Others_IconsData_Manager* icons = Icons()) SetSprite(img_base, icons->GetQuestBoard(0));
}

// Needs a quest whose ref_data() is not null; Setup calls it after checking that.
void UIDailyQuest_OldItem::Portrait() {
  if (img_unit_icon == nullptr) return;
  const int32_t client_id = user_quest_->ref_data()->client_id;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(client_id);
  std::string sprite = "icon_card_unknown";
  if (client_id == kSoldierHero) {
    sprite = "icon_card_hero_soldier";
  } else if (actor != nullptr && !actor->icon.empty()) {
    sprite = actor->icon;
  }
  img_unit_icon->set_sprite(sprite);
  const ActorPortraitManager* portraits = ActorPortraitManager::instance;
  if (portraits == nullptr) return;
  const bool hero = client_id == kSoldierHero || (actor != nullptr && actor->type == kHeroType);
  const auto place = hero ? portraits->GetDailyQuestHero(client_id) : portraits->GetDailyQuestUnit(client_id);
  // Without a placement entry the icon keeps the position and scale it had.
  if (!place) return;
  img_unit_icon->transform().SetLocalPosition(place->position);
  img_unit_icon->transform().SetLocalScale(place->scale);
}

// Setup does not fire this trigger, so the bubble animates when the row is enabled with a complete
// quest already stored.
void UIDailyQuest_OldItem::OnEnable() {
  if (bubble_animator != nullptr && user_quest_ != nullptr && user_quest_->is_complete()) {
    bubble_animator->SetTrigger(engine::NameHash("complete"));
  }
}

void UIDailyQuest_OldItem::OnBtnQuestDetail() {
  // The same test as in Setup: a row that shows the empty look opens nothing.
  if (user_quest_ == nullptr || (!user_quest_->is_complete() && !user_quest_->is_proceeding())) return;
  if (UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance()) detail->Show(user_quest_);
  if (UIDailyQuest* screen = UIDailyQuest::instance()) screen->PushTurnOn();
}
