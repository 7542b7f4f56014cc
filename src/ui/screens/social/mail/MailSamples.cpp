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

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

constexpr float kWidth = 900.0f;

UIMail_Item* MailRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("MailRow", parent, {0, 0}, {kWidth - 60, UIMail_Box::kRowHeight - 10});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UIMail_Item>();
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
  row->btn_text = Label("Label", row->btn_confim->gameObject(), {0, 0}, {180, 60}, 24);
  return row;
}

UIMail_Box* BoxPage(engine::GameObject* panel) {
  engine::GameObject* o = Rect("Box", panel, {0, -40}, {kWidth - 40, 1000});
  auto* box = o->AddComponent<UIMail_Box>();
  engine::GameObject* root = Rect("Rows", o, {0, 0}, {kWidth - 40, 1000});
  auto* rect = root->GetComponent<engine::RectTransform>();
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 500});
  box->item_root = root;
  box->item_source = MailRow(o);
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
  engine::GameObject* list = Rect("Categories", o, {0, 100}, {720, 520});
  list->AddComponent<engine::Image>()->set_color(kPanel);
  help->category_root = list;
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

}  // namespace

MailScreens BuildMailScreens(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("Mail", ui_root, {kWidth, 1300}, &background);
  MailScreens out;
  out.mail = panel->parent()->AddComponent<UIMail>();
  out.mail->background = background;
  out.mail->tab_colors = {{1.0f, 0.9f, 0.4f, 1.0f}, {0.7f, 0.7f, 0.75f, 1.0f}};
  const char* names[2] = {"BoxTab", "HelpTab"};
  const char* labels[2] = {"Mail box", "Help"};
  for (int i = 0; i < 2; ++i) {
    UIMail* mail = out.mail;
    engine::Button* tab = Tap(names[i], panel, {-300.0f + 250.0f * i, 590}, {230, 80}, [mail, i] {
      if (i == 0) mail->OnBtnBox(); else mail->OnBtnRequestHelp();
    });
    out.mail->tab_images.push_back(tab->gameObject()->GetComponent<engine::Image>());
    out.mail->tab_texts.push_back(Label("Label", tab->gameObject(), {0, 0}, {220, 70}, 28, labels[i]));
  }
  UIMail* mail = out.mail;
  Tap("Close", panel, {kWidth / 2 - 60, 590}, {90, 80}, [mail] { mail->OnBtnClose(); }, "X");
  out.box = BoxPage(panel);
  out.help = HelpPage(panel);
  return out;
}

}  // namespace SocialSamples
