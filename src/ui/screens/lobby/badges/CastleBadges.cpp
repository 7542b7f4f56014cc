/*
 * Keeps the lobby's castle, card and mail badges in step with the player's data. The two card
 * buttons remember the revision they last drew, and Update redraws their card badges only when it
 * differs. The mail button is driven by a delayed query whose answer runs UpdateState. Side news
 * reaches the castle tab through LobbyHooks actions and direct calls, which store a count or flag
 * and then recompute one shared mark. The castle picture goes through a pending skin id that is
 * set first, drawn by the next Update and then cleared to -1.
 */
#include "ui/screens/lobby/badges/CastleBadges.h"

#include <string>

#include "app/MainControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/skins/RefSkin.h"
#include "social/mail/UserMail.h"
#include "social/mail/UserMailManager.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/badges/BadgeParts.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

using BadgeParts::SetShown;
using BadgeParts::TutorialRemains;

constexpr int32_t kCastleActor = 1;

// New cards first: at most one of the two card badges shows.
void DrawCardBadges(engine::GameObject* fresh, engine::GameObject* upgradable, engine::Text* count, bool new_cards,
                    int32_t upgradable_cards) {
  SetShown(fresh, new_cards);
  // With 2 new cards and 5 upgradable ones only the new badge shows. The text is still set to 5
  // below, ready for when the new cards have been seen.
  SetShown(upgradable, upgradable_cards > 0 && !new_cards);
  if (count != nullptr && upgradable_cards > 0) count->set_text(std::to_string(upgradable_cards));
}

// The castle picture of a skin at tier 2; none when the icons lack it.
Others_IconsData_Manager::Sprite CastleSprite(int32_t skin_id) {
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const RefSkin* skin = RefDataManager::GetRefData<RefSkin>(skin_id);
  // Callers take null as "no picture" and move on to their next choice, so missing icons and an
  // unknown skin end the same way.
  if (icons == nullptr || skin == nullptr) return nullptr;
  return icons->GetCastleSkin(skin->castle_name() + "2");
}

}  // namespace

void UIMenu_Button_CastleBottom::InitSingleton() {
  UISingleton<UIMenu_Button_CastleBottom>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_CastleBottom.RefreshExNotiCount", [this] { RefreshExNotiCount(); });
  LobbyHooks::SetAction("UIMenu_Button_CastleBottom.RefreshCurrentSkin", [this] { RefreshCurrentSkin(); });
  // Actions take no argument, so a flag needs an On and an Off name. The research and widget
  // buttons run these by the same strings, which have to be changed together.
  LobbyHooks::SetAction("UIMenu_Button_CastleBottom.ResearchNoti.On", [this] { RefreshResearchNoti(true); });
  LobbyHooks::SetAction("UIMenu_Button_CastleBottom.ResearchNoti.Off", [this] { RefreshResearchNoti(false); });
  LobbyHooks::SetAction("UIMenu_Button_CastleBottom.PlugView.On", [this] { RefreshPlugView(true); });
  LobbyHooks::SetAction("UIMenu_Button_CastleBottom.PlugView.Off", [this] { RefreshPlugView(false); });
}

void UIMenu_Button_CastleBottom::InitUserData() {
  UISingleton<UIMenu_Button_CastleBottom>::InitUserData();
  // -1 stands for "nothing drawn yet". Should UpdateState below return early for lack of player
  // data, the first Update that has data still finds a difference and draws.
  _card_revision = -1;
  _quest_revision = -1;
  _achievement_noti_count = 0;
  _mailbox_noti_count = 0;
  _plug_view = false;
  // Hidden directly and not through RefreshExNotiCount, which leaves the mark untouched while the
  // tutorial runs.
  for (engine::GameObject* o : {tr_ex_mark, tr_noti_root, tr_new_noti, tr_research}) SetShown(o, false);
  UpdateState();
  // The tab was first made active before any player data.
  RefreshCurrentSkin();
}

void UIMenu_Button_CastleBottom::UpdateState() {
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const CardSummery& cards = data.card_summery();
  // Both revisions are noted, because the new badge depends on the daily quests as well as on the
  // cards. Leaving one out would make Update redraw on every frame.
  _card_revision = cards.revision();
  _quest_revision = data.quest_revision();
  const bool fresh = cards.total_new_count() > 0 || LobbyHooks::Ask("UIDailyQuest.CheckNewNoti") != 0;
  DrawCardBadges(tr_new_noti, tr_noti_root, noti_count, fresh, cards.total_upgradable_count());
}

// A redraw waits while a card pack opens or the lucky spin turns: the
// counters still differ on the first frame after.
void UIMenu_Button_CastleBottom::Update() {
  if (UserDataManager::is_instance_created()) {
    UserDataManager& data = UserDataManager::instance();
    const bool moved = data.card_summery().revision() != _card_revision || data.quest_revision() != _quest_revision;
    // The remembered revisions are not touched while waiting, which is what keeps the change
    // pending.
    if (moved && !LobbyHooks::Shown("UICardPackOpen") && LobbyHooks::Ask("UILuckySpin.ViewProduct") == 0) UpdateState();
  }
  // Outside the test above, since the picture waits neither for the card pack nor for the spin.
  // Any id but -1 is a request to draw.
  if (_castle_skin_id != -1) RefreshCastleIcon();
}

void UIMenu_Button_CastleBottom::RefreshExNotiCount() {
  // The callers have stored their count or flag by now, so the first refresh after the tutorial
  // takes in what arrived during it.
  if (TutorialRemains()) return;
  // The tab's own counters stand first: once one of them is set, the hooks are not asked at all.
  const bool news = _achievement_noti_count > 0 || _mailbox_noti_count > 0 || _plug_view ||
                    LobbyHooks::Ask("UIAchievement.show_player_icon_noti") != 0 ||
                    LobbyHooks::Ask("UIStory.active_clear_noti") != 0 ||
                    LobbyHooks::Ask("UIEventReward2.getAttendanceNoticeState") != 0 ||
                    LobbyHooks::Ask("UIDailyQuest.CheckActiveNoti") != 0;
  SetShown(tr_ex_mark, news);
}

void UIMenu_Button_CastleBottom::RefreshAchievementCount(int count) {
  _achievement_noti_count = count;
  RefreshExNotiCount();
}

void UIMenu_Button_CastleBottom::RefreshMailBoxCount(int count) {
  _mailbox_noti_count = count;
  RefreshExNotiCount();
}

void UIMenu_Button_CastleBottom::RefreshPlugView(bool view) {
  _plug_view = view;
  RefreshExNotiCount();
}

void UIMenu_Button_CastleBottom::RefreshResearchNoti(bool active) { SetShown(tr_research, active); }

void UIMenu_Button_CastleBottom::ResetNotiState() {
  // Forgets only the card revision, leaving the card badges to the next Update, so that its wait
  // for an open card pack still holds.
  _card_revision = -1;
  RefreshExNotiCount();
}

void UIMenu_Button_CastleBottom::RefreshCurrentSkin() {
  if (!UserDataManager::is_instance_created()) return;
  // Only files the request; RefreshCastleIcon does the drawing. Without a current skin an id
  // already pending stays.
  if (std::optional<HeroSkinLook> skin = HeroSkinLooks::GetCurrentSkinInfo(kCastleActor)) _castle_skin_id = skin->skin_id;
}

// The skin's tier-2 castle, else the basic skin's, else the castle actor's
// own portrait at tier 2.
void UIMenu_Button_CastleBottom::RefreshCastleIcon() {
  if (tr_noti_icon != nullptr) tr_noti_icon->gameObject()->SetActive(false);
  if (icon_castle_skin != nullptr) {
    icon_castle_skin->gameObject()->SetActive(true);
    std::string sprite;
    // A skin id the castle does not have skips the basic skin too and goes straight to the
    // portrait.
    if (HeroSkinLooks::GetSkinInfo(kCastleActor, _castle_skin_id)) {
      Others_IconsData_Manager::Sprite found = CastleSprite(_castle_skin_id);
      if (found == nullptr) found = CastleSprite(HeroSkinLooks::kBasicSkin);
      if (found != nullptr) sprite = found->name;
    }
    if (sprite.empty()) {
      const RefActor* castle = RefDataManager::GetRefData<RefActor>(kCastleActor);
      // The fixed name is the last resort, used when the castle actor has no reference data.
      sprite = castle != nullptr ? castle->portrait_main + "2" : std::string("townhall_02");
    }
    icon_castle_skin->set_sprite(sprite);
  }
  // Ends the request even if there was no image to draw on; otherwise Update would come back here
  // every frame.
  _castle_skin_id = -1;
}

void UIMenu_Button_CastleLeft::InitUserData() {
  UISingleton<UIMenu_Button_CastleLeft>::InitUserData();
  UpdateState();
}

void UIMenu_Button_CastleLeft::Update() {
  // Follows the card revision alone. Quests play no part in this button's badges, and it redraws
  // even while a card pack is open.
  if (UserDataManager::is_instance_created() && UserDataManager::instance().card_summery().revision() != _revision) {
    UpdateState();
  }
}

void UIMenu_Button_CastleLeft::UpdateState() {
  if (!UserDataManager::is_instance_created()) return;
  const CardSummery& cards = UserDataManager::instance().card_summery();
  DrawCardBadges(tr_new, tr_upgradable, upgradable_count, cards.total_new_count() > 0, cards.total_upgradable_count());
  _revision = cards.revision();
}

void UIMenu_Button_Mail::InitSingleton() {
  UISingleton<UIMenu_Button_Mail>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Mail.UpdateState", [this] { UpdateState(); });
  LobbyHooks::SetAction("UIMenu_Button_Mail.CheckMailForced", [this] { CheckMail(true); });
}

void UIMenu_Button_Mail::InitUserData() {
  UISingleton<UIMenu_Button_Mail>::InitUserData();
  CheckMail(false);
  SetShown(noti_root, false);
}

// On the root: the query runs while the button is hidden too.
void UIMenu_Button_Mail::CheckMail(bool bForce) {
  // Without a root no query is started and the badge keeps its state.
  if (MainControl* root = MainControl::instance()) root->StartCoroutine(QueryLater(bForce));
}

engine::Routine UIMenu_Button_Mail::QueryLater(bool force) {
  co_await engine::WaitForSeconds(2.0f);
  // The callback holds no pointer to the button but looks it up when the answer comes, as the
  // button may be gone by then. It redraws whether or not the query succeeded, from whatever mails
  // the manager holds.
  UserMailManager::instance().getMails(
      [](bool) {
        if (UIMenu_Button_Mail* mail = UIMenu_Button_Mail::instance()) mail->UpdateState();
      },
      force);
}

// Unread mails that are all viewed key mails the player could not claim
// (their keys would pass the player's maximum) are no news.
void UIMenu_Button_Mail::UpdateState() {
  int unread = 0;
  if (UserMailManager::has_instance()) {
    // State 0 counts as unread; the comparison adds 1 or 0, and null entries add nothing.
    for (const auto& mail : UserMailManager::instance().mail_list()) unread += mail != nullptr && mail->state == 0;
  }
  SetShown(noti_root, unread > 0);
  UIMenu_Button_CastleBottom* castle = UIMenu_Button_CastleBottom::instance();
  // The castle tab gets the plain count first; the exception further down may take it back to 0.
  if (castle != nullptr) castle->RefreshMailBoxCount(unread);
  if (unread == 0) return;
  const std::vector<std::shared_ptr<UserMail>> viewed = viewed_key_mails ? viewed_key_mails() : std::vector<std::shared_ptr<UserMail>>{};
  // The conditional yields a temporary, whose life the reference extends to the end of the method.
  const auto& game = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data() : nullptr;
  const int64_t keys = game != nullptr ? game->unpack_key : 0;
  const int64_t key_max = game != nullptr ? game->unpack_key_max : 0;
  int claimable = 0;
  // With 90 keys of at most 100, a reward of 5 gives 95 and is claimable, while one of 20 gives
  // 110 and is not.
  for (const auto& mail : viewed) claimable += mail != nullptr && mail->reward_amount + keys < key_max;
  // In that example two viewed mails less one claimable leave 1, so a single unread mail puts the
  // badge out. With no viewed mails the right side is 0, which never equals the positive unread
  // count, and the badge stays.
  if (unread == static_cast<int>(viewed.size()) - claimable) {
    SetShown(noti_root, false);
    if (castle != nullptr) castle->RefreshMailBoxCount(0);
  }
}
