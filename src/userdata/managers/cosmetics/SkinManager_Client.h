#pragma once
// The skin catalogue: every skin of the castle (actor 1) and of each hero,
// with its sale state, what the player owns and wears (read afresh from the
// player data at each question), and the seen marks behind the "new"
// badges. Rebuilt after each login; sends nothing itself (the wardrobe buys
// and equips). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/managers/cosmetics/SkinInfo.h"

class RefActor;
struct UserSkinSlot;

class SkinManager_Client {
 public:
  static constexpr int32_t kBasicSkin = 0;
  // Ownership states.
  static constexpr int32_t kAvailable = 0;
  static constexpr int32_t kPossession = 1;
  static constexpr int32_t kWearing = 2;
  using ActorSkins = tsl::ordered_map<int32_t, std::unique_ptr<SkinInfo>>;

  static SkinManager_Client& instance();
  // Whether a castle picture of that name exists; without one every castle
  // skin counts as drawable. The client installs the icon catalogue's test.
  static inline std::function<bool(const std::string&)> castle_sprite_exists;

  int32_t current_season_year() const;
  int32_t current_season_seq() const;
  int32_t current_season_key() const { return current_season_year() + current_season_seq() * 10000; }

  void InitSkinInfoData();
  static std::shared_ptr<RefSkin> MakeDefaultSkin(const RefActor& ref_actor, int32_t id, bool team_color);
  const tsl::ordered_map<int32_t, ActorSkins>& dic_skin_info_data() const { return skins_; }
  const ActorSkins* GetDicActorSkin(int32_t ref_id) const;
  std::vector<SkinInfo*> GetDicActorSkin_List(int32_t ref_id) const;
  SkinInfo* GetSkinInfo(int32_t ref_id, int32_t skin_id) const;
  SkinInfo* GetSkinInfoToID(int32_t skin_id) const;
  SkinInfo* InitTestData(const RefActor& ref_actor);

  static std::shared_ptr<UserSkinSlot> GetCurrentSlot(int32_t ref_id);
  static bool CheckPossession(int32_t skin_id);
  SkinInfo* GetCurrentSkinInfo(int32_t ref_id) const;
  SkinInfo* GetBasicSkinInfo(int32_t ref_id) const { return GetSkinInfo(ref_id, kBasicSkin); }
  int32_t CheckSkinState(int32_t ref_id, int32_t skin_id) const;
  std::string GetCurrentIngameSkinName(int32_t ref_id) const;
  std::string GetCurrentPortraitSkinName(int32_t ref_id) const;
  std::string GetCurrentIconSkinName(int32_t ref_id) const;
  std::string GetIngameSkinName(int32_t ref_id, int32_t skin_id) const;
  std::string GetPortraitSkinName(int32_t ref_id, int32_t skin_id) const;
  std::string GetIconSkinName(int32_t ref_id, int32_t skin_id) const;
  static int32_t MakeRunTimeSkinID(int32_t ref_id, int32_t skin_id) { return skin_id + ref_id * 100; }
  static int32_t MakeLocalDataSkinID(int32_t skin_id) { return skin_id % 100; }

  void RefreshSellState();
  static bool CheckDiscount(int32_t skin_id);
  bool CheckDiscountActorID(int32_t ref_id) const;
  bool CheckDiscountActorID(int32_t ref_id, float& discount_rate) const;
  bool SortFront(int32_t ref_id) const;
  bool SameCurrentSkin(const SkinInfo* skin_info) const;
  bool SameCurrentSkin(int32_t actor_id, int32_t skin_id) const;
  static void ChangeBasicSkin(const SkinInfo& skin_info);

  // Seen marks.
  bool InitLocalData();
  void SetupLocalData() const;
  std::string SeenText() const;
  bool CheckSkinNoti(int32_t ref_id, int32_t skin_id) const;
  bool CheckHeroNoti(int32_t ref_id) const;
  bool CheckAllNoti() const;
  void SetViewSkinID(int32_t ref_id, int32_t skin_id);
  const tsl::ordered_map<int32_t, std::vector<int32_t>>& dic_view_skin_id() const { return seen_; }

 private:
  SkinInfo& Add(std::shared_ptr<const RefSkin> row);
  void AddBasicSkins();
  void MarkBasicSkinsSeen();
  void ReadSeenText(std::string_view text);
  static bool Drawable(const RefSkin& row);
  static bool HasCard(int32_t ref_id);
  std::string NameOf(int32_t ref_id, int32_t skin_id, const std::string& (SkinInfo::*name)() const) const;

  tsl::ordered_map<int32_t, ActorSkins> skins_;
  tsl::ordered_map<int32_t, std::vector<int32_t>> seen_;
};
