/*
 * Fills one reward node of the road, shows whether it is locked, claimable or claimed, and handles
 * the taps on it. UpdateMilestoneItem binds a row and picks the plain or the league look; both run
 * through UpdateMilestone, which resets the node, places the icons and derives the state from the
 * claimed record and the best points. A tap on a reached node sends a claim for a single reward or
 * opens the popup for several, while a locked node shows a preview. The reply comes back to
 * CallbackGetReward, which applies the data, shows the reward and ends in CompleteGetReward. The
 * static wait_get_reward is shared by all nodes, so one claim from the road runs at a time.
 */
#include "ui/screens/milestone/MilestoneRewardItem.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/OwnPart.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestoneKit.h"
#include "ui/screens/milestone/UIMilestonePopup.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

using namespace MilestoneKit;
using namespace MilestoneRewards;

bool MilestoneRewardItem::wait_get_reward = false;

namespace {
MilestoneHooks& Hooks() { return MilestoneHooks::Get(); }

// One animation call: the state to play, the switch for each of the five effects and whether the
// base turns yellow.
struct AnimCall {
  const char* state;
  int arrival, outline, planes, arrive, reactivate;  // 1 on, 0 off, -1 unchanged
  bool yellow;
};
// PlayMilestoneAnim takes the index: 1 is claimable, 2 is just claimed, 4 is reactivated. Rows 0
// and 4 play the same state and differ in effects and tint. The -1 in row 1 leaves the planes as
// they were, which is off after UpdateMilestone.
constexpr AnimCall kCalls[5] = {
    {"MileStone_Reward_Achive", 1, 1, 1, 0, 0, true},  {"MileStone_Reward_Enable", 0, 1, -1, 0, 0, true},
    {"MileStone_Reward_Confirm", 0, 0, 0, 0, 0, false}, {"MileStone_League_Arrive", 1, 1, 1, 1, 0, true},
    {"MileStone_Reward_Achive", 1, 0, 0, 0, 1, false},
};

void Effect(engine::GameObject* o, int on) {
  if (on >= 0) SetShown(o, on == 1);
}

// Claims are recorded by league point, not by row. Without user data nothing counts as claimed.
bool Claimed(int32_t point) {
  return UserDataManager::is_instance_created() && UserDataManager::instance().milestone_manager().GetCompleteMilestone(point);
}
}  // namespace

void MilestoneRewardItem::Awake() { BindParts(); }

void MilestoneRewardItem::BindParts() {
  engine::GameObject& self = *gameObject();
  rt_root = gameObject();
  tr_reward = engine::FindInTree(self, "Reward");
  rt_reward_root = engine::FindInTree(self, "RewardRoot");
  tr_league = engine::FindInTree(self, "League");
  txt_milestone_league_point = engine::OwnPart(txt_milestone_league_point, self);
  rt_pivot = engine::FindInTree(self, "Pivot");
  tr_complete = engine::FindInTree(self, "Complete");
  btn_milestone = engine::OwnPart(btn_milestone, self);
  txt_amount = engine::OwnPart(txt_amount, self);
  for (auto*& img : array_img_reward) img = engine::OwnPart(img, self);
  for (auto*& img : array_img_base) img = engine::OwnPart(img, self);
  for (auto*& img : array_icon_league) img = engine::OwnPart(img, self);
  tr_effect_outline = engine::FindInTree(self, "Outline");
  tr_effect_arrival = engine::FindInTree(self, "Arrival");
  tr_effect_planes = engine::FindInTree(self, "Planes");
  tr_effect_arrive = engine::FindInTree(self, "Arrive");
  tr_effect_reactivate = engine::FindInTree(self, "Reactivate");
  img_ribbon = engine::OwnPart(img_ribbon, self);
  txt_league_point = engine::OwnPart(txt_league_point, self);
  anim_milestone = gameObject()->GetComponent<engine::Animator>();
  btn_rankup = engine::OwnPart(btn_rankup, self);
  // A copied node's buttons still call the original: bind them to this one.
  if (btn_milestone != nullptr) {
    // Clearing first also keeps a second BindParts from adding the handler twice, which would run
    // it twice for one tap.
    btn_milestone->RemoveAllListeners();
    btn_milestone->AddListener([this] { OnBtnShowMilestone(); });
  }
  if (btn_rankup != nullptr) {
    btn_rankup->RemoveAllListeners();
    btn_rankup->AddListener([this] { OnBtnShowRankUp(); });
  }
}

// Without a row this is 0, which is also a valid point for a real node; test the row itself where
// the difference matters.
int32_t MilestoneRewardItem::league_point() const { return _cur_ref_milestone != nullptr ? _cur_ref_milestone->league_point : 0; }
bool MilestoneRewardItem::league_shown() const { return IsShown(tr_league); }

void MilestoneRewardItem::UpdateMilestoneItem(MainBattle_Milestone* owner, const RefMilestoneByLeague* row,
                                              const RefLeague* league) {
  // The animator goes off before the state is worked out, because ShowState may turn it on again
  // through PlayMilestoneAnim. Done afterwards, it would stop the animation of a claimable node.
  if (anim_milestone != nullptr) anim_milestone->set_enabled(false);
  _owner = owner;
  _cur_ref_milestone = row;
  // A cutline of 0 is treated like no league, so such a node keeps the plain look.
  if (league != nullptr && league->cutline_point != 0) {
    UpdateLeagueInfo(*league);
  } else {
    UpdateMilestone();
  }
  // SetRewardInfo hides a node that has no rewards. This brings a reused node back once its new
  // row has some; the count was refreshed by the update just above.
  if (row != nullptr && _cur_reward_count > 0) SetShown(gameObject(), true);
}

// The node may still carry the look of an earlier row, so each part is set back before the new
// state is applied.
void MilestoneRewardItem::UpdateMilestone() {
  SetShown(tr_league, false);
  SetShown(btn_rankup, false);
  SetShown(tr_reward, true);
  SetShown(rt_reward_root, true);
  for (engine::GameObject* e : {tr_effect_outline, tr_effect_arrival, tr_effect_planes, tr_effect_arrive, tr_effect_reactivate}) {
    SetShown(e, false);
  }
  SetShown(txt_milestone_league_point, true);
  if (txt_milestone_league_point != nullptr) txt_milestone_league_point->set_text(std::to_string(league_point()));
  // A null row yields no rewards and leaves here, so the row can be dereferenced below.
  if (!SetRewardInfo()) return;
  if (_cur_ref_milestone->reset_by_season) {
    CheckStateReactive();
  } else {
    CheckState();
  }
  // While the tutorial is running, the node at 0 points hands its button to the owner as the
  // target.
  const bool tutorial = Hooks().tutorial_remaining && Hooks().tutorial_remaining();
  if (tutorial && league_point() == 0 && _owner != nullptr) _owner->btn_tutorial_target = btn_milestone;
}

// Runs the plain update first and then overrides parts of it: the league's cutline replaces the
// node's own point text. The order matters, since UpdateMilestone hides the league part and the
// rank-up button.
void MilestoneRewardItem::UpdateLeagueInfo(const RefLeague& league) {
  UpdateMilestone();
  SetShown(tr_league, true);
  SetShown(txt_league_point, true);
  SetShown(txt_milestone_league_point, false);
  if (img_ribbon != nullptr) {
    // Red marks a league with a non-zero season reset ratio; the others get white, which also
    // clears the red of an earlier row.
    const engine::Color want = league.season_reset_compression_ratio != 0.0f ? color_ribbon_red : engine::Color{1, 1, 1, 1};
    if (!SameColor(img_ribbon->color(), want)) img_ribbon->set_color(want);
  }
  if (txt_league_point != nullptr) txt_league_point->set_text(std::to_string(league.cutline_point));
  auto name = [](const std::shared_ptr<const IconSprite>& s) { return s != nullptr ? s->name : std::string(); };
  if (array_icon_league[0] != nullptr) array_icon_league[0]->set_sprite(name(league.icon_sprite()));
  for (int i : {1, 2}) {
    if (array_icon_league[i] != nullptr) array_icon_league[i]->set_sprite(league.icon + "_sword");
  }
  // A sub_id of 0 means no sub icon. A sub_id of 2 gives icon_league_sub_2.
  SetShown(array_icon_league[3], league.sub_id != 0);
  if (array_icon_league[3] != nullptr && league.sub_id != 0) {
    array_icon_league[3]->set_sprite("icon_league_sub_" + std::to_string(league.sub_id));
  }
  const bool rookie = Hooks().is_rookie_rankup && Hooks().is_rookie_rankup(league.id);
  SetShown(btn_rankup, rookie);
}

bool MilestoneRewardItem::SetRewardInfo() {
  // All icon holders are hidden first, because SetRewardsImage turns on just the slots it fills.
  // Otherwise a row with one reward could keep the icons of a former row with three.
  for (engine::Image* img : array_img_reward) {
    if (img != nullptr && img->transform().parent() != nullptr) SetShown(img->transform().parent()->gameObject(), false);
  }
  std::vector<MilestoneReward> rewards;
  if (_cur_ref_milestone != nullptr) Collect(*_cur_ref_milestone, rewards);
  _cur_reward_count = static_cast<int>(rewards.size());
  if (rewards.empty()) {
    SetShown(gameObject(), false);
    return false;
  }
  SetRewardsImage(rewards);
  // The node has one amount text and it belongs to the first reward: 500 gold with 2 cards reads
  // 500.
  if (txt_amount != nullptr) {
    txt_amount->set_text(NodeAmountText(rewards[0]));
    engine::Color c;
    if (AmountColor(rewards[0], c)) txt_amount->set_color(c);
  }
  return true;
}

// Expects at least one reward: with an empty list n - 1 would wrap around and index outside both
// tables. SetRewardInfo returns before that.
void MilestoneRewardItem::SetRewardsImage(const std::vector<MilestoneReward>& rewards) {
  // One reward in slot 1; two in slots 2 and 1; three in 0, 1, 2.
  static constexpr int kSlots[3][3] = {{1, -1, -1}, {2, 1, -1}, {0, 1, 2}};
  const size_t n = std::min<size_t>(rewards.size(), 3);
  const float size = kIconSize[n - 1];
  for (size_t i = 0; i < n; ++i) {
    // With two rewards, n is 2 and row {2, 1, -1} applies: the first reward goes to slot 2, the
    // second to slot 1. The loop ends at n, so a -1 is never used as an index.
    const int slot = kSlots[n - 1][i];
    engine::Image* img = array_img_reward[static_cast<size_t>(slot)];
    if (img == nullptr) continue;
    if (auto* rect = img->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize({size, size});
    img->set_sprite(IconName(rewards[i]));
    // Hero cards are placed by entries of type 3, other rewards by entries of their own type.
    const int32_t type = LookupType(rewards[i]);
    const RewardRectInfo* found = nullptr;
    for (const RewardRectInfo& info : rect_info) {
      if (info.reward_type == type) found = &info;  // the last entry of the type
    }
    // Offsets start from the stored slot position, not from where the icon is now, so refreshing a
    // node does not add them up. A base x of 20 with an offset of -5 gives 15 every time.
    const Vector2f base = reward_ori_position[static_cast<size_t>(slot)];
    const float scale = found != nullptr ? found->scale : 1.0f;
    const Vector2f at = found != nullptr ? Vector2f{base.x + found->position[0], base.y + found->position[1]} : base;
    img->transform().SetLocalScale({scale, scale, scale});
    if (auto* rect = img->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    if (img->transform().parent() != nullptr) SetShown(img->transform().parent()->gameObject(), true);
  }
}

// The points come from the owner page, and a node without owner or row has 0.
int32_t MilestoneRewardItem::BestPoints() const {
  if (_owner == nullptr || _cur_ref_milestone == nullptr) return 0;
  return BestPointsFor(*_cur_ref_milestone, _owner->user_cur_season_max_point(), _owner->user_total_season_max_point());
}

void MilestoneRewardItem::CheckState() {
  const bool claimed = Claimed(league_point());
  // Reached includes equality: a node at 300 opens with a best of exactly 300, and one at 0 is
  // open from the start.
  ShowState(claimed, BestPoints() >= league_point());
}

// The choice between season and total points is made in BestPointsFor by the row's flag, so the
// test reads the same as in CheckState.
void MilestoneRewardItem::CheckStateReactive() {
  const bool claimed = Claimed(league_point());
  ShowState(claimed, BestPoints() >= league_point());
}

// Claimed wins over reached. Claimed nodes get a white base and the claimed scale, reached ones
// play call 1 and turn yellow, and locked ones stay white. The pivot goes back to scale 1 for
// unclaimed nodes, since a claimed row may have left it at kClaimedScale.
void MilestoneRewardItem::ShowState(bool claimed, bool reached) {
  if (claimed || !reached) {
    SetBaseColor({1, 1, 1, 1});
  } else {
    PlayMilestoneAnim(1);
  }
  SetShown(tr_complete, claimed);
  if (claimed) {
    SkipCompleteGetReward();
  } else if (rt_pivot != nullptr) {
    rt_pivot->transform().SetLocalScale({1, 1, 1});
  }
}

void MilestoneRewardItem::SetBaseColor(engine::Color color) {
  if (array_img_base.empty() || array_img_base[0] == nullptr) return;
  // The first image stands for all of them. This holds as long as the base images are tinted
  // together; tinting one elsewhere could make this skip a needed change.
  if (SameColor(array_img_base[0]->color(), color)) return;
  for (engine::Image* img : array_img_base) {
    if (img != nullptr) img->set_color(color);
  }
}

// Plays row call of kCalls and sets the effects and tint to match. Values outside 0 to 4 are
// ignored. The state name and the play count are recorded even when the node has no animator.
void MilestoneRewardItem::PlayMilestoneAnim(int call) {
  if (call < 0 || call > 4) return;
  const AnimCall& c = kCalls[call];
  if (anim_milestone != nullptr) {
    // UpdateMilestoneItem switched the animator off, so it has to be enabled before a state can
    // play.
    anim_milestone->set_enabled(true);
    anim_milestone->Play(c.state, 0, 0.0f);
  }
  last_state_ = c.state;
  ++play_counts_[static_cast<size_t>(call)];
  Effect(tr_effect_arrival, c.arrival);
  Effect(tr_effect_outline, c.outline);
  Effect(tr_effect_planes, c.planes);
  Effect(tr_effect_arrive, c.arrive);
  Effect(tr_effect_reactivate, c.reactivate);
  SetBaseColor(c.yellow ? color_base_yellow : engine::Color{1, 1, 1, 1});
}

void MilestoneRewardItem::ShowReactivate() { PlayMilestoneAnim(4); }
// Leaves tr_complete and the pivot scale alone; SkipCompleteGetReward is the one that sets them
// directly.
void MilestoneRewardItem::CompleteGetReward() { PlayMilestoneAnim(2); }

// Puts a node that was claimed earlier straight into its end look, without playing the claim
// animation.
void MilestoneRewardItem::SkipCompleteGetReward() {
  SetShown(tr_complete, true);
  for (engine::GameObject* e : {tr_effect_outline, tr_effect_arrival, tr_effect_planes, tr_effect_arrive, tr_effect_reactivate}) {
    SetShown(e, false);
  }
  if (rt_pivot != nullptr) rt_pivot->transform().SetLocalScale({kClaimedScale, kClaimedScale, kClaimedScale});
}

void MilestoneRewardItem::OnBtnShowMilestone() {
  Sound(Const::UISound_Default_Cute_Touch, 1);
  if (_cur_ref_milestone == nullptr || !UserDataManager::is_instance_created()) return;
  const auto& league = UserDataManager::instance().league();
  if (league == nullptr) return;
  // Reads the points from the current league data instead of the owner's values used by
  // BestPoints. For a node at 500, a best of 480 shows the preview and 500 starts the claim; if it
  // is already claimed, the tap only makes its sound.
  const int32_t best = BestPointsFor(*_cur_ref_milestone, league->cur_season_max_point_by_milestone(), league->total_season_max_point);
  if (best < league_point()) {
    ShowRewardInfo();
  } else if (!Claimed(league_point())) {
    GetMilestoneReward();
  }
}

void MilestoneRewardItem::GetMilestoneReward() {
  // Several rewards go to the popup, which receives the row and this node; no request is sent from
  // here.
  if (_cur_reward_count > 1) {
    if (UIMilestonePopup* popup = UIMilestonePopup::instance()) popup->Setup(_cur_ref_milestone, this);
    if (Hooks().hero_model) Hooks().hero_model(0.0f, false);
    return;
  }
  // While a claim is pending, taps on other single-reward nodes are dropped too. Each path of the
  // reply must clear the flag, or none of them could claim again.
  if (wait_get_reward) return;
  wait_get_reward = true;
  // The node can be destroyed before the reply arrives, so the callback holds a Ref instead of a
  // plain pointer and releases the flag itself when the node is gone.
  engine::Ref<MilestoneRewardItem> self(this);
  HttpClient::instance().CompleteMilestone_byLeague(league_point(), 0, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (MilestoneRewardItem* item = self.get()) {
      item->CallbackGetReward(reply);
    } else {
      wait_get_reward = false;
    }
  });
}

void MilestoneRewardItem::CallbackGetReward(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!ReplyText::Succeeded(reply)) {
    engine::LogError("CallbackGetReward Failed");
    wait_get_reward = false;
    return;
  }
  std::vector<MilestoneReward> rewards;
  if (_cur_ref_milestone != nullptr) Collect(*_cur_ref_milestone, rewards);
  const MilestoneReward first = rewards.empty() ? MilestoneReward{} : rewards[0];
  // The reward starts from the image in slot 0, or from the node itself when that image is
  // missing.
  engine::Transform* from = array_img_reward[0] != nullptr ? &array_img_reward[0]->transform() : &transform();
  MilestoneHooks::Destination dest;
  // Hero cards and keys ask a hook for their destination; other rewards keep the default one.
  if (IsHeroCard(first) && Hooks().hero_destination) dest = Hooks().hero_destination();
  if (first.reward_type == kUnpackKey && Hooks().key_destination) dest = Hooks().key_destination(first.amount);
  auto info = std::make_shared<UIRewardRoot::MoveInfo>(first.reward_type, first.ref_id, first.amount, from, dest.tr_dest,
                                                       dest.callback_obj, dest.callback_name);
  if (IsGoldOrRuby(first.reward_type)) MilestoneHooks::Run(Hooks().account_lock_save);
  // Has to run before ApplySync, so that FindCard still sees the cards held before this reward.
  // The hooks around it also run ahead of the sync.
  if (IsCard(first.reward_type)) info->new_card = UserDataManager::instance().FindCard(first.ref_id) == nullptr;
  if (first.reward_type == kCardPack) {
    MilestoneHooks::Run(Hooks().prepare_card_state);
    MilestoneHooks::Run(Hooks().prepare_upgrade_info);
  }
  ApplySync(*reply);
  UIRewardRoot* root = UIRewardRoot::instance();
  if (root != nullptr) {
    if (auto set = CommonOutput(*reply)) root->SetupRewardInfo(set);
  }
  // The flag is cleared before the reward is shown, so another node can be claimed while that is
  // still running.
  wait_get_reward = false;
  engine::Ref<MilestoneRewardItem> self(this);
  if (root != nullptr) {
    // The node may be gone by the time the action runs, hence the second Ref. Without a reward
    // root the node completes at once.
    root->SetupAction([self] {
      if (MilestoneRewardItem* item = self.get()) item->CompleteGetReward();
    });
    root->Show(info, 0.0f, 1.0f);
  } else {
    CompleteGetReward();
  }
  if (first.reward_type == kSkillPoint) MilestoneHooks::Run(Hooks().research_badge);
}

// Preview for a node not yet reached. Several rewards open the same popup as a claim; a single one
// is shown by type, and gold, rubies, keys and skill points open nothing.
void MilestoneRewardItem::ShowRewardInfo() {
  if (_cur_reward_count > 1) {
    if (UIMilestonePopup* popup = UIMilestonePopup::instance()) popup->Setup(_cur_ref_milestone, this);
    if (Hooks().hero_model) Hooks().hero_model(0.0f, false);
    return;
  }
  std::vector<MilestoneReward> rewards;
  if (_cur_ref_milestone != nullptr) Collect(*_cur_ref_milestone, rewards);
  if (rewards.empty()) return;
  const MilestoneReward& r = rewards[0];
  if (IsCard(r.reward_type)) {
    // A card without an actor in the reference data opens no info.
    if (RefDataManager::GetRefData<RefActor>(r.ref_id) != nullptr && Hooks().show_card_info) Hooks().show_card_info(r.ref_id);
  } else if (r.reward_type == kCardPack) {
    const RefLeague* league = RefLeague::GetLeague(league_point());
    engine::Transform* anchor = btn_milestone != nullptr ? &btn_milestone->transform() : &transform();
    // The pack info also takes the league found at this node's points, or 0 when there is none,
    // and the button as its anchor.
    if (Hooks().show_pack_info) Hooks().show_pack_info(r.ref_id, league != nullptr ? league->id : 0, anchor);
  } else if (r.reward_type == kVip0 || r.reward_type == kVip1) {
    if (Hooks().hero_model) Hooks().hero_model(0.0f, false);
    if (Hooks().show_monthly_vip) Hooks().show_monthly_vip(r.ref_id);
  }
}

void MilestoneRewardItem::OnBtnShowLeagueInfo() {
  if (_cur_ref_milestone == nullptr) return;
  const RefLeague* league = RefLeague::GetLeague(league_point());
  // Nodes whose points match no league do nothing here.
  if (league != nullptr && Hooks().show_league_info) Hooks().show_league_info(league->id, false);
}

void MilestoneRewardItem::OnBtnShowRankUp() { MilestoneHooks::Run(Hooks().show_rankup_popup); }
void MilestoneRewardItem::AnimEventPlaySound() { Sound(Const::UISound_MilestoneItem_Appear, 1); }
// UpdateMilestone already shows tr_reward, so this has an effect only if something has hidden it
// since.
void MilestoneRewardItem::AnimEventSetActive() { SetShown(tr_reward, true); }
