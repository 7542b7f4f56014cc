// The profile's guild block: the shown player's guild and the guild
// actions the local player's role allows on them (promote, demote or
// banish a lower member of the own guild, invite a player without one).

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildTableRecords.h"
#include "social/profiles/Profile.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "ui/screens/social/profile/UIProfile.h"

namespace {

namespace Authority = GameConst::Guild::MemberAuthority;
// A smaller number is a higher role: promoting goes to grade - 1 and demoting to grade + 1. The
// comparisons in RefreshGuildBtn depend on this direction.
constexpr int32_t kGradeNormal = 4;
constexpr int32_t kGradeVice = 2;
constexpr engine::Color kWhite{1, 1, 1, 1};
// Fades the default flag when there is no guild or its background has no row.
constexpr engine::Color kHalfWhite{1, 1, 1, 0.5f};

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// The emblem image of a guild image key, or none.
const RefGuildImage* ImageRow(int32_t key) {
  const auto* table = RefDataManager::FindRefDataDic<RefGuildImage>();
  if (table == nullptr) return nullptr;
  auto it = table->find(key);
  return it != table->end() ? dynamic_cast<const RefGuildImage*>(it->second.get()) : nullptr;
}

bool MayDo(int32_t authority) {
  // Without a client guild manager nothing is allowed, so the buttons that depend on a right stay
  // hidden.
  return GuildDataManager_Client::has_instance() && GuildDataManager_Client::instance().GetAuthority(authority);
}

int32_t ShownUserId(const std::shared_ptr<Profile>& p) {
  // 0 stands for no player; OnBtnInvitation tests for it before sending a request.
  return p != nullptr && p->user_game_data != nullptr ? p->user_game_data->user_id : 0;
}

}  // namespace

void UIProfile::SetupGuild(std::shared_ptr<GuildDataManager> guild_data) {
  // Stored before the refreshes because both read the field and not the argument. Null is accepted
  // and shown as a player without a guild.
  _cur_guild_data = std::move(guild_data);
  RefreshGuildInfo();
  RefreshGuildBtn();
}

void UIProfile::RefreshGuildInfo() {
  const auto joined = _cur_guild_data != nullptr ? _cur_guild_data->join_guild() : nullptr;
  // Stays null without a guild or without a matching row, and the shared code at the end then
  // hides the symbol.
  const RefGuildImage* symbol = nullptr;
  if (joined != nullptr) {
    ProfileKit::SetText(txt_guild_name, joined->name);
    symbol = ImageRow(RefGuildImage::GetKey_Guild_Symbol(joined->icon));
    const RefGuildImage* back = ImageRow(RefGuildImage::GetKey_Guild_Back(joined->background));
    GuildScreenKit::SetSprite(icon_guild_flag_back, back != nullptr ? back->image : "icon_guild_bg01");
    // Set in both cases, since the image may still be half transparent from the player shown
    // before.
    if (icon_guild_flag_back != nullptr) icon_guild_flag_back->set_color(back != nullptr ? kWhite : kHalfWhite);
  } else {
    ProfileKit::SetText(txt_guild_name, StringManager::FindUIString("CLAN_NOT_IN_A_CLAN"));
    GuildScreenKit::SetSprite(icon_guild_flag_back, "icon_guild_bg01");
    if (icon_guild_flag_back != nullptr) icon_guild_flag_back->set_color(kHalfWhite);
  }
  ProfileKit::Show(icon_guild_flag_symbol, symbol != nullptr);
  if (symbol != nullptr) GuildScreenKit::SetSprite(icon_guild_flag_symbol, symbol->image);
}

void UIProfile::RefreshGuildBtn() {
  // Start from all hidden, so each early return below leaves just the buttons that were allowed up
  // to that point.
  for (engine::GameObject* button : tr_guild_btn) SetActive(button, false);
  const auto joined = _cur_guild_data != nullptr ? _cur_guild_data->join_guild() : nullptr;
  if (joined == nullptr) {
    // A player without a guild can be invited.
    if (!_is_my_profile && MayDo(Authority::auth_invitation)) SetActive(tr_guild_btn[3], true);
    return;
  }
  // Comes before the own-profile test: the guild info button is offered on one's own profile too,
  // the role actions are not.
  RefreshBtn_GuildInfo();
  if (_is_my_profile) return;
  GuildDataManager& mine = SocialData::guild_data_manager();
  // Role actions need both players in the same guild, compared by id, because the shown guild and
  // the local one are held by different managers.
  if (mine.User_Guild() == nullptr || mine.User_Guild()->guild_id != joined->guild_id) return;
  // The member is taken from the local player's own guild data, so the grade compared with `me`
  // comes from the same list that the local player belongs to.
  const std::shared_ptr<GuildMember> target = mine.GetGuildMember(ShownUserId(_cur_profile));
  if (target == nullptr || !GuildDataManager_Client::has_instance()) return;
  // The grades decide the rest: with an own grade of 2, a target of 3 or 4 passes, while 2 and 1
  // are turned away, so equals can't act on each other.
  const auto& me = GuildDataManager_Client::instance().my_info();
  // Only members of a lower role get buttons.
  if (me == nullptr || target->grade <= me->grade) return;
  if (MayDo(Authority::auth_upgrade)) SetActive(tr_guild_btn[1], true);
  if (MayDo(Authority::auth_degrade)) {
    // A member at the lowest role can't go further down, so the same button banishes instead:
    // grade 4 gets the banish caption, grade 3 the demote one. OnBtnDemolition makes the same
    // choice and has to stay in step.
    ProfileKit::SetText(txt_demote_btn_title,
                        StringManager::FindUIString(target->grade == kGradeNormal ? "PROFILE_GUILD_BANISH" : "PROFILE_GUILD_DEMOTE"));
    SetActive(tr_guild_btn[2], true);
  }
}

void UIProfile::RefreshBtn_GuildInfo() {
  if (_cur_guild_data == nullptr) return;
  // Asks whether a guild info screen is already stacked; without the hook the answer is no. This
  // method just switches the button on, and hiding it is left to RefreshGuildBtn.
  const bool stacked = ProfileHooks::Get().guild_info_stacked && ProfileHooks::Get().guild_info_stacked();
  if (!stacked) SetActive(tr_guild_btn[0], true);
}

void UIProfile::OnBtnGuildInfo() {
  const auto joined = _cur_guild_data != nullptr ? _cur_guild_data->join_guild() : nullptr;
  if (joined == nullptr || !ProfileHooks::Get().guild_info) return;
  ProfileHooks::Get().guild_info(joined->guild_id, [this] {
    // May run after this screen is gone, so `this` is compared with the live instance before any
    // member is used.
    if (UIProfile::instance() == this) PushTurnOn();
  });
}

std::shared_ptr<GuildMember> UIProfile::ShownMemberIn(const GuildDataManager* guild) const {
  // Null when there is no profile, no guild data or no such member; the button handlers then do
  // nothing.
  if (_cur_profile == nullptr || guild == nullptr) return nullptr;
  return guild->GetGuildMember(ShownUserId(_cur_profile));
}

std::string UIProfile::RoleText(const char* key, const GuildMember& member, int32_t grade) const {
  return StringManager::FormatUIString(key, {member.name, StringManager::GetGuildUserGrade(grade)});
}

void UIProfile::OnBtnAdvancement() {
  const std::shared_ptr<GuildMember> target = ShownMemberIn(_cur_guild_data.get());
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (target == nullptr || popups == nullptr) return;
  // Promoting the vice grade hands over the guild, since 2 - 1 is the top role, and the question
  // says so. Other members get the role they move to: grade 4 is asked about with the name of
  // grade 3.
  const std::string text = target->grade == kGradeVice
                               ? StringManager::FormatUIString("GUILD_ROLE_DELEGATE", {target->name})
                               : RoleText("GUILD_ROLE_PROMOTE", *target, target->grade - 1);
  // Copied so that the confirmed request goes to the member named in the question, even if the
  // screen has moved to another profile while the popup was open.
  const int32_t user_id = target->user_id;
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("PROFILE_GUILD_PROMOTE"), text,
      [this, user_id](UIPopup&) {
        // `true` raises the role; CallUserDemote sends the same request with `false`.
        HttpClient::instance().Guild_Member_UpdateRole(user_id, true, [this](std::shared_ptr<MsgPackMessage> ack) {
          // The answer comes later, when the screen may have been destroyed or replaced. Testing
          // the instance first keeps the callback from touching a dead object.
          if (UIProfile::instance() != this) return;
          if (!GuildScreenKit::Succeeded(ack)) {
            engine::LogError("Advancement failed! code : {0}, msg : {1}", ack != nullptr ? ack->error_code() : 0,
                             ack != nullptr ? ack->error_message().value_or("") : "");
            return;
          }
          UpdatGuildData(ack);
        });
      },
      nullptr);
}

void UIProfile::OnBtnDemolition() {
  const std::shared_ptr<GuildMember> target = ShownMemberIn(_cur_guild_data.get());
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (target == nullptr || popups == nullptr) return;
  // Decided when the popup opens and captured, so the action confirmed is the one the question
  // described.
  const bool ban = target->grade == kGradeNormal;
  const std::string text = ban ? StringManager::FormatUIString("GUILD_ROLE_BANISH", {target->name})
                               : RoleText("GUILD_ROLE_DEMOTE", *target, target->grade + 1);
  popups->SpawnPopup(
      UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("PROFILE_GUILD_PROMOTE"), text,
      [this, ban](UIPopup& popup) {
        if (ban) {
          CallUserBan(&popup);
        } else {
          CallUserDemote(&popup);
        }
      },
      nullptr);
}

void UIProfile::CallUserDemote(UIPopup* /*popup*/) {
  // Looked up again on confirming: if the member is no longer found by then, no request is sent.
  const std::shared_ptr<GuildMember> target = ShownMemberIn(_cur_guild_data.get());
  if (target == nullptr) return;
  HttpClient::instance().Guild_Member_UpdateRole(target->user_id, false, [this](std::shared_ptr<MsgPackMessage> ack) {
    if (UIProfile::instance() != this) return;
    if (!GuildScreenKit::Succeeded(ack)) {
      engine::LogError("Demote failed! code : {0}, msg : {1}", ack != nullptr ? ack->error_code() : 0,
                       ack != nullptr ? ack->error_message().value_or("") : "");
      return;
    }
    UpdatGuildData(ack);
  });
}

void UIProfile::CallUserBan(UIPopup* /*popup*/) {
  const std::shared_ptr<GuildMember> target = ShownMemberIn(_cur_guild_data.get());
  if (target == nullptr) return;
  // Banishing is a request of its own and not a role change, but a good answer ends in
  // UpdatGuildData just like the other two actions.
  HttpClient::instance().Guild_Leave_Ban(target->user_id, [this](std::shared_ptr<MsgPackMessage> ack) {
    if (UIProfile::instance() != this) return;
    if (!GuildScreenKit::Succeeded(ack)) {
      engine::LogError("Ban failed! code : {0}, msg : {1}", ack != nullptr ? ack->error_code() : 0,
                       ack != nullptr ? ack->error_message().value_or("") : "");
      return;
    }
    UpdatGuildData(ack);
  });
}

// The common end of promote, demote and banish. The answer's data is applied first so that the
// steps after it work on the new state. The screen then closes instead of refreshing, because its
// buttons were chosen for the old grade; closing comes last, after the work is done.
void UIProfile::UpdatGuildData(const std::shared_ptr<MsgPackMessage>& ack) {
  if (ack == nullptr) return;
  GuildScreenKit::ApplySync(ack);
  if (ProfileHooks::Get().chat_poll_now) ProfileHooks::Get().chat_poll_now();
  if (GuildDataManager_Client::has_instance()) GuildDataManager_Client::instance().UpdateMyGuildInfo();
  OnClose();
}

void UIProfile::OnBtnInvitation() {
  const int32_t user_id = ShownUserId(_cur_profile);
  if (user_id == 0) return;
  // Captures nothing, so the result is still handled if the profile has been closed meanwhile. The
  // notice widget is fetched when the answer arrives for the same reason.
  HttpClient::instance().Guild_Invite_Req(user_id, [](std::shared_ptr<MsgPackMessage> ack) {
    UIInform* inform = UIInform::instance();
    if (!GuildScreenKit::Succeeded(ack)) {
      const int32_t code = ack != nullptr ? ack->error_code() : 0;
      // With this code the error message is a string key that can be shown to the player. Other
      // failures are just logged, and a missing answer is logged as code 0.
      if (code == NetConst::ErrorCode::OUTPUT_UI_STRING && inform != nullptr) {
        inform->Single(1, StringManager::FindUIString(ack->error_message().value_or("")));
      }
      engine::LogError("Invitation failed! code : {0}", code);
      return;
    }
    // Unlike the role actions, an invitation leaves the profile open: the shown player isn't in
    // the guild yet, so there is no role to refresh.
    GuildScreenKit::ApplySync(ack);
    if (inform != nullptr) {
      inform->Single(0, StringManager::FindUIString("GUILD_ALARM_INVITE_SUCCESS"), inform->info_color_title_2);
    }
  });
}
