/*
 * Switches pages by closing a fixed table of screens through LobbyHooks, then setting the castle's
 * backdrop and the side bars, and last showing the new page's main screen. The four main screens
 * are in the table themselves, so even a move to the current page closes its screen and shows it
 * anew. The page index is recorded at the end.
 */
#include "ui/screens/lobby/UIMenuPage.h"

#include "ui/screens/lobby/LobbyHooks.h"

// The size is part of the type: a name added needs the 58 raised here and in the header, and a
// name removed without lowering it leaves an empty entry.
const std::array<std::string_view, 58>& UIMenuPage::ClosedOnMove() {
  static constexpr std::array<std::string_view, 58> kScreens = {
      "UIDeck", "UIRanking", "UIReward_League_Info", "UIAchievement", "UIHonorShop", "UIStory", "UINotice",
      "UIOption", "UILinkDevice", "UIQuestInfoDetail_2", "UIBattleLog", "UIBattleStatistics", "UICashShop",
      "UICashShopMultipackBuy", "UILuckySpin", "UIHallOfFameDetail", "UIEventShop", "UISocial",
      "UIGuild_FlagChange", "UIGuild_Info", "UIGuild_Setting", "UIGuild_Support", "UIFindGuild_Option",
      "UISelectPopup", "UIGuild_SupportResponse", "UIInputChat", "UIMainBattle", "UIBotTrainingMatch",
      "UIWinnerCardpack", "UIProfile", "UISeasonRecord_Base", "UIProfile_CardInfo", "UICardInfo", "UICastleInfo",
      "UIProfileMenu", "UIEventReward2", "UIGameMode", "UIChallengeModeInfo", "UIPracticeModeInfo",
      "UIBestReplay", "UIBestReplay_Option", "UIChellengeModeRank", "UIChellengeModeSeason_Info", "UIStoryPage",
      "UIDailyQuest", "UIFriendshipMatch_Request", "UIFriendshipMatch_Confirm", "UIFriendshipMatch_Waiting",
      "UIGuildshipMatch_Confirm", "UIMail", "UIMailDetail", "UIPrivateMatch", "UIPrivateMatch_Create",
      "UIPrivateMatch_Join", "UIPrivateMatch_Waiting", "UIShopLevel", "UIUserSkillTree", "UIWardrobe"};
  return kScreens;
}

void UIMenuPage::InitSingleton() { UISingleton<UIMenuPage>::InitSingleton(); }

void UIMenuPage::MoveToPage(int index, bool no_tran) {
  // Each screen closes itself its own way (most without their animation);
  // one not there yet is skipped.
  for (std::string_view screen : ClosedOnMove()) LobbyHooks::Close(screen);
  if (index == kCastle) {
    LobbyHooks::Run("Castle.DisableBlurredBG");
    LobbyHooks::Run("Castle.HideBlurredBG");
    LobbyHooks::Run("UISideMenu.ShowSideUI.On");
  } else {
    LobbyHooks::Run("Castle.ShowBlurredBG");
    LobbyHooks::Run("UISideMenu.ShowSideUI.Off");
    // The range also guards the lookup in kPageScreens. Index 3 with no_tran set shows nothing,
    // index 4 shows UIGameMode either way, and -1 only blurs the backdrop.
    const bool shows = index >= kShop && index <= kGameModes && !(index == kBattle && no_tran);
    if (shows) LobbyHooks::Show(kPageScreens[static_cast<size_t>(index)]);
  }
  cur_index = index;
}
