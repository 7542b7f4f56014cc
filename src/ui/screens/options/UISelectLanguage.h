#pragma once
// The list of display languages opened from the options: the languages the
// reference data marks as offered first, selectable, then the others greyed
// out, each group sorted by its names in the current language. Choosing one
// closes the list and applies the language at once.

#include <string>
#include <vector>

#include "refdata/strings/StringManager.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class LayoutElement;
class RectTransform;
}  // namespace engine

class UIBlurredBackground;
class UISelectLanguage_Item;

class UISelectLanguage : public UISingleton<UISelectLanguage> {
 public:
  static constexpr float kMaxListHeight = 452;
  static constexpr const char* kSupportRow = "CHECK_LANGUAGE_SUPPORT_NEW";

  struct Item {
    StringManager::LanguageType lang_type = StringManager::KO;
    std::string lang_name;
    static Item Create(StringManager::LanguageType type, const char* id);
  };

  UIBlurredBackground* background = nullptr;
  UISelectLanguage_Item* item_source = nullptr;
  engine::GameObject* item_root = nullptr;
  engine::LayoutElement* le_in_base = nullptr;
  engine::RectTransform* rt_item_root = nullptr;

  void InitSingleton() override;
  void Show() override;
  void UpdateList();
  void ResizeRoot();
  void OnClick(StringManager::LanguageType language);
  void OnBtnClose();

  const std::vector<UISelectLanguage_Item*>& item_list() const { return item_list_; }
  // Whether the reference data offers the language; without its row the
  // current language and English are offered (logged).
  static bool Supported(StringManager::LanguageType language);

 private:
  void ClearList();
  void AddRow(const Item& item, int state);

  std::vector<UISelectLanguage_Item*> item_list_;
};
