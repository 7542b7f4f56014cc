/*
 * Keeps the full text in ui_string and the typed part in str_builder, both in UTF-16, and converts
 * to UTF-8 for display. Update reloads the text when the revision differs, then advances the
 * typing by one step. Typing needs both a builder filled by PrepareTyping and the _acion_word
 * flag, which TypingStep clears at the end of the text.
 */
#include "ui/framework/text/QText.h"


#include "app/MainControl.h"
#include "engine/Engine.h"
#include "foundation/util/Utf16.h"
#include "foundation/util/Util.h"
#include "refdata/strings/StringManager.h"

namespace {

// Texts are UTF-8; lengths and typing positions are UTF-16 units.
using Utf16::ToUtf16;
using Utf16::ToUtf8;

constexpr std::u16string_view kColorOpen = u"<color";
constexpr std::u16string_view kColorClose = u"</color>";

}  // namespace

int QText::FontIndex(int32_t language, bool avengers_font_for_english) {
  switch (language) {
    case StringManager::KO: return 1;
    case StringManager::EN: return avengers_font_for_english ? 0 : 2;
    case StringManager::TH: return 3;
    default: return 2;
  }
}

void QText::SetUIStringID(std::string_view code) {
  str_type = kUIStringType;
  str_id = Util::MakeHashCode(code);
  // The shared revision starts at 0, so -1 makes the next Update reload the text.
  revision = -1;
  cur_string_length = -1;
}

void QText::SetStringID(int32_t type, int32_t id, int32_t init_length) {
  str_type = type;
  str_id = id;
  revision = -1;
  // A length of 0 makes RefreshText load the text without showing it.
  cur_string_length = init_length;
}

void QText::SetString(std::string text) {
  ui_string = ToUtf16(text);
  PrepareTyping();
  // With action_word set the whole text is held back, and typing brings it out.
  if (!action_word) set_text(std::move(text));
}

std::string QText::uiString() const { return ToUtf8(ui_string); }

void QText::Awake() {
  // The text set in the scene never flashes before the localized one.
  if (str_id != 0) set_text({});
}

void QText::Start() { revision = -1; }

void QText::OnEnable() {
  if (action_word) RefreshText();
}

void QText::Update() {
  if (revision != RefString_Revision) {
    RefreshText();
    revision = RefString_Revision;
  }
  TypingStep();
}

void QText::RefreshText() {
  if (str_id != 0) {
    const std::string found = str_type == kUIStringType ? StringManager::FindUIString(str_id)
                                                        : StringManager::FindString(str_type, str_id);
    ui_string = ToUtf16(found);
    // A text that is not found leaves the shown one in place.
    if (!found.empty() && cur_string_length != 0) set_text(found);
  }
  if (MainControl* root = MainControl::instance()) {
    const auto index = static_cast<size_t>(FontIndex(StringManager::cur_language_type(), avengers_font_for_english));
    if (index < root->ref_font.size()) set_font(root->ref_font[index]);
  }
  if (action_word) {
    PrepareTyping();
    _acion_word = true;
  }
}

size_t QText::ColorRunAt(size_t pos) const {
  std::u16string_view rest(ui_string);
  rest.remove_prefix(pos);
  // In "<color=red>Hi</color>!" the run at position 0 is 21 units long: 11 for the opening tag, 2
  // for the letters and 8 for the closing tag.
  if (rest.substr(0, kColorOpen.size()) != kColorOpen) return 0;
  const size_t close = rest.find(kColorClose);
  return close == std::u16string_view::npos ? rest.size() : close + kColorClose.size();
}

void QText::PrepareTyping() {
  builder_made_ = true;
  str_builder.clear();
  elapsed_time = 1.0f;
  cur_string_length = 0;
  if (ui_string.empty()) return;
  // A leading colour run goes in whole. The shown length stays 0, so the
  // first step shows it: counting it as shown already left it blank and a
  // text that is only a run never finished typing.
  if (const size_t run = ColorRunAt(0); run > 0) {
    str_builder.append(ui_string, 0, run);
  } else {
    str_builder += ui_string[0];
  }
}

void QText::TypingStep() {
  if (!_acion_word || !builder_made_) return;
  if (str_builder.size() > ui_string.size()) return;
  // Shows what the previous step added; the check for the end comes after, so the last characters
  // are displayed before typing stops.
  if (static_cast<int>(str_builder.size()) != cur_string_length) {
    set_text(ToUtf8(str_builder));
    cur_string_length = static_cast<int>(str_builder.size());
    if (str_builder.size() == ui_string.size()) {
      str_builder.clear();
      elapsed_time = 1.0f;
      end_string_index = 1;
      cur_string_length = 0;
      _acion_word = false;
      return;
    }
  }
  // Advances by the fixed time step per Update, not by the frame's real length. At 0.02 s and
  // speed 13 that is 0.26: "Hello" shows "H", and when the counter passes 2 positions 1 and 2 are
  // added, giving "Hel".
  const float step = engine().time().fixedDeltaTime() * speed_action_word;
  elapsed_time += step;
  end_string_index = static_cast<int>(elapsed_time);
  if (cur_string_length >= end_string_index) return;
  // Positions from the typed length up to the counter's whole part, inclusive;
  // what is added shows in the next frame.
  size_t pos = static_cast<size_t>(cur_string_length);
  while (pos <= static_cast<size_t>(end_string_index) && pos < ui_string.size()) {
    if (const size_t run = ColorRunAt(pos); run > 0) {
      str_builder.append(ui_string, pos, run);
      elapsed_time += static_cast<float>(run) * step;
      pos += run;
    } else {
      str_builder += ui_string[pos];
      ++pos;
    }
  }
}

void QText::FinishActionWord() {
  // Does nothing until a text has been prepared for typing.
  if (!builder_made_) return;
  str_builder.clear();
  elapsed_time = 1.0f;
  cur_string_length = 0;
  set_text(ToUtf8(ui_string));
  _acion_word = false;
}
