#pragma once
// The localisation service: the display language, the game texts by kind and
// id, the interface texts by code name (both in the current language, with
// the English text where the language has none), the system strings that
// start-up reads before the reference data is there, and the formatters of
// durations, levels and labels. Static and main thread only.
//
// The language is decided on first read: a language stored in the player's
// preferences (through the stored-language hook), else the device's.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "refdata/strings/RefUIString.h"

class StringManager {
 public:
  enum LanguageType : int32_t {
    KO = 0,
    EN = 1,
    ZH_CN = 2,
    ZH_TW = 3,
    TH = 4,
    DE = 5,
    FR = 6,
    PT_PT = 7,
    ES_ES = 8,
    RU = 9,
    IT = 10,
    JP = 11,
    Unknown = 12,
  };

  static const std::array<std::string_view, 13> ref_lang_postfix;

  // ---- language ----
  static LanguageType cur_language_type();
  // Stores value % 12 and nothing else (no preference, no notice).
  static void set_cur_language_type(int32_t value);
  static std::string cur_language_name();
  static std::string_view cur_language_postfix();
  static int32_t cur_lcid();
  // After the reference data loaded: English unless the language is offered.
  static void validateCurrentLanguageType();
  // The language stored in the player's preferences, if any. Nothing is
  // stored until the preference store installs its own.
  using StoredLanguageHook = std::function<std::optional<int32_t>()>;
  static void SetStoredLanguageHook(StoredLanguageHook hook);
  // Back to "not decided yet" (tests and a fresh run only).
  static void ResetLanguage();

  // ---- lookups; "" when there is no row ----
  static std::string FindString(int32_t type, int32_t id);
  static std::string FindUIString(std::string_view code);
  static std::string FindUIString(int32_t code_hash);
  static std::string FormatUIString(std::string_view code, const std::vector<std::string>& args);
  static std::string FindUIString_en(std::string_view code);
  static std::vector<int32_t> GetStringGroupID(int32_t string_type);

  // ---- system strings ----
  static std::string FindSystemUIString(int32_t id);
  static std::string FindSystemUIString(std::string_view code);
  static void AddSystemUIString(std::string_view code, std::string kr, std::string en);
  static void initLegacy();
  // The built-in strings, then the rows of "system_ui_string.bytes" from the
  // application's data folder over them. Hosted by the caller.
  static engine::Routine InitSystemUIString();
  // Applies the rows of a system string file over the strings held now;
  // false (logged) when the bytes are not such a file, and nothing changes.
  static bool ApplySystemUIStringFile(std::span<const uint8_t> bytes);
  static const std::map<int32_t, RefUIString>& system_ui_string() { return system_ui_string_; }
  static void ClearSystemUIStrings() { system_ui_string_.clear(); }

  // Fills the places {0}, {1}, ... of a composite format with the arguments;
  // "{{" and "}}" stand for braces. A place without an argument, or one with
  // an alignment or format part, is left as written.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  // ---- game texts by kind ----
  static std::string GetName(int32_t id) { return FindString(1, id); }
  static std::string GetDesc(int32_t id) { return FindString(2, id); }
  static std::string GetItemName(int32_t id) { return FindString(3, id); }
  static std::string GetItemDesc(int32_t id) { return FindString(4, id); }
  static std::string GetLeagueName(int32_t id) { return FindString(12, id); }
  static std::string GetCardGachaName(int32_t id) { return FindString(13, id); }
  static std::string GetCardGachaDesc(int32_t id) { return FindString(14, id); }
  static std::string GetCardPackName(int32_t id) { return FindString(15, id); }
  static std::string GetCardPackDesc(int32_t id) { return FindString(16, id); }
  static std::string GetCardPackDesc2(int32_t id) { return FindString(18, id); }
  static std::string GetMatchMapName(int32_t id) { return FindString(30, id); }
  static std::string GetCommonShopProductName(int32_t id) { return FindString(31, id); }
  static std::string GetCommonShopInfoGroupName(int32_t id) { return FindString(32, id); }
  static std::string GetPackageGroupDesc(int32_t id) { return FindString(33, id); }
  static std::string GetSeasonPackageName(int32_t id) { return FindString(33, id); }
  static std::string GetPacakgeName(int32_t id) { return FindString(34, id); }
  static std::string GetPackageDesc(int32_t id) { return FindString(35, id); }
  static std::string GetPackageDesc2(int32_t id) { return FindString(36, id); }
  static std::string GetPacakgeGroupName(int32_t id) { return FindString(37, id); }
  static std::string GetScheduledPackageName(int32_t id) { return FindString(38, id); }
  static std::string GetPackageProductBonusValue(int32_t id) { return FindString(39, id); }
  // Trophies of ranked wins (kind 3) are named by their sub-id.
  static std::string GetTrophyName(int32_t id, int32_t sub_id) {
    return id == 3 ? FindString(41, sub_id) : FindString(40, id);
  }
  static std::string GetTrophyDesc(int32_t id, int32_t sub_id) {
    return id == 3 ? FindString(43, sub_id) : FindString(42, id);
  }
  static std::string GetPlayerIconMissionTitle(int32_t ref_id) { return FindString(44, ref_id + 1); }
  static std::string GetPlayerIconMissionDesc(int32_t ref_id) { return FindString(45, ref_id + 1); }
  static std::string GetEvectCoinDescBottom(int32_t id) { return FindString(49, id); }
  static std::string GetEventCoinShopName(int32_t id) { return FindString(50, id); }
  static std::string GetEventCoinName(int32_t id) { return FindString(51, id); }
  static std::string GetEventCoinDesc(int32_t id) { return FindString(52, id); }
  static std::string GetEventShopProductName(int32_t id) { return FindString(53, id); }
  static std::string GetEventShopProductDesc(int32_t id) { return FindString(54, id); }
  static std::string GetEventPlateName(int32_t id) { return FindString(55, id); }
  static std::string GetDiscountType(int32_t id) { return FindString(60, id); }
  static std::string GetSkinName(int32_t skin_id) { return FindString(70, skin_id); }
  static std::string GetSkinDesc(int32_t skin_id) { return FindString(71, skin_id); }
  static std::string GetResearchTitle(int32_t ref_id) { return FindString(80, ref_id); }
  static std::string GetResearchDesc(int32_t ref_id) { return FindString(81, ref_id); }
  static std::string GetQuestName(int32_t id) { return FindString(101, id); }
  static std::string GetQuestDesc1(int32_t id) { return FindString(102, id); }
  static std::string GetQuestDesc2(int32_t id) { return FindString(103, id); }
  static std::string GetQuestDesc3(int32_t id) { return FindString(104, id); }
  static std::string GetQuestDesc_Complete(int32_t id) { return FindString(105, id); }
  static std::string GetDailyQuestDesc(int32_t ref_id) { return FindString(110, ref_id); }
  static std::string GetVIPPieceItemTitle(int32_t ref_id) { return FindString(121, ref_id); }
  static std::string GetOneLineTipCommon(int32_t id) { return FindString(200, id); }
  static std::string GetOneLineTipCasual(int32_t id) { return FindString(201, id); }
  static std::string GetOneLineTipTeam(int32_t id) { return FindString(202, id); }
  static std::string GetSingleModeScriptText(int32_t id) { return FindString(400, id); }
  static std::string GetActorDesc(int32_t id) { return FindString(500, id); }
  static std::string GetUnlockDeckTooltip(int32_t id) { return FindString(500, id); }
  static std::string GetStoryMissionTitle(int32_t string_key) { return FindString(800, string_key); }
  static std::string GetStoryMissionContents(int32_t string_key) { return FindString(801, string_key); }
  static std::string GetStoryMissionCondition(int32_t mission_id, int32_t mission_type, int32_t target_count);
  static std::string GetRegionStoryTitle(int32_t string_key) { return FindString(900, string_key); }
  static std::string GetRegionStoryDesc(int32_t string_key) { return FindString(901, string_key); }

  // ---- durations (StringManager.Time.cpp) ----
  struct Duration {
    int64_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
    // Whole seconds of the duration (negative for a negative one).
    int64_t TotalSeconds() const { return ((days * 24 + hours) * 60 + minutes) * 60 + seconds; }
    static Duration FromSeconds(int64_t seconds);
  };
  static std::string MakeTimeSpanString(const Duration& duration);
  static std::string MakeTimeSpanString(int32_t seconds);
  static std::string MakeTimeSpanString2(const Duration& duration);
  static std::string MakeTimeSpanStringEngSecond(int32_t second);
  static std::string MakeTimeString_MinuteSecond(int32_t seconds);
  static std::string MakeTimeString_FromFrame(int32_t frame);

  // ---- levels and labels (StringManager.Labels.cpp) ----
  static std::string GetActorLevel(int32_t rarity, int32_t level);
  static std::string GetActorGrowthLevel(int32_t rarity, int32_t level);
  static std::string GetActorLevel(int32_t rarity, int32_t level, int32_t font_size);
  static std::string GetActorGrowthLevel(int32_t rarity, int32_t level, int32_t font_size);
  static std::string GetRarity(int32_t rarity);
  static std::string GetRarityCard(int32_t rarity);
  static std::string GetEssenceName(int32_t rarity);
  static std::string GetHeroSkinState(int32_t state);
  static std::string GetCastleSkinState(int32_t state);
  static std::string GetEmoticonState(int32_t state);
  static std::string GetGuildUserGrade(int32_t grade);
  static std::string GetRewardString(int32_t reward_type, int32_t reward_id);
  static bool CheckGM(std::string_view name);

 private:
  static inline LanguageType _cur_language_type = Unknown;
  static inline std::map<int32_t, RefUIString> system_ui_string_;
  // The one scratch buffer of the time formatters.
  static inline std::string sb;
};
