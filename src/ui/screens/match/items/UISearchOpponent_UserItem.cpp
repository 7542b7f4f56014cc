/*
 * Fills a list row from a waiting room's slot or from a match start member. Each method first
 * settles whether the row is visible, then writes the name and the two icons, using the icon
 * lookups of the waiting-room slot and the intro row.
 */
#include "ui/screens/match/items/UISearchOpponent_UserItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/online/TeamRoomScreens.h"
#include "refdata/strings/PlayerName.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/match/MatchStartMember.h"

namespace {

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr) image->set_sprite(sprite);
}

}  // namespace

void UISearchOpponent_UserItem::UpdateUserInfo(const UIWaitingRoom_Slot* member_slot) {
  // The order matters: the pointer is tested before it is used, and the optional before it is
  // dereferenced below.
  if (member_slot == nullptr || member_slot->is_empty() || !member_slot->_member_info.has_value()) {
    gameObject()->SetActive(false);
    return;
  }
  const TeamRoomMember& member = *member_slot->_member_info;
  // Needed on each fill, since an earlier call without a member may have switched this object off.
  gameObject()->SetActive(true);
  if (txt_user_name != nullptr) txt_user_name->set_text(member.member_name);
  SetSprite(img_hero_icon, UIWaitingRoom_Slot::GetHeroIcon(member.member_hero_ref_id, member.member_hero_skin_id));
  SetSprite(img_player_icon, UIMatchStart_UserItem::PlayerIconOf(member.memeber_icon_ref_id));
}

void UISearchOpponent_UserItem::UpdateRematchUser(const MatchStartMember* member) {
  if (member == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (txt_user_name != nullptr) txt_user_name->set_text(ShownPlayerName(member->user_data.name));
  // An empty deck leaves this null, and both ids then go to the icon lookup as 0 instead of
  // reading front() of an empty vector.
  const BattleCardItem* hero = member->array_deck.empty() ? nullptr : &member->array_deck.front();
  SetSprite(img_hero_icon, UIWaitingRoom_Slot::GetHeroIcon(hero != nullptr ? hero->ref_id : 0,
                                                           hero != nullptr ? hero->skin_id : 0));
  SetSprite(img_player_icon, UIMatchStart_UserItem::PlayerIconOf(member->player_icon));
}
