/*
 * Picks the text column for a language index; an unknown index or an empty column gives the
 * English text.
 */
#include "refdata/RefLocalizedText.h"

const std::string& RefLocalizedText::Text(int32_t language) const {
  // Same order as StringManager::Language, so index 3 gives zhTW.
  const std::string* columns[kLanguageCount] = {&ko, &en, &zhCN, &zhTW, &th, &de, &fr, &ptPT, &esES, &ru, &it, &jp};
  if (language < 0 || language >= kLanguageCount) return en;
  const std::string& text = *columns[language];
  return text.empty() ? en : text;
}
