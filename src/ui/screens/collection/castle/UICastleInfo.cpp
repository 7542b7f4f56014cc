/*
 * Shows the town hall and the listed buildings at a castle level and manages the one-time
 * basic-skill mark. InitUserData prepares the league values after login; Show then rebuilds the
 * rows if their inputs changed and uses up the mark. Rows are copies of hidden templates, tracked
 * in one list so that they can all be returned to the object cache. The skill tooltip is
 * registered with the touch manager while the screen is open and removed on closing.
 */
#include "ui/screens/collection/castle/UICastleInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/collection/CollectionHooks.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/castle/UICastleInfo_Item.h"
#include "ui/screens/collection/castle/UISkillInfo.h"
#include "ui/screens/collection/castle/UISkillStatSlot.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

const UserLeague* League() {
  // Checked first so that asking for the league does not touch a manager that has not been created
  // yet. The returned pointer is borrowed, not owned.
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().league().get();
}

int32_t LeagueGroup() {
  const UserLeague* league = League();
  return league != nullptr ? league->cur_league_group_id : 0;
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the full
// RefActor type, which the header only forward-declares.
UICastleInfo::UICastleInfo() = default;
UICastleInfo::~UICastleInfo() = default;

void UICastleInfo::InitSingleton() {
  UISingleton<UICastleInfo>::InitSingleton();
  gameObject()->SetActive(false);
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  if (item_skill_source != nullptr) item_skill_source->gameObject()->SetActive(false);
  CollectionLook::Show(item_dotline_source, false);
}

void UICastleInfo::InitUserData() {
  // No real level is -1, so the next Show finds a difference and makes the rows again for this
  // user.
  _castle_level = -1;
  // Must be read before CheckSkillNewNoti below, which compares the best league with it.
  regular_league_begin_id_ = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::regular_league_begin_id));
  _prev_league_group = LeagueGroup();
  active_skill_new_noti_ = CheckSkillNewNoti();
}

// Answers whether the mark is due, and may also store it as consumed. With a first regular league
// of 10, a best of 9 gives false and stores nothing, 10 gives true, and 11 stores the flag and
// gives false. Once the flag is stored the answer stays false.
bool UICastleInfo::CheckSkillNewNoti() {
  if (LocalPref::getIntPrivate(Const::PrefID_BasicSkill_NewNoti, 0) == 1) return false;
  const UserLeague* league = League();
  const int32_t best = league != nullptr ? league->total_season_max_league_ref_id : 0;
  if (best == regular_league_begin_id_) return true;
  if (best >= regular_league_begin_id_ + 1) LocalPref::setIntPrivate(Const::PrefID_BasicSkill_NewNoti, 1);
  return false;
}

engine::GameObject* UICastleInfo::TooltipObject() const {
  UISkillInfo* tooltip = UISkillInfo::instance();
  return tooltip != nullptr ? tooltip->gameObject() : nullptr;
}

void UICastleInfo::ForgetTooltip() {
  if (engine::GameObject* tooltip = TooltipObject()) UITouchManager::instance().RemoveObject(UITouchManager::touch_down, tooltip);
}

void UICastleInfo::Show(int32_t castle_level) {
  // The snapshot for the blurred background is taken before this screen becomes active, so the
  // screen itself is not in the picture.
  if (background != nullptr) background->SnapScreen();
  if (engine::GameObject* tooltip = TooltipObject()) UITouchManager::instance().AddObject(UITouchManager::touch_down, tooltip);
  gameObject()->SetActive(true);
  UIBase::Show();
  // Refreshed before MakeItems, because the rows read this value while they are being made.
  active_skill_new_noti_ = CheckSkillNewNoti();
  const int32_t language = StringManager::cur_language_type();
  const int32_t group = LeagueGroup();
  if (castle_level != _castle_level || language != _cur_langue_type || group != _prev_league_group) {
    _castle_level = castle_level;
    _cur_langue_type = language;
    _prev_league_group = group;
    MakeItems();
  }
  if (active_skill_new_noti_) {
    // Stored before the hook runs: screens that ask SkillMarkDue again in response already get
    // false.
    LocalPref::setIntPrivate(Const::PrefID_BasicSkill_NewNoti, 1);
    // The rows made above read the flag as set and keep their mark until
    // they are made again.
    active_skill_new_noti_ = false;
    CollectionHooks::Run(CollectionHooks::Get().skill_mark_refresh);
  }
}

void UICastleInfo::MakeItems() {
  // The old rows go first, before the town hall's row copy is replaced below.
  RemoveAllItems();
  const RefActor* shared = RefRows::Probe<RefActor>(Const::ActorID_TownHall);
  // Copied so that the icon can be changed without altering the shared table row. The copy is a
  // member because the card receives a plain pointer to it, which must stay valid after this
  // method returns.
  town_hall_row_ = shared != nullptr ? std::make_unique<RefActor>(*shared) : nullptr;
  if (town_hall_row_ != nullptr) town_hall_row_->icon = kTownHallIcon;
  AddItem(Const::ActorID_TownHall, town_hall_row_.get());
  for (int32_t id : list_id) MakeCastleCardInfo(id);
}

void UICastleInfo::AddItem(int32_t ref_id, const RefActor* own_row) {
  if (item_source == nullptr || content_root == nullptr) return;
  CardItem card(ref_id, _castle_level);
  card.card_state = CardItem::kSeen;
  if (own_row != nullptr) card.SetRandomCard(own_row);
  UICastleInfo_Item* item = GameObjectCache::Make(*item_source, &content_root->transform(), 1);
  item->Setup(card);
  list_item_.push_back(item->gameObject());
}

// Adds the separator and then the item. For three listed ids the list ends up with 1 + 3 * 2 = 7
// objects. Without a line template the building is still added.
void UICastleInfo::MakeCastleCardInfo(int32_t ref_id) {
  if (item_dotline_source != nullptr && content_root != nullptr) {
    engine::Transform* line = GameObjectCache::Make(item_dotline_source->transform(), 1);
    line->SetParent(&content_root->transform(), false);
    // The template was switched off in InitSingleton, so the copy is switched on explicitly.
    line->gameObject()->SetActive(true);
    list_item_.push_back(line->gameObject());
  }
  AddItem(ref_id, nullptr);
}

void UICastleInfo::RemoveAllItems() {
  for (engine::GameObject* o : list_item_) GameObjectCache::Delete(&o->transform());
  // The objects now belong to the cache; leaving them listed would hand them back a second time on
  // the next rebuild.
  list_item_.clear();
}

void UICastleInfo::OnClose() {
  CollectionHooks::Run(CollectionHooks::Get().show_set_aside);
  CollectionLook::Sound(Const::UISound_Default_Touch03);
  ForgetTooltip();
  Hide();
}

// This way of hiding does not pass through OnClose, so it has to remove the tooltip's touch
// registration itself.
void UICastleInfo::HideNLockAni() {
  ForgetTooltip();
  UIBase::HideNLockAni();
}
