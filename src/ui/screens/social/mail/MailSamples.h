#pragma once
// The mail screen built by code: its frame with the box and help tabs, the
// mail box page with its row template, and the help request page with its
// category list.

namespace engine {
class GameObject;
}

class UIMail;
class UIMail_Box;
class UIMail_RequestHelp;
class UIMail_Notice;

namespace SocialSamples {

struct MailScreens {
  UIMail* mail = nullptr;
  UIMail_Box* box = nullptr;
  UIMail_RequestHelp* help = nullptr;
  UIMail_Notice* notice = nullptr;
};

MailScreens BuildMailScreens(engine::GameObject& ui_root);

}  // namespace SocialSamples
