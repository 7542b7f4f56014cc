#pragma once
// A player's profile, the own or another's: id and name, castle level and
// experience, the current and the best league, one item per hero with its
// ranked wins and level, the table of honour frames, four statistics, the
// operator grade, the guild block with the actions the local player's role
// allows, and buttons to the detail screens. Nothing shows until both the
// profile and its challenge record have arrived; a failure toasts and
// closes. Each detail screen opened puts the profile on the screen stack,
// so closing it shows the profile again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class GuildDataManager;
class MsgPackMessage;
class UIBlurredBackground;
class UIPopup;
class UIProfile_Hero_Item;
class UIProfile_Info_Item;
struct GuildMember;
struct Profile;
struct SnapShotData_Challenge;
struct UserHonorHeroEdge;
struct UserMatchLogHero;

class UIProfile : public UISingleton<UIProfile> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_info_parent_root = nullptr;
  engine::GameObject* tr_btn_friendship_match = nullptr;
  engine::GameObject* tr_btn_honor_shop = nullptr;
  engine::GameObject* tr_scroll_view = nullptr;
  engine::GameObject* tr_edge_info_root = nullptr;
  engine::GameObject* content_root_edge_info = nullptr;
  engine::GameObject* tr_root_grade = nullptr;
  engine::GameObject* tr_loading = nullptr;
  engine::GameObject* tr_new_skill_noti = nullptr;
  // 0 guild info, 1 promote, 2 demote or banish, 3 invite.
  std::array<engine::GameObject*, 4> tr_guild_btn{};
  std::array<engine::GameObject*, 2> tr_hero_parent{};
  engine::Image* gauge_exp = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_guild_flag_back = nullptr;
  engine::Image* icon_guild_flag_symbol = nullptr;
  engine::Image* img_user_grade = nullptr;
  std::array<engine::Image*, 4> icon_current_league{};
  std::array<engine::Image*, 2> win_icon{};
  engine::Text* txt_player_id = nullptr;
  engine::Text* txt_my_name = nullptr;
  engine::Text* txt_castle_level = nullptr;
  engine::Text* txt_exp = nullptr;
  engine::Text* txt_current_score = nullptr;
  engine::Text* txt_highest_score = nullptr;
  engine::Text* txt_total_win_count = nullptr;
  engine::Text* txt_user_grade = nullptr;
  engine::Text* txt_guild_name = nullptr;
  engine::Text* txt_demote_btn_title = nullptr;
  engine::HorizontalLayoutGroup* hlg_hero_parent2 = nullptr;
  engine::ScrollRect* sr_hero_root = nullptr;
  UIProfile_Hero_Item* hero_item_source = nullptr;
  UIProfile_Hero_Item* edge_hero_item_source = nullptr;
  UIProfile_Info_Item* info_item_source = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  using UISingleton<UIProfile>::Show;
  void Show() override;
  void HideNLockAni() override;
  void PushTurnOn() override;
  void OnEnable() override;

  void SetMyInfo();
  void SetOtherInfo(const std::string& user_name, int32_t score, int32_t userid);
  void SetProfileInfo(std::shared_ptr<Profile> p);
  void OnClose();

  std::shared_ptr<UserHonorHeroEdge> GetHeroEdge(int32_t hero_id) const;
  void RefreshHonorIcon(int32_t icon_ref_id);
  void RefreshSkillNewNoti();
  std::shared_ptr<UserMatchLogHero> GetCurrentHeroLogRankedMatch(int32_t ref_id) const;
  int32_t GetCurrentHeroLevel(int32_t ref_id) const;
  // The shown player's last challenge season (slot 1), or none.
  std::shared_ptr<SnapShotData_Challenge> GetChallengeData() const;

  void OnBtnCastleInfo();
  void OnBtnChallengeRecord();
  void OnBtnPreviousSeasonInfo();
  void OnBtnSeasonRecord() { OnBtnPreviousSeasonInfo(); }
  void OnBtnHonorShop();
  void OnBtnBattleLog();
  void OnBtnCardInfo();
  void OnBtnFriendShipMatch();
  void OnBtnDownEdgeInfo();
  void OnBtnUpEdgeInfo();
  void OnTouchEvent(uint32_t type);

  // The guild block (UIProfile.Guild.cpp).
  void SetupGuild(std::shared_ptr<GuildDataManager> guild_data);
  void RefreshGuildInfo();
  void RefreshGuildBtn();
  void RefreshBtn_GuildInfo();
  void OnBtnGuildInfo();
  void OnBtnAdvancement();
  void OnBtnDemolition();
  void OnBtnInvitation();
  void CallUserDemote(UIPopup* popup);
  void CallUserBan(UIPopup* popup);
  void UpdatGuildData(const std::shared_ptr<MsgPackMessage>& ack);

  bool IsMyProfile() const { return _is_my_profile; }
  const std::shared_ptr<Profile>& cur_profile() const { return _cur_profile; }
  const std::vector<UIProfile_Hero_Item*>& hero_list() const { return _hero_list; }
  const std::vector<UIProfile_Hero_Item*>& edge_list() const { return _list_edge_info; }
  const std::vector<UIProfile_Info_Item*>& info_items() const { return _list_info_item; }
  const std::shared_ptr<GuildDataManager>& cur_guild_data() const { return _cur_guild_data; }
  bool my_guild_member() const { return _my_guild_member; }
  const std::string& firebase_token() const { return _firebase_token; }

 private:
  void StartLoading(int32_t user_id, const std::string& name, bool mine);
  void Callback_ProfileInfo(std::shared_ptr<Profile> profile);
  void LoadChallengeData(std::shared_ptr<Profile> profile, std::function<void()> failed_callback);
  void LoadDataFailedHide();
  void ShowBestLeague(const Profile& p);
  void ShowCurrentScore(const Profile& p);
  void ShowCastle(const Profile& p);
  void CheckFriendshipButton(const Profile& p);
  void RefreshHeroInfo();
  void SetupEdgeInfo();
  void SetupUserInfo();
  void SetUserGrade();
  void RemoveHeroItems();
  void Touches(bool on);
  void Lock(bool on);
  std::shared_ptr<GuildMember> ShownMemberIn(const GuildDataManager* guild) const;
  std::string RoleText(const char* key, const GuildMember& member, int32_t grade) const;

  std::vector<UIProfile_Hero_Item*> _hero_list;
  std::shared_ptr<GuildDataManager> _cur_guild_data;
  std::vector<UIProfile_Hero_Item*> _list_edge_info;
  std::vector<UIProfile_Info_Item*> _list_info_item;
  bool _my_guild_member = false;
  bool _pick_check = false;
  std::string _firebase_token;
  bool _is_my_profile = false;
  std::shared_ptr<Profile> _cur_profile;
  // Bumped by every opening: a reply for an earlier one is dropped.
  int32_t _load_serial = 0;
};
