// The quest and attendance claims' presentations in the client: the shared
// reward fly-in for the castle quests and the attendance board, where the
// unit-quest detail's own icons land and who hears of each arrival, the
// card-pack reveal of a quest's pack, and the rewarded video of the doubled
// claim with the video service's calls back.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/assembly/lobby/QuestLobbyLink.h"
#include "app/platform/AdManager.h"
#include "app/platform/PlatformUi.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/quests/QuestHooks.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"

namespace QuestLobbyLink {
namespace {

bool IsGoldOrCash(int32_t type) { return type == 10 || type == 11 || type == 30 || type == 31; }
bool IsCastleTab(int32_t type) { return type == 70 || type == 170 || type == 171; }

// The castle quests and the attendance board fly through the shared
// fly-in: from the claimed reward's icon, canvas update on, no end delay,
// speed 1. Without the fly-in or a start the end runs at once.
void FlyIn(const QuestHooks::FlyIn& fly, QuestHooks::Action end) {
  UIRewardRoot* root = UIRewardRoot::instance();
  if (root == nullptr || fly.from == nullptr) {
    if (end) end();
    return;
  }
  root->SetupRewardInfo(fly.reward_set);
  root->SetupAction(std::move(end));
  root->Show(std::make_shared<UIRewardRoot::MoveInfo>(fly.reward_type, fly.reward_ref_id, fly.reward_amount, fly.from, true),
             0.0f, 1.0f);
}

UIMenu_Button* CastleTab() {
  UIMenu* menu = UIMenu::instance();
  return menu != nullptr ? menu->btns_menu_bottom[UIMenuPage::kCastle] : nullptr;
}

// The detail's icons: gold and rubies to the account bar's counters, keys
// and package pieces to the castle tab, a pack to the reveal's package.
engine::Transform* Destination(int32_t type) {
  if (IsGoldOrCash(type)) {
    UIAccount* account = UIAccount::instance();
    if (account == nullptr) return nullptr;
    engine::Image* icon = type >= 30 ? account->icon_ruby : account->icon_gold;
    return icon != nullptr ? &icon->transform() : nullptr;
  }
  if (IsCastleTab(type)) {
    UIMenu_Button* tab = CastleTab();
    return tab != nullptr && tab->icon != nullptr ? &tab->icon->transform() : nullptr;
  }
  if (type == 91) {
    UIOpenCardPack* reveal = UIOpenCardPack::instance();
    return reveal != nullptr && reveal->img_package != nullptr ? &reveal->img_package->transform() : nullptr;
  }
  return nullptr;
}

engine::GameObject* Receiver(int32_t type) {
  if (IsGoldOrCash(type)) return UIAccount::instance() != nullptr ? UIAccount::instance()->gameObject() : nullptr;
  if (IsCastleTab(type)) return UIMenu::instance() != nullptr ? UIMenu::instance()->gameObject() : nullptr;
  if (type == 91) return UIOpenCardPack::instance() != nullptr ? UIOpenCardPack::instance()->gameObject() : nullptr;
  return nullptr;
}

// The reveal opens on its package; its first page stays hidden until the
// flying pack arrives.
void ShowQuestReward(std::shared_ptr<RewardDataSetForClient> set, const std::string& sprite) {
  UIOpenCardPack* reveal = UIOpenCardPack::instance();
  if (reveal == nullptr) return;
  reveal->ShowQuestReward(std::move(set), sprite);
  if (reveal->tr_page[0] != nullptr) reveal->tr_page[0]->SetActive(false);
  if (reveal->img_package != nullptr) reveal->img_package->transform().SetLocalScale({1, 1, 1});
}

void ShowVideoDouble(QuestHooks::Action cancel) {
  AdManager* ads = AdManager::instance();
  if (ads == nullptr) {
    if (cancel) cancel();
    return;
  }
  ads->ShowContentForVideoReward(AdManager::VideoRewardType::QuestDoubleClaim, std::move(cancel));
}

}  // namespace

void InstallRewards() {
  QuestHooks& h = QuestHooks::Get();
  h.reward_fly_in = FlyIn;
  h.fly_destination = Destination;
  h.fly_receiver = Receiver;
  h.show_quest_reward = ShowQuestReward;
  h.menu_move_icon_count = [](int32_t icons) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(icons);
  };
  h.show_video_double = ShowVideoDouble;
  // Offered only while the video service holds a video for it.
  h.double_claim_offered = [] {
    const AdManager* ads = AdManager::instance();
    if (ads == nullptr) return false;
    const std::string placement = AdManager::PlacementOf(AdManager::VideoRewardType::QuestDoubleClaim);
    return std::find(ads->ready_ads().begin(), ads->ready_ads().end(), placement) != ads->ready_ads().end();
  };
  PlatformUi& ui = PlatformUi::current();
  ui.quest_send_complete_double = [] {
    if (UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance()) detail->SendQuestComplete(1);
  };
  ui.quest_enable_reward_buttons = [] {
    if (UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance()) detail->EnableRewardButtons();
  };
}

void UninstallRewards() {
  PlatformUi& ui = PlatformUi::current();
  ui.quest_send_complete_double = {};
  ui.quest_enable_reward_buttons = {};
}

}  // namespace QuestLobbyLink
