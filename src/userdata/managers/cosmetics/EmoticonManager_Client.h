#pragma once
// The emoticon catalogue: every emoticon with its sale state, what the
// player owns, the working copy of the equipped slots that the emoticon
// selection edits (slot number to emoticon id, 0 an empty slot), the
// emoticons given away free, and the seen marks behind the "new" badges.
// Rebuilt after each login, right after the skin catalogue; sends nothing
// itself. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/managers/cosmetics/EmoticonInfo.h"

class EmoticonManager_Client {
 public:
  static constexpr int32_t kEmpty = 0;
  // Ownership states, as for skins.
  static constexpr int32_t kAvailable = 0;
  static constexpr int32_t kPossession = 1;
  static constexpr int32_t kWearing = 2;

  static EmoticonManager_Client& instance();

  void InitEmoticonData();
  const tsl::ordered_map<int32_t, std::unique_ptr<EmoticonInfo>>& dic_emoticon_info() const { return emoticons_; }
  std::vector<EmoticonInfo*> list_emoticon_info() const;
  EmoticonInfo* GetEmoticonInfo(int32_t emoticon_id) const;
  static bool CheckPossession(int32_t emoticon_id);
  int32_t CheckState(int32_t id) const;
  static bool CheckDiscount(int32_t emoticon_id);
  void RefreshSellState();

  // The working copy of the equipped slots.
  const tsl::ordered_map<int32_t, int32_t>& dic_use_emoticon() const { return slots_; }
  void RefreshUseEmoticon(int32_t max_count);
  void SetEmoticonID(int32_t slot_id, int32_t emoticon_id);
  int32_t GetEmptySlotNumber() const;
  std::vector<EmoticonInfo*> list_use_emoticon() const;

  const std::vector<int32_t>& list_free_emoticon() const { return free_; }
  bool CheckPossessionFree() const;

  // Seen marks.
  bool CheckNewEmoticon(int32_t emoticon_id) const;
  bool CheckNewEmoticon() const;
  void ViewEmoticon(int32_t view_emoticon_id);
  void SetViewEmoticonID();
  void InitLocalData();
  void SetupLocalData() const;
  std::string SeenText() const;
  const std::vector<int32_t>& list_view_emoticon_id() const { return seen_; }

  // Test entries.
  EmoticonInfo* MakeEmoticonInfo(int32_t id, const std::string& data_name);
  EmoticonInfo* InitTestEmoticon(const std::string& emoticon_name);
  std::vector<EmoticonInfo*> InitTestEmoticon(const std::vector<std::string>& emoticon_name);

 private:
  EmoticonInfo& Add(std::shared_ptr<const RefEmoticon> row);

  tsl::ordered_map<int32_t, std::unique_ptr<EmoticonInfo>> emoticons_;
  std::vector<int32_t> seen_;
  tsl::ordered_map<int32_t, int32_t> slots_;
  std::vector<int32_t> free_;
};
