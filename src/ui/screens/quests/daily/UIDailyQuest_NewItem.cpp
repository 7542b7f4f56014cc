/*
 * Shows one castle daily quest and turns a press into a claim or a jump to where the task is done.
 * Setup links the parts, stores the slot, draws it and activates the row last, since OnEnable
 * reads both the animator and the slot. The slot is shared, so a press acts on its present state,
 * while the picture changes only with the next Setup. Claims go to UIDailyQuest, shortcuts through
 * the QuestKit hooks.
 */
#include "ui/screens/quests/daily/UIDailyQuest_NewItem.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/quests/QuestKit.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "userdata/quests/UserQuest.h"

using namespace QuestKit;

namespace {

constexpr engine::Color kFaded{1.0f, 1.0f, 1.0f, 150.0f / 255.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kRowFrame = 7;
constexpr int kClaimFrame = 11;
// Bottom tabs of the lobby's menu.
constexpr int kCastleTab = 0;
constexpr int kShopTab = 1;
constexpr int kBattleTab = 3;

const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }

// A claimable row gets the claim frame in full white, another the row frame at an alpha of
// 150/255, about 0.59. The colour is set even when no icon manager exists to supply the frame.
void Base(engine::Image* image, bool claim) {
  if (image == nullptr) return;
  if (const Others_IconsData_Manager* icons = Icons()) SetSprite(image, claim ? icons->GetBtnFrame(kClaimFrame) : icons->GetUIFrame(kRowFrame));
  image->set_color(claim ? kWhite : kFaded);
}

void Press(int tab) {
  if (Hooks().menu_press) Hooks().menu_press(tab);
}
// Without the hook the castle tab is assumed.
int CurrentTab() { return Hooks().current_tab ? Hooks().current_tab() : kCastleTab; }
void HideScreen() {
  if (UIDailyQuest* screen = UIDailyQuest::instance()) screen->Hide();
}

}  // namespace

void UIDailyQuest_NewItem::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::GameObject** o : {&tr_gauge, &tr_complete, &tr_check, &tr_effect}) *o = PartLink::OwnObject(*o, self);
  for (engine::Image** i : {&img_quest_icon, &img_reward_icon, &img_gauge, &img_button_base}) *i = PartLink::Own(*i, self);
  for (engine::Text** t : {&txt_desc, &txt_progress, &txt_reward_amount}) *t = PartLink::Own(*t, self);
  btn_quest = PartLink::Own(btn_quest, self);
  animator = self.GetComponent<engine::Animator>();
  if (btn_quest == nullptr) return;
  engine::Ref<UIDailyQuest_NewItem> me(this);
  // Link runs at every Setup of a reused row. Without this clearing the listeners would pile up,
  // and one press would send several claims.
  btn_quest->RemoveAllListeners();
  btn_quest->AddListener([me] {
    if (UIDailyQuest_NewItem* row = me.get()) row->OnBtnQuest();
  });
}

void UIDailyQuest_NewItem::Setup(std::shared_ptr<UserQuestDailyCastleSlot> slot) {
  Link();
  castle_quest_ = std::move(slot);
  Draw();
  gameObject()->SetActive(true);
}

void UIDailyQuest_NewItem::Draw() {
  // Needs a slot: RefreshNewQuest skips null ones before it calls Setup.
  const UserQuestDailyCastleSlot& slot = *castle_quest_;
  if (const Others_IconsData_Manager* icons = Icons()) {
    SetSprite(img_reward_icon, icons->GetPaymentIcon_RefID(slot.reward_type, slot.reward_ref_id));
    SetSprite(img_quest_icon, icons->GetDailyQuestIcon(slot.ref_id));
  }
  SetText(txt_desc, StringManager::GetDailyQuestDesc(slot.ref_id));
  switch (slot.state) {
    case kRunning:
      SetShown(tr_gauge, true);
      SetShown(tr_complete, false);
      SetShown(tr_check, false);
      SetShown(tr_effect, false);
      if (img_gauge != nullptr) {
        // 3 of 4 fills 0.75; the casts keep the fraction. A goal of zero shows a full bar instead
        // of dividing by zero.
        img_gauge->set_fillAmount(slot.p_goal > 0 ? static_cast<float>(slot.p_cur) / static_cast<float>(slot.p_goal) : 1.0f);
      }
      SetText(txt_progress, std::to_string(slot.p_cur) + "/" + std::to_string(slot.p_goal));
      SetText(txt_reward_amount, std::to_string(slot.reward_amount));
      Base(img_button_base, false);
      if (btn_quest != nullptr) btn_quest->set_interactable(true);
      break;
    case kAccomplished:
      SetShown(tr_complete, true);
      SetShown(tr_effect, true);
      SetShown(tr_gauge, false);
      SetShown(tr_check, false);
      Base(img_button_base, true);
      // Stays pressable, because the press is now the claim.
      if (btn_quest != nullptr) btn_quest->set_interactable(true);
      break;
    case kFinished:
      SetShown(tr_complete, true);
      SetShown(tr_check, true);
      SetShown(tr_gauge, false);
      SetShown(tr_effect, false);
      Base(img_button_base, false);
      // Already claimed, so there is nothing left to press for.
      if (btn_quest != nullptr) btn_quest->set_interactable(false);
      break;
    // Other states leave the parts as the row last showed them.
    default:
      break;
  }
}

void UIDailyQuest_NewItem::SetupSize(Vector2f size) {
  // Looked up once and kept, since the size is set again at each refresh.
  if (icon_rect_ == nullptr && img_quest_icon != nullptr) icon_rect_ = img_quest_icon->gameObject()->GetComponent<engine::RectTransform>();
  if (icon_rect_ != nullptr) icon_rect_->SetSizeDelta(size);
}

// Starts the completion animation whenever an accomplished row is enabled, which includes the
// activation at the end of Setup.
void UIDailyQuest_NewItem::OnEnable() {
  if (animator != nullptr && castle_quest_ != nullptr && castle_quest_->state == kAccomplished) {
    animator->SetTrigger(engine::NameHash("complete"));
  }
}

void UIDailyQuest_NewItem::OnBtnQuest() {
  if (castle_quest_ == nullptr) return;
  // Asks the slot now instead of trusting the drawn state, which may be older.
  if (castle_quest_->is_complete()) {
    if (UIDailyQuest* screen = UIDailyQuest::instance()) screen->OnBtnGetReward(this);
    return;
  }
  Shortcut(castle_quest_->ref_id);
}

// Sends the player to the place that serves this kind of quest. Login and the quest for completing
// the others have no case here, so pressing them while they run does nothing.
void UIDailyQuest_NewItem::Shortcut(int32_t ref_id) {
  switch (ref_id) {
    case UIDailyQuest::roulette:
      // The tab is switched first, then the spin is opened on it.
      Press(kShopTab);
      Run(Hooks().open_lucky_spin);
      break;
    case UIDailyQuest::match:
      // Read before the press, which may change the current tab: the popup is hidden only if the
      // battle tab was already open.
      if (CurrentTab() == kBattleTab) HideScreen();
      Press(kBattleTab);
      break;
    case UIDailyQuest::replay:
      if (CurrentTab() == kCastleTab) Press(kCastleTab);
      Run(Hooks().open_best_replay);
      // Asked again after the hook instead of reusing the earlier answer, so a tab change made by
      // it counts.
      if (CurrentTab() == kBattleTab) HideScreen();
      break;
    case UIDailyQuest::buy_card:
      Press(kCastleTab);
      Run(Hooks().open_castle_management);
      break;
    default:
      break;
  }
}
