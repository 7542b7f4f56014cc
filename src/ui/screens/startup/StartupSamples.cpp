/*
 * Builds the start-up screens in code, as trees of game objects under a given UI root. Small
 * helpers each make one object with its components, and a builder per screen places them, stores
 * the pointers the screen works with in its fields, and ties each button to one of the screen's
 * methods by a lambda. The screen component is added before its buttons are made, because the
 * lambdas capture it. BuildStartupScreens runs the four builders with the root's size, then moves
 * the results to the bottom of the root's child order.
 */
#include "ui/screens/startup/StartupSamples.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/text/QBigText.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/startup/UIChooseAccount.h"
#include "ui/screens/startup/UICBT_Noti.h"
#include "ui/screens/startup/UISelectServer.h"
#include "ui/screens/startup/UISelectServer_Item.h"
#include "ui/screens/startup/UIStartup.h"
#include "ui/screens/startup/UIStartup_DateItem.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace StartupSamples {
namespace {

// The base of the other helpers: each object built here gets its RectTransform from this call. The
// numbers passed in are laid out around the parent's middle with y upwards, so a title at 690 in a
// list 1480 high sits 50 under the top edge.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

// Returns the image and not its object, so a caller can go on to tint or fill it. Fields that hold
// a whole object take gameObject() from the result.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       const std::string& sprite) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_sprite(sprite);
  return image;
}

// T lets a caller ask for another text component with the same setup, as the server list does with
// QText. Text starts centred. Captions that should start at the left change the alignment on the
// returned pointer.
template <class T = engine::Text>
T* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
         const std::string& text = {}) {
  T* label = Rect(name, parent, at, size)->template AddComponent<T>();
  label->set_fontSize(px);
  label->set_alignment(engine::TextAnchor::MiddleCenter);
  label->set_text(text);
  return label;
}

// The raycast target, the picture and the button share one object, so the area to tap has the size
// of the picture. The caption is a child, 20 narrower and 10 lower than the face: a 420 by 100
// button gets a 400 by 90 label.
template <class B = engine::Button>
B* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, const std::string& sprite,
       std::function<void()> action, const std::string& text = {}) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  B* button = o->template AddComponent<B>();
  button->AddListener(std::move(action));
  // Without text no label object is made. The check boxes and the year and month buttons rely on
  // this, as they put a child of their own on the face.
  if (!text.empty()) WidgetSamples::Outlined(Label("Label", o, {0, 0}, {size.x - 20, size.y - 10}, 34, text));
  return button;
}

// A check box: the box to tap and the mark shown while it is ticked.
engine::GameObject* CheckBox(const std::string& name, engine::GameObject* parent, Vector2f at,
                             std::function<void()> toggle) {
  // The function returns the mark, not this box, so the screens' check fields hold the part to
  // show or hide while the box stays in place to be tapped again. The mark is left active here.
  engine::Button* box = Tap(name, parent, at, {70, 70}, "check_box", std::move(toggle));
  engine::GameObject* mark = Picture("Mark", box->gameObject(), {0, 0}, {54, 54}, "check_mark")->gameObject();
  // The tick itself, so a ticked box reads as ticked whatever the box's art.
  auto* tick = Label("Tick", mark, {0, 0}, {54, 54}, 50, "\u2713");
  WidgetSamples::Outlined(tick);
  return mark;
}

// Hands the component a label to work from through _item_source. The label is inset by 15 at the
// sides and 10 at top and bottom, and starts at the upper left because it carries body text
// instead of a caption.
QBigText* BigText(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::Image>()->set_sprite("text_box");
  auto* big = o->AddComponent<QBigText>();
  big->_item_source = Label("Item", o, {0, 0}, {size.x - 30, size.y - 20}, 26);
  big->_item_source->set_alignment(engine::TextAnchor::UpperLeft);
  return big;
}

// Placed in the middle of the parent. A caller that wants it elsewhere moves it afterwards, as
// BuildTerms does.
engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite("popup_panel");
  return o;
}

// Within each gauge the back is made before the fill, since later siblings are drawn over earlier
// ones. Swapping the two would hide the progress.
void BuildLoading(UIStartup& s, engine::GameObject* o) {
  s.icon_logo = Picture("Logo", o, {0, 520}, {640, 320}, "logo_global");
  s.tr_ci_zelt = Picture("PartnerLogo", o, {400, -880}, {200, 80}, "logo_partner")->gameObject();
  s.loading_root = Rect("Loading", o, {0, -700}, {920, 60});
  Picture("GaugeBack", s.loading_root, {0, 0}, {900, 40}, "gauge_back")->set_color({0.15f, 0.15f, 0.2f, 1.0f});
  s.loading_gauge = Picture("Gauge", s.loading_root, {0, 0}, {900, 40}, "gauge_fill");
  s.loading_gauge->set_fillAmount(0.0f);
  s.loading_percent = Label("Percent", s.loading_root, {0, 50}, {200, 50}, 36, "0%");
  // A child of the screen and not of loading_root, so the status line can stay up while the gauge
  // is hidden.
  s.press_any_key = Label("Status", o, {0, -790}, {1000, 60}, 36);
  s.tr_effect_ready = Picture("Ready", o, {0, -520}, {520, 140}, "effect_ready")->gameObject();
  s.downloading_root = Rect("Download", o, {0, -470}, {920, 140});
  s.downloading_text = Label("Name", s.downloading_root, {0, 45}, {900, 45}, 30);
  Picture("Back", s.downloading_root, {0, -10}, {900, 30}, "gauge_back")->set_color({0.15f, 0.15f, 0.2f, 1.0f});
  s.downloading_gauge = Picture("Gauge", s.downloading_root, {0, -10}, {900, 30}, "download_fill");
  s.downloading_percent = Label("Percent", s.downloading_root, {0, -55}, {200, 45}, 30, "0%");
  engine::GameObject* logo = Rect("SplashLogo", o, {0, 0}, {1080, 1920});
  logo->AddComponent<engine::Image>()->set_sprite("splash_back");
  // The group sits on the parent of the company mark, so one group covers both the back and the
  // mark.
  s.canvas_group_logo = logo->AddComponent<engine::CanvasGroup>();
  Picture("Mark", logo, {0, 0}, {700, 350}, "logo_company");
  s.ui_logo = logo;
}

// Two groups of two consent rows, then an agree-all box. The index given to the handlers is also
// the index into icon_check_new and text_guide_desc: 0 and 1 are the terms and the privacy policy,
// 2 and 3 the push choices, 4 agree-all. Keep the three in step when a row is added or moved.
void BuildTerms(UIStartup& s, engine::GameObject* o) {
  engine::GameObject* panel = Panel("Terms", o, {980, 1500});
  panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 40});
  s.tr_new_agreement = panel;
  // The list is a layer of its own inside the panel, beside the result text made at the end, so
  // either can be shown without the other while the panel stays up.
  s.tr_new_agreement_base = Rect("List", panel, {0, 0}, {960, 1480});
  engine::GameObject* list = s.tr_new_agreement_base;
  Label("Title", list, {0, 690}, {900, 70}, 44, "Terms");
  s.tr_item[0] = Rect("Required", list, {0, 300}, {940, 700});
  s.tr_item[1] = Rect("Push", list, {0, -230}, {940, 420});
  struct Row {
    const char* title;
    float y;
    float height;
  };
  // y is measured from the middle of the row's group, not of the panel. Two rows 340 high at 175
  // and -175 cover 5 to 345 and -345 to -5, which leaves a gap of 10 and fits the 700-high group.
  // The push rows fit their 420 the same way.
  const Row rows[4] = {{"Terms of use", 175, 340}, {"Privacy policy", -175, 340}, {"Push messages", 105, 200},
                       {"Night-time push", -105, 200}};
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    // Integer division picks the group: rows 0 and 1 give 0, rows 2 and 3 give 1.
    engine::GameObject* group = s.tr_item[static_cast<size_t>(i / 2)];
    engine::GameObject* row = Rect("Row" + std::to_string(i), group, {0, r.y}, {940, r.height});
    const float title_y = r.height / 2 - 30;
    // The lambdas outlive this function. The row number is copied, as the loop variable changes
    // and ends, while s refers to the screen component itself, which must live as long as its
    // buttons.
    s.icon_check_new[static_cast<size_t>(i)] =
        CheckBox("Check", row, {-420, title_y}, [&s, i] { s.OnBtnNewPrivacyPolicy_ZELT(i); });
    Label("Title", row, {-60, title_y}, {600, 60}, 32, r.title)->set_alignment(engine::TextAnchor::MiddleLeft);
    Tap("Detail", row, {380, title_y}, {150, 56}, "button_small", [&s, i] { s.OnBtnNewPrivacyPolicyDetail_ZELT(i); },
        "View");
    // The text takes what the title line leaves. In a row of 340 it is 260 high and spans 95 down
    // to -165, 15 under the title's box, which ends at 110. Changing the 80 or the -35 alone would
    // make them overlap or leave the row.
    s.text_guide_desc[static_cast<size_t>(i)] = BigText("Text", row, {0, -35}, {900, r.height - 80});
  }
  // Uses the same handler as the single rows, which tells it apart by the index 4. It has no
  // detail button and no text box.
  s.icon_check_new[4] = CheckBox("AgreeAll", list, {-420, -500}, [&s] { s.OnBtnNewPrivacyPolicy_ZELT(4); });
  Label("AgreeAllLabel", list, {-60, -500}, {600, 60}, 32, "Agree to all")
      ->set_alignment(engine::TextAnchor::MiddleLeft);
  Tap("Confirm", list, {0, -640}, {420, 100}, "button_face_confirm", [&s] { s.OnBtnNewPrivacyPolicyConfirm(); },
      "Confirm");
  s.tr_new_agreement_complete = Rect("Result", panel, {0, 0}, {900, 300});
  s.text_new_agreement_result = Label("Text", s.tr_new_agreement_complete, {0, 0}, {880, 200}, 40);
}

void BuildTransferNotice(UIStartup& s, engine::GameObject* o) {
  engine::GameObject* panel = Panel("TransferNotice", o, {900, 800});
  s.tr_app_transfer_guide = panel;
  s.text_noti = Label("Text", panel, {0, 150}, {820, 360}, 32);
  engine::GameObject* row = Rect("DontShow", panel, {0, -130}, {820, 80});
  s.icon_check_guide = CheckBox("Check", row, {-370, 0}, [&s] { s.OnBtnCheckAppTransferGuide(); });
  Label("Label", row, {0, 0}, {600, 60}, 30, "Do not show again")->set_alignment(engine::TextAnchor::MiddleLeft);
  Tap("Detail", panel, {-180, -300}, {300, 100}, "button_face_link", [&s] { s.OnBtnAppTransferDetail(); }, "Details");
  Tap("Confirm", panel, {180, -300}, {300, 100}, "button_face_confirm", [&s] { s.OnBtnAppTransferConfirm(); }, "OK");
}

// One picker serves both year and month. It holds a single row, kept as date_item_source.
void BuildDatePicker(UIStartup& s, engine::GameObject* panel) {
  engine::GameObject* root = Rect("DatePicker", panel, {0, 0}, {960, 1400});
  root->AddComponent<engine::RaycastTarget>();
  s.tr_drop_down_root = root;
  s.tr_drop_down = Rect("List", root, {-101.9f, 30.4f}, {200, 1060});
  s.tr_drop_down->AddComponent<engine::Image>()->set_sprite("dropdown_back");
  s.tr_drop_down->AddComponent<engine::CanvasGroup>();
  s.date_popup_animation = root->AddComponent<PopupAnimation>();
  // The animation is given the list and not the root it sits on, and its hide event is what tells
  // the screen that the picker has closed.
  s.date_popup_animation->target_ui = s.tr_drop_down;
  s.date_popup_animation->hide_event.AddListener([&s] { s.OnHideDatePopup(); });
  engine::GameObject* item = Rect("Item", s.tr_drop_down, {0, 490}, {180, 56});
  item->AddComponent<engine::RaycastTarget>();
  item->AddComponent<engine::Image>()->set_sprite("dropdown_row");
  auto* date_item = item->AddComponent<UIStartup_DateItem>();
  date_item->txt_value = Label("Value", item, {0, 0}, {170, 50}, 30);
  date_item->button = item->AddComponent<engine::Button>();
  s.date_item_source = date_item;
}

// The age-16 row and the year and month rows are objects of their own, kept in fields, so the
// screen can handle each apart from the consent row.
void BuildGdpr(UIStartup& s, engine::GameObject* o) {
  engine::GameObject* panel = Panel("GDPR", o, {980, 1500});
  s.tr_gdpr_agreement = panel;
  Label("Title", panel, {0, 680}, {900, 70}, 44, "Privacy policy");
  s.txt_gdpr_guide = BigText("Policy", panel, {0, 330}, {900, 560});
  engine::GameObject* agree = Rect("Agree", panel, {0, -10}, {900, 80});
  s.icon_gdpr_check = CheckBox("Check", agree, {-410, 0}, [&s] { s.OnBtnGDPR_Agreement(); });
  Label("Label", agree, {0, 0}, {700, 60}, 30, "I agree to the privacy policy")
      ->set_alignment(engine::TextAnchor::MiddleLeft);
  s.tr_item_age16 = Rect("Age16", panel, {0, -120}, {900, 80});
  s.icon_gdpr_age16 = CheckBox("Check", s.tr_item_age16, {-410, 0}, [&s] { s.OnBtnGDPR_IUnderAge16(); });
  Label("Label", s.tr_item_age16, {0, 0}, {700, 60}, 30, "I am under 16")->set_alignment(engine::TextAnchor::MiddleLeft);
  s.tr_item_age_desc1 = Rect("Year", panel, {-200, -240}, {360, 90});
  Label("Label", s.tr_item_age_desc1, {-90, 0}, {160, 60}, 30, "Year");
  // The value is a child of the pick button, which was made without a caption, so the chosen year
  // is the only text on its face. The month below is built alike.
  s.txt_year = Label("Value", Tap("Pick", s.tr_item_age_desc1, {90, 0}, {170, 80}, "dropdown_face",
                                   [&s] { s.OnBtnYear(); })->gameObject(),
                     {0, 0}, {160, 70}, 32);
  s.tr_item_age_desc2 = Rect("Month", panel, {200, -240}, {360, 90});
  Label("Label", s.tr_item_age_desc2, {-90, 0}, {160, 60}, 30, "Month");
  s.txt_month = Label("Value", Tap("Pick", s.tr_item_age_desc2, {90, 0}, {170, 80}, "dropdown_face",
                                    [&s] { s.OnBtnMonth(); })->gameObject(),
                      {0, 0}, {160, 70}, 32);
  s.btn_gdpr_confirm =
      Tap("Confirm", panel, {0, -620}, {420, 110}, "button_face_confirm", [&s] { s.OnBtnGDPR_Confirm(); }, "Confirm");
  // Built last, so that the picker lies over the rows and the confirm button of the panel.
  BuildDatePicker(s, panel);
}

UIStartup* BuildStartup(engine::GameObject& ui_root, Vector2f screen) {
  engine::GameObject* o = Rect("UIStartup", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::Image>()->set_sprite("startup_back");
  auto* s = o->AddComponent<UIStartup>();
  // Here s is a local pointer, so it is captured by copy. A reference to it would dangle once this
  // function returns.
  o->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([s] { s->OnBackButton(); });
  BuildLoading(*s, o);
  BuildTerms(*s, o);
  BuildTransferNotice(*s, o);
  BuildGdpr(*s, o);
  // The logo covers everything while it is up.
  s->ui_logo->SetAsLastSibling();
  return s;
}

// The tinted backdrop is made before the panel and so lies behind it. The one row built under
// item_root is handed over as item_source.
UISelectServer* BuildSelectServer(engine::GameObject& ui_root, Vector2f screen) {
  engine::GameObject* o = Rect("UISelectServer", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::RaycastTarget>();
  auto* list = o->AddComponent<UISelectServer>();
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, screen);
  backdrop->AddComponent<engine::RawImage>()->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  list->background = backdrop->AddComponent<UIBlurredBackground>();
  // Each blurred background gets a material of its own, so values set on this one do not show on
  // the account choice.
  list->background->material = std::make_shared<engine::Material>("UI/BlurredBackground");
  engine::GameObject* panel = Panel("Panel", o, {820, 900});
  list->title = Label<QText>("Title", panel, {0, 380}, {760, 80}, 44);
  list->item_root = Rect("Rows", panel, {0, 220}, {760, 600});
  engine::GameObject* row = Rect("Row", list->item_root, {0, 0}, {720, 130});
  row->AddComponent<engine::RaycastTarget>();
  row->AddComponent<engine::Image>()->set_sprite("server_row");
  auto* item = row->AddComponent<UISelectServer_Item>();
  item->title = Label("Name", row, {0, 0}, {680, 80}, 38);
  item->button = row->AddComponent<engine::Button>();
  list->item_source = item;
  return list;
}

// Two mirrored columns, the old account at the left and the current one at the right, over a
// backdrop like that of the server list.
UIChooseAccount* BuildChooseAccount(engine::GameObject& ui_root, Vector2f screen) {
  engine::GameObject* o = Rect("UIChooseAccount", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::CanvasGroup>();
  auto* animation = o->AddComponent<PopupAnimation>();
  auto* choose = o->AddComponent<UIChooseAccount>();
  choose->popup_animation = animation;
  // The end of the hide animation switches off the whole screen, backdrop included, and not just
  // the panel that is animated.
  animation->hide_event.AddListener([o] { o->SetActive(false); });
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, screen);
  backdrop->AddComponent<engine::RawImage>()->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  choose->background = backdrop->AddComponent<UIBlurredBackground>();
  choose->background->material = std::make_shared<engine::Material>("UI/BlurredBackground");
  engine::GameObject* panel = Panel("Panel", o, {900, 760});
  // Can only be set now, since the animation component is added before the panel exists.
  animation->target_ui = panel;
  choose->pid_icons = {{2, "icon_pid_google"}, {3, "icon_pid_facebook"}};
  // Side 0 is the old account, side 1 the current one. The conditionals at the end of the loop
  // yield the field itself, so each assignment stores into the old or the current member. The
  // 360-wide buttons at -220 and 220 leave 80 between them.
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -220.0f : 220.0f;
    engine::Image* pid = Picture("Platform", panel, {x, 230}, {90, 90}, "icon_pid_google");
    engine::Image* icon = Picture("Player", panel, {x, 80}, {180, 180}, "icon_profile_01");
    engine::Text* name = Label("Name", panel, {x, -60}, {400, 60}, 30);
    auto* button = Tap<QButton>(side == 0 ? "Old" : "Current", panel, {x, -220}, {360, 110}, "button_face_confirm",
                                [choose, side] { side == 0 ? choose->onBtnOld() : choose->onBtnCurrent(); },
                                side == 0 ? "Old account" : "This account");
    (side == 0 ? choose->old_pid_icon : choose->current_pid_icon) = pid;
    (side == 0 ? choose->old_player_icon : choose->current_player_icon) = icon;
    (side == 0 ? choose->old_player_name : choose->current_player_name) = name;
    (side == 0 ? choose->btn_old : choose->btn_current) = button;
  }
  return choose;
}

UICBT_Noti* BuildCbtNotice(engine::GameObject& ui_root, Vector2f screen) {
  engine::GameObject* o = Rect("UICBT_Noti", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::RaycastTarget>();
  auto* notice = o->AddComponent<UICBT_Noti>();
  engine::GameObject* panel = Panel("Panel", o, {900, 1300});
  Label("Title", panel, {0, 560}, {820, 80}, 44, "Test-phase events");
  // Counts from 1 because the same number goes into the banner's sprite name and to OnBtnEvent.
  // The tops step down by 170 for banners 150 high, a gap of 20: the centres run 390, 220, 50,
  // -120, -290.
  for (int i = 1; i <= 5; ++i) {
    Tap("Event" + std::to_string(i), panel, {0, 560.0f - 170.0f * static_cast<float>(i)}, {820, 150},
        "banner_event_" + std::to_string(i), [notice, i] { notice->OnBtnEvent(i); }, "Event " + std::to_string(i));
  }
  Tap("Cafe", panel, {-250, -480}, {300, 100}, "button_face_link", [notice] { notice->OnBtnCafe(); }, "Forum");
  Tap("Close", panel, {250, -480}, {300, 100}, "button_face_cancel", [notice] { notice->OnBtnClose(); }, "Close");
  notice->img_check = CheckBox("DontShow", panel, {-380, -590}, [notice] { notice->OnBtnDontShow(); });
  Label("DontShowLabel", panel, {-50, -590}, {540, 60}, 30, "Not again today")->set_alignment(engine::TextAnchor::MiddleLeft);
  return notice;
}

}  // namespace

// The root must already have a RectTransform, as its size becomes the size of each screen and
// backdrop.
Screens BuildStartupScreens(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  Screens screens;
  screens.startup = BuildStartup(ui_root, screen);
  screens.select_server = BuildSelectServer(ui_root, screen);
  screens.choose_account = BuildChooseAccount(ui_root, screen);
  screens.cbt_noti = BuildCbtNotice(ui_root, screen);
  // Below the popups, the notices and the locks the root already holds.
  int index = 0;
  // Ascending indices keep the screens in this order, start-up lowest and the notice highest of
  // the four. With A and B already in the root, the children go from A, B, startup, server,
  // account, notice to startup, server, account, notice, A, B.
  for (engine::GameObject* o : {screens.startup->gameObject(), screens.select_server->gameObject(),
                                screens.choose_account->gameObject(), screens.cbt_noti->gameObject()}) {
    o->SetSiblingIndex(index++);
  }
  return screens;
}

}  // namespace StartupSamples
