/*
 * Plays the book-like story page in two stages. A Setup_text overload first picks the story type,
 * background, portrait and texts; Show then folds the page flat and sets the animator trigger
 * matching that type, so setup has to come before Show. The rest runs on numbered steps arriving
 * through OnAnimationProcess, which scroll the text, cycle the opening's portraits and tween the
 * page open to the heights Show worked out. On tall screens those heights follow the text;
 * elsewhere they are fixed. Closing by the button or by HideNLockAni also removes the portrait's
 * skin and brings the interface music back.
 */
#include "ui/screens/modes/story/UIStoryPage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "refdata/strings/StringManager.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/modes/ModesHooks.h"

namespace {

constexpr float kFoldedBase = 40.0f;
constexpr float kFoldedInfo = 15.0f;
constexpr float kTextMargin = 64.0f;
constexpr float kLargestRaise = 70.0f;
constexpr float kTallTextRaise = 35.0f;

void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void SetHeight(engine::RectTransform* rect, float height) {
  if (rect != nullptr) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void SetLocalY(engine::RectTransform* rect, float y) {
  if (rect == nullptr) return;
  engine::Transform& t = rect->transform();
  Vector3f at = t.localPosition();
  at.y = y;
  t.SetLocalPosition(at);
}

float LocalY(const engine::RectTransform* rect) { return rect != nullptr ? rect->transform().localPosition().y : 0.0f; }

// A missing sprite leaves the image as it was, so the background of the previous story stays.
void SetBase(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}

}  // namespace

void UIStoryPage::RegisterMessages() {
  // The static local runs its initialiser once, so repeated calls register the handler a single
  // time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIStoryPage, int>("OnAnimationProcess", &UIStoryPage::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIStoryPage::InitSingleton() {
  UISingleton<UIStoryPage>::InitSingleton();
  RegisterMessages();
  const auto& screen = engine().screen();
  // A screen without a height counts as square and keeps the fixed layout. 1080x1920 gives 0.5625,
  // just above kTallAspect, and stays fixed too; 1080x2400 gives 0.45 and turns the tall layout
  // on.
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1.0f;
  if (aspect < kTallAspect) {
    _dynamic_size = true;
    // These start-up heights are read once, before anything is raised, because PlaceParts measures
    // each later raise from them.
    init_position_base_y = LocalY(rt_view_base);
    init_position_mask_y = LocalY(rt_mask_root);
    init_position_ribbon_y = LocalY(rt_ribbon);
    init_position_text_y = LocalY(tr_txt_root);
  }
  // The scene's value replaces the default. On the fixed layout it stays the frame's final height,
  // as only SetupSizeY changes it afterwards.
  _base_product_size = base_init_size_y;
  gameObject()->SetActive(false);
}

void UIStoryPage::LoadPortrait(int32_t hero_id) {
  if (hero_portrait != nullptr) hero_portrait->Setup(hero_id, 0, kHeroPortraitContext);
}

void UIStoryPage::Setup_text(const std::string& title, const std::string& contents, int page_id) {
  // Region and challenge stories show no portrait. The opening loads its first one while hidden,
  // and step 2 reveals it.
  SetActive(tr_hero_portrait_pivot, false);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (page_id == kOpeningPage) {
    story_type = STORYTYPE::OPENING;
    // One before the first entry, so the first cycling step lands on index 0, the hero loaded just
    // below.
    _current_opening_order_index = -1;
    if (arr_story_opening_hero_order.empty()) {
      engine::LogWarning("story page: no opening heroes, no portrait");
    } else {
      LoadPortrait(arr_story_opening_hero_order.front());
    }
  } else if (page_id == 500 || page_id == kChallengePage) {
    story_type = STORYTYPE::CHALLENGE;
    if (icons != nullptr) SetBase(img_base, icons->GetChallengeBG());
  } else {
    story_type = STORYTYPE::MAP;
    // The remainder picks the background: page 1005 asks for number 5.
    if (icons != nullptr) SetBase(img_base, icons->GetHeroBG(page_id % 1000));
  }
  // Hiding the title root also tells the size code that there is no subtitle, which leaves 50 more
  // units for the text.
  SetActive(tr_title_root, false);
  SetText(txt_title, title);
  SetText(txt_contents, contents);
}

void UIStoryPage::Setup_text(const RefHonorStoryMission& mission) {
  story_type = STORYTYPE::HERO;
  SetActive(tr_title_root, true);
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    SetBase(img_base, icons->GetHeroBG(mission.hero_ref_id % 1000));
  }
  SetText(txt_title, StringManager::GetName(mission.hero_ref_id));
  SetText(txt_sub_title, StringManager::GetStoryMissionTitle(mission.ref_id));
  SetText(txt_contents, StringManager::GetStoryMissionContents(mission.ref_id));
  LoadPortrait(mission.hero_ref_id);
  SetActive(tr_hero_portrait_pivot, true);
}

bool UIStoryPage::LobbyOnCastle() const {
  const auto& tab = ModesHooks::Get().selected_menu_tab;
  // The hook may be unset, which counts as not being on the castle tab.
  return tab && tab() == 0;
}

void UIStoryPage::ScrollTop() {
  if (scroll_rect != nullptr) scroll_rect->set_verticalNormalizedPosition(1.0f);
}

void UIStoryPage::Show() {
  if (background != nullptr) background->SnapScreen();
  SetActive(tr_btn_font, false);
  ScrollTop();
  if (LobbyOnCastle()) {
    if (Castle* castle = Castle::instance()) castle->ShowBlurredBG();
  }
  UIBase::Show();
  // Checked after UIBase::Show because activeInHierarchy also depends on the parents, and
  // InitSingleton leaves the page inactive.
  const bool sub_title = txt_sub_title != nullptr && txt_sub_title->gameObject()->activeInHierarchy() &&
                         tr_title_root != nullptr && tr_title_root->activeSelf();
  if (_dynamic_size) {
    SetupSizeY();
  } else {
    // The subtitle costs the text 50 units here, the same difference as between 250 and 200 in
    // SetupSizeY.
    _info_root_product_size = sub_title ? 309.0f : 359.0f;
  }
  // Start folded: steps 5 and 6 tween these two heights up to _base_product_size and
  // _info_root_product_size.
  SetHeight(rt_view_base, kFoldedBase);
  SetHeight(rt_info_root, kFoldedInfo);
  // A trigger set in step 2 but not consumed before the page closed would otherwise still be
  // pending and fire during this showing.
  if (animator_story != nullptr) {
    animator_story->ResetTrigger(engine::NameHash("heromove"));
    animator_story->ResetTrigger(engine::NameHash("mapmove"));
  }
  const bool opening = story_type == STORYTYPE::OPENING;
  // The two backgrounds exclude each other. This is why the opening's setup sets no sprite on
  // img_base.
  if (img_base_world != nullptr) img_base_world->gameObject()->SetActive(opening);
  if (img_base != nullptr) img_base->gameObject()->SetActive(!opening);
  if (animator_story != nullptr) {
    const char* trigger = opening ? "showopening" : story_type == STORYTYPE::HERO ? "showhero" : "showdefault";
    animator_story->SetTrigger(engine::NameHash(trigger));
  }
  SoundControl* sound = SoundControl::instance();
  if (opening && sound != nullptr) sound->PlayBGM_Battle(opening_sound_start_time);
  if (sound != nullptr) sound->PlayUISound(Const::UISound_Effect_Write_Book, 1);
  ScrollTop();
}

// The raise is absolute, counted from the start-up heights, so laying out again replaces the
// former raise instead of adding to it.
void UIStoryPage::PlaceParts(float raise) {
  _parts_raised_by = raise;
  SetLocalY(rt_view_base, init_position_base_y + raise);
  SetLocalY(rt_mask_root, init_position_mask_y + raise);
  SetLocalY(rt_ribbon, init_position_ribbon_y + raise);
  SetLocalY(tr_txt_root, init_position_text_y + raise);
}

// The tall-screen layout: the frame grows with the text up to its largest
// height, and the page's four parts rise with it.
void UIStoryPage::SetupSizeY() {
  if (txt_contents == nullptr) return;
  auto* text_rect = txt_contents->gameObject()->GetComponent<engine::RectTransform>();
  // The text was only just set, so the layout is rebuilt now; otherwise the preferred height could
  // still be that of the previous story. Axis 1 is the vertical one.
  if (text_rect != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*text_rect);
  const float h = text_rect != nullptr ? engine::LayoutUtility::GetPreferredSize(*text_rect, 1) : 0.0f;
  const bool sub_title = tr_title_root != nullptr && tr_title_root->activeSelf();
  // Height taken by everything but the text and its margin. With the default heights of 620 and
  // 780 and a subtitle, a text of 200 needs 250 + 200 + 64 = 514, so the frame stays at 620 with a
  // text area of 306.
  const float s = sub_title ? 250.0f : 200.0f;
  if (h == _check_desc_size_y) return;
  _check_desc_size_y = h;
  if (base_max_size_y - s > h + kTextMargin && base_init_size_y > s + h + kTextMargin) {
    _base_product_size = base_init_size_y;
    _text_area_y = base_init_size_y - s - kTextMargin;
    PlaceParts(0.0f);
  } else if (base_max_size_y - s > h + kTextMargin) {
    // The frame fits the text exactly. With a subtitle, a text of 400 gives 714, and the parts
    // rise by half the growth, (714 - 620) / 2 = 47. The cap of 70 takes effect from a frame of
    // 760.
    _base_product_size = s + h + kTextMargin;
    _text_area_y = h;
    PlaceParts(std::min((s + h + kTextMargin - base_init_size_y) * 0.5f, kLargestRaise));
  } else {
    // The text needs more than the largest frame, so the area is cut to what is left and the text
    // has to scroll: 780 - 250 - 64 = 466 with a subtitle.
    _base_product_size = base_max_size_y;
    _text_area_y = base_max_size_y - s - kTextMargin;
    PlaceParts(kTallTextRaise);
  }
  _info_root_product_size = _text_area_y;
}

// Step 0 rewinds the text, 1 shows the next opening hero, 2 reveals the portrait and starts the
// move animations, 5 unfolds the frame and 6 the text area. Other numbers are ignored.
void UIStoryPage::OnAnimationProcess(int index) {
  switch (index) {
    case 0:
      ScrollTop();
      return;
    case 1:
      if (arr_story_opening_hero_order.empty()) {
        engine::LogWarning("story page: no opening heroes to cycle");
        return;
      }
      // Wraps around: with three heroes the index runs 0, 1, 2, 0.
      _current_opening_order_index = (_current_opening_order_index + 1) % static_cast<int>(arr_story_opening_hero_order.size());
      LoadPortrait(arr_story_opening_hero_order[static_cast<size_t>(_current_opening_order_index)]);
      return;
    case 2:
      SetActive(tr_hero_portrait_pivot, true);
      if (animator_story != nullptr) {
        animator_story->SetTrigger(engine::NameHash("heromove"));
        animator_story->SetTrigger(engine::NameHash("mapmove"));
      }
      return;
    case 5:
      if (rt_view_base != nullptr) {
        // Only the height is tweened; the width is kept. The callback holds a Ref and checks it,
        // since the page may be gone by the time the tween ends.
        engine::Tweens::size(*rt_view_base, {rt_view_base->sizeDelta().x, _base_product_size}, 0.3f)
            .setOnComplete([self = engine::Ref<UIStoryPage>(this)] {
              if (UIStoryPage* page = self.get()) page->OnCompleteBaseProduct();
            });
      }
      return;
    case 6:
      if (rt_info_root != nullptr) {
        engine::Tweens::size(*rt_info_root, {rt_info_root->sizeDelta().x, _info_root_product_size}, 0.5f)
            .setOnComplete([self = engine::Ref<UIStoryPage>(this)] {
              if (UIStoryPage* page = self.get()) page->OnCompleteDescProduct();
            });
      }
      return;
    default:
      return;
  }
}

// The font button appears once the frame is open but can't be pressed until the text area has
// unfolded too, in OnCompleteDescProduct.
void UIStoryPage::OnCompleteBaseProduct() {
  SetActive(tr_btn_font, true);
  if (btn_font != nullptr) btn_font->set_interactable(false);
}

void UIStoryPage::OnCompleteDescProduct() {
  if (btn_font != nullptr) btn_font->set_interactable(true);
}

void UIStoryPage::OnBtnFontSize() {
  if (arr_desc_font_size.empty()) {
    engine::LogWarning("story page: no font sizes, the button does nothing");
    return;
  }
  // Advances before applying, so the first press picks the second size; after the last size it
  // returns to the first. The choice is kept when the page is shown again.
  _font_size_index = (_font_size_index + 1) % static_cast<int>(arr_desc_font_size.size());
  if (txt_contents != nullptr) txt_contents->set_fontSize(arr_desc_font_size[static_cast<size_t>(_font_size_index)]);
}

void UIStoryPage::RestoreMusic() {
  SoundControl* sound = SoundControl::instance();
  if (sound == nullptr) return;
  if (story_type == STORYTYPE::OPENING) {
    sound->StopBGM();
    // Leaving OPENING makes a second call, such as HideNLockAni after OnBtnClose, skip StopBGM.
    // The interface music is requested for every story type.
    story_type = STORYTYPE::CHALLENGE;
  }
  sound->PlayBGM_UI();
}

// Undoes what showing the page set up: the castle's blur under the same tab condition as in Show,
// then the portrait's skin and the music. RestoreMusic still needs the story type that was shown.
void UIStoryPage::OnBtnClose() {
  TurnOnManager::Show_UI();
  if (LobbyOnCastle()) {
    if (Castle* castle = Castle::instance()) castle->HideBlurredBG();
  }
  if (hero_portrait != nullptr) hero_portrait->RemoveSkinItem();
  RestoreMusic();
  Hide();
}

// Hides and nothing more: a caller that uses it directly keeps the portrait's skin and the current
// music.
void UIStoryPage::Hide() { UIBase::Hide(); }

void UIStoryPage::HideNLockAni() {
  if (hero_portrait != nullptr) hero_portrait->RemoveSkinItem();
  RestoreMusic();
  UIBase::HideNLockAni();
}
