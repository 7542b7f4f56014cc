/*
 * Builds the mail screen from code: a popup panel with three tabs and a close button, and under it
 * the box, help and notice pages. Each page function adds its component, fills the fields with the
 * parts it creates and makes the row templates the page needs. BuildMailScreens returns the four
 * components together, and BuildNoticeRow offers the notice row to other lists. Callbacks hold raw
 * component pointers, so the components must outlive the buttons that call them.
 */
#include "ui/screens/social/mail/MailSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/mail/UIMail.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/mail/UIMail_Item.h"
#include "ui/screens/social/mail/UIMail_RequestHelp.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/social/notice/UIMail_Notice.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

// The panel's width, from which the others follow: pages are 40 narrower (860) and rows 60
// narrower (840).
constexpr float kWidth = 900.0f;

UIMail_Item* MailRow(engine::GameObject* parent) {
  // The row is 10 lower than UIMail_Box::kRowHeight, so rows set one kRowHeight apart keep a gap
  // of 10.
  engine::GameObject* o = Rect("MailRow", parent, {0, 0}, {kWidth - 60, UIMail_Box::kRowHeight - 10});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UIMail_Item>();
  // Half the row's width to the left of its centre: -(900 - 60) / 2 = -420. The icon then sits at
  // x -360, the text column is centred at -50 and, since -left is the right edge, the times and
  // the button are centred at 310.
  const float left = -(kWidth - 60) / 2;
  row->icon = Box("Icon", o, {left + 60, 0}, {90, 90}, {0.85f, 0.75f, 0.35f, 1});
  row->icon_guild_back = Box("GuildBack", o, {left + 60, 0}, {90, 90}, {0.55f, 0.35f, 0.2f, 1});
  row->txt_amount = Label("Amount", o, {left + 60, -55}, {100, 30}, 22);
  row->txt_header = Label("Header", o, {left + 370, 35}, {480, 40}, 28);
  row->txt_header->set_alignment(engine::TextAnchor::MiddleLeft);
  row->txt_title = Label("Description", o, {left + 370, -5}, {480, 36}, 22);
  row->txt_title->set_alignment(engine::TextAnchor::MiddleLeft);
  row->txt_reward_name = Label("RewardName", o, {left + 370, -40}, {480, 30}, 20);
  row->txt_reward_name->set_alignment(engine::TextAnchor::MiddleLeft);
  row->txt_received_time = Label("Received", o, {-left - 110, 50}, {200, 26}, 18);
  row->txt_expried_time = Label("Expires", o, {-left - 110, 25}, {200, 26}, 18);
  row->btn_confim = Tap("Action", o, {-left - 110, -25}, {190, 70}, [] {});
  // The button is made without a caption of its own; this label is added under it so the row keeps
  // a pointer for changing the wording.
  row->btn_text = Label("Label", row->btn_confim->gameObject(), {0, 0}, {180, 60}, 24);
  return row;
}

UIMail_Box* BoxPage(engine::GameObject* panel) {
  engine::GameObject* o = Rect("Box", panel, {0, -40}, {kWidth - 40, 1000});
  auto* box = o->AddComponent<UIMail_Box>();
  engine::GameObject* root = Rect("Rows", o, {0, 0}, {kWidth - 40, 1000});
  auto* rect = root->GetComponent<engine::RectTransform>();
  // With the pivot on the top edge, y 500 (half the page's height of 1000) puts the top of the
  // rows at the top of the page, and a change of the root's height extends it downwards.
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 500});
  box->item_root = root;
  // The template hangs under the page and not under item_root, so it is not among the children of
  // the rows' root.
  box->item_source = MailRow(o);
  // The field takes the label's object, not its Text, so the whole line can be switched on and
  // off.
  box->txt_empty = Label("Empty", o, {0, 0}, {600, 60}, 28, "No mail")->gameObject();
  return box;
}

UIMail_RequestHelp* HelpPage(engine::GameObject* panel) {
  engine::GameObject* o = Rect("Help", panel, {0, -40}, {kWidth - 40, 1000});
  auto* help = o->AddComponent<UIMail_RequestHelp>();
  engine::Button* selector = Tap("Category", o, {0, 380}, {700, 80}, [help] { help->OnBtnCategory(); });
  help->category = Label("Label", selector->gameObject(), {0, 0}, {680, 70}, 28);
  help->message = Input("Message", o, {0, 40}, {760, 500});
  help->btn_send = Tap("Send", o, {0, -360}, {300, 90}, [help] { help->OnBtnSend(); }, "Send");
  // The list shares room with the message field: the field is centred at y 40 with a height of
  // 500, the list at y 100 with a height of 520. While the list is shown it lies over the same
  // area.
  engine::GameObject* list = Rect("Categories", o, {0, 100}, {720, 520});
  list->AddComponent<engine::Image>()->set_color(kPanel);
  help->category_root = list;
  // The category entry is put together by hand instead of with Tap, and its button gets no handler
  // here. It is a template, handed over through category_item_source.
  engine::GameObject* entry = Rect("Entry", list, {0, 0}, {680, 70});
  entry->AddComponent<engine::RaycastTarget>();
  entry->AddComponent<engine::Image>()->set_color(kButton);
  entry->AddComponent<engine::Button>();
  auto* item = entry->AddComponent<UIMail_CategoryItem>();
  item->txt_name = Label("Name", entry, {0, 0}, {560, 60}, 26);
  item->image_check = Box("Check", entry, {300, 0}, {44, 44}, {0.3f, 0.9f, 0.4f, 1})->gameObject();
  help->category_item_source = item;
  return help;
}

// A notice row: its icon and title, then the text, or the picture with its
// caption, and the link's footer button.
UIMail_Notice_Item* NoticeRow(const std::string& name, engine::GameObject* parent, bool picture) {
  const float height = picture ? 420.0f : 260.0f;
  engine::GameObject* o = Rect(name, parent, {0, 0}, {kWidth - 60, height});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UIMail_Notice_Item>();
  // Parts are placed down from the top edge, so both kinds of row share the icon and title
  // offsets. A text row has its top at 130 and its title at 95; a picture row has 210 and 175.
  const float top = height / 2;
  row->type_icon = Box("Icon", o, {-(kWidth - 60) / 2 + 40, top - 35}, {50, 50}, {0.9f, 0.6f, 0.3f, 1});
  row->title = Label("Title", o, {30, top - 35}, {kWidth - 180, 50}, 30);
  row->title->set_alignment(engine::TextAnchor::MiddleLeft);
  row->body = Label("Body", o, {0, top - 120}, {kWidth - 100, 110}, 24);
  row->body->set_alignment(engine::TextAnchor::UpperLeft);
  // The body text exists in both kinds of row, but body_image and txt_image_body are set for
  // picture rows alone; a text row leaves them at the class's initial values.
  if (picture) {
    engine::GameObject* image = Rect("Picture", o, {0, top - 200}, {kWidth - 100, 240});
    row->body_image = image->AddComponent<QWebImage>();
    row->txt_image_body = Label("Caption", o, {0, top - 350}, {kWidth - 100, 40}, 22);
  }
  engine::GameObject* footer = Rect("Footer", o, {0, -top + 40}, {kWidth - 100, 70});
  row->footer = footer;
  Tap("Detail", footer, {0, 0}, {300, 64}, [row] { row->OnClickDetail(); });
  // The detail button must be the footer's first child, because its label is attached through
  // GetChild(0). Adding something to the footer before the button would put the label on the wrong
  // object.
  row->btn_text = Label("Label", footer->GetChild(0), {0, 0}, {290, 60}, 24);
  return row;
}

UIMail_Notice* NoticePage(engine::GameObject* panel) {
  engine::GameObject* o = Rect("Notice", panel, {0, -40}, {kWidth - 40, 1000});
  auto* page = o->AddComponent<UIMail_Notice>();
  engine::GameObject* root = Rect("Rows", o, {0, 0}, {kWidth - 40, 1000});
  page->item_root = root;
  // Two templates, because a text row and a picture row differ in height and parts.
  page->item_source = NoticeRow("TextNotice", o, false);
  page->item_source_image = NoticeRow("PictureNotice", o, true);
  return page;
}

}  // namespace

MailScreens BuildMailScreens(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("Mail", ui_root, {kWidth, 1300}, &background);
  MailScreens out;
  out.mail = panel->parent()->AddComponent<UIMail>();
  out.mail->background = background;
  // The first colour is for the selected tab and the second for the others. UIMail::SetTab leaves
  // the texts' colours alone when there are fewer than two.
  out.mail->tab_colors = {{1.0f, 0.9f, 0.4f, 1.0f}, {0.7f, 0.7f, 0.75f, 1.0f}};
  const char* names[3] = {"BoxTab", "HelpTab", "NoticeTab"};
  const char* labels[3] = {"Mail box", "Help", "Notices"};
  // The loop index is also the tab number used by UIMail: 0 box, 1 help, 2 notices. The tabs land
  // at x -310, -70 and 170, and images and texts are pushed in the same order, since SetTab pairs
  // them by index.
  for (int i = 0; i < 3; ++i) {
    // The callback copies this pointer. Capturing `out` by reference would leave it dangling, as
    // `out` is a local of this function.
    UIMail* mail = out.mail;
    engine::Button* tab = Tap(names[i], panel, {-310.0f + 240.0f * i, 590}, {220, 80}, [mail, i] {
      if (i == 0) mail->OnBtnBox();
      if (i == 1) mail->OnBtnRequestHelp();
      if (i == 2) mail->OnBtnNotice();
    });
    out.mail->tab_images.push_back(tab->gameObject()->GetComponent<engine::Image>());
    out.mail->tab_texts.push_back(Label("Label", tab->gameObject(), {0, 0}, {220, 70}, 28, labels[i]));
  }
  UIMail* mail = out.mail;
  Tap("Close", panel, {kWidth / 2 - 60, 590}, {90, 80}, [mail] { mail->OnBtnClose(); }, "X");
  out.box = BoxPage(panel);
  out.help = HelpPage(panel);
  out.notice = NoticePage(panel);
  return out;
}

UIMail_Notice_Item* BuildNoticeRow(const std::string& name, engine::GameObject* parent, bool picture) {
  return NoticeRow(name, parent, picture);
}

}  // namespace SocialSamples
