/*
 * Ties a row's button to the row itself and passes a tap on to the server list, which reads back
 * the configuration that Setup stored here.
 */
#include "ui/screens/startup/UISelectServer_Item.h"

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/UISelectServer.h"

void UISelectServer_Item::Awake() {
  title = PartLink::Own(title, *gameObject());
  button = PartLink::Own(button, *gameObject());
  if (button == nullptr) return;
  // Cleared before the row adds its own, so one tap reports one pick even if the button already
  // carried listeners.
  button->RemoveAllListeners();
  button->AddListener([this] { OnClick(); });
}

void UISelectServer_Item::Setup(const ServerConfig& config) {
  // Kept as a copy, so the row does not depend on the list it was filled from.
  _config = config;
  if (title != nullptr) title->set_text(config.server_name(StringManager::cur_language_type() == StringManager::KO));
}

void UISelectServer_Item::OnClick() {
  if (UISelectServer* list = UISelectServer::instance()) list->OnSelect(*this);
}
