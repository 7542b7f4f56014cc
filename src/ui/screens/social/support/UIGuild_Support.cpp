/*
 * Runs the screen on which a guild member picks a card and asks for copies of it. InitUserData
 * loads the limits and the offered rarities, Show refreshes the data and opens the first tab, and
 * OnTap sets the current rarity, from which the tab colours and card rows follow. OnClickItem
 * keeps at most one chosen row. OnBtnSupport checks the rules again and sends the request, and a
 * successful reply syncs the data, refreshes the messages and the answer screen, and closes this
 * one. InitUserData has to run before CheckRequest, which compares against the limit stored there.
 */
#include "ui/screens/social/support/UIGuild_Support.h"

#include <chrono>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/guild/RefGuildCardSupportLeague.h"
#include "refdata/guild/RefGuildCardSupportRarity.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildRecords.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/support/SupportRules.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/screens/social/support/UIGuild_Support_CardRow.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

// Cards listed for a request: none unlocked only past the last league.
constexpr int32_t kLastListedUnlockLeague = 98;

// A table that is not loaded and an unknown id both give null, which callers treat as a card to
// leave out.
const RefActor* ActorRow(int32_t ref_id) {
  return RefDataManager::FindRefDataDic<RefActor>() != nullptr ? RefDataManager::GetRefData<RefActor>(ref_id) : nullptr;
}

engine::Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

}  // namespace

void UIGuild_Support::InitSingleton() {
  UISingleton<UIGuild_Support>::InitSingleton();
  gameObject()->SetActive(false);
}

// Drops the chosen row together with its marker, so no choice survives a reload of the user's
// data.
void UIGuild_Support::InitUserData() {
  if (item_card != nullptr) item_card->gameObject()->SetActive(false);
  if (tr_select_btn != nullptr) tr_select_btn->SetActive(false);
  _current_selected_item = nullptr;
  _user_support = SupportRules::UserSupport();
  SetupRarity();
  _card_support_request_castle_level = GuildScreenKit::ConfigInt("content_card_support_request_castle_level");
  _card_support_response_castle_level = GuildScreenKit::ConfigInt("content_card_support_response_castle_level");
  _card_support_request_cooltime = GuildScreenKit::ConfigInt("content_card_support_request_cooltime");
}

void UIGuild_Support::Show() {
  // The background is captured before this screen is shown, so the screen does not appear in its
  // own backdrop.
  if (background != nullptr) background->SnapScreen();
  Setup();
  // Works on a reopened screen only because Setup has just set the current rarity to 0; otherwise
  // OnTap would ignore a tab that is already current.
  OnTap(1);
  GuildScreenKit::Sound(Const::UISound_CardOpen);
  UISingleton<UIGuild_Support>::Show();
}

void UIGuild_Support::SetupRarity() {
  for (int i = 0; i < kRarities; ++i) {
    // Index i stands for rarity i + 1, here and in the other tab lists. A rarity without a row
    // loses both its tab and its amount text.
    const bool offered = SupportRules::RarityRow(i + 1) != nullptr;
    if (static_cast<size_t>(i) < txt_tap.size() && txt_tap[static_cast<size_t>(i)] != nullptr) {
      if (engine::GameObject* tab = txt_tap[static_cast<size_t>(i)]->gameObject()->parent()) tab->SetActive(offered);
    }
    if (static_cast<size_t>(i) < txt_rarity_desc.size() && txt_rarity_desc[static_cast<size_t>(i)] != nullptr) {
      txt_rarity_desc[static_cast<size_t>(i)]->gameObject()->SetActive(offered);
    }
  }
}

void UIGuild_Support::Setup() {
  _user_support = SupportRules::UserSupport();
  for (size_t i = 0; i < array_tap_inactive.size(); ++i) {
    const RefGuildCardSupportRarity* row = SupportRules::RarityRow(static_cast<int32_t>(i) + 1);
    // The cover lies over a tab on weekdays when its rarity cannot be asked for. Tabs without a
    // row keep their cover as it is, since SetupRarity hides them entirely.
    if (row != nullptr && array_tap_inactive[i] != nullptr) array_tap_inactive[i]->SetActive(!row->is_available_day());
  }
  // 0 belongs to no tab, so the next OnTap counts as a change.
  _current_rarity = 0;
  RefreshDesc();
}

// Without guild data or a league row the amount texts keep what they showed before.
void UIGuild_Support::RefreshDesc() {
  if (!GuildDataManager_Client::has_instance()) return;
  std::shared_ptr<const RefGuildCardSupportLeague> row = GuildDataManager_Client::instance().ref_support_league();
  if (row == nullptr) return;
  const float m = SupportRules::ResearchRate(SupportRules::kDonationResearch);
  // Tab 3 (legend) reads amount key 5 and tab 4 (hero) key 4.
  const struct {
    const char* key;
    float amount;
  } rows[kRarities] = {{"GUILD_REQUEST_AMOUNT_1", m * static_cast<float>(row->normal_request)},
                       {"GUILD_REQUEST_AMOUNT_2", m * static_cast<float>(row->rare_request)},
                       {"GUILD_REQUEST_AMOUNT_3", static_cast<float>(row->unique_request)},
                       {"GUILD_REQUEST_AMOUNT_5", static_cast<float>(row->legend_request)},
                       {"GUILD_REQUEST_AMOUNT_4", static_cast<float>(row->hero_request)}};
  for (size_t i = 0; i < txt_rarity_desc.size() && i < static_cast<size_t>(kRarities); ++i) {
    if (txt_rarity_desc[i] == nullptr) continue;
    // N0 prints no decimals: a research rate of 1.2 on a normal request of 40 reads 48.
    txt_rarity_desc[i]->set_text(GuildScreenKit::Format(rows[i].key, {NumberFormat::Format(rows[i].amount, "N0")}));
  }
}

// A rarity without a row counts as closed, the same as one whose weekday it is not.
bool UIGuild_Support::GetRequestPossible_DayOfWeek(int32_t rarity) const {
  const RefGuildCardSupportRarity* row = SupportRules::RarityRow(rarity);
  return row != nullptr && row->is_available_day();
}

// The current rarity changes only after the tests have passed, so a refused tap leaves the open
// tab, its cards and the chosen row untouched. A tap on the open tab does nothing and keeps the
// choice.
void UIGuild_Support::OnTap(int rarity) {
  if (rarity == _current_rarity) return;
  if (SupportRules::RarityRow(rarity) == nullptr) {
    engine::LogError("ref_rarity  == null");
    return;
  }
  if (!GetRequestPossible_DayOfWeek(rarity)) {
    GuildScreenKit::Warn("GUILD_ALARM_DONATE_RARITY");
    return;
  }
  _current_rarity = rarity;
  // The choice is cleared before the rows are refilled, because rows are reused: a row still
  // marked as chosen would come to stand for a card of the new rarity.
  OnClickItem(nullptr);
  RefreshTap();
  RefreshCardItem();
}

void UIGuild_Support::RefreshTap() {
  for (size_t i = 0; i < txt_tap.size(); ++i) {
    // While the current rarity is 0 no tab matches, and they take the unselected colour.
    if (txt_tap[i] != nullptr) txt_tap[i]->set_color(_current_rarity == static_cast<int32_t>(i) + 1 ? White() : tap_color);
  }
}

// Goes through the player's own card list in its order. The league limit is inclusive: a card
// unlocked at 98 is listed and one at 99 is not. Cards without an actor row are left out.
std::vector<std::shared_ptr<CardItem>> UIGuild_Support::FilterCardList() const {
  std::vector<std::shared_ptr<CardItem>> out;
  for (const auto& card : UserDataManager::instance().card_list()) {
    const RefActor* row = card != nullptr ? ActorRow(card->ref_id) : nullptr;
    if (row == nullptr || row->rarity != _current_rarity || row->unlock_league_ref_id > kLastListedUnlockLeague) continue;
    out.push_back(card);
  }
  return out;
}

// Rows are kept and reused, and copies are made only when there are too few. With 12 rows in hand,
// 8 cards fill rows 0 to 7 and hide 8 to 11, and a later 15 cards add three copies.
void UIGuild_Support::RefreshCardItem() {
  if (item_card == nullptr || tr_content_root == nullptr) return;
  const std::vector<std::shared_ptr<CardItem>> cards = FilterCardList();
  for (size_t k = 0; k < cards.size(); ++k) {
    if (k >= _list_item_card.size()) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*item_card->gameObject(), tr_content_root);
      _list_item_card.push_back(copy->GetComponent<UIGuild_Support_CardRow>());
    }
    UIGuild_Support_CardRow* row = _list_item_card[k];
    // Active first: a new copy links its own parts when it wakes.
    row->gameObject()->SetActive(true);
    row->Setup(cards[k], [this](UIGuild_Support_CardRow* pressed) { OnClickItem(pressed); });
  }
  for (size_t k = cards.size(); k < _list_item_card.size(); ++k) _list_item_card[k]->gameObject()->SetActive(false);
  // The number of active rows may have changed, so the grid has to place them anew.
  if (auto* rect = tr_content_root->GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Acts as a toggle with a single choice. Pressing A chooses it, pressing A again clears it, and
// pressing B while A is chosen moves the choice to B. Null just clears.
void UIGuild_Support::OnClickItem(UIGuild_Support_CardRow* row) {
  UIGuild_Support_CardRow* before = _current_selected_item;
  if (before != nullptr) {
    before->SetSelect(false);
    if (tr_select_btn != nullptr) tr_select_btn->SetActive(false);
  }
  if (row == nullptr || row == before) {
    _current_selected_item = nullptr;
    return;
  }
  _current_selected_item = row;
  row->SetSelect(true);
  // Moves the marker to the new row before it is switched on; otherwise it could appear for a
  // moment at its old place.
  Update();
  if (tr_select_btn != nullptr) tr_select_btn->SetActive(true);
}

void UIGuild_Support::Update() {
  // The marker follows the chosen row as the list scrolls.
  if (_current_selected_item == nullptr || tr_select_btn == nullptr) return;
  tr_select_btn->transform().SetPosition(_current_selected_item->gameObject()->transform().position());
}

// Tests the weekday, the castle level, the member's authority and the waiting time in this order,
// and the first failure decides the message. With show_toast false the answer is the same but
// nothing is shown.
bool UIGuild_Support::CheckRequest(bool show_toast) {
  auto refuse = [show_toast](const std::string& text) {
    if (show_toast) GuildScreenKit::WarnText(text);
    return false;
  };
  if (!GetRequestPossible_DayOfWeek(_current_rarity)) return refuse(StringManager::FindUIString("GUILD_ALARM_DONATE_RARITY"));
  if (SupportRules::CastleLevel() < _card_support_request_castle_level) {
    return refuse(GuildScreenKit::Format("ERROR_LEVEL_LIMIT_2", {std::to_string(_card_support_request_castle_level)}));
  }
  if (!GuildDataManager_Client::has_instance() ||
      !GuildDataManager_Client::instance().GetAuthority(GameConst::Guild::MemberAuthority::auth_card_support_request)) {
    return refuse(StringManager::FindUIString("GUILD_ALARM_PERMISSION"));
  }
  // Read again from the store, as the record held since the screen opened may be out of date.
  _user_support = SupportRules::UserSupport();
  // Cut to whole seconds, so a remainder of 0.4 seconds counts as no wait. A player without a
  // support record has no wait either.
  const int64_t wait =
      _user_support != nullptr
          ? std::chrono::duration_cast<std::chrono::seconds>(_user_support->request_remain_time()).count()
          : 0;
  if (wait > 0) {
    return refuse(GuildScreenKit::Format(
        "GUILD_ALARM_TIME_REQUEST", {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(wait))}));
  }
  return true;
}

void UIGuild_Support::OnBtnSupport() {
  HttpClient* client = GuildScreenKit::Client();
  // Without a chosen card or a client the press is dropped without a message; a failed rule below
  // does give one.
  if (_current_selected_item == nullptr || _current_selected_item->card() == nullptr || client == nullptr) return;
  if (!CheckRequest(true)) return;
  const SocialHooks& hooks = SocialHooks::Get();
  // A chat hook that is not set is replaced by 0, both for the slot and for the time in
  // milliseconds.
  const int32_t slot = hooks.chat_last_slot_id ? hooks.chat_last_slot_id() : 0;
  const Util::DateTime when{std::chrono::milliseconds(hooks.chat_last_event_ms ? hooks.chat_last_event_ms() : 0)};
  // The reply arrives later, when the screen may be gone, so the callback holds this reference in
  // place of the plain pointer and tests it before closing.
  engine::Ref<UIGuild_Support> self(this);
  client->Guild_CardSupport_Request(slot, when, "", _current_selected_item->card()->ref_id,
                                    [self](std::shared_ptr<MsgPackMessage> reply) {
    // On failure the screen stays open with its choice, so the player can press again.
    if (!GuildScreenKit::Succeeded(reply)) {
      GuildScreenKit::LogFailure("Guild_CardSupport_Request ack.failed", reply);
      return;
    }
    engine::Log("Guild_CardSupport_Request ack.succeeded");
    // The sync comes first, so that the messages and the answer screen are refreshed from the
    // updated data.
    GuildScreenKit::ApplySync(reply);
    const SocialHooks& h = SocialHooks::Get();
    if (h.chat_update_last_value) h.chat_update_last_value();
    GuildMessageManager_Client::instance().SetGuildMessage();
    if (UIGuild_SupportResponse* response = UIGuild_SupportResponse::instance()) response->Setup();
    if (UIGuild_Support* screen = self.get()) screen->OnBtnClose();
  });
}

// Also the end of a successful request, which therefore closes with the same sound as the button.
void UIGuild_Support::OnBtnClose() {
  TurnOnManager::Show_UI();
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
}

// The count depends on the rarity of the requested card, not on the card itself. A null message,
// an unknown card or absent guild data gives 0.
int32_t UIGuild_Support::GetSupportPossibleCount(const GuildMessageSupprot* message) {
  if (message == nullptr) return 0;
  const RefActor* row = ActorRow(message->request_card_ref_id);
  if (row == nullptr || !GuildDataManager_Client::has_instance()) return 0;
  return GuildDataManager_Client::instance().GetSupportRarityCount(row->rarity);
}
