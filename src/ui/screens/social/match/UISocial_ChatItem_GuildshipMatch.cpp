/*
 * Draws a guild-ship invitation as a chat cell and opens the confirm popup from its button. Setup
 * takes the host, hero, map and status from the message and keeps the message for OnBtnConfirm to
 * pass on. The status, together with who sent the invitation and whether a room has been created,
 * decides if the button can be pressed.
 */
#include "ui/screens/social/match/UISocial_ChatItem_GuildshipMatch.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/match/MatchCellKit.h"
#include "ui/screens/social/match/UIGuildshipMatch_Confirm.h"

namespace {

constexpr int32_t kOpen = 1;
constexpr int32_t kUnderWay = 3;

}  // namespace

void UISocial_ChatItem_GuildshipMatch::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  // The loops go over the addresses of the fields, so each field itself is replaced by this cell's
  // own part.
  for (engine::Image** i : {&icon_league, &icon_honor, &icon_hero, &icon_map, &icon_match}) *i = PartLink::Own(*i, self);
  for (engine::Text** t : {&txt_title, &txt_message, &txt_map_name, &txt_btn_title}) *t = PartLink::Own(*t, self);
  btn_confirm = PartLink::Own(btn_confirm, self);
  ui_hero_edge = PartLink::Own(ui_hero_edge, self);
  if (btn_confirm != nullptr) {
    // Old listeners are removed so that one press opens the popup once.
    btn_confirm->RemoveAllListeners();
    btn_confirm->AddListener([this] { OnBtnConfirm(); });
  }
}

// Grey is more than a look: it also makes the button unclickable. Without a button nothing is
// tinted, not even the match icon.
void UISocial_ChatItem_GuildshipMatch::SetGrayScale(bool grey) {
  if (btn_confirm == nullptr) return;
  btn_confirm->set_interactable(!grey);
  GuildScreenKit::Grey(btn_confirm->gameObject()->GetComponent<engine::Image>(), grey);
  GuildScreenKit::Grey(icon_match, grey);
  GuildScreenKit::Grey(txt_btn_title, grey);
}

void UISocial_ChatItem_GuildshipMatch::Setup(const std::shared_ptr<GuildMessage>& message) {
  const auto* match = dynamic_cast<const GuildMessageGuildshipMatch*>(message.get());
  // A message of another type leaves the cell untouched, including the message it already holds.
  if (match == nullptr) return;
  _message = message;
  gameObject()->SetActive(true);
  const GuildMessageUserInfo& host = message->ack_user;
  SetLeague(icon_league, host.user_league, true);
  SetHonor(icon_honor, host.user_icon, "");
  if (icon_hero != nullptr) icon_hero->set_sprite(MatchCellKit::HeroIcon(match->user_hero, match->user_hero_skin));
  if (icon_map != nullptr) {
    if (const std::string map = MatchCellKit::MapIcon(match->map_id); !map.empty()) icon_map->set_sprite(map);
  }
  SetText(txt_map_name, StringManager::GetMatchMapName(match->map_id));
  SetText(txt_title, own_message() ? StringManager::FindUIString("GUILD_MATCH_POPUP_MY")
                                   : GuildScreenKit::Format("GUILD_MATCH_POPUP", {host.user_name}));
  SetText(txt_message, match->msg.empty() ? StringManager::FindUIString("FRIENDSHIP_MATCH_REQUEST_DEFAULT") : match->msg);
  const auto& room_created = SocialHooks::Get().friendship_room_created;
  // Joining needs someone else's invitation, no room reported by the hook, and status 1. Another
  // member's invitation with status 3 is greyed and labelled as under way. Without the hook, no
  // room is assumed.
  SetGrayScale(own_message() || (room_created && room_created()) || match->status != kOpen);
  if (match->status == kUnderWay) SetText(txt_btn_title, StringManager::FindUIString("GUILD_MATCH_DOING"));
  if (match->status == kOpen) SetText(txt_btn_title, StringManager::FindUIString("GUILD_MATCH_JOIN"));
  const bool arrival = new_chat_ani != nullptr && message->new_message;
  Trigger(arrival ? "idle" : "old");
  // The flag lives in the message, not in the cell, so clearing it after the trigger makes a later
  // Setup of the same message play "old" instead of "idle".
  if (arrival) message->new_message = false;
  if (ui_hero_edge != nullptr) {
    ui_hero_edge->Setup(match->user_hero_edge);
    ui_hero_edge->OnEdgeAnimation();
  }
}

void UISocial_ChatItem_GuildshipMatch::SetupRtMask(engine::RectMask2D* mask) {
  // The hero frame's glow draws inside the chat list's mask like the cell.
  UISocial_ChatItem_Base::SetupRtMask(mask);
}

void UISocial_ChatItem_GuildshipMatch::OnBtnConfirm() {
  // The cast shares ownership, so the popup can keep the message after this cell moves on to
  // another. An unset message casts to null and the press does nothing.
  auto match = std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(_message);
  if (match == nullptr) return;
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (UIGuildshipMatch_Confirm* confirm = UIGuildshipMatch_Confirm::instance()) confirm->Show(match);
}
