/*
 * Fills and drives one guild row. A row takes its content from one of two sources, a full guild
 * store or a ranker entry, and each Setup clears the other source so that a press opens the guild
 * now on display. In scrolling lists ScrollCellIndex arrives as a message and passes the row and
 * its index to the shared callback, which supplies the content. After the info screen has been
 * shown, a static step tells the lobby or the ranking screen through the hooks.
 */
#include "ui/screens/social/guild/UISocial_Guild_Item.h"

#include <string>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/RefCountryName.h"
#include "social/guild/GuildDataManager.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIGuild_Info.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// Takes the base Component, so images and texts can both be passed, and ignores null.
void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

}  // namespace

void UISocial_Guild_Item::RegisterMessages() {
  // A static local is initialised once, so each row's Awake can call this and the message is still
  // registered a single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISocial_Guild_Item, int>("ScrollCellIndex",
                                                                           &UISocial_Guild_Item::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UISocial_Guild_Item::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  // The loop goes over the addresses of the members, so the assignment changes the row's own links
  // and not copies of them.
  for (engine::Text** text : {&txt_name, &txt_promotion, &txt_user_count, &txt_point, &txt_ranking, &txt_cc}) {
    *text = PartLink::Own(*text, self);
  }
  for (engine::Image** image : {&icon_flag_back, &icon_flag_symbol, &icon_ranking}) *image = PartLink::Own(*image, self);
  icon_cc = PartLink::Own(icon_cc, self);
  // A copy's button calls the copy, not the template it was made from.
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnGuildInfo(); });
  }
}

// Shows a guild from its full store. Null leaves the row as it is, unlike the ranker overload,
// which hides it. An absent guild part gives an empty name, 0 points and emblem ids of 0.
void UISocial_Guild_Item::Setup(const std::shared_ptr<GuildDataManager>& guild) {
  if (guild == nullptr) return;
  _guild_data = guild;
  _guild_ranker.reset();
  const std::shared_ptr<Guild> g = guild->join_guild();
  const std::shared_ptr<GuildDesc> desc = guild->join_guild_desc();
  SetText(txt_name, g != nullptr ? g->name : std::string());
  SetText(txt_promotion, desc != nullptr ? desc->slogan : std::string());
  SetText(txt_point, std::to_string(g != nullptr ? g->point : 0));
  GuildScreenKit::SetSprite(icon_flag_back, GuildScreenKit::BackSprite(g != nullptr ? g->background : 0));
  GuildScreenKit::SetSprite(icon_flag_symbol, GuildScreenKit::SymbolSprite(g != nullptr ? g->icon : 0));
  if (g != nullptr) SetText(txt_user_count, fmt::format("{0}/{1}", g->member_cur_count, g->member_max_count));
  gameObject()->SetActive(true);
}

// Shows a search or ranking entry. Null hides the row, and a later valid entry switches it on
// again, so a reused row recovers by itself.
void UISocial_Guild_Item::Setup(const std::shared_ptr<GuildRanker>& guild_ranker) {
  if (guild_ranker == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  _guild_data.reset();
  _guild_ranker = guild_ranker;
  gameObject()->SetActive(true);
  // SetupRanking uses icon_ranking without a test of its own, so this check has to stay in front
  // of the call.
  if (icon_ranking != nullptr) SetupRanking(guild_ranker->rank);
  SetText(txt_name, guild_ranker->name);
  SetText(txt_promotion, guild_ranker->slogan);
  SetText(txt_user_count, fmt::format("{0}/{1}", guild_ranker->member_cur_count, guild_ranker->member_max_count));
  SetText(txt_point, std::to_string(guild_ranker->point));
  GuildScreenKit::SetSprite(icon_flag_back, GuildScreenKit::BackSprite(guild_ranker->background));
  GuildScreenKit::SetSprite(icon_flag_symbol, GuildScreenKit::SymbolSprite(guild_ranker->icon));
  SetupCountry(guild_ranker->cc);
}

// Shows either a crown or the number, never both. Crowns count from 0, so rank 1 asks for crown 0;
// a rank below 1, or one without a crown, shows the number. Scope tab 1 shows the number even
// where a crown exists, and an unset hook counts as tab 0.
void UISocial_Guild_Item::SetupRanking(int32_t rank) {
  const auto& scope = SocialHooks::Get().ranking_scope_tab;
  const int scope_tab = scope ? scope() : 0;
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  auto crown = icons != nullptr && rank >= 1 ? icons->GetRankerCrown(rank - 1) : nullptr;
  const bool number = crown == nullptr || scope_tab == 1;
  icon_ranking->set_sprite(crown != nullptr ? crown->name : std::string());
  Show(icon_ranking, !number);
  Show(txt_ranking, number);
  if (number) SetText(txt_ranking, std::to_string(rank));
}

void UISocial_Guild_Item::SetupCountry(const std::string& cc) {
  const auto& brenlow = SocialHooks::Get().ui_brenlow;
  if (icon_cc != nullptr) {
    // With Brenlow on, every row gets the same flag whatever its country code; the name below
    // still comes from the code.
    if (brenlow && brenlow()) {
      if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
        icon_cc->Setup(icons->GetBrenlowClanFalg());
      }
    } else {
      icon_cc->Setup(RefCountryName::makeFlagUrl(cc));
    }
  }
  SetText(txt_cc, RefCountryName::GetName(cc));
}

void UISocial_Guild_Item::ScrollCellIndex(int idx) {
  // An empty std::function throws when called, so a row that scrolls in before a list has set the
  // callback is skipped.
  if (SetGuildRankerEvent) SetGuildRankerEvent(*this, idx);
}

// The ranker entry is looked at first, then the store. A row that has neither, or whose store has
// no guild, does nothing when pressed.
void UISocial_Guild_Item::OnBtnGuildInfo() {
  int32_t guild_id = 0;
  if (_guild_ranker != nullptr) {
    guild_id = _guild_ranker->guild_id;
  } else if (_guild_data != nullptr && _guild_data->join_guild() != nullptr) {
    guild_id = _guild_data->join_guild()->guild_id;
  } else {
    return;
  }
  // The lambda captures nothing, so it stays valid even if this row is refilled or destroyed
  // before the info screen calls it.
  if (UIGuild_Info* info = UIGuild_Info::instance()) info->Show(guild_id, [] { GuildInfo_Show_Complete(); });
}

void UISocial_Guild_Item::GuildInfo_Show_Complete() {
  const SocialHooks& hooks = SocialHooks::Get();
  const int page = hooks.lobby_page ? hooks.lobby_page() : -1;
  UISocial* social = UISocial::instance();
  if (page == UISocial::kLobbyPage && social != nullptr) {
    // Set before PushTurnOn, so the lock is already in place when that call runs.
    if (social->show_animation != nullptr) social->show_animation->lock_appear = true;
    social->PushTurnOn();
  } else if (hooks.ranking_active && hooks.ranking_active()) {
    if (hooks.ranking_push_turn_on) hooks.ranking_push_turn_on();
  }
}
