// The selected skill's information: lock panel or values, requirements and
// the upgrade button's look by the skill's upgrade state.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/research/ResearchValues.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"
#include "userdata/managers/skills/SkillData.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

namespace State = GameConst::Skill::State;

// Like SetColor and Place below, skips a label that is not linked, so callers can write to
// optional labels without tests.
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void SetColor(engine::Text* text, engine::Color color) {
  if (text != nullptr) text->set_color(color);
}

void Place(engine::Text* text, Vector2f at) {
  if (text == nullptr) return;
  if (auto* rect = text->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
}

std::string Sprite(const Others_IconsData_Manager::Sprite& sprite) { return CollectionLook::SpriteName(sprite); }

void SetValue(engine::Text* value, engine::Text* sub, const ResearchValues::Shown& shown) {
  SetText(value, shown.text);
  if (sub == nullptr) return;
  sub->set_text(shown.unit);
  // The unit label is hidden for an empty unit, which covers the placeholder text, and shown again
  // once a unit returns.
  sub->gameObject()->SetActive(!shown.unit.empty());
}

}  // namespace

// Refills the whole info panel for the selected skill: first the choice between lock panel and
// info, then the texts, and last ApplyState, which sets colours, titles and visibility by the
// upgrade state.
void UIUserSkillTree::RefreshSkillInfo() {
  if (_current_skill_item == nullptr || _current_skill_item->skill_data() == nullptr) return;
  const SkillData& skill = *_current_skill_item->skill_data();
  const SkillManager_Client& manager = SkillManager_Client::instance();
  const SkillStanding standing = manager.standing();
  // A learned skill stays unlocked whatever the points. An unlearned one goes by the best points
  // reached, not the present ones: with 500 needed, a best of 500 unlocks it and 499 shows the
  // lock panel.
  const bool unlocked = skill.LearnedSkill() || standing.best_point >= skill.need_league_point();
  CollectionLook::Show(tr_lock_loot, !unlocked);
  CollectionLook::Show(tr_info_root, unlocked);
  if (!unlocked) {
    SetText(txt_lock_desc, StringManager::FormatUIString("RESEARCH_DESC_UNLOCK", {std::to_string(skill.need_league_point())}));
    // The info root is hidden by now, so its labels can keep the texts of the skill shown before.
    return;
  }
  const int32_t id = skill.skill_id;
  SetText(txt_current_skill_title, StringManager::GetResearchTitle(id));
  SetText(txt_current_skill_desc, StringManager::GetResearchDesc(id));
  SetText(txt_current_skill_level, std::to_string(skill.current_level()) + "/" + std::to_string(skill.max_level));
  SetText(txt_need_research_point, "x" + std::to_string(skill.need_skill_point()));
  // The price colour follows CheckPossibleUpgrade and not the upgrade state, so a lack of research
  // points shows even when the state names missing league points.
  SetColor(txt_need_research_point, manager.CheckPossibleUpgrade(id) ? arr_clr_value[3] : clr_lock_league_point);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icon_upgrade != nullptr && icons != nullptr) icon_upgrade->set_sprite(Sprite(icons->GetIconResearch()));
  SetValues(standing);
  const bool penalty = skill.isPenalty(standing);
  CollectionLook::Show(icon_value, id == GameConst::Skill::ID::skill_id_match_win_gold);
  CollectionLook::Show(tr_btn_detail, id == GameConst::Skill::ID::skill_id_match_card_pack);
  CollectionLook::Show(tr_effect_penalty, penalty);
  if (ani_next_value != nullptr) ani_next_value->set_enabled(!penalty);
  if (img_need_point_root != nullptr) {
    // The requirement area takes touches just during a penalty; it is also the object the penalty
    // tooltip is placed at.
    if (auto* target = img_need_point_root->GetComponent<engine::RaycastTarget>()) target->set_raycastTarget(penalty);
  }
  ApplyState(skill.upgrade_state(standing), standing);
}

// Uses the selected item without testing it, so it may be called only after the checks in
// RefreshSkillInfo; the same holds for ApplyState. The next value is written even if ApplyState
// then hides it.
void UIUserSkillTree::SetValues(const SkillStanding& standing) {
  const SkillData& skill = *_current_skill_item->skill_data();
  SetValue(txt_current_skill_value, txt_current_value_sub, ResearchValues::GetSkillValue(skill, standing, false));
  SetValue(txt_next_skill_value, txt_next_value_sub, ResearchValues::GetSkillValue(skill, standing, true));
}

// Keeps the button's press state, grey look, frame, outline and animation in step; changing one of
// them elsewhere would make the button look unlike what it does.
void UIUserSkillTree::SetUpgradeButton(bool enabled) {
  if (btn_upgrade != nullptr) btn_upgrade->set_interactable(enabled);
  CollectionLook::Grey(img_btn_upgrade, !enabled);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (img_btn_upgrade != nullptr && icons != nullptr) img_btn_upgrade->set_sprite(Sprite(icons->GetBtnFrame(enabled ? 11 : 9)));
  CollectionLook::Show(tr_effect_btn_outline, enabled);
  Trigger(kAniBtnUpgrade, enabled ? "possible_upgrade" : "empty");
}

void UIUserSkillTree::ApplyState(int32_t state, const SkillStanding& standing) {
  // A state outside this range leaves the panel as it was. The test relies on the numeric order of
  // the state constants, so a new state has to lie between these two to be handled.
  if (state < State::possible_upgrade || state > State::missing_skill_point) return;
  const SkillData& skill = *_current_skill_item->skill_data();
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  auto arrow = [&](int direction) {
    if (icon_arrow != nullptr && icons != nullptr) icon_arrow->set_sprite(Sprite(icons->GetIconDirection(direction)));
  };
  // These three states share one layout with price, next value and requirement. What remains in
  // the range is the penalty and the completed skill, handled after the early return.
  const bool requirement = state == State::possible_upgrade || state == State::missing_league_point ||
                           state == State::missing_skill_point;
  SetUpgradeButton(state == State::possible_upgrade);
  CollectionLook::Show(tr_basic_benefits_root, true);
  SetText(txt_maintain_point, std::to_string(skill.view_current_league_point(standing)));
  if (requirement) {
    CollectionLook::Show(icon_arrow != nullptr ? icon_arrow->gameObject() : nullptr, true);
    CollectionLook::Show(tr_next_root, true);
    CollectionLook::Show(tr_btn_point, true);
    SetText(txt_btn_title_upgrade, StringManager::FindUIString("RESEARCH_RESEARCH"));
    // Raised by 13 while the price is shown in the button; the states without a price put the
    // title back at 0.
    Place(txt_btn_title_upgrade, {0, 13});
    // A skill not learned yet has no level to maintain, so the maintain points are hidden for it.
    CollectionLook::Show(tr_maintain_point_root, skill.LearnedSkill());
    SetText(txt_need_point_title, StringManager::FindUIString("RESEARCH_SUBCONDITION_REQUIRE"));
    SetText(txt_need_point, std::to_string(skill.view_need_league_point(standing)));
    arrow(4);
    SetColor(txt_current_skill_value, arr_clr_value[1]);
    SetColor(txt_next_skill_value, arr_clr_value[2]);
    // Just missing league points mark the requirement as unmet. Missing research points leave it
    // in the normal colour, as the price label shows that lack.
    SetColor(txt_need_point,
             state == State::missing_league_point ? clr_lock_league_point : Const::LeaugePointFontColors[0]);
    return;
  }
  const bool penalty = state == State::penalty;
  SetText(txt_btn_title_upgrade,
          StringManager::FindUIString(penalty ? "RESEARCH_CONDITION_LACK" : "RESEARCH_CONDITION_COMPLETE"));
  Place(txt_btn_title_upgrade, {0, 0});
  CollectionLook::Show(tr_btn_point, false);
  CollectionLook::Show(tr_maintain_point_root, false);
  // The arrow and the next value stay for the penalty, where they stand beside the restore
  // requirement; a completed skill has no next level to show.
  CollectionLook::Show(icon_arrow != nullptr ? icon_arrow->gameObject() : nullptr, penalty);
  CollectionLook::Show(tr_next_root, penalty);
  if (penalty) {
    arrow(6);
    SetColor(txt_current_skill_value, arr_clr_value[0]);
    SetColor(txt_next_skill_value, arr_clr_value[4]);
    SetText(txt_need_point_title, StringManager::FindUIString("RESEARCH_SUBCONDITION_RESTORE"));
    // Under the restore title this is the need value of the SkillData; the completed skill below
    // shows the current value instead.
    SetText(txt_need_point, std::to_string(skill.view_need_league_point(standing)));
    SetColor(txt_need_point, clr_lock_league_point);
    return;
  }
  // The next value gets no colour here because its root was hidden above.
  SetColor(txt_current_skill_value, arr_clr_value[3]);
  SetText(txt_need_point_title, StringManager::FindUIString("RESEARCH_SUBCONDITION_GUARANTEE"));
  // The same number as in txt_maintain_point, whose root is hidden in this state, now under the
  // guarantee title.
  SetText(txt_need_point, std::to_string(skill.view_current_league_point(standing)));
  SetColor(txt_need_point, Const::LeaugePointFontColors[0]);
}
