/*
 * Looks up one language column of a row by index, with Text adding the English fallback on top of
 * Cell.
 */
#include "refdata/strings/RefLocalizedText.h"

const std::string& RefLocalizedText::Cell(int32_t language) const {
  static const std::string none;
  // Must keep the order of the language indexes: 4 reads th, 11 reads jp.
  const std::string* columns[kLanguageCount] = {&ko, &en, &zhCN, &zhTW, &th, &de, &fr, &ptPT, &esES, &ru, &it, &jp};
  if (language < 0 || language >= kLanguageCount) return none;
  return *columns[language];
}

const std::string& RefLocalizedText::Text(int32_t language) const {
  if (language < 0 || language >= kLanguageCount) return en;
  const std::string& text = Cell(language);
  return text.empty() ? en : text;
}
