/*
 * Builds the interface root, the screen lock and the popup root from engine objects. BuildUIRoot
 * comes first, because the other two builders read the screen size from its RectTransform and hang
 * their objects under it. BuildPopupRoot then makes the popup templates, the banner and the state
 * label and stores them in the fields of UIPopupRoot. The helpers fill the public links between
 * parts; the links private to UIPopup are found later by the popup itself.
 */
#include "ui/framework/popup/PopupSamples.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/rendering/RenderIds.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/banner/UITargetState.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/widgets/layout/CorrectAspectRatio.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace PopupSamples {

namespace {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

// A label centred in its box, at a size read on the phone's screen.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  auto* text = Rect(name, parent, at, size)->AddComponent<engine::Text>();
  text->set_fontSize(px);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  return text;
}

engine::Button* Tappable(engine::GameObject* o, const std::string& sprite) {
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o->AddComponent<engine::Button>();
}

// What a button shows beside its label: a ruby count, or a payment (count,
// "free" and the payment's icon). A plain button shows neither.
enum class Extras { None, Ruby, Payment };

// Makes one button look for UIPopup::TakeButton to copy. With extras the label moves up by 12 to
// leave room for a second line at -25; on a 300 wide payment button the icon sits at -300 / 2 + 30
// = -120, near the left edge.
UIPopup_Button* ButtonTemplate(const std::string& name, engine::GameObject* parent, Vector2f size,
                               Extras extras = Extras::None) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, size);
  auto* b = o->AddComponent<UIPopup_Button>();
  b->button = Tappable(o, kFaces[0]);
  b->button_image = o->GetComponent<engine::Image>();
  b->button_text = Label("Label", o, {0, extras == Extras::None ? 0.0f : 12.0f}, {size.x - 20, 50}, 36);
  // White words on each face's colour.
  WidgetSamples::Outlined(b->button_text);
  // The early returns build up the looks: None stops at the label, Ruby adds the count, Payment
  // adds the free text and the icon too.
  if (extras == Extras::None) return b;
  b->txt_ruby = Label("Ruby", o, {0, -25}, {size.x - 20, 30}, 26);
  if (extras == Extras::Ruby) return b;
  b->txt_free = Label("Free", o, {0, -25}, {size.x - 20, 30}, 26);
  b->icon_payment = Rect("Icon", o, {-size.x / 2 + 30, -25}, {30, 30})->AddComponent<engine::Image>();
  return b;
}

// With `shared_buttons` null the popup gets four button templates of its own; otherwise it only
// copies the pointers, and the popup that holds those templates must outlive it.
UIPopup* PopupTemplate(const std::string& name, engine::GameObject* root, Vector2f screen, Vector2f panel_size,
                       const std::array<UIPopup_Button*, 4>* shared_buttons) {
  engine::GameObject* o = Rect(name, root, {0, 0}, screen);
  // Templates never run: only their copies open, close and go to the pool.
  o->SetActive(false);
  o->AddComponent<engine::RaycastTarget>();  // the backdrop takes taps outside the panel
  o->AddComponent<engine::Image>()->set_sprite("popup_dim");
  // UIPopup finds this group and the back-button handler with GetComponent, so both must sit on
  // the same object as the popup. The group keeps input off until the open animation ends.
  o->AddComponent<engine::CanvasGroup>();
  auto* animation = o->AddComponent<PopupAnimation>();
  o->AddComponent<BackButtonHandler>();
  auto* popup = o->AddComponent<UIPopup>();
  popup->popup_animation = animation;
  // Created before the panel, so the blurred picture lies behind it.
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, screen);
  backdrop->AddComponent<engine::RawImage>();
  popup->background = backdrop->AddComponent<UIBlurredBackground>();
  popup->background->material = std::make_shared<engine::Material>("UI/BlurredBackground");

  engine::GameObject* panel = Rect("Panel", o, {0, 0}, panel_size);
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_sprite("popup_panel");
  animation->target_ui = panel;
  // Positions count from the panel's centre. An 820 by 640 panel has its top at 320, so the title
  // lands at 260, the close button at (360, 270) and the button row at -230, and the text box is
  // 740 by 340.
  const float top = panel_size.y / 2;
  popup->text_title = Label("Title", panel, {0, top - 60}, {panel_size.x - 180, 70}, 44);
  // The message fills the panel between the title and the buttons.
  popup->text_desc = Label("Desc", panel, {0, 10}, {panel_size.x - 80, panel_size.y - 300}, 34);
  popup->btn_close = Tappable(Rect("Close", panel, {panel_size.x / 2 - 50, top - 50}, {70, 70}), "button_close");
  popup->button_root = Rect("Buttons", panel, {0, -top + 90}, {panel_size.x, 110});
  if (shared_buttons != nullptr) {
    popup->button_source = *shared_buttons;
  } else {
    // The order must match the look numbers passed to TakeButton. The templates hang under the
    // inactive popup, which keeps them out of sight.
    popup->button_source = {ButtonTemplate("Button_Normal", o, {300, 100}),
                            ButtonTemplate("Button_Single", o, {600, 100}),
                            ButtonTemplate("Button_Ruby", o, {300, 100}, Extras::Ruby),
                            ButtonTemplate("Button_Payment", o, {300, 100}, Extras::Payment)};
  }
  return popup;
}

}  // namespace

engine::GameObject* BuildUIRoot(int width, int height) {
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetSize({static_cast<float>(width), static_cast<float>(height)});
  // Puts the root at the middle of the screen, so children at {0, 0} are centred: 1080 by 1920
  // gives (540, 960).
  root->transform().SetPosition({width / 2.0f, height / 2.0f, 0});
  return root;
}

// Requires a RectTransform on `ui_root`, whose size is read without a check. The lock spans the
// screen, while the loading indicator is a 160 by 160 box in the middle.
engine::GameObject* BuildScreenLock(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* lock = Rect("ScreenLock", &ui_root, {0, 0}, screen);
  lock->AddComponent<engine::RaycastTarget>();  // swallows every tap while shown
  lock->AddComponent<UIScreenLock>();
  engine::GameObject* loading = Rect("NetworkLoading", &ui_root, {0, 0}, {160, 160});
  loading->AddComponent<engine::Image>()->set_sprite("loading_spinner");
  loading->AddComponent<UINetworkLoading>();
  return lock;
}

UIPopupRoot* BuildPopupRoot(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("PopupRoot", &ui_root, {0, 0}, screen);
  auto* root = o->AddComponent<UIPopupRoot>();
  // The position in this list is the face number that UIPopup::Face looks up and the popup kinds
  // name.
  root->button_sprites = {kFaces[0], kFaces[1], kFaces[2]};
  root->popup_source = PopupTemplate("Popup", o, screen, {820, 640}, nullptr);
  // Must come after popup_source, whose button templates it shares. The taller panel gives the
  // text a height of 600 instead of 340.
  root->popup_review_source = PopupTemplate("PopupReview", o, screen, {820, 900}, &root->popup_source->button_source);

  // A banner across the top: a sliding panel with its item in a viewport.
  engine::GameObject* banner = Rect("NotiBanner", o, {0, screen.y / 2 - 140}, {1000, 180});
  // Kept inactive as a template. On a 1920 high screen its centre is at 960 - 140 = 820, which
  // leaves 50 between its top edge and the screen's.
  banner->SetActive(false);
  root->banner_source = banner->AddComponent<UINotiBanner>();
  engine::GameObject* slide = Rect("Slide", banner, {0, 0}, {1000, 180});
  slide->AddComponent<engine::Image>()->set_sprite("banner_panel");
  slide->AddComponent<ShowAnimation>();
  UINotiBanner* b = root->banner_source;
  engine::GameObject* viewport = Rect("Viewport", slide, {0, 0}, {900, 150});
  b->viewport = &viewport->transform();
  // One item view per kind, each with its icon and its line of text.
  auto view = [viewport](const std::string& name, const std::string& icon) {
    // Inside the 900 wide viewport the icon covers -430 to -310 and the text -290 to 430, so a gap
    // of 20 stays between them.
    engine::GameObject* v = Rect(name, viewport, {0, 0}, {900, 150});
    Rect("Icon", v, {-370, 0}, {120, 120})->AddComponent<engine::Image>()->set_sprite(icon);
    engine::Text* line = Label("Line", v, {70, 0}, {720, 120}, 34);
    line->set_alignment(engine::TextAnchor::MiddleLeft);
    v->SetActive(false);
    return v;
  };
  b->ui_quest_item = view("QuestItem", "banner_icon_quest");
  b->ui_achievement_item = view("AchievementItem", "banner_icon_trophy");
  b->ui_achievement_league_item = view("AchievementLeagueItem", "banner_icon_trophy");
  b->ui_event_item = view("EventItem", "banner_icon_event");
  b->ui_honor_icon_item = view("HonorIconItem", "banner_icon_player_icon");
  b->ui_honor_icon_new_item = view("HonorIconNewItem", "banner_icon_player_icon");
  b->ui_hero_story_item = view("HeroStoryItem", "banner_icon_story");
  b->ui_event_item2 = view("EventBannerItem", "banner_icon_event");
  // One highlight per kind, a glow behind the panel.
  auto effect = [banner](const std::string& name) {
    // 20 wider on each side and 15 higher at top and bottom than the 1000 by 180 panel, so that a
    // rim of glow shows around it.
    engine::GameObject* e = Rect(name, banner, {0, 0}, {1040, 210});
    e->AddComponent<engine::Image>()->set_sprite("banner_glow");
    // The sliding panel already exists at this point, so the glow has to move to the start of the
    // child list to be drawn behind it.
    e->SetAsFirstSibling();
    e->SetActive(false);
    return e;
  };
  b->eff_show = effect("EffShow");
  b->tr_eff_icon = effect("EffIcon");
  b->tr_eff_story = effect("EffStory");
  b->tr_eff_daily = effect("EffDaily");
  b->tr_eff_daily_quest = effect("EffDailyQuest");
  // A floating state label, corrected on narrow screens.
  engine::GameObject* label = Rect("TargetState", o, {0, 0}, {300, 60});
  label->SetActive(false);
  label->AddComponent<CorrectAspectRatio>()->correct_aspect_ratio = 0.9f;
  root->target_source = label->AddComponent<UITargetState>();
  label->AddComponent<engine::Text>();
  return root;
}

}  // namespace PopupSamples
