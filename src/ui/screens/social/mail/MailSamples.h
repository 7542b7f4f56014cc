#pragma once
// The mail screen built by code: its frame with the box and help tabs, the
// mail box page with its row template, and the help request page with its
// category list.

#include <string>

namespace engine {
class GameObject;
}

class UIMail;
class UIMail_Box;
class UIMail_RequestHelp;
class UIMail_Notice;
class UIMail_Notice_Item;

namespace SocialSamples {

struct MailScreens {
  UIMail* mail = nullptr;
  UIMail_Box* box = nullptr;
  UIMail_RequestHelp* help = nullptr;
  UIMail_Notice* notice = nullptr;
};

MailScreens BuildMailScreens(engine::GameObject& ui_root);
// A notice row as the mail screen's notice page shows it (a text notice, or
// a picture notice with its caption), for the other notice lists.
UIMail_Notice_Item* BuildNoticeRow(const std::string& name, engine::GameObject* parent, bool picture);

}  // namespace SocialSamples
