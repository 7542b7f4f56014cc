/*
 * Holds one member's record and turns it into badges, pictures and animation triggers. SetMember
 * only stores the record, and RefreshState derives the four flags from it and redraws the card.
 * ChangeStatus, ChangeHero and AppointHost edit the record and then call RefreshState, so flags
 * and picture follow the data. ClearUserInfo sets the flags itself and zeroes the member id, so a
 * later RefreshState still finds the card empty.
 */
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "ui/framework/popup/PartLink.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/match/rooms/RoomHeroChoice.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

constexpr int32_t kHeroType = 3;
constexpr const char* kNoPlayerIcon = "icon_profile_01";

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

int32_t MyUserId() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

// Falls back to kNoPlayerIcon when the id has no row or the row has no sprite.
std::string PlayerIcon(int32_t icon_ref_id) {
  if (!RefDataManager::ContainsRefData<RefHonorPlayerIcon>(icon_ref_id)) return kNoPlayerIcon;
  auto* row = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(icon_ref_id));
  const auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  return sprite != nullptr ? sprite->name : kNoPlayerIcon;
}

}  // namespace

void UIWaitingRoom_Slot::Awake() {
  engine::GameObject& self = *gameObject();
  for (engine::GameObject** part : {&tr_root, &tr_ready, &tr_host, &tr_mine}) *part = PartLink::OwnObject(*part, self);
  img_banner = PartLink::Own(img_banner, self);
  img_hero_icon = PartLink::Own(img_hero_icon, self);
  img_player_icon = PartLink::Own(img_player_icon, self);
  txt_user_name = PartLink::Own(txt_user_name, self);
  btn_hero = PartLink::Own(btn_hero, self);
  hero_edge = PartLink::Own(hero_edge, self);
  // Comes after hero_edge itself is relinked, so that these writes land in this card's own edge
  // and not in the template's. The edge holds part pointers of its own, which need the same
  // treatment.
  if (hero_edge != nullptr) {
    hero_edge->icon_hero_edge = PartLink::Own(hero_edge->icon_hero_edge, self);
    hero_edge->ani_hero_edge = PartLink::Own(hero_edge->ani_hero_edge, self);
  }
  animator = PartLink::Own(animator, self);
}

// Skins are looked up only for actors of type kHeroType. An unknown skin, or one with an empty
// icon, falls through to the actor's own icon.
std::string UIWaitingRoom_Slot::GetHeroIcon(int32_t hero_ref_id, int32_t skin_id) {
  if (!RefDataManager::ContainsRefData<RefActor>(hero_ref_id)) return RoomHeroChoice::kRandomSprite;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(hero_ref_id);
  if (actor == nullptr) return RoomHeroChoice::kRandomSprite;
  if (actor->type == kHeroType) {
    if (const auto skin = HeroSkinLooks::GetSkinInfo(hero_ref_id, skin_id); skin.has_value() && !skin->icon.empty()) {
      return skin->icon;
    }
  }
  return actor->icon;
}

void UIWaitingRoom_Slot::RefreshState() {
  _is_empty = !_member_info.has_value() || _member_info->member_id == 0;
  _is_host = _member_info.has_value() && _member_info->member_role == 1;
  _is_mine = _member_info.has_value() && _member_info->member_id == MyUserId();
  // Needs _is_host from above: a host is never marked ready, even when its record says status 1.
  _is_ready = _member_info.has_value() && _member_info->member_status == 1 && !_is_host;
  // Past this return the record is sure to exist, which is why the lines below read it without a
  // test.
  if (_is_empty) {
    SetActive(tr_root, false);
    return;
  }
  SetActive(tr_root, true);
  SetActive(tr_host, _is_host);
  SetActive(tr_ready, _is_ready);
  SetActive(tr_mine, _is_mine);
  if (txt_user_name != nullptr) txt_user_name->set_text(_member_info->member_name);
  if (img_banner != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    // The own card takes team banner 0, the other members' cards banner 1.
    const auto banner = icons != nullptr ? icons->GetTeamBanner(_is_mine ? 0 : 1) : nullptr;
    img_banner->set_sprite(banner != nullptr ? banner->name : std::string());
  }
  if (img_hero_icon != nullptr) {
    img_hero_icon->set_sprite(GetHeroIcon(_member_info->member_hero_ref_id, _member_info->member_hero_skin_id));
    // Only the own card's hero takes touches, so the picture's raycast and the button below follow
    // the same flag.
    img_hero_icon->set_raycastTarget(_is_mine);
  }
  if (btn_hero != nullptr) btn_hero->set_interactable(_is_mine);
  if (hero_edge != nullptr) hero_edge->Setup(_member_info->member_hero_edge_id);
  if (img_player_icon != nullptr) img_player_icon->set_sprite(PlayerIcon(_member_info->memeber_icon_ref_id));
}

void UIWaitingRoom_Slot::ChangeStatus(int32_t status) {
  if (!_member_info.has_value()) return;
  _member_info->member_status = status;
  RefreshState();
  // A host's card is redrawn but gets no trigger, so clearing its status in
  // UIWaitingRoom::CheckHost plays no "cancel".
  if (_member_info->member_role == 1) return;
  ResetTrigger();
  SetTrigger(status != 0 ? "checked" : "cancel");
}

void UIWaitingRoom_Slot::ChangeHero(int32_t hero, int32_t edge, int32_t skin) {
  if (!_member_info.has_value()) return;
  // Hero, edge and skin are all written before the one redraw, so no mix of old and new is shown.
  _member_info->member_hero_ref_id = hero;
  _member_info->member_hero_edge_id = edge;
  _member_info->member_hero_skin_id = skin;
  RefreshState();
}

// Only the member id in the record is zeroed; name, hero and role stay until SetMember replaces
// them. With id 0 the card no longer matches the member who left.
void UIWaitingRoom_Slot::ClearUserInfo() {
  SetActive(tr_root, false);
  _is_host = false;
  _is_empty = true;
  _is_ready = false;
  _is_mine = false;
  if (_member_info.has_value()) _member_info->member_id = 0;
}

void UIWaitingRoom_Slot::AppointHost() {
  if (!_member_info.has_value()) return;
  // Role 1 makes RefreshState show the host badge and hide the ready badge. The slot id changes in
  // the record alone; the card keeps its place on the screen.
  _member_info->member_role = 1;
  _member_info->member_slot_id = 0;
  RefreshState();
  ResetTrigger();
  SetTrigger("idle");
}

// Clears all three triggers, since SetTrigger does not clear the others. Callers run it first, so
// a trigger still waiting cannot play alongside the new one.
void UIWaitingRoom_Slot::ResetTrigger() {
  if (animator != nullptr) {
    for (const char* trigger : {"checked", "idle", "cancel"}) animator->ResetTrigger(engine::NameHash(trigger));
  }
  last_trigger.clear();
}

void UIWaitingRoom_Slot::SetTrigger(const char* trigger) {
  if (animator != nullptr) animator->SetTrigger(engine::NameHash(trigger));
  // Recorded even when the card has no animator.
  last_trigger = trigger;
}

// Index 0 returns the card to "idle"; other indexes are ignored.
void UIWaitingRoom_Slot::OnAnimationProcess(int index) {
  if (index != 0) return;
  ResetTrigger();
  SetTrigger("idle");
}
