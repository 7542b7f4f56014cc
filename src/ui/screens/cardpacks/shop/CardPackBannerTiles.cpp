/*
 * Fills the card-pack section of the shop and keeps its sale countdown moving. Setup works in a
 * fixed order: the gacha list, then the buff, then the tiles, since each tile is handed a list
 * entry together with the sale flag that the buff step leaves in active_event_. The countdown
 * hangs on next_updage_time, where zero means there is nothing to refresh and a positive value is
 * the engine time of the next rewrite.
 */
#include "ui/screens/cardpacks/shop/CardPackBannerTiles.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/time/Time.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/shop/UICashShop_CardPack_Item.h"
#include "userdata/managers/skills/UserBuffInfo.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace {
constexpr int kTileCacheType = 3;

// "yyyy/MM/dd HH:mm" in local time, the slashes as written.
std::string LocalMinute(Util::DateTime when) {
  // to_time_t accepts only the system clock's own duration, so a time point of another precision
  // is cast first.
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(when));
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof(text), "%Y/%m/%d %H:%M", &local);
  return text;
}
}  // namespace

void CardPackBannerTiles::Setup(bool rebuild) {
  // The template is only copied from, so it stays hidden; a copy switches itself on or off in its
  // own Setup.
  if (item_source != nullptr) item_source->gameObject()->SetActive(false);
  if (rebuild || list_gacha.empty()) InitRefdata();
  RefreshCardPackBuff();
  RefreshItem();
}

void CardPackBannerTiles::InitRefdata() {
  list_gacha.clear();
  RefRows::ForEach<RefCardPackGacha>([this](const RefCardPackGacha& g) {
    // A view_seq of -1 keeps a gacha off the page. The list holds pointers to the reference rows,
    // so it is valid only while those rows stay in place.
    if (g.view_seq != -1) list_gacha.push_back(&g);
  });
  // Gachas with equal view_seq keep the order in which the rows were read.
  std::stable_sort(list_gacha.begin(), list_gacha.end(),
                   [](const RefCardPackGacha* a, const RefCardPackGacha* b) { return a->view_seq < b->view_seq; });
}

void CardPackBannerTiles::RefreshCardPackBuff() {
  cardpack_buff_info = UserBuffManager_Client::instance().GetActiveInfo(UserBuffInfo::kTypeCardPack);
  active_event_ = cardpack_buff_info != nullptr && cardpack_buff_info->is_active;
  if (tr_event_root != nullptr) tr_event_root->SetActive(active_event_);
  if (UIOpenCardPack* screen = UIOpenCardPack::instance()) screen->SetupEventBadge(active_event_);
  // Cleared before the early return, so a countdown left by an earlier buff stops; ShowCountdown
  // sets it again when needed.
  next_updage_time = 0.0f;
  if (!active_event_ || txt_remain_cardpack_buff_time == nullptr) return;
  // A user buff counts down and needs rewriting, while the other kind shows a fixed end time that
  // is written once.
  if (cardpack_buff_info->type_user_buff) {
    ShowCountdown();
  } else {
    const auto end = cardpack_buff_info->current_end_time();
    txt_remain_cardpack_buff_time->set_text(
        StringManager::Format(StringManager::FindUIString("SHOP_EVENT_TOEND"), {LocalMinute(end)}));
  }
}

void CardPackBannerTiles::ShowCountdown() {
  const auto remain = cardpack_buff_info->current_remain_end_time();
  // The countdown stops at zero instead of running on past the window.
  const int64_t seconds = std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(remain).count());
  txt_remain_cardpack_buff_time->set_text(StringManager::Format(StringManager::FindUIString("SHOP_EVENT_COUNTDOWN"),
                                                                {StringManager::MakeTimeSpanString(static_cast<int32_t>(seconds))}));
  // With 0.4 seconds left the cast above gives 0, so the schedule is cleared and Update leaves the
  // text at zero.
  next_updage_time = seconds > 0 ? engine().time().time() + 1.0f : 0.0f;
}

void CardPackBannerTiles::Update() {
  if (next_updage_time <= 0.0f || cardpack_buff_info == nullptr || txt_remain_cardpack_buff_time == nullptr) return;
  if (engine().time().time() < next_updage_time) return;
  ShowCountdown();
}

void CardPackBannerTiles::RefreshItem() {
  if (item_source == nullptr || tr_item_root == nullptr) return;
  // Tiles are reused by index and made only when the list outgrows them: with three tiles and five
  // gachas, two more are made.
  for (size_t i = 0; i < list_gacha.size(); ++i) {
    if (i >= list_cardpack_item.size()) {
      list_cardpack_item.push_back(GameObjectCache::Make(*item_source, tr_item_root, kTileCacheType));
    }
    list_cardpack_item[i]->Setup(list_gacha[i], active_event_);
  }
}
