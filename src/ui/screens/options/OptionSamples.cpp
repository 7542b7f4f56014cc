// The options screen and the language list, laid out by code in
// placeholder looks.

#include "ui/screens/options/OptionSamples.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/options/UIInputCoupon.h"
#include "ui/screens/options/UIInputEmail.h"
#include "ui/screens/options/UILinkDevice.h"
#include "ui/screens/options/UIRename.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "ui/screens/options/UISelectLanguage_Item.h"

namespace OptionSamples {
namespace {

constexpr engine::Color kPanel{0.14f, 0.16f, 0.22f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kTip{0.05f, 0.05f, 0.08f, 0.95f};
// Offsets inside a row count from its centre, so its left edge lies at -450. A title placed at
// -kWidth / 2 + 130 is centred on -320 and, 240 wide, covers -440 to -200.
constexpr float kWidth = 900;
// The account block's height above the device rows.
constexpr float kShift = 300;

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = {}) {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}

// Where a caption is to change later, callers pass an empty text and lay a Label of their own over
// the button, keeping its pointer in the screen's field.
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text) {
  return PopupSamples::BuildTapButton(name, parent, at, size, std::move(action), text, kButton);
}

// A control acting on press-down, as the tooltip buttons: the touch that
// opens a tooltip must not count as the one that closes it.
void Press(const std::string& name, engine::GameObject* parent, Vector2f at, std::function<void()> action) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, {60, 60});
  // The object starts as a plain rect, so it needs a raycast target to receive touches. Tap does
  // not fit here, since the action has to hang on OnDown of a UICommandButton.
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kButton);
  o->AddComponent<UICommandButton>()->OnDown.SetListener(std::move(action));
  Label("Label", o, {0, 0}, {54, 54}, 26, "?");
}

// Returns the row so that the caller can put its controls inside. A row is 100 high and the sound
// and device rows stand 120 apart, which leaves a gap of 20.
engine::GameObject* Row(const std::string& name, engine::GameObject* parent, float y, const std::string& title) {
  engine::GameObject* row = WidgetSamples::Panel(name, parent, {0, y}, {kWidth, 100}, kRow)->gameObject();
  Label("Title", row, {-kWidth / 2 + 130, 0}, {240, 80}, 30, title);
  return row;
}

// A tab whose opacity tells whether it is the chosen one.
engine::CanvasGroup* Tab(const std::string& name, engine::GameObject* row, float x, std::function<void()> action) {
  // The name doubles as the caption, so renaming a tab's object also changes what the player
  // reads. The canvas group sits on the button's object and fades button and caption together.
  engine::Button* button = Tap(name, row, {x, 0}, {170, 76}, std::move(action), name);
  return button->gameObject()->AddComponent<engine::CanvasGroup>();
}

engine::Slider* Volume(UIOption* option, engine::GameObject* row, const std::string& name, std::function<void()> minus,
                       std::function<void()> plus) {
  Tap("Minus", row, {-120, 0}, {70, 70}, std::move(minus), "-");
  engine::Slider* slider = WidgetSamples::BuildSlider(row, name, {130, 0}, 360);
  // The new value is dropped: both sliders report to the same OnValueChanged, which gets no
  // argument to tell them apart. The caller stores the slider in the option only after this
  // function returns.
  slider->AddListener([option](float) { option->OnValueChanged(); });
  Tap("Plus", row, {370, 0}, {70, 70}, std::move(plus), "+");
  return slider;
}

engine::GameObject* Tip(engine::GameObject* row, const std::string& text) {
  // Centred 110 above the row and 90 high, the tip covers 65 to 155. That clears the row's own
  // upper edge at 50 and lies over the row above.
  engine::GameObject* tip = WidgetSamples::Panel("Tip", row, {0, 110}, {600, 90}, kTip)->gameObject();
  Label("Text", tip, {0, 0}, {580, 80}, 24, text);
  tip->SetActive(false);
  return tip;
}

void BuildSoundRows(UIOption* o, engine::GameObject* panel) {
  // Heights are written without the account block and then lowered by kShift, so Music lands at
  // 120 and Effects at 0. A new row should subtract kShift too, or it will land among the account
  // controls.
  engine::GameObject* bgm = Row("Music", panel, 420 - kShift, "Music");
  o->slider_bgm = Volume(o, bgm, "BgmSlider", [o] { o->OnBtnBGMMinus(); }, [o] { o->OnBtnBGMPlus(); });
  engine::GameObject* sfx = Row("Effects", panel, 300 - kShift, "Effects");
  o->slider_sfx = Volume(o, sfx, "SfxSlider", [o] { o->OnBtnSfxMinus(); }, [o] { o->OnBtnSfxPlus(); });
}

void BuildDeviceRows(UIOption* o, engine::GameObject* panel) {
  engine::GameObject* push = Row("Push", panel, 180 - kShift, "Push");
  engine::Button* toggle = Tap("Toggle", push, {250, 0}, {220, 76}, [o] { o->OnBtnTurnAlram(); }, "");
  // Relies on a tap button carrying its Image on its own object. The sign-in and language buttons
  // are looked up the same way.
  o->image_btnAlarm = toggle->gameObject()->GetComponent<engine::Image>();
  o->txt_btnAlamTitle = Label("State", toggle->gameObject(), {0, 0}, {200, 70}, 28);
  // The targeted-advertising consent beside the push toggle, and the
  // privacy notice.
  o->tr_target_ad = WidgetSamples::Rect("TargetAd", push, {-20, 0}, {300, 80});
  engine::Button* deny = Tap("DontAllow", o->tr_target_ad, {-75, 0}, {140, 66}, [o] { o->OnBTnGDPR_Dont_Allow(); }, "No ads");
  engine::Button* allow = Tap("Allow", o->tr_target_ad, {75, 0}, {140, 66}, [o] { o->OnBtnGDPR_Allow(); }, "Ads");
  o->btn_dont_allow = deny->gameObject();
  o->btn_allow = allow->gameObject();
  // The two buttons are held twice, as objects in the fields above and as canvas groups here, with
  // refusal at index 0 and consent at index 1.
  o->cg_target_ad_tabs = {deny->gameObject()->AddComponent<engine::CanvasGroup>(),
                          allow->gameObject()->AddComponent<engine::CanvasGroup>()};
  // Hangs on the row and not inside tr_target_ad, so hiding the consent pair leaves the notice
  // button as it is.
  o->btn_privacy_notice =
      Tap("PrivacyNotice", push, {-220, 0}, {60, 60}, [o] { o->OnBtnGDPR_Privacy_Notice(); }, "i")->gameObject();
  engine::GameObject* vibrate = Row("Vibrate", panel, 60 - kShift, "Vibration");
  // At -170 and 60 wide, the button begins at -200, just where the row's title ends.
  Press("Tip", vibrate, {-kWidth / 2 + 280, 0}, [o] { o->OnBtnVibrate_TipDown(); });
  // A tab's place in the list equals the number its action passes to OnBtnVibrate: 0 for off, 1
  // for on. Keep the two in step when changing the order.
  o->cg_vibrate_btns = {Tab("Off", vibrate, 120, [o] { o->OnBtnVibrate(0); }),
                        Tab("On", vibrate, 320, [o] { o->OnBtnVibrate(1); })};
  o->vibrate_tip = Tip(vibrate, "Vibrate in matches");
  engine::GameObject* battery = Row("Battery", panel, -60 - kShift, "Battery");
  Press("Tip", battery, {-kWidth / 2 + 280, 0}, [o] { o->OnBtnBattery_TipDown(); });
  // A braced list is evaluated from left to right, so the tabs are also created in the order Low,
  // Medium, High. At 170 wide and 180 apart they leave 10 between them.
  o->cg_battery_tabs = {Tab("Low", battery, -30, [o] { o->OnBtnBattery_Low(); }),
                        Tab("Medium", battery, 150, [o] { o->OnBtnBattery_Medium(); }),
                        Tab("High", battery, 330, [o] { o->OnBtnBattery_High(); })};
  o->battery_tip = Tip(battery, "Lower frame rates save battery");
  // Built before the language row but placed below it: -600 against -480. The whole row is kept in
  // tr_change_cc, so it can be hidden without leaving a hole between the other rows.
  engine::GameObject* country = Row("Country", panel, -300 - kShift, "Country");
  o->tr_change_cc = country;
  o->txt_cc = Label("Name", country, {60, 0}, {260, 70}, 28);
  o->icon_cc = WidgetSamples::Rect("Flag", country, {-120, 0}, {72, 48})->AddComponent<QWebImage>();
  o->btn_change_cc = Tap("Change", country, {330, 0}, {200, 76}, [o] { o->OnBtnChangeCC(); }, "");
  o->txt_change_cc_title = Label("Label", o->btn_change_cc->gameObject(), {0, 0}, {190, 70}, 26);
  engine::GameObject* language = Row("Language", panel, -180 - kShift, "Language");
  engine::Button* pick = Tap("Pick", language, {250, 0}, {300, 76}, [o] { o->OnBtnLanguage(); }, "");
  o->text_btn_language = Label("Name", pick->gameObject(), {0, 0}, {280, 70}, 28);
}

// A sign-in row: the account's icon, its state on a framed button.
engine::Button* SignInRow(engine::GameObject* panel, const std::string& name, float y, const std::string& title,
                          std::function<void()> action, engine::Image** icon, engine::Text** state) {
  engine::GameObject* row = Row(name, panel, y, title);
  // A row without an icon passes null here, as the second sign-in row does. The state pointer is
  // written without a check and must be a valid address.
  if (icon != nullptr) *icon = WidgetSamples::Panel("Icon", row, {-60, 0}, {60, 60}, {1, 1, 1, 1});
  engine::Button* button = Tap("Connect", row, {250, 0}, {300, 76}, std::move(action), "");
  *state = Label("State", button->gameObject(), {0, 0}, {280, 70}, 26);
  return button;
}

void BuildAccountRows(UIOption* o, engine::GameObject* panel) {
  // The children count from this block's centre, so the first sign-in row at 110 appears at 630 in
  // the panel and the name buttons at -150 appear at 370. Moving the block moves them all.
  engine::GameObject* account = WidgetSamples::Rect("Account", panel, {0, 520}, {kWidth, 330});
  o->btn_connect_account = SignInRow(account, "Google", 110, "Google Play", [o] { o->OnBtnConnectAccount(); },
                                     &o->image_account_connect_button_icon, &o->txt_account_connect_button);
  o->image_account_connect_button = o->btn_connect_account->gameObject()->GetComponent<engine::Image>();
  o->btn_facebook_login =
      SignInRow(account, "Facebook", 0, "Facebook", [o] { o->OnBtnFacebookLogin(); }, nullptr, &o->txt_facebook_login);
  o->image_facebook_login = o->btn_facebook_login->gameObject()->GetComponent<engine::Image>();
  // The reminder while no account keeps the progress, with its badge.
  o->connect_account_desc_root =
      WidgetSamples::Panel("Reminder", account, {0, -80}, {kWidth, 60}, {0.45f, 0.30f, 0.15f, 1})->gameObject();
  o->image_account_desc_icon = WidgetSamples::Panel("Icon", o->connect_account_desc_root, {-400, 0}, {44, 44}, {1, 1, 1, 1});
  o->txt_account_desc = Label("Text", o->connect_account_desc_root, {30, 0}, {780, 56}, 22);
  // The badge hangs on the account block and not on the reminder, so either can be shown without
  // the other.
  o->tr_account_noti = WidgetSamples::Panel("Badge", account, {-kWidth / 2 + 20, 140}, {30, 30}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  o->txt_account_desc->set_text("");
  engine::GameObject* names = WidgetSamples::Rect("Names", account, {0, -150}, {kWidth, 90});
  o->btn_rename = Tap("Rename", names, {-220, 0}, {380, 76}, [o] { o->OnBtnRename(); }, "Rename");
  // A child of the rename button, so the mark and its count disappear along with the button.
  o->rename_noti_root = WidgetSamples::Panel("Free", o->btn_rename->gameObject(), {170, 30}, {44, 44}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  o->txt_rename_count = Label("Count", o->rename_noti_root, {0, 0}, {40, 40}, 22);
  o->tr_linkdevice = Tap("LinkDevice", names, {220, 0}, {380, 76}, [o] { o->OnBtnLinkDevice(); }, "Move to a device")->gameObject();
}

// The e-mail block between the account and the links, hidden until the
// e-mail event runs.
void BuildEmailBlock(UIOption* o, engine::GameObject* panel) {
  // The strip covers 291 to 331 and just fits: the name buttons above end at 332 and the links row
  // below begins at 290. A taller strip would need one of them moved.
  engine::GameObject* block =
      WidgetSamples::Panel("Email", panel, {0, 311}, {kWidth, 40}, {0.20f, 0.30f, 0.28f, 1})->gameObject();
  o->root_email_enrollment = block;
  o->txt_service_transfer = Label("Desc", block, {-230, 0}, {420, 38}, 18);
  o->txt_user_email = Label("Address", block, {80, 0}, {220, 38}, 18);
  // The index in tr_email_btns equals the number passed to OnBtnEmailEnrollment. Register and
  // Change lie on the same spot, so they are meant to show one at a time; the notice button has
  // room of its own beside them.
  o->tr_email_btns[0] = Tap("Register", block, {280, 0}, {150, 36}, [o] { o->OnBtnEmailEnrollment(0); }, "Register")->gameObject();
  o->tr_email_btns[1] = Tap("Change", block, {280, 0}, {150, 36}, [o] { o->OnBtnEmailEnrollment(1); }, "Change")->gameObject();
  o->tr_email_btns[2] = Tap("Notice", block, {405, 0}, {80, 36}, [o] { o->OnBtnEmailEnrollment(2); }, "?")->gameObject();
  block->SetActive(false);
}

// The web pages and the service centre, in the row under the account.
void BuildLinks(UIOption* o, engine::GameObject* panel) {
  engine::GameObject* links = WidgetSamples::Rect("Links", panel, {0, 250}, {kWidth, 80});
  Tap("Homepage", links, {-340, 0}, {210, 70}, [o] { o->OnBtnHomepage(); }, "Homepage");
  Tap("Terms", links, {-115, 0}, {210, 70}, [o] { o->OnBtnAgreement(); }, "Terms");
  Tap("Privacy", links, {115, 0}, {210, 70}, [o] { o->OnBtnPrivacyPolicy(); }, "Privacy");
  Tap("Help", links, {340, 0}, {210, 70}, [o] { o->OnBtnServiceCenter(); }, "Help");
  // The four links above need no field in the option. The coupon button is stored and hangs on the
  // panel at -630, so it can be shown or hidden apart from the links.
  o->btn_coupon = Tap("Coupon", panel, {0, -330 - kShift}, {200, 60}, [o] { o->OnBtnCoupon(); }, "Coupon")->gameObject();
}

void BuildFooter(UIOption* o, engine::GameObject* panel) {
  o->txt_playerID = Label("PlayerID", panel, {-200, -390 - kShift}, {400, 50}, 26);
  o->txt_gameVersion = Label("Version", panel, {250, -390 - kShift}, {300, 50}, 26);
  o->btn_logout = Tap("Logout", panel, {-200, -460 - kShift}, {260, 80}, [o] { o->OnBtnLogout(); }, "Logout")->gameObject();
  o->btn_withdraw =
      Tap("Withdraw", panel, {200, -460 - kShift}, {260, 80}, [o] { o->OnBtnWithdraw(); }, "Withdraw")->gameObject();
  o->debug_root = Label("Operator", panel, {0, -515 - kShift}, {400, 50}, 24, "Operator")->gameObject();
  // At -822 and 44 high, its upper edge meets the lower edge of the logout button at -800. The
  // button sits in a wrapper, and switching the wrapper on or off is enough to show or hide it.
  o->tr_record_option = WidgetSamples::Rect("RecordOption", panel, {-300, -522 - kShift}, {300, 44});
  Tap("Button", o->tr_record_option, {0, 0}, {300, 44}, [o] { o->OnBtnRecordOption(); }, "Record options");
  o->tr_record_option->SetActive(false);
}

UIOption* BuildOption(engine::GameObject& ui_root) {
  // The height comes to 1140 + 300 + 260 = 1700, so the panel reaches from 850 down to -850. The
  // lowest control, the record options, ends at -844; anything placed below that needs a taller
  // panel.
  const Vector2f panel_size{kWidth + 80, 1140 + kShift + 260};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIOption", ui_root, panel_size, kPanel, &background);
  // The layer builder returns the inner panel, and the screen component goes on its parent, so
  // hiding the component's object takes the whole panel with it. The buttons' lambdas hold this
  // bare pointer and must not be called after the component is gone.
  auto* option = panel->parent()->AddComponent<UIOption>();
  // Filled in by the layer builder through its last argument; the other popups take over their
  // background in the same way.
  option->background = background;
  Label("Title", panel, {0, 780}, {600, 70}, 44, "Options");
  Tap("Close", panel, {panel_size.x / 2 - 60, 780}, {90, 80}, [option] { option->OnClose(); }, "X");
  BuildAccountRows(option, panel);
  // Walks up from the button to its sign-in row and from there to the account block. It needs
  // BuildAccountRows to have run, and one more level of nesting in SignInRow would make it stop at
  // the wrong object.
  option->tr_account = option->btn_connect_account->gameObject()->parent()->parent();
  BuildEmailBlock(option, panel);
  BuildLinks(option, panel);
  BuildSoundRows(option, panel);
  BuildDeviceRows(option, panel);
  BuildFooter(option, panel);
  return option;
}

UISelectLanguage_Item* LanguageRow(engine::GameObject* parent) {
  engine::GameObject* o = WidgetSamples::Rect("LanguageRow", parent, {0, 0}, {520, 66});
  auto* row = o->AddComponent<UISelectLanguage_Item>();
  // The empty braces give the button no action; the button itself is handed to the row component
  // through its field.
  row->button = Tap("Button", o, {0, 0}, {520, 62}, {}, "");
  row->img_button = row->button->gameObject()->GetComponent<engine::Image>();
  row->txt_name = Label("Name", o, {0, 0}, {420, 56}, 28);
  row->check = Label("Check", o, {220, 0}, {50, 56}, 30, "V")->gameObject();
  // The same 66 as the rect's height, so a row takes equal room whether a layout reads the rect or
  // this element.
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(66);
  return row;
}

UISelectLanguage* BuildLanguage(engine::GameObject& ui_root) {
  const Vector2f panel_size{600, 640};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel =
      PopupSamples::BuildBlurredLayer("UISelectLanguage", ui_root, panel_size, kPanel, &background);
  auto* list = panel->parent()->AddComponent<UISelectLanguage>();
  list->background = background;
  Label("Title", panel, {0, 270}, {400, 60}, 36, "Language");
  Tap("Close", panel, {250, 270}, {80, 70}, [list] { list->OnBtnClose(); }, "X");
  // The frame sizes the visible list from the base's preferred height; the
  // rows scroll inside it.
  engine::GameObject* frame = WidgetSamples::Rect("Frame", panel, {0, -30}, {540, UISelectLanguage::kMaxListHeight});
  // With the pivot on the upper edge, the position 196 below is where the frame begins, clear of
  // the title that ends at 240. A change of height then moves the lower edge and leaves the top in
  // place.
  frame->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
  frame->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 196});
  auto* sizing = frame->AddComponent<engine::VerticalLayoutGroup>();
  // The group sets the base's height from its layout element. With the expansion below left on, it
  // would stretch the base over the whole frame even for a short list.
  sizing->childControlHeight = true;
  sizing->childForceExpandHeight = false;
  engine::GameObject* base = WidgetSamples::Rect("Base", frame, {0, 0}, {540, UISelectLanguage::kMaxListHeight});
  list->le_in_base = base->AddComponent<engine::LayoutElement>();
  // Gives the list a surface that takes touches between the rows too, so a drag can start there;
  // the mask next to it cuts off rows that scroll past the edge.
  base->AddComponent<engine::RaycastTarget>();
  base->AddComponent<engine::RectMask2D>();
  auto* scroll = base->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  // Room for twelve rows: each is 66 high and the column puts 4 between them, so twelve need 836
  // of the 840.
  list->item_root = WidgetSamples::Rect("Rows", base, {0, 0}, {540, 12 * 70});
  auto* rows_rect = list->item_root->GetComponent<engine::RectTransform>();
  // Anchors and pivot all sit on the upper edge, so the content grows downwards and position 0
  // shows the first row at the top of the list.
  rows_rect->SetAnchorMin({0.5f, 1.0f});
  rows_rect->SetAnchorMax({0.5f, 1.0f});
  rows_rect->SetPivot({0.5f, 1.0f});
  rows_rect->SetAnchoredPosition({0, 0});
  scroll->content = rows_rect;
  auto* column = list->item_root->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->childForceExpandHeight = false;
  list->rt_item_root = list->item_root->GetComponent<engine::RectTransform>();
  // The sample row hangs on the panel and not under item_root, so it does not count among the
  // listed rows.
  list->item_source = LanguageRow(panel);
  return list;
}

// The rename popup: a text per phase, the name input, the free and the paid
// change button, cancel.
UIRename* BuildRename(engine::GameObject& ui_root) {
  const Vector2f panel_size{760, 620};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIRename", ui_root, panel_size, kPanel, &background);
  auto* rename = panel->parent()->AddComponent<UIRename>();
  rename->background = background;
  // The group is on the panel and not on the layer, so fading it leaves the layer's other children
  // alone.
  rename->canvas_group = panel->AddComponent<engine::CanvasGroup>();
  Label("Title", panel, {0, 250}, {600, 60}, 38, "Rename");
  // Indexed by phase. If phase_count grows without a text being added, the last entry is a null
  // pointer, from which no std::string may be built; if it shrinks, the list no longer compiles.
  const char* texts[UIRename::phase_count] = {"Choose your name", "Your first rename is free",
                                              "Renaming costs rubies"};
  for (int i = 0; i < UIRename::phase_count; ++i) {
    // The phase texts all lie on the same spot and are built active, so the popup has to show one
    // and hide the others.
    rename->phase_contents[static_cast<size_t>(i)] = Label("Phase" + std::to_string(i), panel, {0, 160}, {680, 60}, 28, texts[i])->gameObject();
  }
  rename->input_field = WidgetSamples::BuildInputField(panel, "Name", {0, 40}, {620, 100});
  // The field accepts four characters more than kMaxLength, so it does not hold a name to the
  // limit by itself; that test belongs to the code that takes the name.
  rename->input_field->set_characterLimit(UIRename::kMaxLength + 4);
  Tap("Cancel", panel, {-180, -200}, {300, 100}, [rename] { rename->OnCancel(); }, "Cancel");
  rename->btn_change = Tap("Change", panel, {180, -200}, {300, 100}, [rename] { rename->OnChangeNormal(); }, "Change");
  // Lies on the same spot as the plain button and calls the same OnChangeNormal, so the call does
  // not tell a free change from a paid one. Its caption is empty because the two labels below
  // share the face, meeting at -10.
  rename->btn_change_with_cash =
      Tap("ChangeForRubies", panel, {180, -200}, {300, 100}, [rename] { rename->OnChangeNormal(); }, "");
  Label("Ruby", rename->btn_change_with_cash->gameObject(), {-70, 0}, {120, 80}, 26, "Ruby");
  rename->txt_change_cost = Label("Cost", rename->btn_change_with_cash->gameObject(), {60, 0}, {140, 80}, 32);
  return rename;
}

// Put together like the rename popup, with a single input. The OK button passes no text along, so
// OnOK has to read it from input_field.
UIInputCoupon* BuildCoupon(engine::GameObject& ui_root) {
  const Vector2f panel_size{720, 480};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIInputCoupon", ui_root, panel_size, kPanel, &background);
  auto* coupon = panel->parent()->AddComponent<UIInputCoupon>();
  coupon->background = background;
  coupon->canvas_group = panel->AddComponent<engine::CanvasGroup>();
  Label("Title", panel, {0, 180}, {600, 60}, 38, "Coupon");
  coupon->input_field = WidgetSamples::BuildInputField(panel, "Code", {0, 40}, {600, 100});
  coupon->input_field->set_characterLimit(32);
  Tap("Cancel", panel, {-170, -150}, {280, 100}, [coupon] { coupon->OnCancel(); }, "Cancel");
  Tap("OK", panel, {170, -150}, {280, 100}, [coupon] { coupon->OnOK(); }, "OK");
  return coupon;
}

// The e-mail popup: the address twice, between the texts above and below.
UIInputEmail* BuildEmail(engine::GameObject& ui_root) {
  const Vector2f panel_size{760, 640};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIInputEmail", ui_root, panel_size, kPanel, &background);
  auto* email = panel->parent()->AddComponent<UIInputEmail>();
  email->background = background;
  // The title and the two descriptions are created blank and stay so until they are set through
  // these fields, which lets one popup serve different wordings.
  email->txt_title = Label("Title", panel, {0, 260}, {640, 60}, 36);
  email->txt_desc_top = Label("Top", panel, {0, 190}, {680, 60}, 24);
  email->if_email = WidgetSamples::BuildInputField(panel, "Address", {0, 90}, {640, 90});
  email->if_email->set_characterLimit(60);
  email->if_email_check = WidgetSamples::BuildInputField(panel, "Again", {0, -20}, {640, 90});
  // The same limit as the first field; with a lower one, a long address could not be repeated in
  // full.
  email->if_email_check->set_characterLimit(60);
  email->txt_desc_bottom = Label("Bottom", panel, {0, -115}, {680, 60}, 22);
  Tap("Close", panel, {-170, -240}, {280, 100}, [email] { email->OnBtnClose(); }, "Close");
  Tap("Confirm", panel, {170, -240}, {280, 100}, [email] { email->OnBtnConfirm(); }, "Register");
  return email;
}

// The device link's pages, each a text and its buttons.
engine::GameObject* LinkPage(UILinkDevice* link, engine::GameObject* panel, UILinkDevice::Page page,
                             const std::string& text) {
  // The pages share one place and size and none is hidden here, so the link screen has to show one
  // at a time. The upper edge at 240 keeps them below the title and the corner buttons.
  engine::GameObject* o = WidgetSamples::Rect("Page" + std::to_string(page), panel, {0, -20}, {740, 520});
  Label("Text", o, {0, 200}, {700, 80}, 28, text);
  // The enum value is the index, so it must lie within the array, and building the same page twice
  // would leave the first object without a pointer to it.
  link->pages[static_cast<size_t>(page)] = o;
  return o;
}

UILinkDevice* BuildLinkDevice(engine::GameObject& ui_root) {
  const Vector2f panel_size{800, 700};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UILinkDevice", ui_root, panel_size, kPanel, &background);
  auto* link = panel->parent()->AddComponent<UILinkDevice>();
  link->background = background;
  Label("Title", panel, {0, 300}, {600, 60}, 36, "Move to a device");
  Tap("Close", panel, {340, 300}, {80, 70}, [link] { link->OnBtnClose(); }, "X");
  // The title, the close button and this one hang on the panel and not on a page, so they stay in
  // place when the page changes.
  link->btn_prev = Tap("Prev", panel, {-340, 300}, {80, 70}, [link] { link->OnBtnPrev(); }, "<")->gameObject();
  using P = UILinkDevice;
  // The numbers in p0 to p6 follow the order of building; the place in the page array comes from
  // the enum value passed along.
  engine::GameObject* p0 = LinkPage(link, panel, P::step_0, "Which device is this?");
  Tap("Old", p0, {-180, 0}, {300, 100}, [link] { link->onBtn_Step0_OldDevice(); }, "The old one");
  Tap("New", p0, {180, 0}, {300, 100}, [link] { link->onBtn_Step0_NewDevice(); }, "The new one");
  engine::GameObject* p1 = LinkPage(link, panel, P::step_1_old_device, "Keep playing here, or move?");
  engine::Button* same = Tap("Same", p1, {-180, 0}, {300, 100}, [link] { link->onBtn_Step1_OldDdevice_Same(); }, "");
  link->txt_btn_old_device_same = Label("Label", same->gameObject(), {0, 0}, {280, 90}, 24);
  Tap("Export", p1, {180, 0}, {300, 100}, [link] { link->onBtn_Step1_OldDevice_ExportCode(); }, "Get a code");
  // The page's own text stays empty, since the title and the description below are filled in
  // through their fields.
  engine::GameObject* p2 = LinkPage(link, panel, P::step_2_old_device_same, "");
  link->txt_old_device_same_title = Label("Title", p2, {0, 120}, {700, 60}, 30);
  link->txt_old_device_same_desc = Label("Desc", p2, {0, 20}, {700, 120}, 24);
  Tap("OK", p2, {0, -180}, {300, 100}, [link] { link->onBtn_Step2_OldDevice_Same_OK(); }, "OK");
  engine::GameObject* p3 = LinkPage(link, panel, P::step_2_old_device_export_code, "Type this code on the new device");
  // The code and its expiry line are blank labels that the link screen writes to through their
  // fields; the page's fixed text above them is not kept.
  link->txt_export_code = Label("Code", p3, {0, 60}, {700, 110}, 64);
  link->txt_export_code_expire_time = Label("Expires", p3, {0, -60}, {700, 50}, 26);
  engine::GameObject* p4 = LinkPage(link, panel, P::step_3_old_device_export_code_timeout, "The code has expired");
  Tap("OK", p4, {0, -180}, {300, 100}, [link] { link->onBtn_Step3_Code_Timeout_Ok(); }, "OK");
  engine::GameObject* p5 = LinkPage(link, panel, P::step_1_new_device, "Type the code from the old device");
  link->input_import_code = WidgetSamples::BuildInputField(p5, "Code", {0, 40}, {600, 100});
  link->input_import_code->set_characterLimit(16);
  Tap("Import", p5, {0, -160}, {300, 100}, [link] { link->onBtn_Step1_NewDevice_Import(); }, "Find");
  engine::GameObject* p6 = LinkPage(link, panel, P::step_2_new_device_confirm, "Move to this account?");
  link->txt_confirm_current = Label("Current", p6, {0, 90}, {700, 60}, 30);
  link->txt_confirm_new = Label("New", p6, {0, 0}, {700, 60}, 30);
  Tap("No", p6, {-180, -180}, {300, 100}, [link] { link->onBtn_Step2_NewDevice_Import_No(); }, "No");
  Tap("Yes", p6, {180, -180}, {300, 100}, [link] { link->onBtn_Step2_NewDevice_Import_Yes(); }, "Yes");
  return link;
}

}  // namespace

Screens BuildOptionScreens(engine::GameObject& ui_root) {
  // Both indices are taken before anything is built: first_new is where the new layers will begin,
  // and place is where they are to go. Read after the builders, the child count would no longer
  // point at the first new layer.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.option = BuildOption(ui_root);
  out.language = BuildLanguage(ui_root);
  out.rename = BuildRename(ui_root);
  out.coupon = BuildCoupon(ui_root);
  out.email = BuildEmail(ui_root);
  out.link_device = BuildLinkDevice(ui_root);
  // Hidden only after it is built, as are the three popups below. The option and language screens
  // are left as their builders made them.
  out.link_device->gameObject()->SetActive(false);
  // The popups wait hidden until a screen opens them.
  out.rename->gameObject()->SetActive(false);
  out.coupon->gameObject()->SetActive(false);
  out.email->gameObject()->SetActive(false);
  // Counted and not written as a number, so a screen added above is moved along with the rest.
  const int built = ui_root.childCount() - first_new;
  // Moves the layers forward without changing their order. With first_new 5 and place 3, the first
  // goes from 5 to 3 and pushes the old 3 and 4 up by one; the second is still at 6, where
  // first_new + 1 finds it, and goes to 4. This holds as long as place is not beyond first_new.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace OptionSamples
