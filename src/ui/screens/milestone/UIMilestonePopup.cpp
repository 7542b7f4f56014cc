/*
 * Shows the rewards of one milestone side by side and claims the one the player picks. Setup
 * collects the row's rewards, fills the items and opens the popup; a claim tap goes to
 * OnBtnGetReward, which sends the request, and CallbackGetReward applies the reply, starts the
 * reward fly-in and lets the calling node finish. The flag MilestoneRewardItem::wait_get_reward is
 * shared with the road's nodes, so whatever raises it must also see to it that it is cleared.
 */
#include "ui/screens/milestone/UIMilestonePopup.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestoneKit.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

using namespace MilestoneKit;
using namespace MilestoneRewards;

namespace {
MilestoneHooks& Hooks() { return MilestoneHooks::Get(); }

// Without user data or a league record nothing counts as reached. Best points are compared, and
// equality is enough: a best of 300 reaches a milestone at 300.
bool RowInReach(const RefMilestoneByLeague& row) {
  if (!UserDataManager::is_instance_created()) return false;
  const auto& league = UserDataManager::instance().league();
  if (league == nullptr) return false;
  return BestPointsFor(row, league->cur_season_max_point_by_milestone(), league->total_season_max_point) >= row.league_point;
}
}  // namespace

void MilestonePopupItem::Setup(int32_t league_point, const MilestoneReward& reward, bool in_reach) {
  _milestone_league_point = league_point;
  _cur_milestone_reward = reward;
  // Type -1 marks an empty reward: the item is hidden and its parts are left as they were.
  if (reward.reward_type == -1) {
    SetShown(gameObject(), false);
    return;
  }
  if (txt_btn_claim != nullptr) txt_btn_claim->set_text(StringManager::FindUIString("BATTLE_MILESTONE_POPUP_SELECTION_CLAIM"));
  if (btn_get_reward != nullptr) {
    // Only the look of the button changes. It still takes taps while out of reach, and
    // OnBtnGetReward then answers with the warning.
    if (auto* img = btn_get_reward->gameObject()->GetComponent<engine::Image>()) img->set_materialName(in_reach ? "" : kGreyMaterial);
  }
  SetShown(tr_effect_outline, in_reach);
  engine::Color color;
  const bool colored = AmountColor(reward, color);
  if (IsCard(reward.reward_type)) {
    const RefActor* actor = RefDataManager::GetRefData<RefActor>(reward.ref_id);
    // A card whose actor is not in the reference data hides just this item. The other items keep
    // their indexes, which the claim request relies on.
    if (actor == nullptr) {
      SetShown(gameObject(), false);
      return;
    }
    if (card != nullptr) card->Setup(*actor, false);
    if (txt_card_count != nullptr) {
      txt_card_count->set_text(PopupAmountText(reward));
      if (colored) txt_card_count->set_color(color);
    }
    SetShown(tr_card_root, true);
    SetShown(tr_others_root, false);
  } else {
    SetRewardImage(img_amount_icon);
    if (txt_amount != nullptr) {
      txt_amount->set_text(PopupAmountText(reward));
      if (colored) txt_amount->set_color(color);
    }
    if (IsGoldOrRuby(reward.reward_type)) {
      SetShown(img_amount_icon, true);
      // Gold and ruby show a fixed shop sprite as the big picture and their own icon beside the
      // amount. For the other types the icon itself is the big picture.
      const bool gold = reward.reward_type == kGold || reward.reward_type == kGoldByLeague;
      if (img_reward != nullptr) img_reward->set_sprite(gold ? "icon_shop_gold_04" : "icon_shop_ruby_04");
      img_target = img_amount_icon;
    } else {
      SetShown(img_amount_icon, false);
      if (img_reward != nullptr) img_reward->set_sprite(IconName(reward));
      img_target = img_reward;
    }
    if (img_reward != nullptr) {
      // Scale and position are written even when no entry matches, so an item reused for another
      // reward does not keep the former fit but returns to scale 1 at (0, 0).
      float scale = 1.0f;
      Vector2f at{0, 0};
      if (!IsGoldOrRuby(reward.reward_type)) {
        const int32_t type = LookupType(reward);
        for (const RewardRectInfo& info : rect_info) {
          if (info.reward_type == type) {  // the first entry of the type
            scale = info.scale;
            at = {info.position[0], info.position[1]};
            break;
          }
        }
      }
      img_reward->transform().SetLocalScale({scale, scale, scale});
      if (auto* rect = img_reward->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    }
    SetShown(tr_others_root, true);
    SetShown(tr_card_root, false);
  }
  SetShown(gameObject(), true);
}

void MilestonePopupItem::SetRewardImage(engine::Image* picture) {
  if (picture == nullptr) return;
  picture->set_sprite(IconName(_cur_milestone_reward));
  if (picture->transform().parent() != nullptr) SetShown(picture->transform().parent()->gameObject(), true);
}

// Answers for card packs only. League id 0 is passed when no league is found for the milestone's
// points, and the item itself is the anchor when there is no target picture.
void MilestonePopupItem::OnBtnShowRewardInfo() {
  if (_cur_milestone_reward.reward_type != kCardPack || !Hooks().show_pack_info) return;
  const RefLeague* league = RefLeague::GetLeague(_milestone_league_point);
  engine::Transform* anchor = img_target != nullptr ? &img_target->transform() : &transform();
  Hooks().show_pack_info(_cur_milestone_reward.ref_id, league != nullptr ? league->id : 0, anchor);
}

void UIMilestonePopup::InitSingleton() {
  UISingleton<UIMilestonePopup>::InitSingleton();
  gameObject()->SetActive(false);
}

bool UIMilestonePopup::InReach() const { return _cur_ref_milestone != nullptr && RowInReach(*_cur_ref_milestone); }

std::string UIMilestonePopup::WarningText() const {
  const int32_t point = _cur_ref_milestone != nullptr ? _cur_ref_milestone->league_point : 0;
  return StringManager::Format(StringManager::FindUIString("BATTLE_MILESTONE_NEEDTO_CP_WARNING"), {std::to_string(point)});
}

void UIMilestonePopup::Setup(const RefMilestoneByLeague* row, MilestoneRewardItem* caller) {
  if (row == nullptr) return;
  _cur_ref_milestone = row;
  // Held as a Ref because the node may be gone by the time the fly-in wants to complete it.
  _caller = engine::Ref<MilestoneRewardItem>(caller);
  Collect(*row, _list_milestone_reward);
  if (layoutGroup != nullptr) layoutGroup->spacing = _list_milestone_reward.size() == 2 ? -30.0f : 0.0f;
  const bool reach = InReach();
  if (txt_desc != nullptr) {
    txt_desc->set_text(reach ? StringManager::FindUIString("BATTLE_MILESTONE_SELECT_REWARD_DESC") : WarningText());
  }
  if (txt_title != nullptr) txt_title->set_text(StringManager::FindUIString("BATTLE_MILESTONE_SELECT_REWARD_TITLE"));
  // Hiding all items first keeps a row with two rewards from showing the third item of an earlier
  // row.
  for (MilestonePopupItem* item : items) SetShown(item, false);
  for (size_t i = 0; i < _list_milestone_reward.size() && i < items.size(); ++i) {
    if (items[i] != nullptr) items[i]->Setup(row->league_point, _list_milestone_reward[i], reach);
  }
  // The screen is captured before Show, so that the opening popup is not part of its own blurred
  // background.
  if (background != nullptr) background->SnapScreen();
  Show();
}

// All refusals come before the flag is raised, because only the reply lowers it again. Reach is
// worked out anew here, as the button can be tapped whatever Setup found.
void UIMilestonePopup::OnBtnGetReward(int reward_index) {
  if (_cur_ref_milestone == nullptr) return;
  if (!InReach()) {
    if (UIInform* inform = UIInform::instance()) inform->Single(1, WarningText());
    return;
  }
  if (MilestoneRewardItem::wait_get_reward) return;
  if (reward_index < 0 || reward_index >= static_cast<int>(_list_milestone_reward.size())) return;
  MilestoneRewardItem::wait_get_reward = true;
  _reward_index = reward_index;
  engine::Ref<UIMilestonePopup> self(this);
  HttpClient::instance().CompleteMilestone_byLeague(_cur_ref_milestone->league_point, reward_index,
                                                    [self](std::shared_ptr<MsgPackMessage> reply) {
                                                      // The reply may arrive after the popup is gone. The
                                                      // flag must be lowered even then, or the check above
                                                      // would refuse every later claim.
                                                      if (UIMilestonePopup* popup = self.get()) {
                                                        popup->CallbackGetReward(reply);
                                                      } else {
                                                        MilestoneRewardItem::wait_get_reward = false;
                                                      }
                                                    });
}

void UIMilestonePopup::CallbackGetReward(const std::shared_ptr<MsgPackMessage>& reply) {
  // A failed reply is not synced and the calling node is not completed; the flag is released and
  // the popup closes.
  if (!ReplyText::Succeeded(reply)) {
    engine::LogError("CallbackGetReward Failed");
    MilestoneRewardItem::wait_get_reward = false;
    Hide();
    return;
  }
  const MilestoneReward r = _list_milestone_reward[static_cast<size_t>(_reward_index)];
  MilestonePopupItem* item = items[static_cast<size_t>(_reward_index)];
  const engine::Transform* from =
      item != nullptr && item->img_reward != nullptr ? &item->img_reward->transform() : &transform();
  auto info = std::make_shared<UIRewardRoot::MoveInfo>(r.reward_type, r.ref_id, r.amount, from, false);
  // Has to be asked before ApplySync: afterwards the user data may already hold the card, and a
  // new one would pass for owned.
  if (IsCard(r.reward_type)) info->new_card = UserDataManager::instance().FindCard(r.ref_id) == nullptr;
  if (r.reward_type == kCardPack) {
    // Run ahead of ApplySync, while the user data is still in its state from before the reward.
    MilestoneHooks::Run(Hooks().prepare_card_state);
    MilestoneHooks::Run(Hooks().prepare_upgrade_info);
  }
  if (IsGoldOrRuby(r.reward_type)) MilestoneHooks::Run(Hooks().account_lock_save);
  ApplySync(*reply);
  UIRewardRoot* root = UIRewardRoot::instance();
  if (root != nullptr) {
    if (auto set = CommonOutput(*reply)) root->SetupRewardInfo(set);
  }
  // Lowered once the reply is applied and before the fly-in starts, so the animation does not hold
  // up the next claim.
  MilestoneRewardItem::wait_get_reward = false;
  engine::Ref<UIMilestonePopup> self(this);
  engine::Ref<MilestoneRewardItem> caller = _caller;
  // Both callbacks go through Refs, since the reward root may run them after the popup or the node
  // is gone. Without a reward root they are called directly, so the node is still completed and
  // the popup still closes.
  auto hide = [self] {
    if (UIMilestonePopup* popup = self.get()) popup->Hide();
  };
  auto start = [caller] {
    if (MilestoneRewardItem* node = caller.get()) node->CompleteGetReward();
  };
  if (root != nullptr) {
    root->SetupAction(hide, start);
    root->Show(info, 0.0f, 1.0f);
  } else {
    start();
    hide();
  }
  if (r.reward_type == kUnpackKey) MilestoneHooks::Run(Hooks().key_row_refresh);
  if (r.reward_type == kSkillPoint) MilestoneHooks::Run(Hooks().research_badge);
}

void UIMilestonePopup::Hide() {
  // The hook is optional and runs before the base class hides the popup, on a failed claim as well
  // as after a fly-in.
  if (Hooks().hero_model) Hooks().hero_model(0.0f, true);
  UISingleton<UIMilestonePopup>::Hide();
}
