#include "ui/screens/match/items/UISearchOpponent_UserItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "fmt/format.h"
#include "foundation/util/NumberFormat.h"
#include "match/online/TeamRoomScreens.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/match/MatchStartMember.h"
#include "userdata/quests/UserQuest.h"

namespace {

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image != nullptr) image->set_sprite(sprite);
}

std::string Grouped(int32_t value) { return NumberFormat::Format(static_cast<double>(value), "N0"); }

}  // namespace

void UISearchOpponent_UserItem::UpdateUserInfo(const UIWaitingRoom_Slot* member_slot) {
  if (member_slot == nullptr || member_slot->is_empty() || !member_slot->_member_info.has_value()) {
    gameObject()->SetActive(false);
    return;
  }
  const TeamRoomMember& member = *member_slot->_member_info;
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
  if (txt_user_name != nullptr) txt_user_name->set_text(member->user_data.name);
  const BattleCardItem* hero = member->array_deck.empty() ? nullptr : &member->array_deck.front();
  SetSprite(img_hero_icon, UIWaitingRoom_Slot::GetHeroIcon(hero != nullptr ? hero->ref_id : 0,
                                                           hero != nullptr ? hero->skin_id : 0));
  SetSprite(img_player_icon, UIMatchStart_UserItem::PlayerIconOf(member->player_icon));
}

void UISearchOpponent_QuestItem::Setup(std::shared_ptr<UserQuest> userQuest) {
  _user_quest = std::move(userQuest);
  if (_user_quest == nullptr || _user_quest->ref_id == 0) return;
  _revision = _user_quest->revision();
  UpdateState();
}

void UISearchOpponent_QuestItem::UpdateState() {
  if (_user_quest == nullptr) return;
  const RefQuest* quest = _user_quest->ref_data();
  if (quest == nullptr) return;
  if (txt_title != nullptr) {
    const std::vector<std::string> args = {Grouped(quest->goal),  Grouped(quest->cond1), Grouped(quest->cond2),
                                           Grouped(quest->cond3), Grouped(quest->cond4), Grouped(quest->cond5)};
    txt_title->set_text(StringManager::Format(StringManager::GetQuestDesc1(quest->id), args));
  }
  if (txt_remain_count != nullptr) {
    txt_remain_count->set_text(fmt::format("{0}/{1}", _user_quest->progress_display(), quest->goal));
  }
}

void UISearchOpponent_QuestItem::Update() {
  if (_user_quest == nullptr || _user_quest->ref_id == 0 || _user_quest->revision() == _revision) return;
  _revision = _user_quest->revision();
  UpdateState();
}
