/*
 * Sends guild searches and shows the rows that come back. A search starts from the find button,
 * from the first activation or from the filter popup through CheckOption, and all three end in
 * Call_GuildFind, which locks the screen and both buttons until OnFindReply takes over. The reply
 * replaces the held rows and refills the scroll list, whose cells are filled by index through the
 * handler that Setup registers. InitUserData has to run first, because OnEnable does nothing
 * before it.
 */
#include "ui/screens/social/guild/UIFindGuild.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild_Option.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// The page is looked up again after the wait, since it may be gone by then. The loop does the work
// of SetButtons(true), which is private and out of reach for a free function.
engine::Routine CoolDown(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (UIFindGuild* page = UIFindGuild::instance()) {
    for (engine::Button* b : {page->btn_find, page->btn_find_option}) {
      if (b == nullptr) continue;
      b->set_interactable(true);
      GuildScreenKit::Grey(b->gameObject()->GetComponent<engine::Image>(), false);
    }
  }
}

}  // namespace

void UIFindGuild::InitSingleton() { UISingleton<UIFindGuild>::InitSingleton(); }

void UIFindGuild::InitUserData() {
  user_ready_ = true;
  // Replaces the default of 5 seconds. ConfigInt gives 0 when there is no configuration table, and
  // the cool-down then waits 0 seconds.
  _find_interval = static_cast<float>(GuildScreenKit::ConfigInt("retry_interval_sec_search_guild"));
  _list_guild_ranker.clear();
  _find_option.set_change(true);
  SetShown(tr_loading, false);
  SetShown(tr_not_date_desc, false);
  _find_option.ResetOption();
}

void UIFindGuild::Show() { Setup(); }

void UIFindGuild::OnEnable() {
  // The page is active while the scene is built: nothing runs before login.
  if (!user_ready_) return;
  Setup();
  // Setup has just blanked the name field, so this first search goes out without a name. Rows
  // still held from before prevent another search, while an empty list leads to a new one at the
  // next activation.
  if (!GuildScreenKit::IsGuildMember() && _list_guild_ranker.empty()) OnBtnFind();
}

void UIFindGuild::Setup() {
  // The handler holds a plain pointer to this page and is valid only as long as the page lives.
  UISocial_Guild_Item::SetupEvnet([this](UISocial_Guild_Item& item, int index) { SetupGuildInfo(item, index); });
  _find_option.ResetOption();
  if (if_guild_name != nullptr) if_guild_name->set_text({});
}

void UIFindGuild::OnBtnFind() {
  GuildScreenKit::Sound(Const::UISound_Default_AddSlot);
  _find_option.name = if_guild_name != nullptr ? if_guild_name->text() : std::string();
  Call_GuildFind();
}

void UIFindGuild::OnBtnOption() {
  if (UIFindGuild_Option* popup = UIFindGuild_Option::instance()) popup->Show();
}

// The typed name is written into the caller's filter before the comparison, so the popup's copy
// changes too. Unlike OnBtnFind, which searches regardless, this sends nothing when the filter is
// unchanged.
void UIFindGuild::CheckOption(GuildFindOption& change_option) {
  change_option.name = if_guild_name != nullptr ? if_guild_name->text() : std::string();
  _find_option.CheckChange(change_option);
  if (_find_option.change()) Call_GuildFind();
}

void UIFindGuild::SetButtons(bool usable) {
  for (engine::Button* b : {btn_find, btn_find_option}) {
    if (b == nullptr) continue;
    b->set_interactable(usable);
    GuildScreenKit::Grey(b->gameObject()->GetComponent<engine::Image>(), !usable);
  }
}

void UIFindGuild::Call_GuildFind() {
  SetShown(tr_not_date_desc, false);
  SetShown(tr_loading, true);
  SetButtons(false);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  // The reply may arrive after the page is gone, so the callback holds a Ref and tests it before
  // calling on.
  GuildScreenKit::Client()->Guild_Search(
      _find_option.name, _find_option.min_user_count, _find_option.max_user_count, _find_option.min_point,
      _find_option.cc_code(), _find_option.able_to_join, [page = engine::Ref<UIFindGuild>(this)](auto reply) {
        if (UIFindGuild* p = page.get()) p->OnFindReply(reply);
      });
}

// The loading mark, the cool-down and the screen lock are dealt with before the reply is judged,
// so a refused or unreadable reply frees the player just as a good one does.
void UIFindGuild::OnFindReply(const std::shared_ptr<MsgPackMessage>& reply) {
  SetShown(tr_loading, false);
  // On the root: the cool-down ends even while the page is hidden.
  engine::MainControl::instance().StartCoroutine(CoolDown(_find_interval));
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  if (!GuildScreenKit::Succeeded(reply)) {
    GuildScreenKit::LogFailure("OnBtnFind failed", reply);
    SetShown(tr_not_date_desc, true);
    return;
  }
  // Stays empty when reading throws, so an exception and an absent table leave through the same
  // exit below.
  std::optional<std::vector<std::shared_ptr<GuildRanker>>> rows;
  try {
    rows = ClientSyncData::GetSyncDataMulti<GuildRanker>("data", *reply);
  } catch (const std::exception& e) {
    engine::LogError("guild search rows unreadable : {0}", e.what());
  }
  if (!rows) {
    engine::LogError("ranker == null");
    return;
  }
  // Emptied only once a table came, so that the rows shown stay the rows held.
  _list_guild_ranker.clear();
  for (auto& row : *rows) {
    // Null rows are dropped here because RemoveGuildRanker reads guild_id from each row without a
    // test.
    if (row != nullptr) _list_guild_ranker.push_back(std::move(row));
  }
  // Not reached after a refused or unreadable reply, which leaves the change flag as it was.
  _find_option.set_change(false);
  SetShown(tr_not_date_desc, _list_guild_ranker.empty());
  RefreshGuildItem();
}

void UIFindGuild::RefreshGuildItem() {
  if (loop_scroll_rect == nullptr) return;
  // The count must be set before the refill, which starts again from the first row.
  loop_scroll_rect->totalCount = static_cast<int>(_list_guild_ranker.size());
  loop_scroll_rect->RefillCells(0);
}

// Removes the first row with this id. The list is refilled from the top even when no row matched.
void UIFindGuild::RemoveGuildRanker(int32_t guild_id) {
  auto it = std::find_if(_list_guild_ranker.begin(), _list_guild_ranker.end(),
                         [guild_id](const auto& r) { return r->guild_id == guild_id; });
  if (it != _list_guild_ranker.end()) _list_guild_ranker.erase(it);
  RefreshGuildItem();
}

void UIFindGuild::SetupGuildInfo(UISocial_Guild_Item& guild_item, int index) {
  // The list may ask for an index past the rows held: with 3 rows, indices 0 to 2 are filled and 3
  // hides its cell.
  if (index >= 0 && index < static_cast<int>(_list_guild_ranker.size())) {
    guild_item.Setup(_list_guild_ranker[static_cast<size_t>(index)]);
  } else {
    guild_item.gameObject()->SetActive(false);
  }
}
