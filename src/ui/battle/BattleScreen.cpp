#include "ui/battle/BattleScreen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "field/Field.h"
#include "field/FieldBackground.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UICardDrag.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/boards/UIUnlockBoardTower.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/emotion/EmoticonSamples.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/status/UIMineEffect.h"
#include "ui/battle/status/UIMineEffectRoot.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/status/UIPlayerStatus_BuildPopup.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/overlays/UIBattleDebug.h"
#include "ui/battle/overlays/UIUnitName.h"
#include "ui/battle/overlays/UIWaveCountdown.h"
#include "match/session/MatchManager.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/panels/UIQuestMiniInfo.h"
#include "ui/battle/panels/UISingleModeTips.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UITownHallHit.h"
#include "ui/framework/effects/HallCrashEffects.h"
#include "ui/battle/overlays/UIHeroSkillTarget.h"
#include "ui/battle/overlays/UISpawnPing.h"
#include "ui/battle/status/UIBattleNetError.h"
#include "ui/battle/status/UIWaitSync.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr engine::Color kCanBuildRing{0.3f, 0.9f, 0.4f, 0.35f};
constexpr engine::Color kAttackRing{1.0f, 0.3f, 0.2f, 0.35f};
constexpr engine::Color kInnerRing{0.2f, 0.2f, 0.2f, 0.35f};
constexpr engine::Color kPingColour[2] = {{1.0f, 0.8f, 0.1f, 0.9f}, {0.2f, 0.7f, 1.0f, 0.9f}};

engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent, Vector2f size,
                            const std::string& sprite = {}, engine::Color colour = {1, 1, 1, 1}) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, {0, 0}, size);
  if (!sprite.empty()) {
    auto* image = o->AddComponent<engine::Image>();
    image->set_sprite(sprite);
    image->set_color(colour);
  }
  return o->GetComponent<engine::RectTransform>();
}

UIActorPreview* MakePreview(engine::GameObject* field) {
  engine::RectTransform* root = Rect("ActorPreview", field, {1, 1});
  auto* preview = root->gameObject()->AddComponent<UIActorPreview>();
  preview->domination_range = Rect("DominationRange", root->gameObject(), {1, 1}, "marker_circle", kCanBuildRing);
  preview->sight_range = Rect("SightRange", root->gameObject(), {1, 1});
  preview->none_attack_range = Rect("NoneAttackRange", root->gameObject(), {1, 1}, "marker_circle", kInnerRing);
  preview->attack_range = Rect("AttackRange", root->gameObject(), {1, 1}, "marker_circle", kAttackRing);
  engine::RectTransform* name = Rect("Name", root->gameObject(), {360, 20});
  name->SetAnchoredPosition({0, 40});
  preview->txt_name = name->gameObject()->AddComponent<engine::Text>();
  preview->txt_name->set_fontSize(14);
  preview->txt_name->set_alignment(engine::TextAnchor::MiddleCenter);
  return preview;
}

UIHeroSkillTarget* MakeSkillTarget(engine::GameObject* field) {
  engine::RectTransform* root = Rect("HeroSkillTarget", field, {1, 1});
  auto* marker = root->gameObject()->AddComponent<UIHeroSkillTarget>();
  marker->range_effect = Rect("Range", root->gameObject(), {1, 1}, "marker_circle", kAttackRing);
  for (size_t i = 0; i < 2; ++i) {
    marker->rt_ping[i] = Rect("Ping" + std::to_string(i), root->gameObject(), {24, 24}, "marker_square",
                              kPingColour[i])->gameObject();
  }
  root->gameObject()->SetActive(false);
  return marker;
}

UISpawnPingRoot* MakePings(engine::GameObject* battle_canvas) {
  engine::GameObject* root_object = engine::GameObject::Create("SpawnPingRoot", battle_canvas);
  root_object->AddComponent<engine::RectTransform>();
  auto* root = root_object->AddComponent<UISpawnPingRoot>();
  for (size_t i = 0; i < 2; ++i) {
    engine::RectTransform* mark = Rect("SpawnPing" + std::to_string(i), root_object, {30, 30}, "marker_square",
                                       kPingColour[i]);
    root->item_ping_source[i] = mark->gameObject()->AddComponent<UISpawnPing>();
    engine::RectTransform* side = Rect("SpawnPingSide" + std::to_string(i), root_object, {60, 60}, "arrow_ping",
                                       kPingColour[i]);
    auto* indicator = side->gameObject()->AddComponent<UISpawnPingSide>();
    indicator->tr_icon_pivot = &Rect("Pivot", side->gameObject(), {40, 40}, "arrow_ping_icon")->transform();
    root->item_ping_side_source[i] = indicator;
  }
  root->side_parent = battle_canvas->GetComponent<engine::RectTransform>();
  return root;
}

// The field moves and scales inside a parent of its own size.
UIZoom* MakeZoom(engine::GameObject& field_object, const Field& field) {
  auto* field_rect = field_object.GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = Rect("ZoomParent", nullptr, field_rect->size());
  field_object.transform().SetParent(&parent->transform(), true);
  // Spanning its parent, so that a narrow screen's offsets enlarge it.
  field_rect->SetAnchorMin({0, 0});
  field_rect->SetAnchorMax({1, 1});
  field_rect->SetSizeDelta({0, 0});
  field_rect->SetAnchoredPosition({0, 0});
  auto* zoom = engine::GameObject::Create("BattleZoom")->AddComponent<UIZoom>();
  zoom->zoom_root = field_rect;
  zoom->large_map = field.field_background != nullptr && field.field_background->IsLargeMap();
  return zoom;
}

// The mana-gain texts live on the field, where the gains happen.
UIMineEffectRoot* MakeMineEffects(engine::GameObject* field_object) {
  engine::RectTransform* root = Rect("MineEffectRoot", field_object, {1, 1});
  auto* effects = root->gameObject()->AddComponent<UIMineEffectRoot>();
  // In field units, which the battle's camera shows at about three and a
  // half screen units each: a gain reads beside the mine (about 17 px on
  // the 540-wide picture) without covering its neighbours.
  engine::RectTransform* source = Rect("MineEffect", root->gameObject(), {40, 14});
  effects->effect_source = source->gameObject()->AddComponent<engine::Text>();
  effects->effect_source->set_fontSize(10);
  effects->effect_source->set_color({0.55f, 0.85f, 1.0f, 1.0f});
  // Centred on the place of the gain.
  effects->effect_source->set_alignment(engine::TextAnchor::MiddleCenter);
  source->gameObject()->AddComponent<UIMineEffect>()->txt_amount = effects->effect_source;
  return effects;
}

// A battle played in an engine of its own (the client's) has its own popup
// root and notice layer, over everything: the surrender question and the
// warnings (a refused placement, a play the rules refuse) show over the
// battle and take its clicks. An engine that has them keeps its own.
void BuildOwnOverlays(engine::Engine& engine, Vector2f pixels) {
  engine::GameObject* root = nullptr;
  const auto overlay = [&]() -> engine::GameObject& {
    if (root == nullptr) {
      root = PopupSamples::BuildUIRoot(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
      // In screen pixels over the battle canvas: under no canvas the battle's
      // field camera would show it, off the screen.
      root->AddComponent<engine::Canvas>();
    }
    return *root;
  };
  if (const UIPopupRoot* popups = UIPopupRoot::instance(); popups == nullptr || &popups->engine() != &engine) {
    PopupSamples::BuildPopupRoot(overlay())->InitSingleton();
  }
  if (const UIInform* inform = UIInform::instance(); inform == nullptr || &inform->engine() != &engine) {
    NoticeSamples::BuildNoticeLayer(overlay())->InitSingleton();
  }
}

}  // namespace

BattleScreen BattleScreen::Build(engine::Engine& engine, Field& field) {
  BattleScreen screen;
  engine::GameObject* field_object = field.gameObject();
  if (field_object->GetComponent<engine::RectTransform>() == nullptr) return screen;
  const Vector2f pixels{static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)};
  engine::RectTransform* canvas_rect = Rect("BattleCanvas", nullptr, pixels);
  // An overlay canvas counts from the screen's lower-left corner.
  canvas_rect->transform().SetPosition({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
  canvas_rect->gameObject()->AddComponent<engine::Canvas>();
  screen.battle = canvas_rect->gameObject()->AddComponent<UIBattle>();
  screen.battle->actor_preview = MakePreview(field_object);
  screen.battle->hero_skill_target = MakeSkillTarget(field_object);
  engine::RectTransform* drag = Rect("CardDrag", canvas_rect->gameObject(), {140, 170});
  screen.battle->card_drag = drag->gameObject()->AddComponent<UICardDrag>();
  screen.battle->card_drag->icon = drag->gameObject()->AddComponent<engine::Image>();
  screen.pings = MakePings(canvas_rect->gameObject());
  screen.hand = UICardDeck::Build(*canvas_rect->gameObject());
  screen.zoom = MakeZoom(*field_object, field);
  screen.unlock_board = UIUnlockBoard::Build(*canvas_rect->gameObject(), screen.hand);
  screen.tower_board = UIUnlockBoardTower::Build(*canvas_rect->gameObject(), screen.hand, screen.unlock_board);
  screen.mine_effects = MakeMineEffects(field_object);
  screen.build_status = UIPlayerStatus_BuildPopup::Build(*screen.unlock_board->gameObject());
  UIPlayerStatus* status = UIPlayerStatus::Build(*canvas_rect->gameObject());
  status->play_increase_pop = [hand = screen.hand] { hand->PlayIncreasePop(); };
  // The hand's population box holds the panel's count, which moves with it.
  if (status->population_base != nullptr && screen.hand->rt_pop_count_root != nullptr) {
    status->population_base->transform().SetParent(&screen.hand->rt_pop_count_root->transform(), false);
    status->population_base->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-70.0f, 0.0f});
  }
  for (UISingletonBase* s : {static_cast<UISingletonBase*>(screen.battle), static_cast<UISingletonBase*>(screen.zoom),
                             static_cast<UISingletonBase*>(screen.pings), static_cast<UISingletonBase*>(screen.hand),
                             static_cast<UISingletonBase*>(screen.unlock_board),
                             static_cast<UISingletonBase*>(screen.tower_board),
                             static_cast<UISingletonBase*>(screen.mine_effects),
                             static_cast<UISingletonBase*>(screen.build_status),
                             static_cast<UISingletonBase*>(status)}) {
    s->InitSingleton();
    s->PrepareBattle();
  }
  screen.status = UIMatchStatus::Build(*canvas_rect->gameObject());
  screen.status->BuildEmotions(*field_object);
  // The sample content ships no emoticon bundle: code-built templates stand
  // in for the rows that have none.
  EmoticonSamples::RegisterSampleEmoticons(engine);
  // Nor any skin model: the bubbles' skin holders take the code-built ones.
  PreviewSamples::InstallSampleSkinModels();
  screen.status->InitSingleton();
  screen.status->PrepareBattle();
  screen.emotion_board = UIEmotionBoard::Build(*canvas_rect->gameObject());
  screen.emotion_board->InitSingleton();
  screen.emotion_board->PrepareBattle();
  engine::GameObject* effect_layer = WidgetSamples::Rect("BattleEffectRoot", field_object, {0, 0}, {1, 1});
  screen.effect_root = effect_layer->AddComponent<UIBattleEffectRoot>();
  screen.effect_root->InitSingleton();
  screen.actor_status = UIActorStatusRoot::Build(*effect_layer);
  screen.actor_status->InitSingleton();
  screen.actor_status->PrepareBattle();
  screen.menu = UIBattleGameMenu::Build(*canvas_rect->gameObject());
  screen.menu->InitSingleton();
  screen.menu->PrepareBattle();
  screen.status->btn_menu = screen.menu->btn_open;
  screen.hall_hit = UITownHallHit::Build(*canvas_rect->gameObject());
  screen.hall_hit->InitSingleton();
  screen.hall_hit->PrepareBattle();
  // The town halls' hits and crashes show on this screen.
  screen.debug = UIBattleDebug::Build(*field_object);
  screen.debug->InitSingleton();
  screen.debug->PrepareBattle();
  screen.unit_names = UIUnitNameRoot::Build(*field_object);
  screen.unit_names->InitSingleton();
  // The challenge hall's countdown and flash, over the hall on the screen.
  UIWaveCountdown::Build(*canvas_rect->gameObject())->InitSingleton();
  // The quest list the status bar's button opens, and the practice tips.
  UIQuestMiniInfo* quests = UIQuestMiniInfo::Build(*canvas_rect->gameObject());
  quests->InitSingleton();
  screen.status->quest_mini_info = quests;
  screen.status->PrepareBattle();
  UISingleModeTips* tips = UISingleModeTips::Build(*canvas_rect->gameObject());
  tips->InitSingleton();
  tips->PrepareBattle();
  screen.record_option = UIRecord_Option::Build(*canvas_rect->gameObject());
  screen.record_option->InitSingleton();
  screen.record_option->InitUserData();
  // The effect layer first: the options' preparation re-reads it.
  screen.effect_root->PrepareBattle();
  screen.record_option->PrepareBattle();
  screen.net_error = UIBattleNetError::Build(*canvas_rect->gameObject());
  screen.net_error->InitSingleton();
  screen.wait_sync = UIWaitSync::Build(*canvas_rect->gameObject());
  screen.wait_sync->InitSingleton();
  static HallCrashEffects hall_effects;
  BuildingPresentation::Install(&hall_effects);
  // The unlock board lies over the status bar, the card tooltip over every panel.
  screen.unlock_board->transform().SetAsLastSibling();
  screen.tower_board->transform().SetAsLastSibling();
  if (screen.hand->tooltip != nullptr) {
    screen.hand->tooltip->transform().SetParent(&canvas_rect->transform(), true);
    screen.hand->tooltip->transform().SetAsLastSibling();
  }
  BuildOwnOverlays(engine, pixels);
  BattleHand::Install(screen.hand);
  screen.battle->Show();
  if (const MatchManager* match = MatchManager::instance(); match != nullptr && match->is_replay()) {
    // Built straight over a running replay, no intro zooms onto the hall:
    // the camera stands still, and the replay's controls take presses.
    screen.zoom->set_zoom_end(true);
    // The replay's panels stand in for the live hand and bars.
    screen.hand->gameObject()->SetActive(false);
    screen.status->gameObject()->SetActive(false);
    status->gameObject()->SetActive(false);
    screen.replay = UIReplay::Build(*canvas_rect->gameObject());
    screen.replay->InitSingleton();
    screen.replay->PrepareBattle();
    screen.replay->Show();
  }
  return screen;
}
