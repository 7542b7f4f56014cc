/*
 * Builds the list of display languages and hands the chosen one to UIOption. Each Show drops the
 * old rows and makes new ones, so the names and the current mark follow the language in use at
 * that moment. UpdateList splits the fixed table by Supported, sorts both halves and adds a row
 * for each entry; ResizeRoot then fits the visible height to them. A click comes back through the
 * callback set in AddRow, closes the list and goes on to OnSelectLanguageComplete.
 */
#include "ui/screens/options/UISelectLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/Util.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/RefUIString.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/options/UISelectLanguage_Item.h"

namespace {

struct Language {
  StringManager::LanguageType type;
  const char* name_key;
};

// The array size is written out: an entry beyond it does not compile, and a size above the entries
// leaves a null name key. The order here matters only between equal names, which the stable sorts
// keep as listed.
constexpr std::array<Language, 12> kLanguages = {{
    {StringManager::KO, "LANG_NAME_KO"},       {StringManager::EN, "LANG_NAME_EN"},
    {StringManager::ZH_CN, "LANG_NAME_ZH_CN"}, {StringManager::ZH_TW, "LANG_NAME_ZH_TW"},
    {StringManager::TH, "LANG_NAME_TH"},       {StringManager::DE, "LANG_NAME_DE"},
    {StringManager::FR, "LANG_NAME_FR"},       {StringManager::PT_PT, "LANG_NAME_PT_PT"},
    {StringManager::ES_ES, "LANG_NAME_ES_ES"}, {StringManager::RU, "LANG_NAME_RU"},
    {StringManager::IT, "LANG_NAME_IT"},       {StringManager::JP, "LANG_NAME_JP"},
}};

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// The device's culture order is not known headless: names compare by their
// code points with the Latin letters case-folded, so the order is the same
// on every machine.
bool NameBefore(const UISelectLanguage::Item& a, const UISelectLanguage::Item& b) {
  return std::lexicographical_compare(a.lang_name.begin(), a.lang_name.end(), b.lang_name.begin(), b.lang_name.end(),
                                      [](char x, char y) {
                                        const auto fold = [](char c) {
                                          const auto u = static_cast<unsigned char>(c);
                                          // Bytes from 0x80 up belong to multi-byte characters and
                                          // stay as they are. Compared unsigned they sort after
                                          // ASCII, so "Русский" follows "italiano", while
                                          // "Italiano" and "italiano" count as equal.
                                          return u < 0x80 ? static_cast<unsigned char>(std::tolower(u)) : u;
                                        };
                                        return fold(x) < fold(y);
                                      });
}

}  // namespace

UISelectLanguage::Item UISelectLanguage::Item::Create(StringManager::LanguageType type, const char* id) {
  return {type, StringManager::FindUIString(id)};
}

bool UISelectLanguage::Supported(StringManager::LanguageType language) {
  const RefUIString* row = RefUIString::FindString(Util::MakeHashCode(kSupportRow));
  if (row == nullptr) {
    // Logged for each language asked about, so one list build repeats it. With French in use,
    // French and English are offered and the other ten are greyed out.
    engine::LogWarning("language list: no {} row; the current language and English are offered", kSupportRow);
    return language == StringManager::cur_language_type() || language == StringManager::EN;
  }
  // The match is exact: an empty cell or "yes" counts as not offered.
  return row->Cell(language) == "YES";
}

void UISelectLanguage::InitSingleton() {
  UISingleton<UISelectLanguage>::InitSingleton();
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void UISelectLanguage::Show() {
  if (background != nullptr) background->SnapScreen();
  UpdateList();
  UISingleton<UISelectLanguage>::Show();
  // Comes last because it measures the rows UpdateList has just added.
  ResizeRoot();
}

void UISelectLanguage::ClearList() {
  for (UISelectLanguage_Item* item : item_list_) GameObjectCache::Delete(&item->gameObject()->transform());
  item_list_.clear();
}

void UISelectLanguage::UpdateList() {
  ClearList();
  std::vector<Item> supported;
  std::vector<Item> unsupported;
  for (const Language& language : kLanguages) {
    (Supported(language.type) ? supported : unsupported).push_back(Item::Create(language.type, language.name_key));
  }
  std::stable_sort(supported.begin(), supported.end(), NameBefore);
  std::stable_sort(unsupported.begin(), unsupported.end(), NameBefore);
  const StringManager::LanguageType current = StringManager::cur_language_type();
  for (const Item& item : supported) {
    // Only offered languages can be marked current: if the one in use is not offered, its row is
    // grey and no row has the check mark.
    AddRow(item, item.lang_type == current ? UISelectLanguage_Item::Current : UISelectLanguage_Item::Supported);
  }
  for (const Item& item : unsupported) AddRow(item, UISelectLanguage_Item::Unsupported);
}

void UISelectLanguage::AddRow(const Item& item, int state) {
  if (item_source == nullptr || item_root == nullptr) return;
  UISelectLanguage_Item* row = GameObjectCache::Make(*item_source, &item_root->transform(), 1);
  // InitSingleton switched the template off, so its copy has to be switched on here.
  row->gameObject()->SetActive(true);
  UISelectLanguage_Item::Callback callback;
  // A greyed row gets an empty callback, so even a direct OnBtnClick on it does nothing.
  if (state != UISelectLanguage_Item::Unsupported) {
    callback = [this](StringManager::LanguageType language) { OnClick(language); };
  }
  row->Setup(item.lang_type, item.lang_name, state, std::move(callback));
  item_list_.push_back(row);
}

// The rows are placed by a layout pass run here rather than at the frame's
// end; the visible height then follows them up to its cap.
void UISelectLanguage::ResizeRoot() {
  if (le_in_base == nullptr || rt_item_root == nullptr) return;
  engine::LayoutRebuilder::MarkLayoutForRebuild(*rt_item_root);
  engine::LayoutRebuilder::Rebuild();
  const float rows = engine::LayoutUtility::GetPreferredSize(*rt_item_root, 1);
  // Rows of 300 give a height of 310; from 442 on it stays at 452.
  le_in_base->set_preferredHeight(std::min(rows + 10.0f, kMaxListHeight));
  // The base's parent lays it out at the new height.
  engine::Transform* frame = le_in_base->gameObject()->transform().parent();
  if (auto* rect = frame != nullptr ? frame->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
    engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    engine::LayoutRebuilder::Rebuild();
  }
}

void UISelectLanguage::OnClick(StringManager::LanguageType language) {
  Sound(Const::UISound_Default_Touch01);
  // The current language's row leads here too and is passed on like the others.
  Hide();
  if (UIOption* option = UIOption::instance()) option->OnSelectLanguageComplete(language);
}

void UISelectLanguage::OnBtnClose() {
  Sound(Const::UISound_Default_Touch03);
  Hide();
}
