/*
 * Runs the server choice as a coroutine: it fills the rows from the configured list, shows the
 * screen and checks a flag once a frame until a row reports its tap. The tap writes the row's
 * configuration into the current server before it lowers the flag, so whoever awaits the routine
 * finds the choice already made. Rows are cached copies of a hidden template, and the number of
 * rows made so far sets the place of the next one.
 */
#include "ui/screens/startup/UISelectServer.h"

#include "app/config/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"
#include "ui/screens/startup/UISelectServer_Item.h"

void UISelectServer::InitSingleton() {
  UISingleton<UISelectServer>::InitSingleton();
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

engine::Routine UISelectServer::SelectServer() {
  if (title != nullptr) title->SetString(StringManager::FindSystemUIString("STARTUP_SELECT_SERVER_TITLE"));
  UpdateServerList();
  if (background != nullptr) background->SnapScreen();
  Show();
  // Raised anew at each run, since the previous pick left it false and the wait below would end at
  // once.
  wait_select = true;
  while (wait_select) co_await engine::NextFrame{};
  Hide();
}

void UISelectServer::OnSelect(UISelectServer_Item& item) {
  ServerConfig::current() = item.config();
  wait_select = false;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

void UISelectServer::UpdateServerList() {
  RemoveAllList();
  for (const ServerConfig& config : AppConfig::server_list) AddItem(config);
}

// The list size serves as the row number, so the row joins the list only after it is placed: the
// first stands at the template's height, the third 300 below it. Without a template or a parent no
// row is made.
void UISelectServer::AddItem(const ServerConfig& config) {
  if (item_source == nullptr || item_root == nullptr) return;
  UISelectServer_Item* item = GameObjectCache::Make(*item_source, &item_root->transform(), 1);
  // Downwards from where the template stands.
  const auto* source = item_source->gameObject()->GetComponent<engine::RectTransform>();
  const Vector2f top = source != nullptr ? source->anchoredPosition() : Vector2f{};
  if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({top.x, top.y - kRowSpacing * static_cast<float>(item_list.size())});
  }
  item->Setup(config);
  item_list.push_back(item);
}

// Rows go back to the cache before their pointers are dropped; otherwise a rebuild would leave the
// old rows standing under the new ones.
void UISelectServer::RemoveAllList() {
  for (UISelectServer_Item* item : item_list) GameObjectCache::Delete(&item->transform());
  item_list.clear();
}
