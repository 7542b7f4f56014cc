/*
 * Shows one quest slot in a popup and carries out the claim of its reward. Show stores the quest
 * and fills the layout, reward, buttons and portrait from it. A claim goes from OnBtnComplete
 * through SendQuestComplete to OnCompleteReply, which applies the reply to the user data, works
 * out how many icons fly and starts the _OnBtnComplete routine; that routine plays the stamp,
 * sends the icons and hides the popup. Links to the battle page, menu, tooltip and video go
 * through Hooks(), whose entries may be unset and are tested or passed to Run. The lock taken for
 * a claim spans the request and the presentation, so each way out of them has to consider it.
 */
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "actors/units/Character.h"
#include "field/castle/CastleCrowd.h"
#include "actors/templates/ActorData.h"
#include "foundation/random/PresentationRandom.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueGrowth.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestGroup.h"
#include "refdata/strings/StringManager.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"
#include "ui/screens/quests/QuestKit.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/quests/UserQuest.h"

using namespace QuestKit;

namespace {

constexpr int32_t kSoldierHero = 10200;
constexpr int32_t kHeroType = 3;
constexpr int kGameModesTab = 4;
constexpr int kBattlePage = 3;
constexpr int kHeroUIIndexQuestDetail = 2;

// Two codes share each currency's look and icon flight. They differ in OnAnimationProcess, where
// 11 and 31 scale the amount through RefLeagueGrowth and 10 and 30 take the plain row value.
bool IsGold(int32_t t) { return t == 10 || t == 11; }
bool IsCash(int32_t t) { return t == 30 || t == 31; }
bool IsPack(int32_t t) { return t == 91; }
// 170 and 171 are accepted as known types, but CountIcons gives them 0 icons, so nothing flies for
// them.
bool IsCastleTabType(int32_t t) { return t == 70 || t == 170 || t == 171; }

const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }

const UserGameData* Game() {
  // Tests for the manager first, so that asking for the game data does not create it.
  return UserDataManager::is_instance_created() ? UserDataManager::instance().game_data().get() : nullptr;
}

// Where the current touch is on the screen: the first touch, else the mouse.
Vector2f TouchPosition() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return {};
  const auto& touches = e->input().touches();
  return touches.empty() ? e->input().mousePosition() : touches.front().position;
}

std::string ProgressText(const UserQuest& quest, int goal) {
  // The number is larger once the quest is complete. A running quest at 3 of 5 gives
  // "<color=#096853FF><size=24>3</size></color>/5".
  const char* size = quest.is_complete() ? "30" : "24";
  return std::string("<color=#096853FF><size=") + size + ">" + std::to_string(quest.progress_display()) +
         "</size></color>/" + std::to_string(goal);
}

}  // namespace

void UIQuestInfoDetail_2::InitSingleton() {
  UISingleton<UIQuestInfoDetail_2>::InitSingleton();
  SetShown(btn_double_reward, false);
  // The resting place is recorded here, before any close can slide the pivot; HideRoutine and
  // SetupPortrait both measure from it.
  if (tr_portrait_pivot != nullptr) pivot_home_ = tr_portrait_pivot->transform().localPosition();
  gameObject()->SetActive(false);
  init_user_data_ = false;
}

void UIQuestInfoDetail_2::InitUserData() {
  UISingleton<UIQuestInfoDetail_2>::InitUserData();
  // Opens the gate in Update, which until then leaves the tooltip and the user data behind it
  // alone.
  init_user_data_ = true;
}

void UIQuestInfoDetail_2::Show(std::shared_ptr<UserQuest> quest) {
  if (quest == nullptr || quest->ref_data() == nullptr) return;
  // A new showing may claim again. After a successful claim the flag stays set until this line
  // runs.
  send_req_ = false;
  if (background != nullptr) background->SnapScreen();
  // Must come before the move below, which leaves the quest parameter null.
  PlayDeployVoice(quest->ref_data()->client_id);
  user_quest_ = std::move(quest);
  const RefQuest& row = *user_quest_->ref_data();
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(row.client_id);
  const bool soldier = row.client_id == kSoldierHero;
  const bool hero = soldier || (actor != nullptr && actor->type == kHeroType);
  Layout(hero);
  // Decided by quest id alone at this point. SetupButtons runs later and hides the button again
  // for a complete quest, so the two must keep this order.
  SetShown(btn_shortcut, row.id == 200 || row.id == 211);
  SetText(txt_title, StringManager::GetQuestName(row.id));
  SetText(txt_desc, StringManager::Format(StringManager::GetQuestDesc2(row.id),
                                          {N0(row.goal), N0(row.cond1), N0(row.cond2), N0(row.cond3), N0(row.cond4), N0(row.cond5)}));
  SetText(txt_progress, ProgressText(*user_quest_, row.goal));
  SetupReward();
  SetupButtons();
  SetupPortrait(hero, soldier);
  UISingleton<UIQuestInfoDetail_2>::Show();
  // Puts the stamp animation back to its ready state, because an earlier claim may have left it at
  // the end.
  if (animator_complete != nullptr) animator_complete->Play("Quest_Complete_Ready", 0, 0.0f);
}

// The quest's actor says its deploy line: from the first castle actor of
// that kind, else from the actor's own template.
void UIQuestInfoDetail_2::PlayDeployVoice(int32_t client_id) {
  const engine::AudioClip* clip = nullptr;
  if (Castle* castle = Castle::instance()) {
    for (const CastleMember& m : castle->crowd().members()) {
      if (m.ref_actor == nullptr || m.ref_actor->id != client_id) continue;
      const Character* actor = castle->ActorOf(m.id);
      if (actor != nullptr && actor->actor_data() != nullptr) clip = actor->actor_data()->PickAudioClip(Const::ActorSound_Deploy);
      // Stops at the first member of that kind even if it gave no clip; the template below is then
      // tried instead.
      break;
    }
  }
  if (clip == nullptr) {
    const RefActor* row = RefDataManager::GetRefData<RefActor>(client_id);
    const ActorData* data = row != nullptr ? Castle::GetActorDataSource(*row) : nullptr;
    if (data != nullptr) clip = data->PickAudioClip(Const::ActorSound_Deploy);
  }
  if (clip == nullptr) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(clip, 1);
}

void UIQuestInfoDetail_2::Update() {
  if (init_user_data_) UpdateCardPackTooltip();
}

// While the quest pays a card pack, a touch on its icon holds the
// pack-contents tooltip open; a touch anywhere else closes it.
void UIQuestInfoDetail_2::UpdateCardPackTooltip() {
  // Tests the quest row's own reward type, while SetupReward draws the slot's view reward.
  if (user_quest_ == nullptr || user_quest_->ref_data() == nullptr || !IsPack(user_quest_->ref_data()->reward_type)) return;
  if (!FieldInputModule::IsTouchDown(false) && !FieldInputModule::IsTouchDrag(false)) return;
  // The hit test comes first because the loop below reads its outcome from the shared
  // raycast_result().
  FieldInputModule::TestHitUI(TouchPosition(), nullptr);
  const engine::GameObject* icon = img_cardpack_icon != nullptr ? img_cardpack_icon->gameObject() : nullptr;
  bool on_icon = false;
  for (const engine::RaycastResult& hit : FieldInputModule::raycast_result()) on_icon = on_icon || (icon != nullptr && hit.gameObject == icon);
  // From here on img_cardpack_icon is known to be set, since a hit cannot match a null icon; the
  // open call below relies on that.
  if (!on_icon) {
    Run(Hooks().card_pack_tooltip_close);
    return;
  }
  if (!Hooks().card_pack_tooltip_open) return;
  if (Hooks().card_pack_tooltip_listen) Hooks().card_pack_tooltip_listen(true);
  const auto& league = UserDataManager::instance().league();
  // Without league data the tooltip is opened with league id 0.
  Hooks().card_pack_tooltip_open(user_quest_->ref_data()->reward_ref_id, league != nullptr ? league->cur_league_id() : 0,
                                 img_cardpack_icon->gameObject()->GetComponent<engine::RectTransform>());
}

void UIQuestInfoDetail_2::Layout(bool hero) {
  // This index picks the entry of the size and position arrays: 0 for a hero, 1 for a unit. The
  // arrays in the header must be filled in that order.
  layout_index_ = hero ? kHeroLayout : kUnitLayout;
  SetShown(tr_vertical_buttons, hero);
  SetShown(tr_horizontal_buttons, !hero);
  engine::GameObject* parent = hero ? tr_vertical_buttons : tr_horizontal_buttons;
  if (parent != nullptr) {
    // One set of buttons serves both layouts, so they are moved under whichever parent was just
    // shown. Left under the other one, they would be hidden with it.
    for (engine::Button* b : {btn_shortcut, btn_change, btn_ok, btn_reward}) {
      if (b != nullptr) b->transform().SetParent(&parent->transform(), false);
    }
  }
  SetShown(tr_pading[0], !hero);
  SetShown(tr_pading[1], hero);
  const size_t i = static_cast<size_t>(layout_index_);
  if (tr_desc_parent != nullptr) tr_desc_parent->SetSizeDelta(desc_parent_size[i]);
  for (engine::RectTransform* text : tr_desc_texts) {
    if (text != nullptr) text->SetSizeDelta(desc_text_size[i]);
  }
  // Only the end height changes, and it has to be set before Show reaches the base Show.
  if (show_animation != nullptr) show_animation->end_local_pos.y = show_animatio_end_pos_y[i];
}

// Shown by the slot's view reward (its own reward when set, else the
// quest's), as the claim reads it.
void UIQuestInfoDetail_2::SetupReward() {
  const int32_t type = user_quest_->view_reward_type();
  const bool pack = IsPack(type);
  SetShown(tr_cardpack_reward, pack);
  SetShown(tr_other_reward, !pack);
  // Icons() may be null, in which case both sprite calls below receive a null icon.
  const auto icon = Icons() != nullptr ? Icons()->GetPaymentIcon_RefID(type, user_quest_->view_reward_ref_id()) : nullptr;
  if (pack) {
    SetSprite(img_cardpack_icon, icon);
    const auto& league = UserDataManager::instance().league();
    // The league's name and icon belong to the pack reward; without a league they keep their
    // former content.
    if (league != nullptr) {
      SetText(txt_league_name, league->name());
      if (const RefLeague* ref = RefDataManager::GetRefData<RefLeague>(league->cur_league_id())) {
        SetSprite(img_league_icon, ref->icon_sprite_small());
      }
    }
  } else {
    SetSprite(img_reward_icon, icon);
  }
  SetText(txt_reward_count, "x" + N0(user_quest_->view_reward_amount()));
  SetShown(tr_ruby_effect, IsCash(type));
}

void UIQuestInfoDetail_2::SetupButtons() {
  const bool complete = user_quest_->is_complete();
  const int32_t id = user_quest_->ref_id;
  SetShown(btn_ok, !complete);
  SetShown(btn_reward, complete);
  // A claim from an earlier showing may have left the button disabled, so each setup enables it
  // again.
  if (btn_reward != nullptr) btn_reward->set_interactable(true);
  SetShown(btn_double_reward, complete && Hooks().double_claim_offered && Hooks().double_claim_offered());
  if (btn_double_reward != nullptr) btn_double_reward->set_interactable(true);
  SetShown(img_check, complete);
  if (complete) {
    SetShown(btn_change, false);
    // Overrides what Show decided by quest id. The running branch leaves the shortcut untouched
    // for the same reason.
    SetShown(btn_shortcut, false);
  } else {
    const RefQuestGroup* group = user_quest_->ref_quest_group();
    // Uses the same condition as OnBtnChange, which tests it once more at the press because the
    // group may have changed by then.
    SetShown(btn_change, group != nullptr && group->can_renew_now);
  }
  SetText(txt_unit_desc, complete ? StringManager::GetQuestDesc_Complete(id) : StringManager::GetQuestDesc3(id));
  if (const Others_IconsData_Manager* icons = Icons()) {
    SetSprite(img_state_board, icons->GetQuestStateBoard(complete ? 1 : 0));
    SetSprite(img_state_icon, icons->GetQuestStateIcon(complete ? 1 : 0));
  }
}

void UIQuestInfoDetail_2::SetupPortrait(bool hero, bool soldier) {
  const int32_t client_id = user_quest_->ref_data()->client_id;
  SetShown(tr_unit_portrait, !hero);
  SetShown(img_soldier, soldier);
  SetShown(tr_portrait_pivot, hero);
  // Back from where the last close slid it.
  if (tr_portrait_pivot != nullptr) {
    // Reopening within the half second of a close would otherwise let the running slide pull the
    // pivot away from its home again.
    engine::Tweens::cancel(*tr_portrait_pivot);
    tr_portrait_pivot->transform().SetLocalPosition(pivot_home_);
  }
  // The soldier counts as a hero for the layout but has its own image, so no model is loaded for
  // it.
  if (hero && !soldier) {
    if (hero_pivot != nullptr) hero_pivot->Setup(client_id, 0, kHeroUIIndexQuestDetail);
    Run(Hooks().menu_canvas_skin);
  }
  // Heroes are done here; the icon and its placement below are for units.
  if (hero || img_unit_icon == nullptr) return;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(client_id);
  img_unit_icon->set_sprite(actor != nullptr ? actor->icon : std::string());
  if (ActorPortraitManager::instance == nullptr) return;
  // A unit without a placement entry keeps the position and scale of the icon shown before it.
  if (const auto place = ActorPortraitManager::instance->GetQuestDetailInfo_Unit(client_id)) {
    img_unit_icon->transform().SetLocalPosition(place->position);
    img_unit_icon->transform().SetLocalScale(place->scale);
  }
}

void UIQuestInfoDetail_2::Interactable(bool on) {
  // Affects the single-claim button alone; the doubled one is switched separately in
  // EnableRewardButtons.
  if (btn_reward != nullptr) btn_reward->set_interactable(on);
}

void UIQuestInfoDetail_2::EnableRewardButtons() {
  Interactable(true);
  if (btn_double_reward != nullptr) btn_double_reward->set_interactable(true);
}

void UIQuestInfoDetail_2::OnBtnComplete() {
  Interactable(false);
  // Taken before the request goes out. OnCompleteReply releases it on failure; after a success the
  // presentation or the hiding does.
  Lock(true);
  SendQuestComplete(0);
}

void UIQuestInfoDetail_2::OnBtnComplete_Double() {
  Interactable(false);
  // The video may end after the popup is gone, so the callback holds a Ref and tests it rather
  // than keeping a bare pointer.
  engine::Ref<UIQuestInfoDetail_2> self(this);
  auto cancel = [self] {
    if (UIQuestInfoDetail_2* s = self.get()) s->Interactable(true);
  };
  // No claim is sent from this method. With no video hook set, cancel runs at once and the
  // single-claim button takes presses again.
  if (Hooks().show_video_double) {
    Hooks().show_video_double(cancel);
  } else {
    cancel();
  }
}

void UIQuestInfoDetail_2::SendQuestComplete(int ad) {
  // Allows one request per showing: the flag falls back on a failed reply or at the next Show, so
  // a repeated press sends nothing more.
  if (send_req_ || user_quest_ == nullptr) return;
  send_req_ = true;
  engine::Ref<UIQuestInfoDetail_2> self(this);
  HttpClient::instance().Quest_Complete(
      user_quest_->slot_id,
      [self, ad](std::shared_ptr<MsgPackMessage> reply) {
        // The reply can arrive after the popup was destroyed. Nobody is left to present the reward
        // then, so the lock is lifted directly.
        if (UIQuestInfoDetail_2* s = self.get()) {
          s->OnCompleteReply(ad, reply);
        } else {
          Lock(false);
        }
      },
      ad != 0);
}

void UIQuestInfoDetail_2::OnCompleteReply(int ad, const std::shared_ptr<MsgPackMessage>& reply) {
  // A reply that cannot name the slot or its progress would zero the
  // slot: refused as a failure, the slot kept as it was.
  const bool usable = reply != nullptr && !reply->failed() && HasInt(*reply, "slot_id") && HasInt(*reply, "progress");
  if (!usable) {
    engine::LogError("Quest_Complete Fail : {0}", reply != nullptr ? reply->error_message().value_or("") : std::string());
    // Failure restores the button, the flag and the lock together, so the player can try again in
    // the same popup.
    Interactable(true);
    send_req_ = false;
    Lock(false);
    return;
  }
  // The type and the balance are read before PostProcess_Quest_Complete changes the user data.
  // CountIcons needs the old balance to find what was gained.
  const int32_t type = user_quest_->view_reward_type();
  claimed_ref_type_ = user_quest_->ref_data() != nullptr ? user_quest_->ref_data()->reward_type : type;
  const UserGameData* game = Game();
  // Starts as the cash balance and is replaced below for gold and for type 70. For other types the
  // value is not used.
  int64_t before = game != nullptr ? game->Cash() : 0;
  if (IsCash(type)) Run(Hooks().account_lock_save);
  if (IsGold(type)) {
    before = game != nullptr ? game->gold : 0;
    Run(Hooks().account_lock_save);
  }
  if (type == 70) before = game != nullptr ? game->unpack_key : 0;
  if (IsPack(type)) {
    Run(Hooks().prepare_card_state);
    Run(Hooks().prepare_upgrade_info);
    // Kept in a member because the routine shows the pack's contents later, after the stamp.
    reward_info_ = CommonOutputSet(*reply);
  }
  // Saved before the reply is applied; OnAnimationProcess uses it to scale a reward of type 31.
  quest_league_growth_ref_id_ = user_quest_->league_growth_ref_id;
  UserDataManager::instance().PostProcess_Quest_Complete(*reply);
  // Has to follow PostProcess_Quest_Complete, otherwise the difference to the old balance would be
  // 0 and no icon would fly.
  const int icons = CountIcons(type, before);
  if (Hooks().battle_page_active && Hooks().battle_page_active()) Run(Hooks().battle_page_update_quest_info);
  // Prefers a host other than the popup, so that hiding the popup does not end the presentation.
  // The popup itself is the fallback.
  engine::Component* host = Hooks().routine_host ? Hooks().routine_host() : nullptr;
  (host != nullptr ? host : this)->StartCoroutine(_OnBtnComplete(ad, type, icons));
}

// Turns the gain into a number of icons from 0 to kMaxIcons. Both obtain hooks receive that number
// of icons, not the amount gained.
int UIQuestInfoDetail_2::CountIcons(int32_t type, int64_t before) {
  const UserGameData* game = Game();
  if (game == nullptr) return 0;
  if (IsCash(type)) {
    // The clamp works on 64 bits before the narrowing to int, so a huge gain becomes 20 and a
    // lower balance becomes 0.
    const int n = static_cast<int>(std::clamp<int64_t>(game->Cash() - before, 0, kMaxIcons));
    if (Hooks().account_obtain_increase) Hooks().account_obtain_increase(30, n);
    return n;
  }
  if (IsGold(type)) {
    // One icon stands for 10 gold: from 1000 to 1150 gives 15 icons, a gain of 9 gives none, and
    // 200 or more gives 20.
    const int n = static_cast<int>(std::clamp<int64_t>((game->gold - before) / 10, 0, kMaxIcons));
    if (Hooks().account_obtain_increase) Hooks().account_obtain_increase(10, n);
    return n;
  }
  if (type == 70) {
    const int n = static_cast<int>(std::clamp<int64_t>(game->unpack_key - before, 0, kMaxIcons));
    if (Hooks().menu_move_icon_count) Hooks().menu_move_icon_count(n);
    return n;
  }
  // A pack flies as one icon, whatever its contents.
  return IsPack(type) ? 1 : 0;
}

engine::Routine UIQuestInfoDetail_2::_OnBtnComplete(int ad, int32_t type, int icons) {
  // The routine can outlive the popup on its host, so self is tested after a wait before any
  // member is touched.
  engine::Ref<UIQuestInfoDetail_2> self(this);
  Lock(true);
  if (ad == 1 && animator_double != nullptr) {
    animator_double->set_enabled(true);
    animator_double->SetTrigger(engine::NameHash("double"));
    // Gives the doubling animation its second before the stamp starts.
    co_await engine::WaitForSeconds(1.0f);
  } else if (animator_double != nullptr) {
    animator_double->set_enabled(false);
  }
  if (self.get() == nullptr) co_return;
  UISound(Const::OutGameSnd_adjutant_system_quest);
  if (animator_complete != nullptr) animator_complete->SetTrigger(engine::NameHash("complete"));
  co_await engine::WaitForSeconds(1.0f);
  if (self.get() == nullptr) co_return;
  // The pack's contents are shown before the icon flies, which can hide this popup while the
  // routine goes on.
  if (IsPack(type) && Hooks().show_quest_reward) {
    Hooks().show_quest_reward(reward_info_, img_cardpack_icon != nullptr ? img_cardpack_icon->sprite() : std::string());
  }
  if (!IsGold(type) && !IsCash(type) && !IsCastleTabType(type) && !IsPack(type)) {
    engine::LogError("unknown reward type!! - {0}", type);
    icons = 0;
  }
  co_await engine::EndOfFrame();
  if (self.get() == nullptr) co_return;
  FlyVolley(type, icons, false);
  // Matches the 0.1 second between icons in FlyVolley. A single claim with 15 icons takes 1 second
  // for the stamp, 1.5 for the volley and 1 more before the popup hides, about 3.5 seconds in all.
  co_await engine::WaitForSeconds(0.1f * static_cast<float>(icons));
  // A doubled claim sends the same number of icons a second time after a short pause, with the
  // wide spread.
  if (ad == 1 && self.get() != nullptr) {
    co_await engine::WaitForSeconds(0.5f);
    if (self.get() == nullptr) co_return;
    FlyVolley(type, icons, true);
    co_await engine::WaitForSeconds(0.1f * static_cast<float>(icons));
  }
  co_await engine::WaitForSeconds(1.0f);
  if (UIQuestInfoDetail_2* s = self.get()) {
    // Hidden meanwhile (the pack's reveal, a page switch): its hiding
    // cannot lift the lock any more.
    if (s->gameObject()->activeSelf()) {
      // The lock is still held here; HideRoutine lifts it after the slide.
      s->Hide();
    } else {
      Lock(false);
    }
    s->Interactable(true);
  } else {
    Lock(false);
  }
}

// One volley of flying icons toward the type's destination; the count is
// recorded whether or not a destination exists.
void UIQuestInfoDetail_2::FlyVolley(int32_t type, int icons, bool wide) {
  // Recorded before the early return, so volleys() also lists volleys with 0 icons or no
  // destination.
  volleys_.push_back({icons, engine().time().time(), type});
  engine::Transform* dest = Hooks().fly_destination ? Hooks().fly_destination(type) : nullptr;
  if (dest == nullptr || icons <= 0) return;
  UIMoveToObj::MovetoParam param;
  param.obj_base = IsPack(type) ? img_cardpack_icon : img_reward_icon;
  param.dest_tr = dest;
  param.callback_obj = Hooks().fly_receiver ? Hooks().fly_receiver(type) : nullptr;
  // The receiver is told by method name, so these strings must match the names on the object that
  // fly_receiver returns.
  param.callback_name = IsGold(type) ? "OnMoveIconCompleteGold" : IsCash(type) ? "OnMoveIconCompleteRuby" : "OnMoveIconComplete";
  param.speed = IsPack(type) ? 1.3f : 2.0f;
  param.destroy_delay_time = IsPack(type) ? 0.5f : 0.0f;
  param.block_scaleing = IsCastleTabType(type);
  for (int i = 0; i < icons; ++i) {
    // Type 70 keeps its first volley narrow, from -1 to 1; its second volley and the other types
    // spread from -3 to 3.
    const float spread = type == 70 && !wide ? 1.0f : 3.0f;
    param.gravity_x = PresentationRandom::Range(-spread, spread);
    param.gravity_y = PresentationRandom::Range(0.3f, 0.7f);
    // Icons leave one after another: with 5 icons the delays run from 0 to 0.4 seconds.
    param.start_delay_time = 0.1f * static_cast<float>(i);
    if (UIMoveToObj* fader = param.CreateMoveFader()) fader->StartMove();
  }
}

// Index 1 plays the stamp sound, index 2 starts the doubled count, and other values do nothing.
void UIQuestInfoDetail_2::OnAnimationProcess(int index) {
  if (index == 1) {
    UISound(Const::UISound_Quest_Stamp);
    return;
  }
  if (index != 2 || user_quest_ == nullptr || user_quest_->ref_data() == nullptr || reward_count == nullptr) return;
  const RefQuest& row = *user_quest_->ref_data();
  int64_t a = row.reward_value;
  if (row.reward_type == 31) {
    const RefLeagueGrowth* growth = RefDataManager::GetRefData<RefLeagueGrowth>(RefLeagueGrowth::makeKey(31, quest_league_growth_ref_id_));
    // The cast cuts off fractions: a ratio of 1.25 on a value of 50 gives 62. Without a growth row
    // the plain value stays.
    a = growth != nullptr ? static_cast<int64_t>(growth->growh_ratio * static_cast<float>(row.reward_value)) : a;
  } else if (row.reward_type == 11) {
    a = RefLeagueGrowth::GetRewardAmount(11, user_quest_->league_growth_ref_id, row.reward_value);
  }
  // Counts from the single to the double amount, so 62 runs from x62 up to x124.
  reward_count->StartCount(a, 2 * a, "x{0}", "N0", nullptr);
}

void UIQuestInfoDetail_2::Hide() {
  // A popup that is already inactive starts no second closing routine.
  if (!gameObject()->activeSelf()) return;
  TurnOnManager::Show_UI();
  StartCoroutine(HideRoutine());
}

engine::Routine UIQuestInfoDetail_2::HideRoutine() {
  if (show_animation != nullptr) show_animation->DisappearAnimation();
  if (tr_portrait_pivot != nullptr) {
    // Moves x alone and keeps the home y and z. The duration equals the wait below, so the slide
    // is over when the popup is hidden.
    engine::Tweens::moveLocal(*tr_portrait_pivot, {kPivotOutX, pivot_home_.y, pivot_home_.z}, 0.5f).setEase(engine::EaseType::easeInBack);
  }
  co_await engine::WaitForSeconds(0.5f);
  // Both are asked after the wait, so a page change during the slide is taken into account; the
  // side UI stays as it is on the battle page or its menu entry.
  const bool battle = Hooks().battle_page_active && Hooks().battle_page_active();
  const bool battle_menu = Hooks().menu_current_page && Hooks().menu_current_page() == kBattlePage;
  if (!battle && !battle_menu && Hooks().side_ui) Hooks().side_ui(true);
  Lock(false);
  UISingleton<UIQuestInfoDetail_2>::Hide();
}

void UIQuestInfoDetail_2::OnClose() {
  // While tutorial steps remain, the close press is ignored without a sound. An unset hook counts
  // as no tutorial.
  if (Hooks().tutorial_remaining && Hooks().tutorial_remaining()) return;
  UISound(Const::UISound_Default_Touch03);
  Hide();
}

void UIQuestInfoDetail_2::OnDisable() {
  Run(Hooks().menu_restore_layer);
  // Drops the hero model on each disable; SetupPortrait sets it up again for the next hero.
  if (hero_pivot != nullptr) hero_pivot->RemoveSkinItem();
}

void UIQuestInfoDetail_2::OnBtnChange() {
  UISound(Const::UISound_Default_Touch01);
  if (user_quest_ == nullptr) return;
  const RefQuestGroup* group = user_quest_->ref_quest_group();
  // Asked again at the press, since SetupButtons looked at can_renew_now when the popup was
  // filled. If renewal is no longer possible, the player gets a warning.
  if (group != nullptr && group->can_renew_now) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->ShowReplaceQuestPopup(user_quest_);
    return;
  }
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString("QUEST_CANNOT_REPLACE"), false);
}

void UIQuestInfoDetail_2::OnBtnShotCut() {
  // Hide only starts the closing routine and leaves user_quest_ set, so the id test below still
  // sees the quest.
  Hide();
  if (user_quest_ == nullptr || (user_quest_->ref_id != 211 && user_quest_->ref_id != 200)) return;
  // The menu changes to the game modes tab first, then practice opens on top of it.
  if (Hooks().menu_press) Hooks().menu_press(kGameModesTab);
  Run(Hooks().open_practice);
}

std::unique_ptr<std::vector<std::shared_ptr<UserQuest>>> UIQuestInfoDetail_2::GetQuestInClient(int32_t actor_ref_id) {
  if (!UserDataManager::is_instance_created()) return nullptr;
  std::unique_ptr<std::vector<std::shared_ptr<UserQuest>>> out;
  for (const auto& [slot, quest] : UserDataManager::instance().quest_manager().dic_quest()) {
    if (quest == nullptr || quest->ref_id == 0) continue;
    const RefQuest* row = quest->ref_data();
    if (row == nullptr || row->client_id != actor_ref_id) continue;
    // Created at the first match, so a caller gets either null or a list with at least one quest,
    // and must test for null before looping.
    if (out == nullptr) out = std::make_unique<std::vector<std::shared_ptr<UserQuest>>>();
    out->push_back(quest);
  }
  return out;
}
