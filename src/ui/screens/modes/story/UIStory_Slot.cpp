/*
 * Turns a chapter's missions and the player's record into texts, a grey or coloured look, an
 * interview button and a notice mark. Setup asks the UIStory screen for the ClearNoti of the hero
 * and chapter and keeps a shared pointer to it. While its product flag is set the slot stays grey;
 * ProductAni starts the unlock effect, and OnAnimationProcess then brings back the colour and
 * clears the flag. CheckActive and the interview button report to the screen, which is looked up
 * at each use and may be null.
 */
#include "ui/screens/modes/story/UIStory_Slot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/modes/story/StoryLook.h"
#include "userdata/honor/HonorSystem.h"

namespace {

void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

void UIStory_Slot::RegisterMessages() {
  // The static's initialiser runs once however many slots awake, so the handler is registered a
  // single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIStory_Slot, int>("OnAnimationProcess", &UIStory_Slot::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIStory_Slot::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  txt_mission_title = PartLink::Own(txt_mission_title, self);
  txt_chapter_name = PartLink::Own(txt_chapter_name, self);
  txt_clear_count = PartLink::Own(txt_clear_count, self);
  img_base = PartLink::Own(img_base, self);
  btn_view_story = PartLink::Own(btn_view_story, self);
  btn_desc_open = PartLink::Own(btn_desc_open, self);
  tr_noti = PartLink::OwnObject(tr_noti, self);
  tr_effect = PartLink::OwnObject(tr_effect, self);
  rt_mission_title = PartLink::Own(rt_mission_title, self);
  ani_clear = PartLink::Own(ani_clear, self);
  if (btn_view_story != nullptr) {
    btn_view_story->RemoveAllListeners();
    btn_view_story->AddListener([this] { OnBtnInterview(); });
  }
}

void UIStory_Slot::Setup(const std::vector<const RefHonorStoryMission*>& missions,
                         const std::shared_ptr<UserHonorStoryMission>& record, std::function<void()> click_handler) {
  // Hides the slot when there is nothing to show. Entries between the two ends are not checked,
  // yet the search below reads them, so callers must pass no null pointers.
  if (record == nullptr || missions.empty() || missions.front() == nullptr || missions.back() == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  SetActive(tr_effect, false);
  if (btn_view_story != nullptr) btn_view_story->gameObject()->SetActive(false);
  const RefHonorStoryMission& first = *missions.front();
  const RefHonorStoryMission& last = *missions.back();
  const int n = static_cast<int>(missions.size());
  const int c = record->mission_no;
  _ref_story_mission = &first;
  SetText(txt_mission_title, StringManager::GetStoryMissionTitle(first.ref_id));
  SetText(txt_chapter_name, fmt::format("Chapter.{0}", first.chapter));
  // The position of the current mission in the chapter: how many before it.
  const auto current = std::find_if(missions.begin(), missions.end(), [c](const RefHonorStoryMission* m) { return m->no == c; });
  const bool holds_current = current != missions.end();
  const int k = static_cast<int>(current - missions.begin());
  // Clear means no target to reach, a story-only chapter whose first mission is the current one,
  // or a record past the last mission. With the last mission numbered 13, a record at 14 is clear
  // by the last test and one at 13 is not.
  _is_clear = first.target_count == 0 || (first.sub_step_display_known == kStoryOnly && first.no == c) || last.no < c;
  if (_is_clear) {
    SetText(txt_clear_count, fmt::format("{0}/{1}", n, n));
  } else {
    // For missions 11 to 13 and a record at 12, one mission lies before it and the text is 1/3.
    // For a record at 9 the search finds nothing and k would be 3, so 0 is written instead.
    SetText(txt_clear_count, fmt::format("{0}/{1}", c < first.no ? 0 : k, n));
  }
  UIStory* screen = UIStory::instance();
  _clear_noti = screen != nullptr ? screen->GetNoti(first.hero_ref_id, first.chapter) : nullptr;
  const int active = _clear_noti != nullptr ? _clear_noti->NotiActiveCount() : 0;
  bool interview = false;
  if (_clear_noti != nullptr && _clear_noti->product) {
    SetGrayScale(true);
    // The first slot set up with a pending unlock claims the screen's place; later ones leave it
    // alone.
    if (screen != nullptr && screen->product_slot() == nullptr) screen->set_product_slot(this);
  } else {
    // Grey marks a chapter not reached yet: neither cleared nor holding the current mission.
    SetGrayScale(!_is_clear && !holds_current);
    interview = _is_clear;
  }
  if (btn_view_story != nullptr) btn_view_story->gameObject()->SetActive(interview);
  ActiveNoti(active > 0);
  gameObject()->SetActive(true);
  if (btn_desc_open != nullptr) {
    if (first.sub_step_display_known > 1) {
      // Values above 1, kStoryOnly among them, switch off the unfolding. The other branch drops
      // old listeners first, so a slot set up again does not call two handlers.
      btn_desc_open->set_interactable(false);
    } else {
      btn_desc_open->RemoveAllListeners();
      if (click_handler) btn_desc_open->AddListener(std::move(click_handler));
      btn_desc_open->set_interactable(true);
    }
  }
  // Has to follow the interview button's final state, because the title width is chosen from
  // whether that button is active.
  RefreshTitleSize();
}

void UIStory_Slot::SetGrayScale(bool gray) {
  _grey = gray;
  if (txt_mission_title != nullptr) txt_mission_title->gameObject()->SetActive(!gray);
  StoryLook::Grey(txt_chapter_name, gray);
  StoryLook::Grey(txt_clear_count, gray);
  StoryLook::Grey(img_base, gray);
}

void UIStory_Slot::ActiveNoti(bool active) { SetActive(tr_noti, active); }

void UIStory_Slot::RefreshTitleSize() {
  if (rt_mission_title == nullptr) return;
  const bool interview = btn_view_story != nullptr && btn_view_story->gameObject()->activeSelf();
  rt_mission_title->SetSizeDelta({interview ? kTitleWidthWithInterview : kTitleWidth, rt_mission_title->sizeDelta().y});
}

void UIStory_Slot::CheckActive() {
  // Works only while the mark is showing, so a second call does not report the same notice to the
  // screen again.
  if (tr_noti == nullptr || !tr_noti->activeSelf() || _clear_noti == nullptr || _ref_story_mission == nullptr) return;
  tr_noti->SetActive(false);
  if (UIStory* screen = UIStory::instance()) screen->InActiveNoti(_ref_story_mission->hero_ref_id, _ref_story_mission->chapter);
}

void UIStory_Slot::ProductAni() {
  SetActive(tr_effect, true);
  if (ani_clear != nullptr) ani_clear->SetTrigger(engine::NameHash("clear"));
}

// The end of the unlock animation: the chapter opens.
void UIStory_Slot::OnAnimationProcess(int index) {
  if (index != 0) return;
  SetGrayScale(false);
  UIStory* screen = UIStory::instance();
  // Frees the place so that another slot can claim it in its Setup.
  if (screen != nullptr && screen->product_slot() == this) screen->set_product_slot(nullptr);
  if (_clear_noti != nullptr) _clear_noti->product = false;
  // Setup kept the interview button hidden while the product flag was set, so a story-only chapter
  // gets it here, and the title shrinks from 327 to 199 to make room.
  if (_ref_story_mission != nullptr && _ref_story_mission->sub_step_display_known == kStoryOnly) {
    if (btn_view_story != nullptr) btn_view_story->gameObject()->SetActive(true);
    RefreshTitleSize();
    const int32_t hero = _ref_story_mission->hero_ref_id;
    const int chapter = _ref_story_mission->chapter;
    if (screen != nullptr) screen->RemoveNoti(hero, chapter);
  }
}

void UIStory_Slot::OnBtnInterview() {
  if (UIStory* screen = UIStory::instance()) screen->OnBtnInterview(this);
}
