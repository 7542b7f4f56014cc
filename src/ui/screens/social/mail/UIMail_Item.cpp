/*
 * Shows one mail as a row and carries out its button: view, claim or delete. The box links the
 * copied row first and then sets it up, since setup writes through the linked parts. Guild mails
 * hide themselves until the guild's data arrives, while other mails are filled at once. Server
 * replies can come after the row is gone, so the callbacks hold the mail itself and reach the row
 * through a checked reference and the box through its instance. A finished claim or deletion goes
 * back to the box, which removes the row.
 */
#include "ui/screens/social/mail/UIMail_Item.h"

#include <chrono>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/mail/UserMailManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/mail/MailRowText.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
std::string Span(Util::Ticks ticks) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(ticks).count();
  return StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds));
}
void SetIcon(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}

// The name of the member a guild mail speaks of: the one of its "client_id",
// else the guild's master, else nobody.
std::string MemberName(const GuildDataManager& guild, int32_t user_id) {
  // A found member wins even if they are not the master; grade 1 marks the master used as the
  // fallback.
  if (auto member = guild.GetGuildMember(user_id)) return member->name;
  if (const auto* members = guild.GetGuildMember()) {
    for (const auto& [slot, member] : *members) {
      if (member != nullptr && member->grade == 1) return member->name;
    }
  }
  return std::string();
}

}  // namespace

void UIMail_Item::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&btn_text, &txt_header, &txt_title, &txt_amount, &txt_received_time, &txt_expried_time,
                           &txt_reward_name}) {
    *t = PartLink::Own(*t, self);
  }
  icon = PartLink::Own(icon, self);
  icon_guild_back = PartLink::Own(icon_guild_back, self);
  btn_confim = PartLink::Own(btn_confim, self);
  if (btn_confim != nullptr) {
    btn_confim->RemoveAllListeners();
    // The one listener covers every kind of mail, as OnBtnView chooses the action at the time of
    // the tap.
    btn_confim->AddListener([this] { OnBtnView(); });
  }
}

// Hides all optional parts, then switches on those this mail needs, so nothing remains from a mail
// shown earlier.
void UIMail_Item::Setup(const std::shared_ptr<UserMail>& mail) {
  _user_mail = mail;
  if (mail == nullptr) return;
  SetText(txt_received_time, GuildScreenKit::Format("TIME_STRING_AGO", {Span(mail->received_time_seconds())}));
  SetText(txt_expried_time, GuildScreenKit::Format("TIME_STRING_REMAIN", {Span(mail->expired_time_seconds())}));
  Show(txt_reward_name, false);
  Show(icon, false);
  Show(icon_guild_back, false);
  Show(txt_amount, false);
  gameObject()->SetActive(true);
  // Must be set before SetupBtnState, which picks the label from it.
  _is_guild_message = MailRowText::IsGuildMail(mail->type);
  if (_is_guild_message) {
    Show(icon_guild_back, true);
  } else {
    SetupReward();
  }
  SetupBtnState();
  const MailRowText text = MailRowText::Of(*mail);
  if (text.header) SetText(txt_header, *text.header);
  if (text.description) SetText(txt_title, *text.description);
  // Comes last because it hides the row again and its answer replaces the title text written just
  // above.
  if (_is_guild_message) SetupGuildMail();
}

void UIMail_Item::SetupBtnState() {
  UIMail_Box* box = UIMail_Box::instance();
  // The box remembers running claims across rebuilds, so a new row for such a mail starts with its
  // button locked. Without a box the button is enabled.
  if (btn_confim != nullptr) btn_confim->set_interactable(box == nullptr || !box->Check_Request(*_user_mail));
  // The guild test comes first: a guild mail is viewed whatever its reward type. Of the rest, a
  // reward type other than 0 is claimed and 0 is deleted.
  const char* label = _is_guild_message ? "MAIL_BOX_BTN_VIEW"
                      : _user_mail->reward_type != 0 ? "MAIL_BOX_CLAIM_REWARD"
                                                     : "MAIL_DETAIL_DELETE";
  SetText(btn_text, StringManager::FindUIString(label));
}

void UIMail_Item::SetupReward() {
  const UserMail& mail = *_user_mail;
  // An amount of 1 or less is not written; 5 is shown as "x5".
  if (mail.reward_amount > 1) {
    Show(txt_amount, true);
    SetText(txt_amount, "x" + std::to_string(mail.reward_amount));
  }
  Show(icon, true);
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  switch (mail.reward_type) {
    case 0:
      if (icons != nullptr) SetIcon(icon, icons->GetOrdovaneLogo());
      break;
    case 10: case 11: case 20: case 30: case 31: case 70:
      // These rewards choose their picture by type alone, unlike the cases below, which look it up
      // by reward_id.
      if (icons != nullptr) SetIcon(icon, icons->GetPaymentIcon(mail.reward_type, false));
      break;
    case 100: {
      // The table is checked for first, and a missing table, row or sprite all end at the default
      // profile icon.
      auto* row = RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() != nullptr
                      ? const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(mail.reward_id))
                      : nullptr;
      auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
      if (icon != nullptr) icon->set_sprite(sprite != nullptr ? sprite->name : std::string("icon_profile_01"));
      break;
    }
    case 120: case 121:
      if (icons != nullptr) SetIcon(icon, icons->GetCardPowderIcon(mail.reward_id));
      break;
    default:
      // Cards, packs, skins and VIP pieces show their own pictures once the
      // collection and shop widgets exist; the amount and button still show.
      break;
  }
}

void UIMail_Item::SetupGuildMail() {
  // The row stays hidden until the guild is known, so it never appears with half its text. It
  // remains hidden if no guild comes back.
  gameObject()->SetActive(false);
  const int32_t guild_id = _user_mail->getBodyValue<int32_t>("guild_id");
  engine::Ref<UIMail_Item> self(this);
  std::shared_ptr<UserMail> mail = _user_mail;
  GuildDataManager_Client::instance().GetGuildData(guild_id, [self, mail](std::shared_ptr<GuildDataManager> guild) {
    UIMail_Item* item = self.get();
    // The answer is used only if the row still exists and still shows the mail that asked; a row
    // given another mail meanwhile must not get this guild's text.
    if (item == nullptr || guild == nullptr || item->_user_mail != mail) return;
    auto joined = guild->join_guild();
    item->gameObject()->SetActive(true);
    Show(item->txt_reward_name, true);
    SetText(item->txt_reward_name, joined != nullptr ? joined->name : std::string());
    const std::string member = MemberName(*guild, mail->getBodyValue<int32_t>("client_id"));
    // Type 42 is a refusal and 41 a banishment; other guild types read as an invitation. The
    // banishment text is given an empty name.
    const char* key = mail->type == 42 ? "MAIL_GUILD_REFUSE_DESC" : mail->type == 41 ? "MAIL_GUILD_BANISH_DESC" : "MAIL_GUILD_INVITE_DESC_2";
    SetText(item->txt_title, GuildScreenKit::Format(key, {mail->type == 41 ? std::string() : member}));
  });
}

void UIMail_Item::OnBtnView() {
  if (_user_mail == nullptr) return;
  const SocialHooks& hooks = SocialHooks::Get();
  if (_is_guild_message) {
    GuildScreenKit::Sound(Const::UISound_Default_Touch01);
    if (hooks.open_mail_detail) hooks.open_mail_detail(_user_mail);
  } else if (_user_mail->reward_type == 170 || _user_mail->reward_type == 171) {
    if (hooks.open_monthly_vip) hooks.open_monthly_vip(_user_mail);
  } else if (_user_mail->reward_type != 0) {
    OnBtnClaim();
  } else {
    OnBtnDelete();
  }
}

void UIMail_Item::OnBtnDelete() {
  // Locked before the request goes out, so a second tap cannot send the deletion twice.
  if (btn_confim != nullptr) btn_confim->set_interactable(false);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  std::shared_ptr<UserMail> mail = _user_mail;
  UserMailManager::instance().deleteMail(*mail, [mail](bool ok) {
    GuildScreenKit::Sound(Const::UISound_Default_Touch03);
    if (!ok) return;
    // The mail is captured and the row is not, so the box can tidy up even if this row was
    // replaced in the meantime.
    if (UIMail_Box* box = UIMail_Box::instance()) box->OnDeleteMail(*mail);
  });
}

void UIMail_Item::OnBtnClaim() {
  if (btn_confim != nullptr) btn_confim->set_interactable(false);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  std::shared_ptr<UserMail> mail = _user_mail;
  // Registered before the request is sent, so the box already counts the claim as running whenever
  // the reply comes.
  if (UIMail_Box* box = UIMail_Box::instance()) box->AddRequestSlotID(*mail);
  engine::Ref<UIMail_Item> self(this);
  UserMailManager::instance().claimMail(*mail, [self, mail](std::shared_ptr<MsgPackMessage> reply) {
    if (!GuildScreenKit::Succeeded(reply)) {
      if (UIInform* inform = UIInform::instance()) {
        // A missing reply is reported as result -1.
        inform->Single(UIInform::Type_Info, GuildScreenKit::Format("ERROR_SERVER_RESPONSE_FAIL",
                                                                   {std::to_string(reply != nullptr ? reply->getLong("result") : -1)}));
      }
      engine::LogError("state : {0}", mail->state);
      // Ends the claim without removing the mail, which stays in the list.
      if (UIMail_Box* box = UIMail_Box::instance()) box->RemoveRequestSlotID(*mail);
      return;
    }
    // The player's data is updated before the reward animation starts, so the gain does not depend
    // on the animation finishing.
    GuildScreenKit::ApplySync(reply);
    const auto& fly = SocialHooks::Get().mail_reward_fly;
    // Handed to the animation to call at its end, or called at once when no animation hook is set.
    // The reference is checked because the row may be gone by then.
    auto done = [self] {
      if (UIMail_Item* item = self.get()) item->MoveEndEvent();
    };
    if (fly) {
      fly(*mail, done);
    } else {
      done();
    }
  });
}

// Claims for another screen: no sounds, button lock or animation here, and the caller gets the
// reply whether it succeeded or not.
void UIMail_Item::OnBtnClaim(std::function<void(std::shared_ptr<MsgPackMessage>)> callback) {
  std::shared_ptr<UserMail> mail = _user_mail;
  if (mail == nullptr) return;
  if (UIMail_Box* box = UIMail_Box::instance()) box->AddRequestSlotID(*mail);
  UserMailManager::instance().claimMail(*mail, [mail, callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
    // The box is brought up to date before the callback runs, so a caller that asks it about
    // running claims no longer finds this one.
    if (UIMail_Box* box = UIMail_Box::instance()) {
      if (GuildScreenKit::Succeeded(reply)) {
        box->OnDeleteMail(*mail);
      } else {
        box->RemoveRequestSlotID(*mail);
      }
    }
    if (callback) callback(reply);
  });
}

void UIMail_Item::MoveEndEvent() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  // Removes the row and also ends the running claim, since OnDeleteMail does both.
  if (UIMail_Box* box = UIMail_Box::instance()) box->OnDeleteMail(*_user_mail);
}
