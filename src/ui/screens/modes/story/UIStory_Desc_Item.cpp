/*
 * Fills one mission row by comparing the mission number in the user's record with the row's own: a
 * lower record means locked, an equal one in progress, a higher one cleared. Setup settles that
 * state first, because the greying and the gauge are derived from it. SetupForBanner needs no
 * record and shows the mission as cleared. The row keeps a plain pointer to the mission, which
 * must stay valid while the row uses it.
 */
#include "ui/screens/modes/story/UIStory_Desc_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include <fmt/format.h>
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/modes/story/StoryLook.h"
#include "userdata/honor/HonorSystem.h"

namespace {

constexpr int kConditionShown = 0;
constexpr int kConditionHidden = 1;

void SetActive(engine::Component* part, bool on) {
  if (part != nullptr) part->gameObject()->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

std::string Condition(const RefHonorStoryMission& m) {
  return StringManager::GetStoryMissionCondition(m.ref_id, m.type, m.target_count);
}

}  // namespace

void UIStory_Desc_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_chapter_number = PartLink::Own(txt_chapter_number, self);
  txt_mission_desc = PartLink::Own(txt_mission_desc, self);
  txt_clear_count = PartLink::Own(txt_clear_count, self);
  txt_complete = PartLink::Own(txt_complete, self);
  img_guage = PartLink::Own(img_guage, self);
  img_base = PartLink::Own(img_base, self);
}

void UIStory_Desc_Item::Setup(const RefHonorStoryMission* mission, const std::shared_ptr<UserHonorStoryMission>& record,
                              int position, int /*slot_state*/) {
  // Rows are reused, so everything goes back to a hidden, locked row first. Without a mission or a
  // record it stays that way.
  _current_state = State::LOCK;
  _ref_stroy_mission = mission;
  gameObject()->SetActive(false);
  SetActive(txt_complete, false);
  SetActive(txt_clear_count, false);
  SetActive(txt_mission_desc, true);
  if (mission == nullptr || record == nullptr) return;
  const RefHonorStoryMission& m = *mission;
  // The second number is the place in the chapter, not the mission's own number: chapter 2, third
  // row reads "2-3".
  SetText(txt_chapter_number, fmt::format("{0}-{1}", m.chapter, position));
  // With the record at mission 5, row 6 is locked, row 5 is in progress and row 4 is cleared.
  if (record->mission_no < m.no) {
    SetActive(txt_clear_count, true);
    SetText(txt_clear_count, "-/-");
    SetActive(txt_mission_desc, false);
  } else if (record->mission_no == m.no) {
    _current_state = State::PROCEEDING;
    if (txt_mission_desc != nullptr) {
      // A hidden condition becomes a centred "?", a known one is left-aligned. The alignment is
      // set each time because a reused row may carry the other one.
      if (m.sub_step_display_known == kConditionHidden) {
        txt_mission_desc->set_text("?");
        txt_mission_desc->set_alignment(engine::TextAnchor::MiddleCenter);
      } else if (m.sub_step_display_known == kConditionShown) {
        txt_mission_desc->set_text(Condition(m));
        txt_mission_desc->set_alignment(engine::TextAnchor::MiddleLeft);
      }
    }
    SetActive(txt_clear_count, true);
    SetText(txt_clear_count, fmt::format("{0}/{1}", record->count, m.target_count));
  } else {
    _current_state = State::CLEAR;
    SetActive(txt_complete, true);
    if (txt_mission_desc != nullptr) {
      // Once cleared, the condition is written out even if it was a "?" while in progress.
      txt_mission_desc->set_text(Condition(m));
      txt_mission_desc->set_alignment(engine::TextAnchor::MiddleLeft);
    }
  }
  // Called for every state, so that a reused row which was locked before gets its colours back.
  SetGrayScale(_current_state == State::LOCK);
  switch (_current_state) {
    case State::LOCK:
      SetupGuage(0);
      break;
    case State::PROCEEDING:
      SetupGuage(record->count);
      break;
    case State::CLEAR:
      SetupGuage(m.target_count);
      break;
  }
  // Activated last, so the row appears only when completely filled.
  gameObject()->SetActive(true);
}

// For a mission known to be cleared: sub_seq takes the place of Setup's position, and the gauge is
// filled directly.
void UIStory_Desc_Item::SetupForBanner(const RefHonorStoryMission& mission, int sub_seq) {
  _ref_stroy_mission = &mission;
  _current_state = State::CLEAR;
  SetText(txt_chapter_number, fmt::format("{0}-{1}", mission.chapter, sub_seq));
  SetActive(txt_mission_desc, true);
  if (txt_mission_desc != nullptr) {
    txt_mission_desc->set_text(Condition(mission));
    txt_mission_desc->set_alignment(engine::TextAnchor::MiddleLeft);
  }
  SetActive(txt_clear_count, false);
  SetActive(txt_complete, true);
  SetGrayScale(false);
  if (img_guage != nullptr) img_guage->set_fillAmount(1.0f);
  gameObject()->SetActive(true);
}

void UIStory_Desc_Item::SetGrayScale(bool gray) {
  // The condition and the completion label are left out; both are hidden in a locked row, the only
  // state Setup greys.
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(txt_chapter_number), static_cast<engine::Graphic*>(txt_clear_count),
                             static_cast<engine::Graphic*>(img_base), static_cast<engine::Graphic*>(img_guage)}) {
    StoryLook::Grey(g, gray);
  }
}

// LOCK shows an empty gauge and CLEAR a full one; in progress it fills by
// the count over the target (empty below one, or without a target).
void UIStory_Desc_Item::SetupGuage(int32_t count) {
  if (img_guage == nullptr) return;
  float fill = 0.0f;
  if (_current_state == State::CLEAR) {
    fill = 1.0f;
  } else if (_current_state == State::PROCEEDING && count >= 1 && _ref_stroy_mission != nullptr &&
             _ref_stroy_mission->target_count > 0) {
    // Converted before dividing, as whole numbers would give 0 until the target is reached; 3 of
    // 12 fills 0.25.
    fill = static_cast<float>(count) / static_cast<float>(_ref_stroy_mission->target_count);
  }
  img_guage->set_fillAmount(fill);
}
