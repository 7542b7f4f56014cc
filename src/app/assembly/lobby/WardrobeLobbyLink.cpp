#include "app/assembly/lobby/WardrobeLobbyLink.h"

#include <string>
#include <vector>

#include "app/platform/IAP_PurchaseManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "ui/castle/Castle.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/screens/collection/heroes/UISelectHero.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "ui/battle/emotion/EmoticonSamples.h"
#include "ui/battle/emotion/UIEmoticon.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/team/UIWaitingRoom.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

bool Shown(const UIWardrobe* wardrobe) { return wardrobe != nullptr && wardrobe->gameObject()->activeSelf(); }

void LinkCatalogues() {
  LobbyHooks::SetQuery("SkinManager_Client.CheckAllNoti",
                       [] { return SkinManager_Client::instance().CheckAllNoti() ? 1 : 0; });
  LobbyHooks::SetQuery("EmoticonManager_Client.CheckNewEmoticon",
                       [] { return EmoticonManager_Client::instance().CheckNewEmoticon() ? 1 : 0; });
  LobbyHooks::SetAction("SkinManager_Client.RecomputeDiscounts", [] {
    SkinManager_Client::instance().RefreshSellState();
    EmoticonManager_Client::instance().RefreshSellState();
  });
  SkinManager_Client::castle_sprite_exists = [](const std::string& name) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    return icons == nullptr || icons->GetCastleSkin(name) != nullptr;
  };
  // The previews and hero icons ask the catalogue for sales and new marks.
  HeroSkinLooks::CatalogueHooks& looks = HeroSkinLooks::catalogue_hooks();
  looks.discount_rate = [](int32_t ref_id) {
    float rate = 0.0f;
    return SkinManager_Client::instance().CheckDiscountActorID(ref_id, rate) ? rate : 0.0f;
  };
  looks.hero_noti = [](int32_t ref_id) { return SkinManager_Client::instance().CheckHeroNoti(ref_id); };
}

void LinkWardrobe() {
  LobbyHooks::SetScreen(
      "UIWardrobe", [] { return Shown(UIWardrobe::instance()) ? 1 : 0; },
      [] {
        if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->Show(UIWardrobe::kHeroTab);
      },
      [] {
        if (UIWardrobe* wardrobe = UIWardrobe::instance(); Shown(wardrobe)) wardrobe->HideNLockAni();
      });
  LobbyHooks::SetAction("UIWardrobe.RefreshCurrentTab", [] {
    if (UIWardrobe* wardrobe = UIWardrobe::instance()) wardrobe->RefreshCurrentTap();
  });
  WardrobeHooks& hooks = WardrobeHooks::Get();
  // A skin whose portrait model cannot be found is turned off (and taken
  // off its hero when worn), looked up as the holders will look it up.
  hooks.skin_portrait_exists = [](const SkinInfo& skin) {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr && HeroSkin_Pivot::HasModel(*engine, skin.portrait());
  };
  // The emoticon bundle's templates are made for the catalogue's rows, which
  // come with the server's reference data after the login (the scene is
  // built before it, with none): an entry is offered when its template is there.
  hooks.emoticon_asset_exists = [](const std::string& data_name) {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return false;
    EmoticonSamples::RegisterSampleEmoticons(*engine);
    return FindEmoticonTemplate(data_name) != nullptr;
  };
  hooks.start_store_purchase = [](const std::string& key, const RefShop&, int32_t) -> int {
    IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    return store != nullptr ? store->PurchaseItemReq(key, 0) : 2;
  };
  hooks.menu_badge_refresh = [] { LobbyHooks::Run("UIMenu_Button_Wardrobe.RefreshNoti"); };
  hooks.selected_hero_refresh = [] {
    UIMainBattle* page = UIMainBattle::instance();
    if (page != nullptr && page->mainbattle_selected_hero != nullptr) page->mainbattle_selected_hero->ForceUpdateSelectHero();
  };
  hooks.account_unlock_update = [] { LobbyHooks::Run("UIAccount.SetUnlockUpdate"); };
  hooks.selected_emoticons = [] {
    std::vector<int32_t> ids;
    if (UIEmotion_Select* tab = UIEmotion_Select::instance()) {
      for (const UIEmotion_Item* item : tab->list_my_select_item()) ids.push_back(item->emoticon_id());
    }
    return ids;
  };
  hooks.store_price = [](const std::string& key) {
    const IAP_PurchaseManager* store = IAP_PurchaseManager::instance();
    return store != nullptr ? store->GetLocalizedPriceString(key) : std::string();
  };
  hooks.castle_button_skin = [](int32_t skin_id) {
    if (UIMenu_Button_CastleBottom* button = UIMenu_Button_CastleBottom::instance()) {
      button->set_castle_skin_id(skin_id);
      button->RefreshCastleIcon();
    }
  };
  hooks.emoticon_slot_count = [] {
    UIEmotion_Select* tab = UIEmotion_Select::instance();
    return tab != nullptr ? tab->my_emoticon_max_count() : UIEmotion_Select::kDefaultSlots;
  };
}

// The 3v3 waiting room opens the hero chooser by name; its confirm is the
// room's hero change.
void LinkHeroes() {
  LobbyHooks::SetScreen(
      "UISelectHero",
      [] { return UISelectHero::instance() != nullptr && UISelectHero::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UISelectHero* chooser = UISelectHero::instance()) chooser->Show();
      },
      [] {
        if (UISelectHero* chooser = UISelectHero::instance()) chooser->Hide();
      });
  LobbyHooks::SetScreen(
      "UIChangeHero",
      [] { return UIChangeHero::instance() != nullptr && UIChangeHero::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UIChangeHero* screen = UIChangeHero::instance()) screen->Show();
      },
      [] {
        if (UIChangeHero* screen = UIChangeHero::instance()) screen->Hide();
      });
  // The wardrobe closing over the hero change screen: its icons, portrait
  // and the wardrobe button's new-skin mark follow what was seen there.
  WardrobeHooks::Get().hero_change_refresh = [] {
    UIChangeHero* screen = UIChangeHero::instance();
    if (screen == nullptr) return;
    screen->RefreshSkin();
    screen->RefreshSkinNoti();
  };
  UISelectHero::hooks().change_hero = [](int32_t ref_id) {
    if (UIWaitingRoom* room = UIWaitingRoom::instance()) room->OnBtnChangeHero(ref_id);
  };
  // The hero edge ceremony waits for the other presentations, hides the
  // battle page's hero model while it shows, and is started by name.
  UIHeroWinComplete::hooks().presentation_showing = [] {
    return LobbyHooks::Shown("UISearchOpponent") || LobbyHooks::Ask("UIRankUp.rankup_product") != 0 ||
           LobbyHooks::Shown("UISeasonEnd") || LobbyHooks::Shown("UIChallengeSeasonEnd");
  };
  UIHeroWinComplete::hooks().battle_page_hero_skin = [](bool shown) {
    UIMainBattle* page = UIMainBattle::instance();
    if (page != nullptr && page->gameObject()->activeInHierarchy()) page->DelayActiveSkin(0.0f, shown);
  };
  LobbyHooks::SetScreen(
      "UIHeroWinComplete",
      [] { return UIHeroWinComplete::instance() != nullptr && UIHeroWinComplete::instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (UIHeroWinComplete* ceremony = UIHeroWinComplete::instance()) ceremony->ShowHeroWinComplete();
      },
      [] {
        if (UIHeroWinComplete* ceremony = UIHeroWinComplete::instance()) ceremony->Hide();
      });
  LobbyHooks::SetQuery("UIHeroWinComplete.is_product", [] {
    return UIHeroWinComplete::instance() != nullptr && UIHeroWinComplete::instance()->is_product() ? 1 : 0;
  });
  // The player's own edge records: what the player's profile would hold.
  UISelectHero::hooks().hero_edge = [](int32_t ref_id) -> std::shared_ptr<UserHonorHeroEdge> {
    if (!UserDataManager::is_instance_created()) return nullptr;
    return UserDataManager::instance().honor_system_manager().GetHeroEdge(ref_id);
  };
}

}  // namespace

namespace WardrobeLobbyLink {

void Install() {
  LinkCatalogues();
  LinkWardrobe();
  LinkHeroes();
  // A hero in a new look walks into the castle again.
  WardrobeHooks::Get().castle_hero_skin_refresh = [](int32_t actor_id) {
    if (Castle* castle = Castle::instance()) castle->RefreshSkin(actor_id);
  };
}

void Uninstall() {
  SkinManager_Client::castle_sprite_exists = nullptr;
  HeroSkinLooks::catalogue_hooks() = {};
  UISelectHero::hooks() = {};
  UIHeroWinComplete::hooks() = {};
  WardrobeHooks::Get() = {};
}

}  // namespace WardrobeLobbyLink
