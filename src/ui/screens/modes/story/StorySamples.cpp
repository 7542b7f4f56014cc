/*
 * Builds the story page from plain panels, wires them to the page component and gives it the clips
 * that pace its opening. Page, animator and trigger list share one object, the parent of the
 * visible panel. The new objects are created at the end of the UI root and moved to their place in
 * the overlay order as the last step, so the child count taken at the start must precede any
 * building.
 */
#include "ui/screens/modes/story/StorySamples.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/modes/TriggeredClips.h"
#include "ui/screens/modes/story/UIStoryPage.h"

namespace StorySamples {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

UIStoryPage* BuildStoryPage(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1500};
  engine::GameObject* panel =
      PopupSamples::BuildBlurredLayer("StoryPage", ui_root, size, {0.3f, 0.24f, 0.16f, 1}, &background);
  auto* page = panel->parent()->AddComponent<UIStoryPage>();
  page->background = background;
  const float top = size.y / 2;
  page->img_base = Panel("Base", panel, {0, 0}, size - Vector2f{20, 20}, {0.42f, 0.34f, 0.22f, 1});
  page->img_base_world = Panel("BaseWorld", panel, {0, 0}, size - Vector2f{20, 20}, {0.22f, 0.3f, 0.4f, 1});
  // Both bases cover the same area, so one of them starts hidden.
  page->img_base_world->gameObject()->SetActive(false);
  page->rt_ribbon = Panel("Ribbon", panel, {0, top - 90}, {700, 90}, {0.6f, 0.2f, 0.2f, 1})->gameObject()->GetComponent<engine::RectTransform>();
  page->tr_title_root = Rect("TitleRoot", panel, {0, top - 200}, {800, 60});
  page->txt_title = Label("Title", page->rt_ribbon->gameObject(), {0, 0}, {660, 70}, 36, "");
  page->txt_sub_title = Label("SubTitle", page->tr_title_root, {0, 0}, {800, 50}, 28, "");
  // The portrait spans y 170 to 490 and so ends 10 above the view base, whose top edge is at 160.
  page->tr_hero_portrait_pivot = Panel("Portrait", panel, {0, top - 420}, {320, 320}, {0.55f, 0.4f, 0.7f, 1})->gameObject();
  page->tr_hero_portrait_pivot->SetActive(false);
  // The view base, mask and info root share one centre. The mask is 20 smaller than the base in
  // both directions, which leaves a border of 10 all round.
  page->rt_view_base = Rect("ViewBase", panel, {0, -150}, {880, 620})->GetComponent<engine::RectTransform>();
  page->rt_mask_root = Rect("MaskRoot", panel, {0, -150}, {860, 600})->GetComponent<engine::RectTransform>();
  page->rt_info_root = Rect("InfoRoot", panel, {0, -150}, {860, 359})->GetComponent<engine::RectTransform>();
  engine::GameObject* view = Rect("Scroll", page->rt_mask_root->gameObject(), {0, 0}, {860, 600});
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  page->scroll_rect = view->AddComponent<engine::ScrollRect>();
  // The text scrolls vertically only; its root starts out exactly as high as the view, 600.
  page->scroll_rect->horizontal = false;
  engine::GameObject* text_root = Rect("TextRoot", view, {0, 0}, {840, 600});
  page->tr_txt_root = text_root->GetComponent<engine::RectTransform>();
  page->scroll_rect->content = page->tr_txt_root;
  page->txt_contents = Label("Contents", text_root, {0, 0}, {820, 580}, 26, "");
  page->txt_contents->set_alignment(engine::TextAnchor::UpperLeft);
  page->tr_btn_font = Rect("FontRoot", panel, {size.x / 2 - 90, -top + 70}, {120, 70});
  page->btn_font = PopupSamples::BuildTapButton("Font", page->tr_btn_font, {0, 0}, {120, 70}, [page] { page->OnBtnFontSize(); },
                                                "Aa", {0.3f, 0.45f, 0.75f, 1});
  // With the panel's top edge at 750 the button is centred at 790 and 70 high, so it sits just
  // above the panel, from 755 to 825.
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, top + 40}, {80, 70}, [page] { page->OnBtnClose(); }, "X",
                               {0.3f, 0.45f, 0.75f, 1});
  // The first size equals the 26 with which the contents label was built.
  page->arr_desc_font_size = {26, 30, 22};
  page->opening_sound_start_time = 2.0f;
  // The page unfolds: the frame (event 5), then the text (event 6).
  page->animator_story = panel->parent()->AddComponent<engine::Animator>();
  std::vector<engine::AnimationClip> clips;
  // The opening must stay last in this list, because the extra events below are added to
  // `clips.back()`.
  for (const char* name : {"showdefault", "showhero", "showopening"}) {
    clips.push_back({name, 0.4f, {{0.0f, "OnAnimationProcess", 0}, {0.05f, "OnAnimationProcess", 5}, {0.35f, "OnAnimationProcess", 6}}, {}});
  }
  // The opening turns to its next hero as it goes on.
  clips.back().events.push_back({0.2f, "OnAnimationProcess", 1});
  clips.back().events.push_back({0.25f, "OnAnimationProcess", 2});
  // The two added events sit behind the one at 0.35, so the list is put back in time order:
  // indices 0, 5, 1, 2, 6 at 0, 0.05, 0.2, 0.25 and 0.35.
  std::stable_sort(clips.back().events.begin(), clips.back().events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  page->animator_story->set_clips(std::move(clips));
  // The trigger names repeat the clip names, so a clip renamed above has to be renamed here as
  // well.
  page->animator_story->gameObject()->AddComponent<TriggeredClips>()->triggers = {"showdefault", "showhero", "showopening"};
  const int built = ui_root.childCount() - first_new;
  // Moves the new children one by one and keeps their order. With `first_new` 10, `place` 6 and
  // two new children, child 10 goes to 6; the second is still at 11, since only the children
  // between shifted, and goes to 7.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return page;
}

}  // namespace StorySamples
