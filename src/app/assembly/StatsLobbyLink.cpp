/*
 * Links the ranking screen to the lobby and gives it, through StatsHooks, the lobby pieces it
 * needs: castle blur, pack and map tooltips, guild rows and the player's profile. The lobby opens,
 * closes and queries it as "UIRanking". The tooltip entries share one stored target rectangle,
 * while the guild row handler is kept by UISocial_Guild_Item, so Uninstall has to clear two
 * places.
 */
#include "app/assembly/StatsLobbyLink.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/collection/research/UICardPackInfo.h"
#include "social/guild/GuildRanker.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRanking.h"

namespace {

constexpr int kBattlePage = 3;

// Needs the parents to be active too, unlike the activeSelf tests used for the "UIRanking" entry
// below.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

}  // namespace

namespace StatsLobbyLink {

void Install() {
  LobbyHooks::SetScreen(
      "UIRanking", [] { return UIRanking::instance() != nullptr && UIRanking::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UIRanking* ranking = UIRanking::instance()) ranking->Show();
      },
      [] {
        if (UIRanking* ranking = UIRanking::instance(); ranking != nullptr && ranking->gameObject()->activeSelf()) {
          ranking->Hide();
        }
      });
  LobbyHooks::SetAction("UIRanking.PushTurnOn", [] {
    if (UIRanking* ranking = UIRanking::instance(); Shown(ranking)) ranking->PushTurnOn();
  });
  StatsHooks& hooks = StatsHooks::Get();
  hooks.battle_page_active = [] { return Shown(UIMainBattle::instance()); };
  hooks.castle_unblur = [] {
    UIMainBattle* battle = UIMainBattle::instance();
    UIMenuPage* pages = UIMenuPage::instance();
    // Lifts the blur only when the battle page exists, is not shown, and page 3 is not the current
    // one. With page 3 current and its object still inactive, the blur stays. A missing UIMenuPage
    // counts as being on another page.
    if (battle != nullptr && !Shown(battle) && (pages == nullptr || pages->GetCurPage() != kBattlePage)) {
      LobbyHooks::Run("Castle.HideBlurredBG");
    }
  };
  hooks.close_tooltips = [] {
    // This leaves pack_target set; card_pack_tooltip_target still answers null, because it tests
    // the tooltip first.
    if (UICardPackInfo* info = UICardPackInfo::instance(); Shown(info)) info->gameObject()->SetActive(false);
    if (UIMatchMapInfo* map = UIMatchMapInfo::instance(); Shown(map)) map->OnClose();
  };
  hooks.ui_brenlow = [] { return UIMain::ui_brenlow; };
  // The league list's pack tooltip: the stand-in remembers what it shows;
  // the rectangle it shows over is kept here.
  static engine::Ref<engine::RectTransform> pack_target;
  // The target is a static local, so these lambdas use it without capturing it and it keeps its
  // value between calls.
  hooks.card_pack_tooltip_open = [](int32_t pack, int32_t league, engine::RectTransform* over) {
    pack_target = over;
    // Only x and y of the position are used; a null rectangle puts the tooltip at the origin.
    const Vector3f at = over != nullptr ? over->transform().position() : Vector3f{};
    if (UICardPackInfo* info = UICardPackInfo::instance()) info->SetUp(pack, league, {at.x, at.y}, true, -1);
  };
  hooks.card_pack_tooltip_snap = [](engine::RectTransform* over) { pack_target = over; };
  hooks.card_pack_tooltip_close = [] {
    // The target is forgotten even when the tooltip is already hidden.
    pack_target = nullptr;
    if (UICardPackInfo* info = UICardPackInfo::instance(); Shown(info)) info->gameObject()->SetActive(false);
  };
  hooks.card_pack_tooltip_target = []() -> engine::RectTransform* {
    // The tooltip can be closed without going through card_pack_tooltip_close, so the stored
    // target counts only while the tooltip is shown.
    return Shown(UICardPackInfo::instance()) ? pack_target.get() : nullptr;
  };
  hooks.map_tooltip_toggle = [](int32_t map_id, engine::RectTransform* anchor) {
    UIMatchMapInfo* map = UIMatchMapInfo::instance();
    if (map == nullptr || anchor == nullptr) return;
    // Asking twice with the same anchor opens and then closes the tooltip. Asking with anchor A
    // and then B shows it for B, since the current target differs.
    if (Shown(map) && map->tr_target() == anchor->gameObject()) {
      map->OnClose();
    } else {
      map->Show(map_id, anchor->gameObject(), true);
    }
  };
  hooks.map_tooltip_close = [] {
    if (UIMatchMapInfo* map = UIMatchMapInfo::instance(); Shown(map)) map->OnClose();
  };
  // The guild ranking's rows are the guild search's rows.
  hooks.set_guild_row_event = [](StatsHooks::GuildRowFill fill) {
    // The handler is stored beyond this call, so it holds its own copy of fill; each row is passed
    // on as its game object, the type StatsHooks works with.
    UISocial_Guild_Item::SetupEvnet([fill](UISocial_Guild_Item& item, int index) { fill(*item.gameObject(), index); });
  };
  hooks.setup_guild_row = [](engine::GameObject& row, const std::shared_ptr<GuildRanker>& guild) {
    // A row object without the guild item component is left unfilled.
    if (auto* item = row.GetComponent<UISocial_Guild_Item>()) item->Setup(guild);
  };
  hooks.open_my_profile = [] {
    if (UIProfile* profile = UIProfile::instance()) {
      profile->Show();
      profile->SetMyInfo();
    }
  };
}

void Uninstall() {
  StatsHooks::Get() = {};
  // Resetting StatsHooks does not reach this handler, which would otherwise keep the copied fill
  // and go on calling it.
  UISocial_Guild_Item::SetupEvnet(nullptr);
}

}  // namespace StatsLobbyLink
