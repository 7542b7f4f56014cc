/*
 * Wires the milestone road into the battle page in both directions. Install fills MilestoneHooks,
 * through which the road reaches the key row, the hero, the account bar and the other lobby
 * screens; Build creates the road and its popup, then fills the page's own milestone entries,
 * through which the page drives the road. The stored callbacks capture nothing and fetch the page,
 * road or popup when they run, so a missing one gives a null, zero or false answer or no action.
 * Uninstall empties both tables.
 */
#include "app/assembly/lobby/MilestoneLobbyLink.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefMilestoneByLeague.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestoneHooks.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneSamples.h"
#include "ui/screens/milestone/UIMilestonePopup.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"

namespace {

// Fetched afresh by each callback and not kept, since the road exists only after Build has run.
MainBattle_Milestone* Road() { return MainBattle_Milestone::instance(); }
UIMainBattle* Page() { return UIMainBattle::instance(); }

// Keys below their maximum fly to the icon of the next key (or the row);
// above it to the panel's move target, shown with an empty "+N" label.
MilestoneHooks::Destination KeyDestination(int32_t amount) {
  // Returned as it was constructed when the page, its user panel or the game data is missing, so
  // the caller gets no target and no callback from here.
  MilestoneHooks::Destination d;
  UIMainBattle* page = Page();
  MainBattle_UserInfo* info = page != nullptr ? page->mainbattle_userinfo : nullptr;
  const auto& game = UserDataManager::instance().game_data();
  if (info == nullptr || game == nullptr) return d;
  // The value goes straight to GetKeyItem as the icon's index; an index without an icon gives
  // null, which each branch below has to allow for.
  const int count = game->iUnpackKey();
  UIWinnerCardPack_KeyItem* key = info->GetKeyItem(count);
  engine::Transform* target = info->tr_move_param_target != nullptr ? &info->tr_move_param_target->transform() : nullptr;
  // Four cases in order: below the maximum, the key's icon or else the whole row; at or above it
  // with the over-count label already on, the move target; label off but an icon found, that icon;
  // otherwise the label is switched on first and the move target used. With a maximum of 10, for
  // example, 9 keys take the first case and 10 keys one of the others.
  if (game->unpack_key < game->unpack_key_max) {
    d.tr_dest = key != nullptr ? &key->transform()
                               : (info->layout_group_unpackKey != nullptr ? &info->layout_group_unpackKey->transform() : nullptr);
  } else if (info->txt_key_over_count != nullptr && info->txt_key_over_count->gameObject()->activeSelf()) {
    d.tr_dest = target;
  } else if (key != nullptr) {
    d.tr_dest = &key->transform();
  } else {
    if (info->txt_key_over_count != nullptr) {
      // The label's parent is switched on when there is one, so that whatever frames the label
      // appears with it; a label without a parent is switched on itself.
      engine::GameObject* holder = info->txt_key_over_count->transform().parent() != nullptr
                                       ? info->txt_key_over_count->transform().parent()->gameObject()
                                       : info->txt_key_over_count->gameObject();
      holder->SetActive(true);
      // Last among its siblings, the holder is drawn over the other parts of the panel.
      holder->SetAsLastSibling();
      // Cleared so that no number from an earlier count shows while the keys are still flying.
      info->txt_key_over_count->set_text("");
    }
    d.tr_dest = target;
  }
  // Done for each of the four cases, even when no target was found, and before the caller can
  // start the flight that ends in the callback named below.
  info->SetMoveIconCount(amount);
  d.callback_obj = info->gameObject();
  d.callback_name = "OnMoveIconComplete";
  return d;
}

void InstallRoadHooks() {
  MilestoneHooks& h = MilestoneHooks::Get();
  h.routine_host = []() -> engine::Component* { return Page() != nullptr ? static_cast<engine::Component*>(Page()) : nullptr; };
  h.hero_model = [](float delay, bool active) {
    if (UIMainBattle* page = Page()) page->DelayActiveSkin(delay, active);
  };
  h.battle_page_product = [](bool on) {
    if (UIMainBattle* page = Page()) page->is_product = on;
  };
  h.key_destination = KeyDestination;
  // A card-pack node's contents: the popup's row shows the tooltip beside
  // it, a node of the road the tooltip sized for the road. The next touch
  // anywhere closes it.
  h.show_pack_info = [](int32_t pack_id, int32_t league_id, engine::Transform* anchor) {
    UICardPackInfo* info = UICardPackInfo::instance();
    if (info == nullptr || anchor == nullptr) return;
    const UIMilestonePopup* popup = UIMilestonePopup::instance();
    bool in_popup = false;
    // Climbs from the anchor through its parents until it meets the popup's transform or runs out
    // of parents. Without a popup the loop body never runs, and the anchor is treated as a node of
    // the road.
    for (const engine::Transform* at = anchor; at != nullptr && popup != nullptr && !in_popup; at = at->parent()) {
      in_popup = at == &popup->transform();
    }
    UITouchManager& touches = UITouchManager::instance();
    // The tooltip is registered once, however often it is opened; without this test each opening
    // would add it to the touch list again.
    if (!touches.Contains(UITouchManager::touch_down, info->gameObject())) {
      touches.AddObject(UITouchManager::touch_down, info->gameObject());
    }
    if (in_popup) {
      info->SetUp(pack_id, league_id, anchor, false, -1);
    } else {
      info->SetupByMilestone(pack_id, league_id, anchor, false, -1);
    }
    info->pick_check = true;
  };
  h.key_row_refresh = [] {
    if (Page() != nullptr && Page()->mainbattle_userinfo != nullptr) Page()->mainbattle_userinfo->UpdateUserUnpackKey();
  };
  h.hero_destination = [] {
    MilestoneHooks::Destination d;
    if (Page() != nullptr && Page()->mainbattle_selected_hero != nullptr) {
      d.tr_dest = &Page()->mainbattle_selected_hero->transform();
      d.callback_obj = Page()->mainbattle_selected_hero->gameObject();
      d.callback_name = "PlayGetHeroEffect";
    }
    return d;
  };
  // Null when the page, its quest panel or the mark itself is missing, so the caller must be ready
  // for no position.
  h.season_end_mark = []() -> engine::Transform* {
    UIMainBattle_QuestInfo* quest = Page() != nullptr ? Page()->mainbattle_questInfo : nullptr;
    return quest != nullptr && quest->tr_seasonEnd != nullptr ? &quest->tr_seasonEnd->transform() : nullptr;
  };
  h.season_end_button_enable = [] {
    if (Page() != nullptr && Page()->mainbattle_questInfo != nullptr) Page()->mainbattle_questInfo->SetEnableScrollButton();
  };
  h.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
  h.prepare_card_state = [] { LobbyHooks::Run("UIOpenCardPack.PrepareCardState"); };
  h.prepare_upgrade_info = [] { LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo"); };
  h.research_badge = [] { LobbyHooks::Run("UIMenu_Button_CastleBottom.RefreshResearchNoti"); };
  h.show_card_info = [](int32_t) {
    LobbyHooks::Show("UICardInfo");
    if (UIMainBattle* page = Page()) page->PushTurnOn();
  };
  h.show_monthly_vip = [](int32_t piece_id) {
    if (UIMonthlyAmount* popup = UIMonthlyAmount::instance()) popup->Show(piece_id, 0);  // a preview: no mail
  };
  h.show_league_info = [](int32_t, bool) {
    if (UIMainBattle* page = Page()) page->ShowRanking();
  };
  h.show_rankup_popup = [] {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->ShowRankupPopup();
  };
  // Both must hold: the asked league is the page's current regular league, and the page reports a
  // rookie rank-up. Any other league id gives false, even during a rookie rank-up.
  h.is_rookie_rankup = [](int32_t league_id) {
    UIMainBattle* page = Page();
    return page != nullptr && page->ref_regular_league() != nullptr && page->ref_regular_league()->id == league_id &&
           page->IsRankUpInRookieLeague();
  };
  h.rank_up_check = [](int32_t) { LobbyHooks::Run("UIRankUp.Check_N_Show"); };
  h.hero_win_check = [] {
    // The screen is asked first and is opened only when its is_product answer is non-zero.
    if (LobbyHooks::Ask("UIHeroWinComplete.is_product") != 0) LobbyHooks::Show("UIHeroWinComplete");
  };
  h.rookie_popup = [] {
    if (UIMainBattle* page = Page(); page != nullptr && page->IsRankUpInRookieLeague()) page->Check_n_RookiePopup();
  };
  h.tutorial_remaining = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  h.tutorial_stage = [] { return LobbyHooks::Ask("UITutorial_TEST.StageIndex"); };
  h.tutorial_next_sub_step = [] { LobbyHooks::Run("UITutorial_TEST.NextSubStep"); };
  h.battle_button_height = [] {
    // Zero means that the height can't be measured because a part is missing; otherwise the result
    // is at least kNodeStep.
    MainBattle_Milestone* road = Road();
    UIMainBattle* page = Page();
    if (road == nullptr || road->viewport == nullptr || page == nullptr || page->mainbattle_battlebutton == nullptr ||
        page->mainbattle_battlebutton->btn_3v3_battle == nullptr) {
      return 0.0f;
    }
    // The button belongs to another branch of the scene, so its world position is brought into the
    // viewport's space before heights are compared. In a viewport 980 high, a button at local y
    // -600 gives -600 + 490 = -110, which is below the bottom edge, and the result becomes
    // kNodeStep.
    const Vector3f at = road->viewport->transform().InverseTransformPoint(page->mainbattle_battlebutton->btn_3v3_battle->transform().position());
    // From the viewport's bottom (its centre is the local origin). The
    // button lies below the road here, and the player's marker is brought to
    // its height: no lower than a node's step, or the marker and the node
    // below it (the one the tutorial points at) would leave the road's view.
    return std::max(at.y + road->viewport->size().y * 0.5f, MilestonePage::kNodeStep);
  };
}

// The battle page's entries of the road.
void InstallPageEntries(UIMainBattle* page) {
  // These entries go through Road() on each call instead of holding a pointer, so the page can
  // call them at any time and they do nothing while there is no road.
  page->milestone.init = [] {
    if (MainBattle_Milestone* road = Road()) road->InitMainBattle();
  };
  page->milestone.update = [] {
    if (MainBattle_Milestone* road = Road()) road->UpdateMainBattle();
  };
  page->milestone.clear_data = [] {
    if (MainBattle_Milestone* road = Road()) road->ClearMilestoneData();
  };
  page->milestone.refresh_page = [] {
    if (MainBattle_Milestone* road = Road()) road->RefreshPage();
  };
  page->milestone.tutorial_produce = [] {
    if (MainBattle_Milestone* road = Road()) road->UpdateTutotorialProduce();
  };
  page->milestone.show_reactivated = [] {
    // Sets the flag only; nothing is redrawn by this call itself.
    if (MainBattle_Milestone* road = Road()) road->is_change_season = true;
  };
  page->milestone.scroll_to_page = [](int target_page, int point) {
    if (MainBattle_Milestone* road = Road()) road->ScrollToTargetPage(target_page, point);
  };
  // The season-end screen closed: replay the finished season's milestones
  // when one of them lies on the player's page.
  LobbyHooks::SetAction("MilestoneManager_Client.ShowLastSeasonMilestones", [] {
    const MilestoneManager_Client& road = MilestoneManager_Client::instance();
    const auto& league = UserDataManager::instance().league();
    // Nothing to replay before the league data has arrived or when the finished season left no
    // completed milestones.
    if (league == nullptr || road.dic_prev_season_complete_milestone().empty()) return;
    // The page is worked out from the player's current points, not from those of the finished
    // season; a page without rows gives null and ends the action.
    const auto* rows = road.GetMilestonesByPage(road.CalculUserBelongingToPage(league->cur_point));
    if (rows == nullptr) return;
    const bool on_page = std::any_of(rows->begin(), rows->end(), [&road](const RefMilestoneByLeague* row) {
      // Completed milestones are keyed by their league points, so a row matches when its
      // league_point is among the keys.
      return road.dic_prev_season_complete_milestone().contains(row->league_point);
    });
    if (!on_page) return;
    if (UIMainBattle* battle = Page()) {
      battle->ShowReactivatedMilestones();
      battle->UpdateMilestone();
    }
  });
  // The show action is left empty, so this entry can report and hide the popup but not open it;
  // the popup needs a choice to show, which this call doesn't carry.
  LobbyHooks::SetScreen(
      "UIMilestonePopup",
      [] { return UIMilestonePopup::instance() != nullptr && UIMilestonePopup::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {},
      [] {
        if (UIMilestonePopup* popup = UIMilestonePopup::instance()) popup->Hide();
      });
}

// The road runs up the page's middle between the winner packs above and
// the battle buttons below, the hero on its left and the quests on its
// right, and meets none of them: a column as wide as its nodes with their
// point labels, league marks and the marker's points.
constexpr Vector2f kRoadAt{0, -40};
constexpr Vector2f kRoadView{400, 980};

// The road's own rectangle and its viewport take the same size, which keeps the clipped area and
// the panel in step.
void FitRoad(MainBattle_Milestone& road, Vector2f view) {
  road.gameObject()->GetComponent<engine::RectTransform>()->SetSize(view);
  if (road.viewport != nullptr) road.viewport->SetSize(view);
  // The pages keep their width, centred in the narrower view.
  if (road.scroll_rect != nullptr && road.scroll_rect->content != nullptr) {
    // Only the height follows the view: with kRoadView the content becomes 980 high, while its
    // width stays page_sizeDelta.x instead of 400.
    road.scroll_rect->content->SetSize({MilestonePage::page_sizeDelta.x, view.y});
  }
}

}  // namespace

namespace MilestoneLobbyLink {

// Must run once the battle page exists, because the road becomes its child and the page's entries
// are filled here. The road and the popup both start inactive.
void Build(UIMainBattle& battle_page, engine::GameObject& ui_root) {
  MainBattle_Milestone* road = MilestoneSamples::BuildRoad(*battle_page.gameObject(), kRoadAt);
  FitRoad(*road, kRoadView);
  road->gameObject()->SetAsFirstSibling();  // under the page's other panels
  road->gameObject()->SetActive(false);
  MilestoneSamples::BuildPopup(ui_root)->gameObject()->SetActive(false);
  InstallPageEntries(&battle_page);
  std::vector<MilestoneLinePiece> pieces;
  for (int p = 0; p < 4; ++p) pieces.push_back({MilestoneSamples::Pattern(p), 163.0f});
  // The manager takes ownership of the four line pieces, patterns 0 to 3 in that order; the local
  // vector must not be used after the move.
  MilestoneManager_Client::instance().SetLineSources(std::move(pieces));
}

// Needs neither the page nor the road, as the hooks look them up when called; the page's side is
// filled by Build instead.
void Install() { InstallRoadHooks(); }

void Uninstall() {
  // Replaces the whole table with an empty one, so a hook added later is cleared without a change
  // here.
  MilestoneHooks::Get() = {};
  if (UIMainBattle* page = Page()) page->milestone = {};
}

}  // namespace MilestoneLobbyLink
