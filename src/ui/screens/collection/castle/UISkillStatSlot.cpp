/*
 * Shows one of two kinds of skill, an actor row or a hero skill row, and opens the shared tooltip
 * for it. Either Setup stores a pointer to its row and clears the other pointer; RefreshLeague and
 * OnBtnSkillDetail later branch on which one is set, so the row must stay alive as long as the
 * slot refers to it. RefreshLeague can be run alone to renew the lock and the mark, leaving name
 * and description as they are.
 */
#include "ui/screens/collection/castle/UISkillStatSlot.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/castle/UISkillInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int32_t kTrainingLeagueGroup = 1;

int32_t CastleLevel() { return UserDataManager::is_instance_created() ? UserDataManager::instance().castle_level() : 0; }

// Answers 0 without player data or a league; that differs from kTrainingLeagueGroup, so the slot
// is then not locked.
int32_t LeagueGroup() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_group_id : 0;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

void UISkillStatSlot::Awake() {
  engine::GameObject& self = *gameObject();
  icon_skill = PartLink::Own(icon_skill, self);
  txt_skill_name = PartLink::Own(txt_skill_name, self);
  txt_skill_desc = PartLink::Own(txt_skill_desc, self);
  txt_lock_league = PartLink::Own(txt_lock_league, self);
  tr_lock_league_root = PartLink::OwnObject(tr_lock_league_root, self);
  tr_noti = PartLink::OwnObject(tr_noti, self);
  tr_btn = PartLink::OwnObject(tr_btn, self);
  if (auto* button = tr_btn != nullptr ? tr_btn->GetComponent<engine::Button>() : nullptr) {
    // Old listeners go first, so a second Awake does not make one tap run the handler twice, which
    // would open the tooltip and close it at once.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnSkillDetail(); });
  }
}

void UISkillStatSlot::OnDisable() { CollectionLook::Show(tr_noti, false); }

void UISkillStatSlot::Setup(const RefActor& actor) {
  _ref_actor = &actor;
  _ref_hero_skill = nullptr;
  if (icon_skill != nullptr) icon_skill->set_sprite(CollectionLook::SpriteName(IconData::GetSprite(actor.icon)));
  SetText(txt_skill_name, StringManager::GetName(actor.id));
  // The number depends on the current castle level. A missing power row, or an actor other than
  // ActorID_Spell_Seer, gives an empty description, which also wipes the text of an earlier
  // set-up.
  const RefActorBasePower* power = RefRows::Probe<RefActorBasePower>(RefActorBasePower::MakeKey(actor.id, 0, CastleLevel()));
  std::string desc;
  if (power != nullptr && power->id == Const::ActorID_Spell_Seer) {
    desc = StringManager::FormatUIString("CARD_MANAGE_TOOLTIP_EXPLORED",
                                         {NumberFormat::Format(static_cast<float>(power->param1), "N0")});
  }
  SetText(txt_skill_desc, desc);
  RefreshLeague();
}

// For an id other than 0 the stored pointers change, but the icon, texts and lock keep their
// earlier state.
void UISkillStatSlot::Setup(const RefHeroSkill& skill) {
  _ref_hero_skill = &skill;
  _ref_actor = nullptr;
  if (skill.id != 0) return;  // only the return order has a row look
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && icon_skill != nullptr) {
    icon_skill->set_sprite(CollectionLook::SpriteName(icons->GetSkillIcon()));
  }
  SetText(txt_skill_name, StringManager::FindUIString("BATTLE_ORDER_RETURN"));
  const float ratio = RefMatchConfig::GetValue(Const::MatchConfig_ReturnUnitToMana_CostRatio) * 100.0f;
  SetText(txt_skill_desc, StringManager::FormatUIString("CARD_MANAGE_TOOLTIP_RETURN", {NumberFormat::Format(ratio, "##")}));
  RefreshLeague();
}

void UISkillStatSlot::RefreshLeague() {
  // The scan flag is cut to an integer before its test, so 0.5 counts as 0, while the return flag
  // bars only at exactly 0. With neither row set, nothing is barred.
  bool barred = false;
  if (_ref_actor != nullptr) {
    barred = static_cast<int32_t>(RefClientConfig::GetFloat("trainning_league_can_use_scan")) == 0;
  } else if (_ref_hero_skill != nullptr) {
    barred = RefClientConfig::GetFloat("trainning_league_can_use_return") == 0.0f;
  }
  locked_ = barred && LeagueGroup() == kTrainingLeagueGroup;
  CollectionLook::Grey(icon_skill, locked_);
  if (locked_) {
    const UICastleInfo* castle = UICastleInfo::instance();
    const int32_t league = castle != nullptr ? castle->regular_league_begin_id() : 0;
    SetText(txt_lock_league, StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(league)}));
  }
  CollectionLook::Show(tr_lock_league_root, locked_);
  const UICastleInfo* castle = UICastleInfo::instance();
  CollectionLook::Show(tr_noti, castle != nullptr && castle->active_skill_new_noti());
}

// A tap on the button whose tooltip is already open closes it; a tap on another slot's button
// refills and moves the same tooltip without closing it first.
void UISkillStatSlot::OnBtnSkillDetail() {
  UISkillInfo* tooltip = UISkillInfo::instance();
  if (tooltip == nullptr) return;
  if (tooltip->gameObject()->activeSelf() && tooltip->tr_target == tr_btn) {
    tooltip->OnClose();
    return;
  }
  int32_t card_id = 0;
  if (_ref_actor != nullptr) {
    card_id = _ref_actor->id;
  } else if (_ref_hero_skill != nullptr) {
    card_id = _ref_hero_skill->id == 0 ? Const::ActorID_TownHall : 0;
  } else {
    return;
  }
  // This card lives only until the handler returns; UISkillInfo::Setup stores the type and the
  // target but not the card pointer.
  const CardItem card(card_id, CastleLevel());
  // Needed at each opening: if it were still true from an earlier touch, the very next touch-down
  // would close the tooltip.
  tooltip->pick_check = false;
  tooltip->Setup(&card, UISkillInfo::set_type_match_skill, tr_btn);
}
