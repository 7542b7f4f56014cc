#include "app/assembly/ClientScene.h"
#include "app/assembly/shop/ShopLobbyLink.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/framework/consent/ConsentSamples.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/ReplaceQuestSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/SelectPopupSamples.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/startup/StartupSamples.h"
#include "ui/screens/lobby/LobbySamples.h"
#include "ui/screens/lobby/battle/BattlePageSamples.h"
#include "ui/screens/lobby/battletab/BattleTabSamples.h"
#include "ui/screens/social/SocialSamples.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/replay/ReplayBrowserSamples.h"
#include "ui/screens/history/HistorySamples.h"
#include "ui/screens/stats/statistics/StatisticsSamples.h"
#include "ui/screens/quests/QuestSamples.h"
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"
#include "ui/screens/collection/crafting/CraftingSamples.h"
#include "ui/screens/achievements/AchievementSamples.h"
#include "ui/screens/achievements/HonorShopSamples.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/events/EventSamples.h"
#include "app/assembly/lobby/MilestoneLobbyLink.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/stats/ranking/RankingSamples.h"
#include "ui/screens/stats/season/SeasonRecordSamples.h"
#include "ui/screens/stats/season/SeasonSamples.h"
#include "ui/screens/modes/challenge/ChallengeSeasonSamples.h"
#include "ui/screens/modes/challenge/ChallengeModeSamples.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/hub/GameModeSamples.h"
#include "ui/screens/modes/story/StorySamples.h"
#include "ui/screens/stats/gauge/GaugeSamples.h"
#include "ui/screens/practice/PracticeSamples.h"
#include "ui/screens/practice/training/TrainingSamples.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_UnitRow.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/match/rooms/RoomSamples.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"
#include "ui/screens/collection/seasonal/SeasonalSamples.h"
#include "ui/castle/Castle.h"
#include "ui/framework/notice/UIInform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UINewUnitAppear.h"
#include "ui/screens/options/OptionSamples.h"
#include "ui/screens/match/search/SearchSamples.h"
#include "ui/screens/match/result/ResultSamples.h"
#include "ui/screens/match/battlepage/PenaltyGuardSamples.h"
#include "ui/screens/match/intro/MapInfoSamples.h"
#include "ui/framework/widgets/reward/RewardSamples.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/reward/WinnerPackSamples.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"
#include "ui/screens/match/intro/IntroSamples.h"
#include "ui/screens/social/profile/ProfileSamples.h"
#include "ui/screens/shop/ShopSamples.h"
#include "ui/screens/shop/level/ShopLevelSamples.h"
#include "ui/screens/shop/notice/ShopNoticeSamples.h"
#include "ui/screens/shop/popups/PopupSamples.Shop.h"
#include "ui/screens/social/notice/NoticeListSamples.h"
#include "ui/screens/social/notice/LoginNoticeSamples.h"

namespace {

SoundControl::Clip Clip(const std::string& name, float length) { return std::make_shared<engine::AudioClip>(name, length); }

SoundControl* BuildSound(engine::Engine& engine) {
  engine::GameObject* o = engine.CreateGameObject("SoundControl");
  auto* sound = o->AddComponent<SoundControl>();
  sound->bgm_source = engine.CreateGameObject("BGM", o)->AddComponent<engine::AudioSource>();
  sound->effect_source = engine.CreateGameObject("Effect", o)->AddComponent<engine::AudioSource>();
  sound->effect_source_loop = engine.CreateGameObject("EffectLoop", o)->AddComponent<engine::AudioSource>();
  sound->ui_sounds = {Clip("effect_default_touch_01", 0.05f), Clip("effect_alert", 0.1f),
                      Clip("effect_default_pay_01", 0.3f),
                      // The search screen's: back to the lobby, next tip, opponent found.
                      Clip("effect_default_touch_03", 0.05f), Clip("effect_cute_touch", 0.1f),
                      Clip("effect_battle_start", 1.5f),
                      // The lucky spin, the event shop and the treasure board's.
                      Clip("luckyspin_appear", 0.8f), Clip("luckyspin_rotate", 0.3f), Clip("luckyspin_get_01", 1.0f),
                      Clip("luckyspin_get_02", 1.2f), Clip("luckyspin_change", 0.8f),
                      Clip("Positive_Medium_Impact_01_1", 0.4f), Clip("powder_exchange", 0.6f), Clip("effect_deck", 0.3f),
                      Clip("ghost_boo", 0.8f), Clip("random_open", 0.6f), Clip("challenge_card_select", 0.2f),
                      // Crafting and scrapping cards, and a card bought with rubies.
                      Clip("card_make", 0.4f), Clip("card_decomp", 0.4f), Clip("powder_use", 0.3f),
                      Clip("powder_charge", 0.3f), Clip("card_make_complete", 0.8f), Clip("effect_default_pay_02", 0.3f)};
  // The host's lines as a revealed card turns over, by rarity.
  for (const char* line : {"system_host_common", "system_host_uncommon", "system_host_rare", "system_host_legendary",
                           "system_host_hero"}) {
    sound->arr_Outgame_Sound.push_back({line, 0, {Clip(std::string("voice_") + line, 1.2f)}});
  }
  sound->bgm_ui = Clip("bgm_lobby", 90.0f);
  sound->bgm_battle = Clip("bgm_battle", 120.0f);
  sound->bgm_sudden_death = Clip("bgm_sudden_death", 60.0f);
  return sound;
}

Others_IconsData_Manager::SpriteList Names(std::initializer_list<const char*> names) {
  Others_IconsData_Manager::SpriteList list;
  for (const char* name : names) list.push_back(std::make_shared<IconSprite>(IconSprite{name}));
  return list;
}

// Numbered sprites "<stem>_<i>" for the lists whose positions only the
// screens give a meaning.
Others_IconsData_Manager::SpriteList Numbered(const std::string& stem, int count) {
  Others_IconsData_Manager::SpriteList list;
  for (int i = 0; i < count; ++i) list.push_back(std::make_shared<IconSprite>(IconSprite{stem + "_" + std::to_string(i)}));
  return list;
}

// The lists are set while the object is inactive, as in a scene: the
// component's creation reads the castle-skin and social lists.
Others_IconsData_Manager* BuildIcons(engine::Engine& engine) {
  engine::GameObject* o = engine.CreateGameObject("Others_IconsData_Manager");
  o->SetActive(false);
  auto* icons = o->AddComponent<Others_IconsData_Manager>();
  icons->sprite_payment = Names({"icon_shop_ruby_01", "icon_shop_gold_01", "icon_shop_key_01", "icon_shop_gold_04"});
  icons->sprite_card_frame = Names({"frame_normal", "frame_rare", "frame_unique", "frame_legend", "frame_hero"});
  icons->sprite_card_ribbon =
      Names({"ribbon_normal", "ribbon_rare", "ribbon_unique", "ribbon_legend", "ribbon_hero", "ribbon_random"});
  icons->sprite_actor_type = Names({"type_melee", "type_ranged", "type_air", "type_hero", "type_structure",
                                    "type_spell", "type_random", "type_artifact"});
  icons->sprite_stat_type = Numbered("icon_stat", 24);
  icons->sprite_achievement_icon = Numbered("icon_achievement", 8);
  icons->sprite_side_menu = Numbered("icon_side_menu", 4);
  icons->sprite_hero_bg = Names({"hero_bg_0", "hero_bg_random", "hero_bg_challenge"});
  icons->sprite_winpoint = Names({"icon_winpoint"});
  icons->sprite_notice_icon = Numbered("icon_notice", 4);
  // The quests' boards and state marks, [0] in progress and [1] complete:
  // without them the lobby's quest bubble is a bare block.
  icons->sprite_quest_board = Numbered("quest_board", 2);
  icons->sprite_quest_state_icon = Numbered("icon_quest_state", 2);
  icons->sprite_quest_state_board = Numbered("quest_bubble_board", 2);
  icons->sprite_btn_frame = Numbered("button_frame", 12);
  // The bottom menu's tabs: 12 the plain frame, 13 the lit one.
  for (const char* frame : {"button_frame_tab", "button_frame_tab_lit"}) {
    icons->sprite_btn_frame.push_back(std::make_shared<IconSprite>(IconSprite{frame}));
  }
  icons->sprite_log_global = std::make_shared<IconSprite>(IconSprite{"logo_global"});
  icons->sprite_select_random = std::make_shared<IconSprite>(IconSprite{"icon_card_hero_random"});
  // The castle info's return order.
  icons->sprite_skill = std::make_shared<IconSprite>(IconSprite{"skill_return"});
  // The story strip's first icon, the world map's.
  icons->sprite_icon_world_map = std::make_shared<IconSprite>(IconSprite{"icon_world_map"});
  // The castle at tiers 1 to 3 in its basic look and in the sample skin.
  for (const std::string castle : {"portrait_townhall", "castle_stone"}) {
    for (int tier = 1; tier <= 3; ++tier) {
      icons->sprite_townhall.push_back(std::make_shared<IconSprite>(IconSprite{castle + std::to_string(tier)}));
    }
  }
  o->SetActive(true);
  return icons;
}

}  // namespace

ClientScene ClientScene::Build(engine::Engine& engine) {
  ClientScene scene;
  // The pointer path first, so that its update runs before the screens'.
  engine::EventSystem::Ensure();
  scene.ui_root = PopupSamples::BuildUIRoot(engine.screen().width, engine.screen().height);
  PopupSamples::BuildScreenLock(*scene.ui_root);
  UIPopupRoot* popups = PopupSamples::BuildPopupRoot(*scene.ui_root);
  popups->popup_replace_quest = ReplaceQuestSamples::BuildReplaceQuestPopup(*scene.ui_root);
  UIInform* inform = NoticeSamples::BuildNoticeLayer(*scene.ui_root);
  ConsentSamples::BuildTargetAdPopup(*scene.ui_root);
  // Hidden until a screen opens it, as every popup of the scene.
  SelectPopupSamples::BuildSelectPopup(*scene.ui_root)->gameObject()->SetActive(false);
  StartupSamples::BuildStartupScreens(*scene.ui_root);
  scene.lobby = LobbySamples::BuildLobbyScreens(*scene.ui_root);
  UIMainBattle* battle_page = BattlePageSamples::Build(*scene.lobby.page_root);
  scene.lobby.battle_tab = BattleTabSamples::Build(*scene.lobby.page_root);
  // The page's daily card portraits are the collection's widgets, made through the shop's hooks.
  ShopLobbyLink::InstallDailyPortraits();
  ShopSamples::Build(*scene.lobby.page_root);
  ShopLevelSamples::BuildShopLevel(*scene.ui_root);
  ShopLevelSamples::BuildShopLevelUp(*scene.ui_root);
  ShopPopupSamples::BuildPackageList(*scene.ui_root);
  ShopPopupSamples::BuildPackageDetail(*scene.ui_root);
  ShopPopupSamples::BuildMonthlyAmount(*scene.ui_root);
  ShopNoticeSamples::BuildShopNotice(*scene.ui_root);
  scene.lobby.select_match_mode = BattleTabSamples::BuildSelectMatchMode(*scene.ui_root);
  SocialSamples::BuildSocialScreens(*scene.ui_root);
  const RankingSamples::Screens ranking = RankingSamples::BuildRankingScreens(*scene.ui_root);
  // The battle log under the top replays it opens as its second tab; the
  // statistics over both, their popup over them.
  HistorySamples::Build(*scene.ui_root);
  ReplayBrowserSamples::Build(*scene.ui_root);
  StatisticsSamples::Build(*scene.ui_root);
  RankingSamples::PlaceGuildRow(ranking, [](engine::GameObject& list, float width) {
    return SocialSamples::BuildGuildRow(list, width)->gameObject();
  });
  // Under the detail screens a profile opens (castle and card information,
  // the friendship match).
  ProfileSamples::BuildProfileScreens(*scene.ui_root);
  // The season record opens over the profile; the season-end presentations
  // over the lobby.
  const SeasonSamples::Screens seasons = SeasonSamples::Build(*scene.ui_root);
  SeasonRecordSamples::PlaceProfileItems(
      {seasons.record_base, seasons.record},
      [](engine::GameObject& parent) { return ProfileSamples::BuildHeroItem(&parent)->gameObject(); },
      [](engine::GameObject& parent) { return ProfileSamples::BuildUnitItem(&parent)->gameObject(); });
  // The game-mode page, the challenge screens (their season rewards over
  // them) and the story page.
  GameModeSamples::Build(*scene.lobby.page_root);
  const ChallengeModeSamples::Screens challenge = ChallengeModeSamples::Build(*scene.ui_root);
  if (challenge.info->ui_reward_board != nullptr) GaugeSamples::BuildGauge(*challenge.info->ui_reward_board);
  StorySamples::BuildStoryPage(*scene.ui_root);
  ChallengeSeasonSamples::BuildSeasonInfo(*scene.ui_root);
  PracticeSamples::BuildPracticeScreen(*scene.ui_root);
  TrainingSamples::BuildTrainingScreen(*scene.ui_root);
  SocialSamples::BuildNoticeList(*scene.ui_root);
  SocialSamples::BuildLoginNotice(*scene.ui_root);
  const CollectionSamples::Screens collection = CollectionSamples::BuildCollectionScreens(*scene.ui_root);
  CardPackSamples::BuildCardPackInfo(*scene.ui_root);  // the pack tooltip the level popup opens
  RoomSamples::BuildPrivateRooms(*scene.ui_root);
  WardrobeSamples::Build(*scene.ui_root);
  UINewUnitAppear* new_unit = HeroSamples::BuildNewUnitAppear(*scene.ui_root);  // the tutorial's reveal, hidden until it plays
  HeroSamples::BuildSelectHero(*scene.ui_root);
  HeroSamples::BuildChangeHero(*scene.ui_root);
  HeroSamples::BuildHeroWinComplete(*scene.ui_root);  // the hero edge ceremony, shown when edges are queued
  PreviewSamples::BuildHeroSkinRoot(*scene.ui_root);  // where hidden skin holders go and masks are drawn
  OptionSamples::BuildOptionScreens(*scene.ui_root);
  PenaltyGuardSamples::Build(*scene.ui_root);
  MapInfoSamples::Build(*scene.ui_root);
  // The search screen's doors close over the intro and the result.
  IntroSamples::Build(*scene.ui_root);
  ResultSamples::Build(*scene.ui_root);
  SearchSamples::Build(*scene.ui_root);
  // Under the reveal its keys fly into; the menu's tabs stay in reach.
  LobbySamples::LeaveMenuBarClear(*WinnerPackSamples::Build(*scene.ui_root)->gameObject());
  UIOpenCardPack* reveal = CardPackSamples::BuildOpenCardPack(*scene.ui_root);
  // A card new to the player is presented over the reveal that turned it;
  // the battle tab takes the player on from a card's level-up.
  if (collection.upgrade_result != nullptr) {
    LobbySamples::LeaveMenuBarClear(*collection.upgrade_result->gameObject());
    engine::Transform& popup = collection.upgrade_result->transform();
    const int at = reveal->transform().GetSiblingIndex();
    popup.SetSiblingIndex(popup.GetSiblingIndex() < at ? at : at + 1);
  }
  // The tutorial's new unit rises out of the pack the player has just turned.
  if (const int at = reveal->transform().GetSiblingIndex(); new_unit->transform().GetSiblingIndex() < at) {
    new_unit->transform().SetSiblingIndex(at);
  }
  MilestoneLobbyLink::Build(*battle_page, *scene.ui_root);
  // Flying reward icons pass over every screen.
  RewardSamples::BuildRewardRoot(*scene.ui_root);
  // The quest bubbles stand over the castle's residents, right over the
  // castle: under the lobby's pages and every screen opened over the lobby.
  if (scene.lobby.castle != nullptr) {
    engine::Transform& castle = scene.lobby.castle->transform();
    engine::Transform& bubbles = QuestSamples::Build(*scene.ui_root, castle.parent()->gameObject()).bubbles->transform();
    bubbles.SetSiblingIndex(castle.GetSiblingIndex() + 1);
  } else {
    QuestSamples::Build(*scene.ui_root);
  }
  CraftingSamples::Build(*scene.ui_root);
  UIAchievement* achievements = AchievementSamples::Build(*scene.ui_root);
  HonorShopSamples::Build(*scene.ui_root);
  // The hero story is the achievements screen's story tab, in its panel.
  if (engine::GameObject* panel = achievements->page_tab[UIAchievement::kTrophies]->parent()) StorySamples::BuildStory(*panel);
  EventSamples::Build(*scene.ui_root);
  // The seasonal sets dress the lobby castle after each login.
  if (scene.lobby.castle != nullptr) {
    if (auto* castle = scene.lobby.castle->gameObject()->GetComponent<engine::Image>()) {
      SeasonalSamples::BuildSwitch(*scene.ui_root, *castle);
    }
  }
  // The operators' record options, opened from the options screen (a
  // battle builds its own over the battle).
  UIRecord_Option::Build(*scene.ui_root);
  // Toasts tell of what happens on any screen: over every popup and screen.
  inform->transform().SetAsLastSibling();
  scene.sound_control = BuildSound(engine);
  scene.icons = BuildIcons(engine);
  return scene;
}
