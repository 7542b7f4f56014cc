// The trophy row's look on the notice banner for a finished daily castle
// quest: its title, description, progress and icon, nothing to claim.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "userdata/quests/UserQuest.h"

using namespace AchievementKit;

namespace {

constexpr int kDailyGauge = 4;
constexpr int kDailyTitleFrame = 4;

// Either side may be missing, a layout without the image or an icon table without the sprite. The
// image then keeps the picture it had.
void SetSprite(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}

}  // namespace

// Works on the same row object as Setup, so it has to undo whatever a trophy may have left showing
// before it fills in the quest.
void UIAchievement_Item::SetupDailyQuest_Banner(const UserQuestDailyCastleSlot& slot) {
  Link();
  // With no trophy held, OnBtnGo and OnBtnGetReward return at once, even though Link has just
  // wired both buttons.
  trophy_ = nullptr;
  ref_trophy_ = nullptr;
  _is_complete = false;
  // The level label goes in as its object, or as null when the layout has none, so that one loop
  // can hide all five parts.
  for (engine::GameObject* o : {txt_level != nullptr ? txt_level->gameObject() : nullptr, tr_reward_base,
                                img_league_sub_icon, tr_complete, tr_check}) {
    SetShown(o, false);
  }
  SetShown(btn_get_reward, false);
  SetShown(btn_go, false);
  SetText(txt_title, StringManager::FindUIString("DAILYQUEST_TITLE"));
  SetText(txt_subtitle, StringManager::GetDailyQuestDesc(slot.ref_id));
  SetText(txt_progress, StringManager::Format("{0} / {1}", {std::to_string(slot.p_cur), std::to_string(slot.p_goal)}));
  // The bar is filled outright rather than worked out from p_cur and p_goal, which feed the text
  // alone.
  if (img_gauge != nullptr) img_gauge->set_fillAmount(1.0f);
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    SetSprite(img_gauge, icons->GetGauge(kDailyGauge));
    SetSprite(img_title_frame, icons->GetUIFrame(kDailyTitleFrame));
    SetSprite(img_type_icon, icons->GetDailyQuestIcon(slot.ref_id));
  }
  SetShown(eff_daily_quest, true);
  gameObject()->SetActive(true);
}
