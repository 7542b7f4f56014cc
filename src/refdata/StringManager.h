#pragma once
// Localized texts from the reference tables: the game texts by kind and id,
// the interface texts by code name, in the current display language with the
// English text where the language has none. This is the part of the string
// service the reference rows use; the interface layer sets the language and
// builds the rest on top.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StringManager {
 public:
  // Language indexes of the text columns.
  enum Language : int32_t { ko = 0, en, zhCN, zhTW, th, de, fr, ptPT, esES, ru, it, jp };

  static void SetLanguage(int32_t language);
  static int32_t language();

  // "" when there is no row.
  static std::string FindString(int32_t type, int32_t id);
  static std::string FindUIString(std::string_view code);
  static std::string FindUIString(int32_t code_hash);
  static std::string FormatUIString(std::string_view code, const std::vector<std::string>& args);

  // An actor's (a card's) name and description.
  static std::string GetName(int32_t actor_id) { return FindString(1, actor_id); }
  static std::string GetDesc(int32_t actor_id) { return FindString(2, actor_id); }
  static std::string GetLeagueName(int32_t league_id) { return FindString(12, league_id); }
  static std::string GetQuestName(int32_t quest_id) { return FindString(101, quest_id); }
  static std::string GetQuestDesc1(int32_t quest_id) { return FindString(102, quest_id); }
  static std::string GetQuestDesc2(int32_t quest_id) { return FindString(103, quest_id); }

  // Fills the places {0}, {1}, ... of a composite format with the arguments;
  // "{{" and "}}" stand for braces. A place without an argument, or one with
  // an alignment or format part, is left as written.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);
};
