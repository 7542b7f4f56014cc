#pragma once
// A plain interface text that shows a localized text by type and id, takes
// the font of the current language, reloads both when the class's string
// revision is raised, and can type its text out character by character.
//
// Type 90 is an interface text (the id is the hash of its code name); any
// other type is a game text. Id 0 shows what the widget is given.
//
// Typing counts UTF-16 units, as the texts' lengths are given. A colour run
// ("<color...>...</color>") appears whole, never with half a tag; a
// "<color" that is never closed types the rest of the text as one run.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/text/Text.h"

class QText : public engine::Text {
 public:
  static constexpr int32_t kUIStringType = 90;
  static inline int RefString_Revision = 0;

  int32_t str_type = 0;
  int32_t str_id = 0;
  bool avengers_font_for_english = false;
  float speed_action_word = 13.0f;
  int revision = -1;
  bool action_word = false;

  void SetUIStringID(std::string_view code);
  void SetStringID(int32_t type, int32_t id, int32_t init_length);
  void SetString(std::string text);
  void RefreshText();
  void ActionWord() { _acion_word = true; }
  bool IsActionWording() const { return _acion_word; }
  void FinishActionWord();
  int32_t GetUIStringLength() const { return static_cast<int32_t>(ui_string.size()); }
  std::string uiString() const;

  // The index into the root's plain fonts for a language.
  static int FontIndex(int32_t language, bool avengers_font_for_english);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void PrepareTyping();
  void TypingStep();
  // The length of the colour run starting at pos, or 0.
  size_t ColorRunAt(size_t pos) const;

  bool _acion_word = false;
  std::u16string ui_string;
  std::u16string str_builder;
  bool builder_made_ = false;
  float elapsed_time = 0.0f;
  int end_string_index = 0;
  int cur_string_length = -1;
};
