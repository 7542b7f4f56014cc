#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "userdata/LocalPref.h"
#include "userdata/managers/cosmetics/SeenMarksText.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

// The seen marks behind the "new" badges: per actor, the skins the player
// has looked at, kept in the device preferences as "actor:n,n,:" groups
// with each skin id stored modulo 100.

namespace {

constexpr int32_t kPrefNewSkinId = Util::MakeHashCode("New_Skin_Id");

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void SkinManager_Client::ReadSeenText(std::string_view text) {
  const auto pieces = SeenMarksText::Pieces(text, ':');
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    const std::optional<int32_t> actor = SeenMarksText::Id(pieces[i]);
    if (!actor) {
      engine::LogWarning("seen skins: actor piece '{0}' skipped", pieces[i]);
      continue;
    }
    std::vector<int32_t>& seen = seen_[*actor];
    for (std::string_view piece : SeenMarksText::Pieces(pieces[i + 1], ',')) {
      if (const std::optional<int32_t> n = SeenMarksText::Id(piece)) {
        seen.push_back(MakeRunTimeSkinID(*actor, *n));
      } else {
        engine::LogWarning("seen skins: piece '{0}' of actor {1} skipped", piece, *actor);
      }
    }
  }
  if (pieces.size() % 2 != 0) engine::LogWarning("seen skins: unpaired actor piece '{0}' skipped", pieces.back());
}

bool SkinManager_Client::InitLocalData() {
  seen_.clear();
  const std::string text = LocalPref::getStringPrivate(kPrefNewSkinId, "");
  if (text.empty()) return false;
  ReadSeenText(text);
  return true;
}

void SkinManager_Client::MarkBasicSkinsSeen() {
  for (const auto& [actor, entries] : skins_) {
    std::vector<int32_t>& seen = seen_[actor];
    if (!Contains(seen, kBasicSkin)) seen.push_back(kBasicSkin);
  }
}

// The basic skin is left out (it is marked seen at each build, and its
// stored 0 would read back as the actor's skin n = 0); so is whatever an old
// text's 0 was read as, which stores as 0 again. Each id is written
// once, and an actor with nothing else seen writes no group (an empty
// group would pair the next actor's id with this actor): the text stops
// growing from save to save.
std::string SkinManager_Client::SeenText() const {
  std::string text;
  for (const auto& [actor, seen] : seen_) {
    std::vector<int32_t> written;
    for (int32_t id : seen) {
      if (id != kBasicSkin && MakeLocalDataSkinID(id) != 0 && !Contains(written, id)) written.push_back(id);
    }
    if (written.empty()) continue;
    text += std::to_string(actor);
    text += ':';
    for (int32_t id : written) {
      text += std::to_string(MakeLocalDataSkinID(id));
      text += ',';
    }
    text += ':';
  }
  return text;
}

void SkinManager_Client::SetupLocalData() const { LocalPref::setStringPrivate(kPrefNewSkinId, SeenText()); }

void SkinManager_Client::SetViewSkinID(int32_t ref_id, int32_t skin_id) {
  if (ref_id != SkinInfo::kCastle && !HasCard(ref_id)) return;
  const SkinInfo* entry = GetSkinInfo(ref_id, skin_id);
  if (entry != nullptr && entry->is_preparing()) return;
  std::vector<int32_t>& seen = seen_[ref_id];
  if (!Contains(seen, skin_id)) seen.push_back(skin_id);
}

bool SkinManager_Client::CheckSkinNoti(int32_t ref_id, int32_t skin_id) const {
  if (ref_id != SkinInfo::kCastle && !HasCard(ref_id)) return false;
  const SkinInfo* entry = GetSkinInfo(ref_id, skin_id);
  if (entry != nullptr && !entry->usable()) return false;
  auto it = seen_.find(ref_id);
  return it != seen_.end() && !Contains(it->second, skin_id);
}

bool SkinManager_Client::CheckHeroNoti(int32_t ref_id) const {
  const ActorSkins* actor = GetDicActorSkin(ref_id);
  if (actor == nullptr || !SortFront(ref_id)) return false;
  return std::any_of(actor->begin(), actor->end(),
                     [&](const auto& entry) { return CheckSkinNoti(ref_id, entry.first); });
}

bool SkinManager_Client::CheckAllNoti() const {
  return std::any_of(skins_.begin(), skins_.end(), [this](const auto& entry) {
    return (entry.first == SkinInfo::kCastle || HasCard(entry.first)) && CheckHeroNoti(entry.first);
  });
}
