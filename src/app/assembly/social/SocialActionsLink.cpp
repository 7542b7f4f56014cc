#include "app/assembly/social/SocialActionsLink.h"

#include <memory>

#include "app/assembly/social/ProfileOpening.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "social/mail/UserMail.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/mail/UIMail_Item.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRankingPage_Ranks.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace SocialActionsLink {
namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

void LinkLobby(SocialHooks& hooks) {
  hooks.account_grey = [](bool grey) {
    if (UIAccount* account = UIAccount::instance()) account->SetGrayScale(grey);
  };
  hooks.menu_grey = [](bool grey) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetGrayScale(grey);
  };
  hooks.guild_page_grey = [](bool grey) {
    if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) page->SetGrayScale(grey);
  };
  // The own guild's header row drawn again after its settings were saved.
  hooks.guild_page_refresh = [] {
    if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) page->RefreshMyGuild();
  };
  hooks.friendship_status = [] {
    if (!UserDataManager::is_instance_created()) return 0;
    const auto& invitation = UserDataManager::instance().friendship_match();
    return invitation != nullptr ? invitation->status : 0;
  };
}

// A member's profile opened from a chat cell: the card-support answers step
// aside and come back when the profile closes.
void LinkSupport(SocialHooks& hooks) {
  hooks.support_response_push = [] {
    if (UIGuild_SupportResponse* answers = UIGuild_SupportResponse::instance(); Shown(answers)) answers->PushTurnOn();
  };
  hooks.support_reward_prepare = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
    LobbyHooks::Run("UIOpenCardPack.PrepareCardState");
    LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo");
  };
}

// The guild chat's guild-ship button: the request screen for a guild-ship
// match, with no friend chosen.
void LinkGuildship(SocialHooks& hooks) {
  hooks.open_guildship_request = [] {
    UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance();
    if (request == nullptr) return;
    request->SetupFriendDate(nullptr, nullptr);
    request->Show(0, "", true);
  };
}

// The profile screen, of the player or of another player, from a mail's
// shared match.
void LinkProfiles(SocialHooks& hooks) {
  hooks.open_my_profile = profile_opening::OpenMine;
  hooks.open_other_profile = profile_opening::OpenOther;
}

// A match shared in the chat plays the way the battle log's replays go; a
// stored match's replay takes the result screen away first.
void LinkReplay(SocialHooks& hooks) {
  hooks.hide_match_over = [] {
    if (UIMatchOver* over = UIMatchOver::instance(); Shown(over)) over->Hide();
  };
  hooks.start_replay = [](const std::shared_ptr<UserMatchLog4>& record) {
    const ReplayBrowserHooks& replays = ReplayBrowserHooks::Get();
    if (replays.hide_castle) replays.hide_castle();
    if (replays.start_replay) replays.start_replay(record);
  };
}

// A price the player cannot pay now opens the purchase offer; `paid` runs
// once it is bought.
void LinkPurchase(SocialHooks& hooks) {
  hooks.check_purchase = [](int32_t payment_type, int32_t amount, std::function<void()> paid) {
    return PartialBuyItemManager_Client::instance().CheckPurchasePossible(payment_type, amount, std::move(paid), nullptr);
  };
}

UIMail_Item* RowOf(const UserMail& mail) {
  UIMail_Box* box = UIMail_Box::instance();
  if (box == nullptr) return nullptr;
  for (UIMail_Item* item : box->item_list()) {
    if (item != nullptr && item->user_mail() != nullptr && item->user_mail()->slot_id == mail.slot_id) return item;
  }
  return nullptr;
}

// A claimed mail's reward flies from its row's icon to its counter; the
// row goes when the flight ends (at once without a row or a fly-in).
void LinkMailFly(SocialHooks& hooks) {
  hooks.mail_reward_fly = [](const UserMail& mail, std::function<void()> done) {
    UIRewardRoot* root = UIRewardRoot::instance();
    UIMail_Item* row = RowOf(mail);
    engine::GameObject* from = row != nullptr && row->icon != nullptr ? row->icon->gameObject() : nullptr;
    if (root == nullptr || from == nullptr) {
      if (done) done();
      return;
    }
    root->SetupRewardInfo(nullptr);
    root->SetupAction(std::move(done), nullptr);
    root->Show(std::make_shared<UIRewardRoot::MoveInfo>(mail.reward_type, mail.reward_id, mail.reward_amount,
                                                        &from->transform(), false),
               0.0f, 1.5f);
  };
}

UIRankingPage_Ranks* RanksPage() {
  UIRanking* ranking = UIRanking::instance();
  if (ranking == nullptr) return nullptr;
  for (UIRankingPageBase* page : ranking->page_tab) {
    if (auto* ranks = dynamic_cast<UIRankingPage_Ranks*>(page)) return ranks;
  }
  return nullptr;
}

void LinkRanking(SocialHooks& hooks) {
  hooks.ranking_scope_tab = [] {
    const UIRankingPage_Ranks* ranks = RanksPage();
    return ranks != nullptr ? ranks->GetSelectedLocalIndex() : 0;
  };
  hooks.ranking_active = [] { return Shown(UIRanking::instance()); };
  hooks.ranking_push_turn_on = [] {
    if (UIRanking* ranking = UIRanking::instance()) ranking->PushTurnOn();
  };
}

}  // namespace

void Install() {
  SocialHooks& hooks = SocialHooks::Get();
  LinkLobby(hooks);
  LinkGuildship(hooks);
  LinkSupport(hooks);
  LinkProfiles(hooks);
  LinkReplay(hooks);
  LinkPurchase(hooks);
  LinkMailFly(hooks);
  LinkRanking(hooks);
}

void Uninstall() {
  SocialHooks& hooks = SocialHooks::Get();
  hooks.account_grey = nullptr;
  hooks.menu_grey = nullptr;
  hooks.guild_page_grey = nullptr;
  hooks.guild_page_refresh = nullptr;
  hooks.hide_match_over = nullptr;
  hooks.friendship_status = nullptr;
  hooks.open_guildship_request = nullptr;
  hooks.support_response_push = nullptr;
  hooks.support_reward_prepare = nullptr;
  hooks.open_my_profile = nullptr;
  hooks.open_other_profile = nullptr;
  hooks.start_replay = nullptr;
  hooks.check_purchase = nullptr;
  hooks.mail_reward_fly = nullptr;
  hooks.ranking_scope_tab = nullptr;
  hooks.ranking_active = nullptr;
  hooks.ranking_push_turn_on = nullptr;
}

}  // namespace SocialActionsLink
