/*
 * Settles the display language and resolves text keys to rows in it. A code name is hashed, the
 * hash finds the row, and the row picks the column of the current language. The first such read
 * decides the language and caches it, so the stored-language hook has to be installed before that
 * to have an effect. Once the reference data is loaded, validateCurrentLanguageType can turn the
 * cached choice into English.
 */
#include "refdata/strings/StringManager.h"

#include <utility>

#include "engine/app/Application.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/RefString.h"
#include "refdata/strings/RefUIString.h"

namespace {

StringManager::StoredLanguageHook& StoredLanguage() {
  // A local static is built on first use, so the hook can be installed even during static
  // initialization of another source.
  static StringManager::StoredLanguageHook hook;
  return hook;
}

StringManager::LanguageType FromDevice(engine::SystemLanguage language) {
  using engine::SystemLanguage;
  switch (language) {
    case SystemLanguage::Korean: return StringManager::KO;
    case SystemLanguage::ChineseSimplified: return StringManager::ZH_CN;
    case SystemLanguage::ChineseTraditional: return StringManager::ZH_TW;
    case SystemLanguage::Thai: return StringManager::TH;
    case SystemLanguage::German: return StringManager::DE;
    case SystemLanguage::French: return StringManager::FR;
    case SystemLanguage::Portuguese: return StringManager::PT_PT;
    case SystemLanguage::Spanish: return StringManager::ES_ES;
    case SystemLanguage::Russian: return StringManager::RU;
    case SystemLanguage::Italian: return StringManager::IT;
    case SystemLanguage::Japanese: return StringManager::JP;
    default: return StringManager::EN;  // English, Chinese without a script, and the rest
  }
}

// Indexed by LanguageType, with Unknown last. The names become part of "LANG_NAME_" code names, so
// they must match the interface texts.
constexpr std::array<std::string_view, 13> kLanguageNames = {
    "KO", "EN", "ZH_CN", "ZH_TW", "TH", "DE", "FR", "PT_PT", "ES_ES", "RU", "IT", "JP", "Unknown"};
// Same order as the names above; the last entry, for Unknown, repeats English's 1033.
constexpr std::array<int32_t, 13> kLcids = {1042, 1033, 2052, 1028, 1054, 1031, 1036,
                                            2070, 1034, 1049, 1040, 1041, 1033};

bool InRange(int32_t value, size_t count) { return value >= 0 && static_cast<size_t>(value) < count; }

// Index of a place "{n}" starting at format[open], and its length, or -1.
int32_t PlaceIndex(std::string_view format, size_t open, size_t& length) {
  size_t i = open + 1;
  int64_t index = 0;
  // The bound keeps the index far from overflow. An overlong number stops the loop on a digit,
  // which the test for '}' below then rejects.
  while (i < format.size() && format[i] >= '0' && format[i] <= '9' && index < 1000000) {
    index = index * 10 + (format[i] - '0');
    ++i;
  }
  // Rejects "{}", an unclosed place and "{0:D2}". For "{12}" the index is 12 and the length 4,
  // braces included.
  if (i == open + 1 || i >= format.size() || format[i] != '}') return -1;
  length = i - open + 1;
  return static_cast<int32_t>(index);
}

}  // namespace

const std::array<std::string_view, 13> StringManager::ref_lang_postfix = {
    "ko", "en", "zhCN", "zhTW", "th", "de", "fr", "ptPT", "esES", "ru", "it", "jp", "en"};

StringManager::LanguageType StringManager::cur_language_type() {
  if (_cur_language_type == Unknown) {
    // The hook is empty until one is installed, and calling an empty std::function throws, hence
    // the test.
    const std::optional<int32_t> stored = StoredLanguage() ? StoredLanguage()() : std::nullopt;
    // The stored number is cast without a range check, which is why the readers below test the
    // range before indexing a table.
    _cur_language_type = stored ? static_cast<LanguageType>(*stored)
                                : FromDevice(engine::Application::systemLanguage());
  }
  return _cur_language_type;
}

void StringManager::set_cur_language_type(int32_t value) {
  // 13 becomes 1 (EN), and 12 becomes 0 (KO), so Unknown cannot be set this way; ResetLanguage
  // does that.
  _cur_language_type = static_cast<LanguageType>(value % 12);
}

void StringManager::SetStoredLanguageHook(StoredLanguageHook hook) { StoredLanguage() = std::move(hook); }

void StringManager::ResetLanguage() { _cur_language_type = Unknown; }

std::string StringManager::cur_language_name() {
  const int32_t language = cur_language_type();
  // A value outside the table is written as its number, which still forms a code name to look up.
  const std::string name =
      InRange(language, kLanguageNames.size()) ? std::string(kLanguageNames[language]) : std::to_string(language);
  return FindUIString("LANG_NAME_" + name);
}

std::string_view StringManager::cur_language_postfix() {
  const int32_t language = cur_language_type();
  return InRange(language, ref_lang_postfix.size()) ? ref_lang_postfix[language] : "en";
}

int32_t StringManager::cur_lcid() {
  const int32_t language = cur_language_type();
  return InRange(language, kLcids.size()) ? kLcids[language] : 1033;
}

void StringManager::validateCurrentLanguageType() {
  const RefUIString* support = RefUIString::FindString(Util::MakeHashCode("CHECK_LANGUAGE_SUPPORT_NEW"));
  // Without the support row no language can be confirmed, so English is taken.
  if (support == nullptr) {
    _cur_language_type = EN;
    return;
  }
  // Reads the cached value directly. While the language is undecided (12) nothing is checked, so
  // it must have been read or set beforehand for this step to matter.
  if (!InRange(_cur_language_type, RefLocalizedText::kLanguageCount)) return;
  // The raw cell: an empty one must not read as English's "YES".
  if (support->Cell(_cur_language_type) != "YES") _cur_language_type = EN;
}

std::string StringManager::FindString(int32_t type, int32_t id) {
  const RefString* row = RefString::FindString(type, id);
  return row == nullptr ? std::string() : row->Text(cur_language_type());
}

std::string StringManager::FindUIString(std::string_view code) { return FindUIString(Util::MakeHashCode(code)); }

std::string StringManager::FindUIString(int32_t code_hash) {
  const RefUIString* row = RefUIString::FindString(code_hash);
  return row == nullptr ? std::string() : row->Text(cur_language_type());
}

std::string StringManager::FormatUIString(std::string_view code, const std::vector<std::string>& args) {
  return Format(FindUIString(code), args);
}

std::string StringManager::FindUIString_en(std::string_view code) {
  const RefUIString* row = RefUIString::FindString(Util::MakeHashCode(code));
  // Reads the English column whatever the current language is, and does not cause the language to
  // be decided.
  return row == nullptr ? std::string() : row->en;
}

std::vector<int32_t> StringManager::GetStringGroupID(int32_t string_type) {
  std::vector<int32_t> ids;
  // Tested first because the table is dereferenced in the loop below.
  if (!RefDataManager::ContainsRefData<RefString>()) return ids;
  for (const auto& entry : *RefDataManager::GetRefDataDic<RefString>()) {
    const auto* row = dynamic_cast<const RefString*>(entry.second.get());
    // Keys mix kind and id, so finding one kind means walking the whole table; the ids come out in
    // the table's own order.
    if (row != nullptr && row->type == string_type) ids.push_back(row->id);
  }
  return ids;
}

std::string StringManager::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char ch = format[i];
    // Doubled braces are handled before places, so "{{0}}" comes out as "{0}" and is not filled.
    if ((ch == '{' || ch == '}') && i + 1 < format.size() && format[i + 1] == ch) {
      out += ch;
      ++i;
      continue;
    }
    size_t length = 0;
    const int32_t index = ch == '{' ? PlaceIndex(format, i, length) : -1;
    if (index >= 0 && static_cast<size_t>(index) < args.size()) {
      // Arguments are copied as they are and not scanned again, so braces inside one stay literal.
      out += args[index];
      // The loop's own ++i steps over the last character: for "{0}" the length is 3 and i moves by
      // 2 here.
      i += length - 1;
    } else {
      // For a place that cannot be filled only the '{' is copied; the rest follows as ordinary
      // characters.
      out += ch;
    }
  }
  return out;
}
