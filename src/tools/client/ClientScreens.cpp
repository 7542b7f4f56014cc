/*
 * Reads the live screen objects and turns their state into a list of short names, keeping nothing
 * between calls. A screen must exist and be active through its whole parent chain; some must also
 * have reached a certain stage, such as data that has arrived or a button that takes taps. A match
 * does not end the search, so several names can be listed at once, in the order of the tests
 * below. The plain cases go through one small helper, while those with a stage of their own are
 * written out.
 */
#include "tools/client/ClientScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "ui/screens/lobby/battletab/UISelectMatchMode.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"
#include "ui/screens/startup/UIStartup.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Confirm.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/rooms/UIPrivateMatch.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Join.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/options/UIOption.h"
#include "ui/screens/options/UISelectLanguage.h"
#include "ui/screens/options/UIRename.h"
#include "ui/screens/options/UIInputCoupon.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/options/UILinkDevice.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "ui/screens/social/profile/UIProfile_CardInfo.h"
#include "ui/screens/social/profile/UIChallengeProfile.h"
#include "ui/castle/Castle.h"
#include "ui/screens/social/notice/UILoginNotice.h"
#include "ui/screens/social/notice/UINotice.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "ui/screens/modes/challenge/UISelectCardDeck.h"
#include "ui/screens/modes/hub/UIGameMode.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"
#include "ui/screens/stats/season/UISeasonRecord_Base.h"

namespace {

// A null object counts as not shown, so optional parts of a screen can be passed in unchecked. The
// test follows the hierarchy: an object whose own flag is on but whose parent is switched off is
// not shown.
bool Active(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

}  // namespace

// A screen that stays open is named again on each call, so noticing the first showing is left to
// the caller. With the lobby and its battle tab both active, the result holds "lobby" and then
// "battle_tab".
std::vector<std::string> ClientScreens::Shown() {
  std::vector<std::string> shown;
  if (UIStartup* s = UIStartup::instance(); s != nullptr && Active(s->gameObject())) {
    // The loading view counts only after the logo has gone. A null logo passes as gone, whereas a
    // null loading root withholds the name, since both go through Active().
    if (!Active(s->ui_logo) && Active(s->loading_root)) shown.push_back("startup");
    // This and the next two tests stand apart from the loading one, so an agreement shown over the
    // loading view gives both "startup" and "terms".
    if (Active(s->tr_new_agreement_base)) shown.push_back("terms");
    if (Active(s->tr_gdpr_agreement)) shown.push_back("gdpr");
    if (Active(s->downloading_root)) shown.push_back("download");
  }
  if (UIMain* lobby = UIMain::instance(); lobby != nullptr && Active(lobby->gameObject())) shown.push_back("lobby");
  if (UIMain_Battle* tab = UIMain_Battle::instance(); tab != nullptr && Active(tab->gameObject())) {
    shown.push_back("battle_tab");
  }
  if (UISelectMatchMode* modes = UISelectMatchMode::instance(); modes != nullptr && Active(modes->gameObject())) {
    shown.push_back("match_mode");
  }
  if (UISocial* social = UISocial::instance(); social != nullptr && Active(social->gameObject())) {
    shown.push_back("social");
  }
  if (UIGuild_Info* info = UIGuild_Info::instance(); info != nullptr && Active(info->gameObject())) {
    shown.push_back("guild_info");
  }
  if (UIGuild_Setting* setting = UIGuild_Setting::instance(); setting != nullptr && Active(setting->gameObject())) {
    shown.push_back("guild_setting");
  }
  if (UIUserSkillTree* research = UIUserSkillTree::instance(); research != nullptr && Active(research->gameObject())) {
    shown.push_back("research");
  }
  if (UIMatchCardPackInfo* packs = UIMatchCardPackInfo::instance(); packs != nullptr && Active(packs->gameObject())) {
    shown.push_back("card_pack_levels");
  }
  if (UICastleInfo* castle = UICastleInfo::instance(); castle != nullptr && Active(castle->gameObject())) {
    shown.push_back("castle_info");
  }
  // The private rooms, each by its own name.
  const auto room = [&shown](const engine::Component* screen, const char* name) {
    // The pointer is tested before gameObject() is called on it, because instance() may give null
    // for a screen that does not exist. The parameter is the common component base, which lets one
    // helper take the different screen classes, and the name lands directly in the list being
    // returned.
    if (screen != nullptr && Active(screen->gameObject())) shown.push_back(name);
  };
  // Being visible is the whole condition for the screens passed to this helper. One that must also
  // have data or finish an animation needs a written-out test, or it would be named too early.
  room(UIPrivateMatch::instance(), "private_match");
  room(UIPrivateMatch_Create::instance(), "private_room");
  room(UIPrivateMatch_Join::instance(), "private_code");
  room(UIPrivateMatch_Waiting::instance(), "private_waiting");
  // The friendship match's request, its wait for the friend and the
  // invited player's answer screen.
  room(UIFriendshipMatch_Request::instance(), "friendship_request");
  room(UIFriendshipMatch_Waiting::instance(), "friendship_waiting");
  room(UIFriendshipMatch_Confirm::instance(), "friendship_confirm");
  if (UIWardrobe* wardrobe = UIWardrobe::instance(); wardrobe != nullptr && Active(wardrobe->gameObject())) {
    shown.push_back("wardrobe");
  }
  room(UIOption::instance(), "options");
  room(UISelectLanguage::instance(), "language_list");
  // The search screen once it searches: its times and step line in view.
  if (UISearchOpponent* search = UISearchOpponent::instance();
      search != nullptr && Active(search->gameObject()) && Active(search->root_bottom_ui) &&
      search->estimated_seconds() >= 0) {
    // An estimate of 0 seconds is enough and a negative one is not. With the bottom part in view
    // and the estimate at -1, the screen is open but has no name yet.
    shown.push_back("search");
  }
  room(UIRename::instance(), "rename");
  room(UIInputCoupon::instance(), "coupon");
  room(UIDeck::instance(), "card_collection");
  room(UICardInfo::instance(), "card_detail");
  room(UILinkDevice::instance(), "link_device");
  room(UIUpgradeComplete::instance(), "upgrade_result");
  // The hero-edge ceremony once an edge is presented, its confirm offered.
  if (UIHeroWinComplete* edge = UIHeroWinComplete::instance();
      edge != nullptr && Active(edge->gameObject()) && Active(edge->tr_btn_confirm)) {
    // A confirm object that is null or still hidden withholds the name, so it can come later than
    // the screen itself.
    shown.push_back("hero_edge");
  }
  room(UIRanking::instance(), "ranking");
  // The replays browser once its list has come.
  if (UIBestReplay* replays = UIBestReplay::instance();
      replays != nullptr && Active(replays->gameObject()) && !replays->refresh_pending()) {
    // If a refresh becomes pending again while the browser is open, the name leaves the list until
    // that refresh is done.
    shown.push_back("best_replay");
  }
  // The profile once its data has arrived.
  if (UIProfile* profile = UIProfile::instance(); profile != nullptr && Active(profile->gameObject()) && profile->cur_profile()) {
    // An open profile without data adds no name, so a caller waiting for "profile" waits for its
    // contents too.
    shown.push_back("profile");
  }
  room(UIProfileMenu::instance(), "profile_menu");
  room(UIProfile_CardInfo::instance(), "profile_cards");
  room(UIChallengeProfile::instance(), "challenge_record");
  // The season-end presentations once their opening has played (a tap
  // is taken from then on).
  if (UISeasonEnd* end = UISeasonEnd::instance();
      end != nullptr && Active(end->gameObject()) && end->btn_screen != nullptr && end->btn_screen->interactable()) {
    // The button is checked for null before it is asked whether it takes taps, and either failure
    // withholds the name.
    shown.push_back("season_end");
  }
  // The same condition as for the season end above, read from this screen's own button; the two
  // are independent and can both be named in one call.
  if (UISeasonEndChallenge* end = UISeasonEndChallenge::instance();
      end != nullptr && Active(end->gameObject()) && end->btn_screen != nullptr && end->btn_screen->interactable()) {
    shown.push_back("season_end_challenge");
  }
  room(UISeasonRecord_Base::instance(), "season_record");
  room(UIChellengeModeSeason_Info::instance(), "challenge_season_rewards");
  room(UIGameMode::instance(), "game_modes");
  room(UIChallengeModeInfo::instance(), "challenge");
  room(UISelectCardDeck::instance(), "challenge_draft");
  room(UIChellengeModeRank::instance(), "challenge_ranking");
  room(UIStoryPage::instance(), "story_page");
  room(UINotice::instance(), "notices");
  room(UILoginNotice::instance(), "login_notice");
  room(UICashShop::instance(), "cash_shop");
  room(UIShopNotice::instance(), "shop_notice");
  // The living castle, once someone has walked in.
  if (Castle* castle = Castle::instance(); castle != nullptr && Active(castle->gameObject()) && !castle->crowd().members().empty()) {
    // One member in the crowd is enough. An open but empty castle is left out.
    shown.push_back("castle");
  }
  if (UIMatchStart* intro = UIMatchStart::instance()) {
    // The intro once the search screen has cleared away from over it.
    const UISearchOpponent* search = UISearchOpponent::instance();
    // The search screen's mere visibility blocks the intro, whether or not it earned the name
    // "search" above. With both screens active and the estimate at -1, neither name is given; once
    // the search screen is hidden or no longer exists, "intro" is.
    if (Active(intro->gameObject()) && (search == nullptr || !Active(search->gameObject()))) shown.push_back("intro");
  }
  // The result once its presentation has shown everything and waits for OK.
  if (UIMatchOver* result = UIMatchOver::instance();
      result != nullptr && Active(result->gameObject()) && result->end_match_process_first() && result->wait_ok() &&
      result->btn_ok != nullptr && result->btn_ok->interactable()) {
    // Being visible is not enough here: both state flags must be set and the OK button must take
    // taps. A caller that sees this name can therefore press OK at once, while a result still
    // playing its presentation stays unnamed.
    shown.push_back("result");
  }
  // An empty list is a normal outcome, for instance while only the logo shows.
  return shown;
}
