/*
 * Shows localized or given text with a font asset chosen by language, and can reveal it character
 * by character. The setters for an id or a string only mark the widget as out of date, and the
 * next Update loads the font and text together. SetQText shows its text at once. A text-changed
 * listener, held while the widget is enabled, tells the reveal routine to count again.
 */
#include "ui/framework/text/QTextMeshPro.h"

#include <utility>

#include "app/MainControl.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/text/QText.h"

int QTextMeshPro::FontAssetIndex(int32_t language, bool avengers_font_for_english) {
  switch (language) {
    case StringManager::KO: return 1;
    case StringManager::EN: return avengers_font_for_english ? 0 : 2;
    case StringManager::ZH_CN: return 8;
    case StringManager::ZH_TW: return 4;
    case StringManager::TH: return 3;
    case StringManager::DE: return 11;
    case StringManager::FR: return 5;
    case StringManager::PT_PT: return 9;
    case StringManager::ES_ES: return 6;
    case StringManager::RU: return 10;
    case StringManager::IT: return 12;
    case StringManager::JP: return 7;
    default: return 1;
  }
}

void QTextMeshPro::SetStringID(int32_t type, int32_t id, int32_t init_length) {
  (void)init_length;
  str_type = type;
  str_id = id;
  revision = -1;
}

void QTextMeshPro::SetString(std::string text) {
  revision = -1;
  // Shown at the next Update, and only while str_id is 0: otherwise Refresh replaces it with the
  // localized text.
  ui_string = std::move(text);
}

void QTextMeshPro::SetQText(std::string text) {
  RefreshFontAsset();
  // ui_string is not touched, so a later Refresh that has a text puts that one in its place.
  SetText(std::move(text));
}

void QTextMeshPro::RefreshFontAsset() {
  MainControl* root = MainControl::instance();
  const StringManager::LanguageType language = StringManager::cur_language_type();
  // Repeated calls cost little while the language stays the same. Without a root nothing is
  // recorded, so a later call tries again.
  if (root == nullptr || language == cur_lang_type) return;
  const bool known = language >= StringManager::KO && language <= StringManager::JP;
  // An unknown language takes the Korean face without outline, whatever the width says.
  const auto& table =
      !known || custom_out_line_width == -1.0f ? root->ref_tmp_font_no_outline : root->ref_tmp_font;
  const auto index = static_cast<size_t>(FontAssetIndex(language, avengers_font_for_english));
  if (index < table.size()) set_fontAsset(table[index]);
  cur_lang_type = language;
  UpdateFontAsset();
}

void QTextMeshPro::Start() { revision = -1; }

void QTextMeshPro::Update() {
  if (revision == RefString_Revision) return;
  Refresh();
  revision = RefString_Revision;
}

void QTextMeshPro::Refresh() {
  RefreshFontAsset();
  if (str_id != 0) {
    ui_string = str_type == QText::kUIStringType ? StringManager::FindUIString(str_id)
                                                 : StringManager::FindString(str_type, str_id);
  }
  // An empty text leaves the shown one as it is.
  if (!ui_string.empty()) SetText(ui_string);
}

void QTextMeshPro::OnEnable() {
  RefreshFontAsset();
  // The listener captures this, so it must be removed before the widget goes away.
  text_changed_listener_.id = AddTextChangedListener([this](const engine::RichText&) { hasTextChanged = true; });
  if (action_word) RevealCharacters();
}

void QTextMeshPro::OnDisable() {
  RemoveTextChangedListener(text_changed_listener_.id);
  text_changed_listener_.id = 0;
}

// A widget destroyed while enabled (its scene torn down) is not disabled first.
QTextMeshPro::~QTextMeshPro() {
  // OnDisable sets the id to 0, so a listener already removed is not removed again.
  if (text_changed_listener_.id != 0) RemoveTextChangedListener(text_changed_listener_.id);
}

void QTextMeshPro::RevealCharacters() {
  if (!gameObject()->activeInHierarchy()) return;
  // Two reveals at once would both write the visible count.
  engine().routines().Stop(reveal_);
  reveal_ = StartCoroutine(Reveal());
}

engine::Routine QTextMeshPro::Reveal() {
  // The mesh is brought up to date first so that the character count belongs to the current text.
  ForceMeshUpdate();
  int total = characterCount();
  int shown = 0;
  set_maxVisibleCharacters(0);
  while (true) {
    if (hasTextChanged) {
      total = characterCount();
      hasTextChanged = false;
    }
    // Tested before the next step: with three characters the passes set 0, 1, 2 and 3, one per
    // frame, and the fifth ends the routine. An empty text ends it at once.
    if (maxVisibleCharacters() == total) co_return;
    set_maxVisibleCharacters(shown);
    ++shown;
    co_await engine::NextFrame{};
  }
}
