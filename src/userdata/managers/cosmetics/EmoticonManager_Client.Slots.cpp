/*
 * Keeps the working copy of the equipped slots and the seen marks, and adds made-up test entries
 * to the catalogue. RefreshUseEmoticon fills slots_ from the user data and SetEmoticonID then
 * changes only that copy, so another refresh discards the edits. Seen marks are loaded by
 * InitLocalData, grow through ViewEmoticon, and reach local storage only when SetupLocalData is
 * called.
 */
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "refdata/RefRows.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/cosmetics/SeenMarksText.h"

namespace {

// The stored marks are found by the hash of this name, so changing the string loses sight of them.
constexpr int32_t kPrefNewEmoticonId = Util::MakeHashCode("New_Emoticon_Id");

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// The server's slots in their order, then the missing numbers below
// `max_count` as empty slots; more records than `max_count` are all kept.
void EmoticonManager_Client::RefreshUseEmoticon(int32_t max_count) {
  slots_.clear();
  if (UserDataManager::is_instance_created()) {
    for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_emoticon_slot()) {
      // The row's own slot_id is the key, so of two rows naming the same slot the later one wins.
      if (row != nullptr) slots_[row->slot_id] = row->emoticon_id;
    }
  }
  if (static_cast<int32_t>(slots_.size()) >= max_count) return;
  // New slots go to the end, as the map keeps insertion order: server slots 0 and 2 with a
  // max_count of 4 give the order 0, 2, 1, 3.
  for (int32_t slot = 0; slot < max_count; ++slot) {
    if (!slots_.contains(slot)) slots_.emplace(slot, kEmpty);
  }
}

void EmoticonManager_Client::SetEmoticonID(int32_t slot_id, int32_t emoticon_id) {
  auto it = slots_.find(slot_id);
  // An unknown slot is ignored, so editing never adds one. The map's iterators give only const
  // access to the value, hence value().
  if (it != slots_.end()) it.value() = emoticon_id;
}

int32_t EmoticonManager_Client::GetEmptySlotNumber() const {
  // Goes by map order, not by number: with the order 0, 2, 1, 3 and only slot 0 filled, the answer
  // is 2.
  for (const auto& [slot, id] : slots_) {
    if (id == kEmpty) return slot;
  }
  return -1;
}

std::vector<EmoticonInfo*> EmoticonManager_Client::list_use_emoticon() const {
  std::vector<EmoticonInfo*> list;
  list.reserve(slots_.size());
  // Null stands for an empty slot and also for an id that is not in the catalogue, so each
  // position still matches its slot.
  for (const auto& [slot, id] : slots_) list.push_back(id == kEmpty ? nullptr : GetEmoticonInfo(id));
  return list;
}

bool EmoticonManager_Client::CheckNewEmoticon(int32_t emoticon_id) const { return !Contains(seen_, emoticon_id); }

bool EmoticonManager_Client::CheckNewEmoticon() const {
  return std::any_of(emoticons_.begin(), emoticons_.end(),
                     [this](const auto& entry) { return !Contains(seen_, entry.first); });
}

void EmoticonManager_Client::ViewEmoticon(int32_t view_emoticon_id) {
  // Keeps seen_ free of duplicates, including those in a loaded text.
  if (!Contains(seen_, view_emoticon_id)) seen_.push_back(view_emoticon_id);
}

// Every catalogue id not seen yet, whatever the counts: a list holding ids
// that left the catalogue can be as long as the catalogue and still miss some.
void EmoticonManager_Client::SetViewEmoticonID() {
  for (const auto& [id, entry] : emoticons_) ViewEmoticon(id);
}

void EmoticonManager_Client::InitLocalData() {
  // Marks added since the last SetupLocalData are lost here.
  seen_.clear();
  const std::string text = LocalPref::getStringPrivate(kPrefNewEmoticonId, "");
  for (std::string_view piece : SeenMarksText::Pieces(text, ',')) {
    if (const std::optional<int32_t> id = SeenMarksText::Id(piece)) {
      ViewEmoticon(*id);
    } else {
      engine::LogWarning("seen emoticons: piece '{0}' skipped", piece);
    }
  }
}

std::string EmoticonManager_Client::SeenText() const {
  std::string text;
  for (int32_t id : seen_) {
    // A comma follows each id, so 3 and 7 become "3,7,". The loader drops the empty piece after
    // the last comma.
    text += std::to_string(id);
    text += ',';
  }
  return text;
}

void EmoticonManager_Client::SetupLocalData() const { LocalPref::setStringPrivate(kPrefNewEmoticonId, SeenText()); }

EmoticonInfo* EmoticonManager_Client::MakeEmoticonInfo(int32_t id, const std::string& data_name) {
  auto row = std::make_shared<RefEmoticon>();
  row->emoticon_id = id;
  row->param1 = data_name;
  row->view_sequence = -1;
  // Goes through Add, so an id already in the catalogue has its entry replaced and pointers to the
  // old one dangle.
  return &Add(std::move(row));
}

EmoticonInfo* EmoticonManager_Client::InitTestEmoticon(const std::string& emoticon_name) {
  // Starting from 0 gives the first entry of an empty catalogue id 1, clear of kEmpty.
  int32_t highest = 0;
  for (const auto& [id, entry] : emoticons_) highest = std::max(highest, id);
  return MakeEmoticonInfo(highest + 1, emoticon_name);
}

std::vector<EmoticonInfo*> EmoticonManager_Client::InitTestEmoticon(const std::vector<std::string>& emoticon_name) {
  std::vector<EmoticonInfo*> added;
  for (const std::string& name : emoticon_name) {
    // Checked against the catalogue as it grows, so a name given twice is added once and the
    // result can be shorter than the input.
    const bool known = std::any_of(emoticons_.begin(), emoticons_.end(),
                                   [&](const auto& entry) { return entry.second->data_name() == name; });
    if (!known) added.push_back(InitTestEmoticon(name));
  }
  return added;
}
