#pragma once
// The rich-text form of the localized text widget: a font asset per
// language (with or without outline), reload on the class's string
// revision, and a reveal of one more character per frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/ui/text/RichText.h"
#include "refdata/strings/StringManager.h"

class QTextMeshPro : public engine::RichText {
 public:
  static inline int RefString_Revision = 0;

  int32_t str_type = 0;
  int32_t str_id = 0;
  bool avengers_font_for_english = false;
  bool action_word = false;
  // -1: the font assets without outline.
  float custom_out_line_width = -1.0f;
  float custom_face_dilate = 0.0f;
  int revision = -1;

  float faceDilate() const { return custom_face_dilate; }
  void SetStringID(int32_t type, int32_t id, int32_t init_length);
  void SetString(std::string text);
  void SetQText(std::string text);
  void RevealCharacters();
  bool IsActionWording() const { return maxVisibleCharacters() != characterCount(); }
  bool IsFinishActionWording() const {
    return maxVisibleCharacters() >= 1 && maxVisibleCharacters() == characterCount();
  }
  void FinishActionWord() { set_maxVisibleCharacters(characterCount()); }
  void RefreshFontAsset();
  const std::string& uiString() const { return ui_string; }

  // The index into the root's font assets for a language.
  static int FontAssetIndex(int32_t language, bool avengers_font_for_english);

  ~QTextMeshPro() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Refresh();
  engine::Routine Reveal();

  std::string ui_string;
  StringManager::LanguageType cur_lang_type = StringManager::Unknown;
  bool hasTextChanged = false;
  // A copy of the widget has no subscription of its own yet.
  struct ListenerId {
    int id = 0;
    ListenerId() = default;
    ListenerId(const ListenerId&) {}
    ListenerId& operator=(const ListenerId&) { return *this; }
  };
  ListenerId text_changed_listener_;
  engine::RoutineHandle reveal_;
};
