#pragma once
// What the team waiting room drives on the screens: the waiting-room
// screen, the search screen, the match-over screen's rematch room, notices,
// the force-leave popup and the guild chat's poll. The screens install
// their own; the default shows nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class MatchStarterListener;

// One member of a room as the screens get it.
struct TeamRoomMember {
  int64_t room_id = -1;
  int32_t member_id = 0;
  std::string member_name;
  int32_t member_status = 0;
  int32_t member_grade = 0;
  int32_t member_role = 0;
  int32_t member_slot_id = 0;
  int32_t member_hero_ref_id = 0;
  int32_t member_hero_edge_id = 0;
  int32_t member_hero_skin_id = 0;
  int32_t memeber_icon_ref_id = 0;

  friend bool operator==(const TeamRoomMember&, const TeamRoomMember&) = default;
};

class TeamRoomScreens {
 public:
  virtual ~TeamRoomScreens() = default;
  static TeamRoomScreens& current() { return installed_ != nullptr ? *installed_ : default_screens(); }
  static void Install(TeamRoomScreens* s) { installed_ = s; }

  // ---- the waiting-room screen ----
  virtual void PrepareWaitingRoom(const std::string& server_addr, int32_t server_port, int32_t match_type,
                                  int64_t room_id) {
    (void)server_addr, (void)server_port, (void)match_type, (void)room_id;
  }
  virtual void SetMembersInfo_EnterRoomAck(const std::vector<TeamRoomMember>& members) { (void)members; }
  virtual void SetMemberInfo_EnterRoomInfo(const TeamRoomMember& member) { (void)member; }
  virtual void ChangeHeroAck(int32_t hero, int32_t edge, int32_t skin) { (void)hero, (void)edge, (void)skin; }
  virtual void ChangeHeroInfo(int32_t member, int32_t hero, int32_t edge, int32_t skin) {
    (void)member, (void)hero, (void)edge, (void)skin;
  }
  virtual void ChangeStatusAck(int32_t status) { (void)status; }
  virtual void ChangeStatusInfo(int32_t member, int32_t status) { (void)member, (void)status; }
  // Closes the room screen.
  virtual void LeaveWaitingRoomAck() {}
  virtual void LeaveWaitingRoomInfo(int32_t member, int32_t slot, int32_t host) { (void)member, (void)slot, (void)host; }
  virtual void HideHeroSelection() {}
  // ---- the search screen ----
  virtual bool search_screen_shown() const { return false; }
  // Its team (or rematch) slots redraw.
  virtual void RefreshTeamSlots(bool rematch) { (void)rematch; }
  // The lobby menus leave their room look; the screen opens for type 12.
  virtual void StartTeamSearch(bool rematch) { (void)rematch; }
  // The listener of the team match start: the search screen.
  virtual MatchStarterListener* search_listener() { return nullptr; }
  // ---- the match-over screen's rematch room ----
  virtual void EnterRematchRoomAck(const std::vector<TeamRoomMember>& members) { (void)members; }
  virtual void EnterRematchRoomInfo(const TeamRoomMember& member) { (void)member; }
  virtual void LeaveRematchRoomInfo(int32_t member) { (void)member; }
  // ---- notices ----
  // A warning notice with the UI string.
  virtual void ShowWarning(std::string_view text) { (void)text; }
  // The force-leave popup (title "POPUP_COMMON_TITLE"); `confirm` runs on
  // its confirmation.
  virtual void ShowForceLeavePopup(std::string_view text, std::function<void()> confirm) {
    (void)text, (void)confirm;
  }
  virtual void PollGuildChat() {}

 private:
  static TeamRoomScreens& default_screens() {
    static TeamRoomScreens s;
    return s;
  }
  static inline TeamRoomScreens* installed_ = nullptr;
};
