#pragma once
// The twelve language columns shared by the game texts and the interface
// texts, in the order of the language indexes (ko 0, en 1, ... jp 11).

#include <cstdint>
#include <string>

#include "refdata/RefDataItem.h"

class RefLocalizedText : public RefDataItem {
 public:
  static constexpr int32_t kLanguageCount = 12;
  static constexpr int32_t kEnglish = 1;

  std::string ko;
  std::string en;
  std::string zhCN;
  std::string zhTW;
  std::string th;
  std::string de;
  std::string fr;
  std::string ptPT;
  std::string esES;
  std::string ru;
  std::string it;
  std::string jp;

  // The column of a language index; the English one for an unknown index or
  // an empty column.
  const std::string& Text(int32_t language) const;
  // The column itself, without the fallback; empty for an unknown index.
  const std::string& Cell(int32_t language) const;
};
