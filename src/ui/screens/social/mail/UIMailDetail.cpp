/*
 * Shows a guild mail (invitation, banishment or refusal) in a popup and carries out the player's
 * answer. Show picks the buttons for the mail's type and opens the popup, and RefreshGuildData
 * fills in the guild and member when their data arrives. Accepting, declining or deleting goes to
 * the server or the mail manager, and the replies update the mail box list. Since replies can come
 * late, callbacks hold the mail itself and check that the popup still exists.
 */
#include "ui/screens/social/mail/UIMailDetail.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildTableRecords.h"
#include "social/mail/UserMail.h"
#include "social/mail/UserMailManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Base.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/social/mail/UIMail_Box.h"

namespace {

constexpr int32_t kInvite = 40;
constexpr int32_t kBanish = 41;
constexpr int32_t kRefuse = 42;
constexpr int32_t kUnpackKey = 70;
constexpr int32_t kOutputUiString = 200;

// These helpers skip parts that are not set. Inside UIMailDetail they must be called as ::Show,
// because the class's own Show hides the name.
void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(engine::Button* b, bool shown) {
  if (b != nullptr) b->gameObject()->SetActive(shown);
}
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

// Serves just to choose the log text in Show: a type listed here is known but not a guild mail.
// Neither kind is displayed.
bool OtherKnownType(int32_t type) {
  return (type >= 1 && type <= 8) || (type >= 10 && type <= 15) || type == 30 || type == 31 || (type >= 50 && type <= 54);
}

// Whatever is not 40 or 41 gets the refusal title, so the type must be checked before, as Show
// does.
const char* TitleKey(int32_t type) {
  return type == kInvite ? "MAIL_GUILD_INVITE_TITLE" : type == kBanish ? "MAIL_GUILD_BANISH_TITLE" : "MAIL_GUILD_REFUSE_TITLE";
}

void RemoveRow(const UserMail& mail) {
  if (UIMail_Box* box = UIMail_Box::instance()) box->OnDeleteMail(mail);
}

}  // namespace

void UIMailDetail::InitSingleton() {
  UISingleton<UIMailDetail>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIMailDetail::Show(const std::shared_ptr<UserMail>& mail) {
  if (background != nullptr) background->SnapScreen();
  // The mail is stored before the checks, so a null or rejected mail also replaces the former one,
  // and replies still under way for that one no longer match in RefreshGuildData. Null and type 0
  // leave the popup's visibility as it was; other non-guild types switch it off.
  _user_mail = mail;
  if (mail == nullptr) return;
  if (mail->type == 0) {
    engine::LogError("_user_mail.type == 0");
    return;
  }
  const int32_t type = mail->type;
  if (type != kInvite && type != kBanish && type != kRefuse) {
    if (OtherKnownType(type)) {
      engine::LogError("user_mail not guild type");
    } else {
      engine::LogError("_user_mail.type default  type : {0}", type);
    }
    gameObject()->SetActive(false);
    return;
  }
  ::Show(pivot_message, true);
  ::Show(pivot_season_reward, false);
  ::Show(root_guild_invite, true);
  ::Show(root_fulltext, false);
  ::Show(root_reward, false);
  ::Show(btn_claim, false);
  ::Show(btn_invite_confirm, type == kInvite);
  ::Show(btn_invite_deny, type == kInvite);
  ::Show(btn_delete, type != kInvite);
  ::Show(btn_ok, type == kBanish);
  // The popup is reused, and OnBtnDelete turns this button off for the mail before.
  if (btn_delete != nullptr) btn_delete->set_interactable(true);
  SetText(txt_title, StringManager::FindUIString(TitleKey(type)));
  RefreshGuildData(mail->getBodyValue<int32_t>("guild_id"), mail->getBodyValue<int32_t>("client_id"));
  GuildScreenKit::Sound(Const::UISound_Deck);
  UISingleton<UIMailDetail>::Show();
}

void UIMailDetail::RefreshGuildData(int32_t guild_id, int32_t user_id) {
  if (!GuildDataManager_Client::has_instance()) return;
  // The request can outlast the popup, so the callback takes a Ref that it tests for null, and a
  // shared pointer that keeps the mail alive.
  engine::Ref<UIMailDetail> self(this);
  std::shared_ptr<UserMail> mail = _user_mail;
  GuildDataManager_Client::instance().GetGuildData(guild_id, [self, mail, user_id](std::shared_ptr<GuildDataManager> guild) {
    UIMailDetail* detail = self.get();
    // Drops a reply for a mail that is no longer the displayed one; otherwise a slow answer for
    // the first mail would overwrite the second one's texts.
    if (detail == nullptr || detail->_user_mail != mail || mail == nullptr) return;
    // Without guild data there is nothing to display, so the popup closes.
    if (guild == nullptr) return detail->OnBtnClose();
    std::shared_ptr<GuildMember> member = guild->GetGuildMember(user_id);
    const std::string name = member != nullptr ? member->name : std::string();
    SetText(detail->txt_invite_user_name, name);
    // The member may no longer be found in the guild. The name is then empty, and -1 is passed as
    // the icon along with a default picture.
    UISocial_ChatItem_Base::SetHonor(detail->icon_invite_honor, member != nullptr ? member->player_icon : -1,
                                     "icon_profile_01");
    if (detail->icon_invite_league != nullptr) {
      // A member whose league id has no reference row falls back to league 1. The bronze sprite
      // name is the last resort, for an unknown member or a league without a small icon.
      const RefLeague* league = RefLeague::GetLeagueID(member != nullptr ? member->league_ref_id : 1);
      if (league == nullptr) league = RefLeague::GetLeagueID(1);
      auto sprite = league != nullptr ? league->icon_sprite_small() : nullptr;
      detail->icon_invite_league->set_sprite(member != nullptr && sprite != nullptr ? sprite->name
                                                                                     : std::string("icon_League_bronze_s"));
    }
    auto joined = guild->join_guild();
    const std::string guild_name = joined != nullptr ? joined->name : std::string();
    // The invitation names the guild, the refusal names the member and the banishment text takes
    // no argument.
    switch (mail->type) {
      case kInvite: SetText(detail->txt_invite_desc, GuildScreenKit::Format("MAIL_GUILD_INVITE_DESC_2", {guild_name})); break;
      case kBanish: SetText(detail->txt_invite_desc, StringManager::FindUIString("MAIL_GUILD_BANISH_DESC")); break;
      default: SetText(detail->txt_invite_desc, GuildScreenKit::Format("MAIL_GUILD_REFUSE_DESC", {name})); break;
    }
    if (detail->guild_item != nullptr) detail->guild_item->Setup(guild);
  });
}

void UIMailDetail::OnBtnInviteConfirm(bool accept) {
  HttpClient* client = GuildScreenKit::Client();
  if (_user_mail == nullptr || client == nullptr) return;
  engine::Ref<UIMailDetail> self(this);
  // The reply works on this mail even if the popup has gone, so the row and the stored mail are
  // removed in any case.
  std::shared_ptr<UserMail> mail = _user_mail;
  client->Guild_Invite_Ack(mail->slot_id, accept, [self, mail](std::shared_ptr<MsgPackMessage> reply) {
    UIMailDetail* detail = self.get();
    const int32_t guild_id = mail->getBodyValue<int32_t>("guild_id");
    if (GuildScreenKit::Succeeded(reply)) {
      RemoveRow(*mail);
      if (UserMailManager::has_instance()) UserMailManager::instance().deleteMail_Container(*mail);
      // The sync data is applied before the hooks and the guild info update run, so that they work
      // with the new state. A reply without it, as a declined invitation may give, skips this
      // block.
      if (reply->get("sync_data") != nullptr) {
        GuildScreenKit::ApplySync(reply);
        const SocialHooks& hooks = SocialHooks::Get();
        if (hooks.menu_select) hooks.menu_select(2);
        if (hooks.chat_poll_in) hooks.chat_poll_in(0.0f);
        GuildDataManager_Client::instance().UpdateMyGuildInfo();
      }
      if (detail != nullptr) detail->OnBtnClose();
      return;
    }
    // The stored guild entry is dropped before RefreshGuildData below asks for it again, so the
    // refresh does not start from the old entry.
    GuildDataManager_Client::instance().RemoveGuildData(guild_id);
    // No reply at all counts as code -1, which takes the general failure path.
    const int64_t code = reply != nullptr ? reply->getLong("result") : -1;
    const MsgPackValue* text = reply != nullptr ? reply->get("error_message") : nullptr;
    const std::string* message = text != nullptr ? text->Get<std::string>() : nullptr;
    // Result 200 with exactly this message means the invitation can't be answered any more, so the
    // mail is deleted. Other failures keep the mail, reload the guild's data and log the code.
    if (code == kOutputUiString && message != nullptr && *message == "GUILD_ALARM_FAIL_DISSOLUTION") {
      if (detail != nullptr) detail->DeleteMail();
      return;
    }
    if (detail != nullptr) detail->RefreshGuildData(guild_id, mail->getBodyValue<int32_t>("client_id"));
    engine::LogError("InviteConfirm failed : {0}", code);
  });
}

void UIMailDetail::DeleteMail() {
  if (_user_mail == nullptr || !UserMailManager::has_instance()) return;
  engine::Ref<UIMailDetail> self(this);
  std::shared_ptr<UserMail> mail = _user_mail;
  // The popup hides whether or not the deletion worked, but the row goes only on success, so a
  // mail that could not be deleted stays in the list.
  UserMailManager::instance().deleteMail(*mail, [self, mail](bool ok) {
    if (UIMailDetail* detail = self.get()) {
      detail->Hide();
      GuildScreenKit::Sound(Const::UISound_Default_Touch03);
    }
    if (ok) RemoveRow(*mail);
  });
}

void UIMailDetail::OnBtnDelete() {
  // Blocks a second tap while the deletion runs; the next valid Show turns the button on again.
  if (btn_delete != nullptr) btn_delete->set_interactable(false);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  DeleteMail();
}

// Hides the popup and leaves the mail in place, unlike Delete.
void UIMailDetail::OnBtnOk() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
}

void UIMailDetail::OnBtnClose() {
  Hide();
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  UIMail_Box* box = UIMail_Box::instance();
  // _user_mail stays set after Hide, so it can still be read here. A mail with reward type 70 is
  // noted in the box under its slot id, and an entry already there is kept.
  if (_user_mail != nullptr && _user_mail->reward_type == kUnpackKey && box != nullptr &&
      !box->_dic_check_mail.contains(_user_mail->slot_id)) {
    box->_dic_check_mail.emplace(_user_mail->slot_id, _user_mail);
  }
}
