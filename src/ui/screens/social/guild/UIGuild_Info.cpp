/*
 * Loads one guild's data and lays it out on the info screen. Show requests the data, and the reply
 * reaches Setup, which stores it in _view_guild_data, works out _my_guild and then fills texts,
 * button, flag and member list. The later steps read those two fields, so they must be set first.
 * The list is redrawn last by a coroutine, because its cell count comes from RefreshMember and its
 * object may not be active yet. Setup also serves as the refresh after a refused join.
 */
#include "ui/screens/social/guild/UIGuild_Info.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConst.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"

namespace {

// Text objects that are not wired up are skipped here, which spares the callers a test per field.
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void Loading(bool shown) {
  if (UINetworkLoading* loading = UINetworkLoading::instance()) shown ? loading->Show() : loading->Hide();
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

// Refills the list once its object is active, giving up after ten seconds.
engine::Routine Refill(engine::Ref<UIGuild_Info> screen) {
  // The coroutine looks ten times a second until this moment. The active test comes before the
  // time test, so a list that is already active is refilled at once.
  const float deadline = engine::MainControl::instance().engine().time().time() + 10.0f;
  while (true) {
    // Fetched anew on every turn, since the screen can be destroyed during the wait below.
    UIGuild_Info* info = screen.get();
    if (info == nullptr || info->loop_scroll_rect == nullptr) co_return;
    if (info->loop_scroll_rect->gameObject()->activeInHierarchy()) {
      info->loop_scroll_rect->RefillCells(0);
      co_return;
    }
    if (engine::MainControl::instance().engine().time().time() > deadline) co_return;
    co_await engine::WaitForSeconds(0.1f);
  }
}

}  // namespace

// The screen starts hidden; Setup shows it when guild data has arrived.
void UIGuild_Info::InitSingleton() {
  UISingleton<UIGuild_Info>::InitSingleton();
  gameObject()->SetActive(false);
}

// Nothing of the guild is shown yet: this puts up the loading display and sends the request.
// complete_action is kept in show_complete, and Setup runs it after a successful load but not
// after a failed one. A further call replaces the stored action, even if the earlier reply is
// still to come.
void UIGuild_Info::Show(int32_t guild_id, std::function<void()> complete_action) {
  if (background != nullptr) background->SnapScreen();
  Loading(true);
  GuildScreenKit::Sound(Const::UISound_CardOpen);
  show_complete = std::move(complete_action);
  GuildDataManager_Client::instance().GetGuildData(
      guild_id, [screen = engine::Ref<UIGuild_Info>(this)](std::shared_ptr<GuildDataManager> data) {
        if (UIGuild_Info* info = screen.get()) info->Setup(data);
      });
}

// Data without a guild record counts as a failed load: the player gets a warning, the screen
// closes and the previously stored guild is left in place.
void UIGuild_Info::Setup(const std::shared_ptr<GuildDataManager>& guild_data) {
  // Comes before the test so that the loading display and the screen lock are lifted on failure
  // too.
  Loading(false);
  if (guild_data == nullptr || guild_data->join_guild() == nullptr) {
    GuildScreenKit::Warn("PROFILE_LOAD_FAIL");
    OnBtnClose();
    return;
  }
  UISingleton<UIGuild_Info>::Show();
  // Runs when the screen is up but before the new data is stored, so an action that reads
  // view_guild_data() here still gets the previous value.
  if (show_complete) show_complete();
  _view_guild_data = guild_data;
  _my_guild = GuildScreenKit::MyGuildId() == guild_data->join_guild()->guild_id;
  FillTexts();
  RefreshBtn();
  RefreshGuildFlag();
  RefreshMember();
  StartRefill();
}

// Expects Setup to have tested _view_guild_data and its guild record, which are used here without
// a check. Description and setting may be null and then read as empty text or 0.
void UIGuild_Info::FillTexts() {
  const auto guild = _view_guild_data->join_guild();
  const auto desc = _view_guild_data->join_guild_desc();
  const auto setting = _view_guild_data->join_guild_setting();
  const std::string cc = desc != nullptr ? desc->cc : std::string();
  SetText(txt_guild_name, guild->name);
  SetText(txt_guild_point, std::to_string(guild->point));
  SetText(txt_cc, RefCountryName::GetName(cc));
  SetText(txt_info_cc, RefCountryName::GetName(cc));
  if (icon_cc != nullptr) icon_cc->Setup(RefCountryName::makeFlagUrl(cc));
  SetText(txt_promotion, desc != nullptr ? desc->slogan : std::string());
  SetText(txt_guild_introduce, desc != nullptr ? desc->description : std::string());
  SetText(txt_crown_condition, std::to_string(setting != nullptr ? setting->join_min_cp : 0));
  const int32_t type = setting != nullptr ? setting->recruitment_type : 0;
  // The type becomes part of the string key, so 2 looks up GUILD_INFO_TYPE_2. Outside 1 to 3 no
  // key is looked up and the text keeps what it had.
  if (type >= 1 && type <= 3) SetText(txt_guild_type, StringManager::FindUIString("GUILD_INFO_TYPE_" + std::to_string(type)));
  const auto support = _view_guild_data->GetCurrentSequenceStatic(GameConst::GuildStatisticsType::cardsupport);
  // A dash stands for a missing record, which keeps it apart from a real count of zero.
  SetText(txt_support_count, support != nullptr
                                 ? NumberFormat::Format(static_cast<double>(support->statistics_point), "N0")
                                 : std::string("-"));
  SetText(txt_user_count, GuildScreenKit::Format("GUILD_INFO_MEMBERS", {std::to_string(guild->member_cur_count),
                                                                         std::to_string(guild->member_max_count)}));
  SetText(txt_guild_tag, "#" + (desc != nullptr ? desc->tag : std::string()));
}

void UIGuild_Info::StartRefill() {
  engine::MainControl::instance().StartCoroutine(Refill(engine::Ref<UIGuild_Info>(this)));
}

// Goes through the same waiting coroutine as Setup, so it also works when the list's object
// becomes active a little later.
void UIGuild_Info::CheckRefillCell() {
  if (TurnOnManager::CheckThis(&transform())) StartRefill();
}

void UIGuild_Info::RefreshGuildFlag() {
  const auto guild = _view_guild_data != nullptr ? _view_guild_data->join_guild() : nullptr;
  GuildScreenKit::SetSprite(icon_flag_back, GuildScreenKit::BackSprite(guild != nullptr ? guild->background : 0));
  GuildScreenKit::SetSprite(icon_flag_front, GuildScreenKit::SymbolSprite(guild != nullptr ? guild->icon : 0));
}

// Without a setting the guild counts as closed, so RefreshBtn offers no join button for it.
int32_t UIGuild_Info::shown_type() const {
  const auto setting = _view_guild_data != nullptr ? _view_guild_data->join_guild_setting() : nullptr;
  return setting != nullptr ? setting->recruitment_type : GameConst::Guild::RecruitmentType::Closed;
}

// Looks at the player's own grade and not at the guild on show, so callers test _my_guild first.
bool UIGuild_Info::IsMaster() const {
  const auto& me = GuildDataManager_Client::instance().my_info();
  return me != nullptr && me->grade == GameConst::Guild::UserGrade::representation;
}

// Everything is first reset to no button, no role and no grey, because the screen is reused from
// guild to guild; the branches then turn on what they need. In the own guild, a master alone gets
// Dissolve, a master among 2 or more gets a grey Withdraw, and an ordinary member gets a plain
// Withdraw.
void UIGuild_Info::RefreshBtn() {
  role_ = ButtonRole::None;
  _is_dissolution = false;
  if (icon_btn_base != nullptr) icon_btn_base->gameObject()->SetActive(false);
  GuildScreenKit::Grey(icon_btn_base, false);
  const int32_t type = shown_type();
  auto show_button = [this](int frame, engine::Color color, std::string_view title) {
    if (icon_btn_base == nullptr) return;
    icon_btn_base->gameObject()->SetActive(true);
    const std::string sprite = GuildScreenKit::BtnFrame(frame);
    // An empty frame name leaves the sprite as it is, while colour and title still change.
    if (!sprite.empty()) icon_btn_base->set_sprite(sprite);
    icon_btn_base->set_color(color);
    SetText(txt_btn_title, StringManager::FindUIString(title));
  };
  if (!_my_guild) {
    // A closed guild, or a player who already has a guild, leaves the button hidden and the role
    // at None.
    if (type != GameConst::Guild::RecruitmentType::Closed && !GuildScreenKit::IsGuildMember()) {
      show_button(9, clr_join_btn, "GUILD_INFO_JOIN");
      role_ = ButtonRole::Join;
    }
    if (tr_btn_option != nullptr) tr_btn_option->SetActive(false);
    return;
  }
  GuildDataManager* mine = GuildScreenKit::MyStore();
  if (mine != nullptr && mine->join_guild() != nullptr) {
    const bool master = IsMaster();
    if (mine->join_guild()->member_cur_count < 2 && master) {
      show_button(10, engine::Color{1, 1, 1, 1}, "GUILD_INFO_DISSOLUTION");
      _is_dissolution = true;
      role_ = ButtonRole::Dissolve;
    } else {
      show_button(10, engine::Color{1, 1, 1, 1}, "GUILD_INFO_WITHDRAW");
      role_ = ButtonRole::Withdraw;
      // A master with members cannot leave: the button reads grey.
      if (master) GuildScreenKit::Grey(icon_btn_base, true);
    }
  }
  if (tr_btn_option != nullptr) {
    // The settings button follows the config right and not the grade, so a member who is not the
    // master can see it too.
    tr_btn_option->SetActive(GuildDataManager_Client::instance().GetAuthority(
        GameConst::Guild::MemberAuthority::auth_guild_config));
  }
}

// Rebuilds the list from the member slots, leaving out empty ones, user id 0 and members without a
// league, so it can be shorter than the guild's member count. totalCount must follow the new size
// before the cells are refilled.
void UIGuild_Info::RefreshMember() {
  _list_view_member.clear();
  if (const auto* members = _view_guild_data != nullptr ? _view_guild_data->GetGuildMember() : nullptr) {
    for (const auto& [slot, member] : *members) {
      if (member != nullptr && member->user_id != 0 && member->league_ref_id != 0) _list_view_member.push_back(member);
    }
  }
  std::sort(_list_view_member.begin(), _list_view_member.end(), [](const auto& a, const auto& b) {
    // A higher league beats any number of points: league 5 with 100 points stands above league 4
    // with 900. The last test on user id matters because std::sort does not keep equal elements in
    // order.
    if (a->league_ref_id != b->league_ref_id) return a->league_ref_id > b->league_ref_id;
    if (a->point != b->point) return a->point > b->point;
    return a->user_id < b->user_id;
  });
  if (loop_scroll_rect != nullptr) loop_scroll_rect->totalCount = total_count();
}

// Counts cells, not members: 3 members give 5, with the two fixed sections on top.
int UIGuild_Info::total_count() const { return static_cast<int>(_list_view_member.size()) + kFixedSections; }

std::shared_ptr<GuildMemberStatistics> UIGuild_Info::GetMemberStatistics(int32_t user_id) const {
  return _view_guild_data != nullptr ? _view_guild_data->GetMemberStatistics(user_id) : nullptr;
}

void UIGuild_Info::OnBtnOption() {
  if (UIGuild_Setting* setting = UIGuild_Setting::instance()) setting->Show(true);
  PushTurnOn();
}

// Also called from code after a failed load, a join or a quit, so the touch sound is heard then as
// well.
void UIGuild_Info::OnBtnClose() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
  const auto& page = SocialHooks::Get().lobby_page;
  // The account check is made only when the lobby page is the current one; without the hook it is
  // skipped.
  if (page && page() == UISocial::kLobbyPage) {
    if (UISocial* social = UISocial::instance()) social->CheckAccountShow(false);
  }
  TurnOnManager::Show_UI();
}
