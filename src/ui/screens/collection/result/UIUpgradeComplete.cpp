/*
 * Runs the result popup in its three modes: card level-up, castle level-up and new card. A Show_
 * method snaps the screen, sets the title and contents, shows the popup and plays a clip; for the
 * two level-ups it also starts PostProcess. The clip calls back into OnAnimationProcess, which
 * reveals parts step by step and finally lifts _lock_ok_btn. Until then OnBtnOk only speeds things
 * up; later it finishes the rows and closes. The current mode is not stored but read back from the
 * title, and OnClose needs it to decide whether the card detail follows.
 */
#include "ui/screens/collection/result/UIUpgradeComplete.h"

#include <algorithm>

#include "app/platform/PlatformSettings.h"
#include "app/platform/TapjoyManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "platform/Attribution.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/result/ResultHooks.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/purchases/CardBuyManager.h"
#include "userdata/managers/progress/ProgressHooks.h"

namespace {

constexpr int kTintedOrderCard = 1;
constexpr int kTintedOrderOther = 10;
constexpr float kMusicDown = 0.5f;

// Hides the part's whole game object, not just the component.
void Shown(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
void Shown(engine::GameObject* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}
void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}

// The animation clips reach OnAnimationProcess by this name. The static keeps the registration to
// one run, however often InitSingleton is called.
void RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIUpgradeComplete, int>("OnAnimationProcess",
                                                                          &UIUpgradeComplete::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

// Tells whether the popup lies over the deck or the account screen, which decides whose updates
// are locked.
bool DeckShown() { return UIDeck::instance() != nullptr && UIDeck::instance()->gameObject()->activeSelf(); }

}  // namespace

void UIUpgradeComplete::InitSingleton() {
  UISingleton<UIUpgradeComplete>::InitSingleton();
  RegisterMessages();
  gameObject()->SetActive(false);
  for (UIResultSlot* row : slot_card_up) {
    // Only the card rows get a sound here; a row left at 0 counts up silently.
    if (row != nullptr) row->effSoundID = Const::UISound_Default_ManaFull;
  }
  if (ui_eff_card_source != nullptr) ui_eff_card_source->gameObject()->SetActive(false);
  // The card detail hands its level-ups over to this popup.
  CardViewHooks& hooks = CardViewHooks::Get();
  // The hooks look the popup up when they are called instead of capturing it, and do nothing if
  // there is none.
  hooks.upgrade_set_after = [](int32_t level, int32_t exp) {
    if (UIUpgradeComplete* popup = instance()) popup->SetAfterCastleLevelExp(level, exp);
  };
  hooks.upgrade_show = [](std::shared_ptr<CardItem> card) {
    if (UIUpgradeComplete* popup = instance()) popup->Show_CardUpgrade(std::move(card));
  };
  hooks.upgrade_shown = [] { return instance() != nullptr && instance()->gameObject()->activeSelf(); };
}

void UIUpgradeComplete::OnEnable() {
  // Objects can be enabled while the singletons are still being set up; there is no screen to lock
  // at that point.
  if (!UISingletonBase::singletons_initialized) return;
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  if (DeckShown()) {
    UIDeck::instance()->SetUpdateLock(true);
  } else if (ResultHooks::Get().account_lock_update) {
    ResultHooks::Get().account_lock_update(true);
  }
}

void UIUpgradeComplete::OnDisable() {
  // However the popup goes away, the game runs at its own speed again.
  SetTimeScale(1.0f);
  _lock_ok_btn = false;
  if (!UISingletonBase::singletons_initialized) return;
  ResultHooks& hooks = ResultHooks::Get();
  if (DeckShown()) {
    UIDeck::instance()->SetUpdateLock(false);
  } else if (hooks.account_lock_appear) {
    hooks.account_lock_appear(false);
  }
  // _not_unlock_account holds for a single closing: it skips this unlock once and is then reset.
  if (!_not_unlock_account) ResultHooks::Run(hooks.account_unlock_update);
  _not_unlock_account = false;
}

// Must arrive before SetupCardRows runs, which works out the gained experience from these figures
// and the ones saved on opening.
void UIUpgradeComplete::SetAfterCastleLevelExp(int32_t afterLevel, int32_t afterExp) {
  laterCastleLevel = afterLevel;
  laterCastleExp = afterExp;
}

// Called before UIBase::Show, so that the popup itself is not in the picture.
void UIUpgradeComplete::Snapshot(int sorting_order) {
  if (background == nullptr) return;
  background->SnapScreen();
  background->RefreshColor();
  (void)sorting_order;  // one canvas here: the popup layer already draws over the lobby
}

void UIUpgradeComplete::Play(const char* clip) {
  if (animator == nullptr) return;
  // Rebinding first drops the state the previous clip left behind, so the new one starts from the
  // beginning.
  animator->Rebind();
  animator->Play(clip);
}

void UIUpgradeComplete::PlayLevelupSound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound_WithDownVolumeBGM(id, kMusicDown);
}

// The scale belongs to the engine, not to the popup, so each way out has to put it back to 1.
void UIUpgradeComplete::SetTimeScale(float scale) {
  engine().time().setTimeScale(scale);
}

// A count of 30 and a cost of 20 read 30/20.
void UIUpgradeComplete::ShowCount(int32_t count, int32_t cost) {
  SetText(txt_card_exp, NumberFormat::Format(static_cast<double>(count), "N0") + "/" +
                            NumberFormat::Format(static_cast<double>(cost), "N0"));
}

void UIUpgradeComplete::ShowCardAsIs(UIDeck_SlotRow_Item* widget, std::shared_ptr<CardItem> card) {
  if (widget == nullptr) return;
  // Setup comes first and the two labels are hidden after it; in a level-up the popup's own
  // txt_level and txt_card_exp show these figures.
  widget->Setup(std::move(card), nullptr);
  Shown(widget->level, false);
  Shown(widget->txt_count, false);
}

// Opens the popup on the state before the level-up. The card is shared and changes later, so its
// count, cost and level figures and the castle's are saved here for the rows and the gauge.
void UIUpgradeComplete::Show_CardUpgrade(std::shared_ptr<CardItem> card) {
  if (card == nullptr) return;
  Snapshot(kTintedOrderCard);
  // Held until the gauge has drained; PostProcess releases it before it shows the upgraded card.
  if (ui_item_card != nullptr) ui_item_card->SetLockUpdate(true);
  _pre_card_count = card->count;
  _pre_upgrade_cost = card->upgrade_card_cost();
  UserDataManager& data = UserDataManager::instance();
  preCastleExp = data.castle_exp();
  preCastleLevel = data.castle_level();
  _card_item = card;
  _card_upgrade_info = GetUpgradeInfo(*card);
  // The experience from a card can raise the castle as well, so the castle's old figures are
  // secured now.
  PrepareUpgradeInfo();
  Shown(eff_card_upgrade, false);
  SetText(txt_title, StringManager::FindUIString("CARD_CARD_LEVELUP"));
  Shown(txt_touch, true);
  ShowCardAsIs(ui_item_card, card);
  SetText(txt_level, card->str_growth_level());
  ShowCount(_pre_card_count, _pre_upgrade_cost);
  if (gauge_exp != nullptr) {
    // 5 copies towards 20 fill a quarter, 30 are clamped to a full gauge, and a cost of 0 also
    // counts as full.
    gauge_exp->set_fillAmount(_pre_upgrade_cost > 0 ? std::clamp(static_cast<float>(_pre_card_count) /
                                                                     static_cast<float>(_pre_upgrade_cost),
                                                                 0.0f, 1.0f)
                                                    : 1.0f);
  }
  // PostProcess enables the button again at its end.
  if (btn_ok != nullptr) btn_ok->set_interactable(false);
  Shown(ui_eff_card_source, false);
  MoveGaugeEffect(1.0f);
  ShowMode(Mode::Card);
  UIBase::Show();
  Play(kClipCard);
  _lock_ok_btn = true;
  for (UIResultSlot* row : slot_card_up) {
    if (row == nullptr) continue;
    // A mark left from the last level-up would keep Setup from starting the count. PostProcess
    // waits before it sets the rows up, so this reset comes first.
    row->set_stop_animation(false);
    row->gameObject()->SetActive(false);
  }
  StartCoroutine(PostProcess(engine::Ref<engine::Component>(this)));
  PlayLevelupSound(Const::UISound_Card_Levelup);
}

void UIUpgradeComplete::Show_CastleUpgrade() {
  Snapshot(kTintedOrderOther);
  SetText(txt_title, StringManager::FindUIString("CASTLE_INFO_LEVELUP"));
  Shown(txt_touch, false);
  // PostProcess takes a null card as the sign for castle mode.
  _card_item = nullptr;
  ShowMode(Mode::Castle);
  UIBase::Show();
  // Has to come before PostProcess, which replaces the snapshot these rows are filled from.
  SetupCastleRows();
  _lock_ok_btn = true;
  Play(kClipCastle);
  PlayLevelupSound(Const::UISound_Castle_Levelup);
  StartCoroutine(PostProcess(engine::Ref<engine::Component>(this)));
  const int32_t level = UserDataManager::instance().castle_level();
  if (TapjoyManager* tapjoy = TapjoyManager::instance()) {
    tapjoy->TrackEvent(TapjoyManager::TrackType::CastleLevel, "CastleLevel_" + std::to_string(level), 0, 0);
  }
  // The attribution events of the castle levels are settings of the build.
  const auto& tokens = PlatformSettings::current().castle_level_tokens;
  // A level without a token, or with an empty one, sends no event.
  if (const auto token = tokens.find(level); token != tokens.end() && !token->second.empty()) {
    platform::Attribution::TrackEvent(token->second);
  }
}

// PostProcess is not started in this mode; the clip's steps alone reveal the card, its effect and
// its description.
void UIUpgradeComplete::Show_NewCard(UIDeck_SlotRow_Item* slot_item) {
  if (slot_item == nullptr || slot_item->card_item() == nullptr) return;
  std::shared_ptr<CardItem> card = slot_item->card_item();
  Snapshot(kTintedOrderOther);
  SetText(txt_title, StringManager::FindUIString("CARD_OBTAIN_NEW"));
  Shown(txt_touch, true);
  Shown(ui_item_new_card, false);
  _card_item = nullptr;
  ResultHooks& hooks = ResultHooks::Get();
  // Holds the battle page's skin back while the popup is open; OnClose lets it go on after 0.3
  // seconds.
  if (ResultHooks::Ask(hooks.battle_page_shown) && hooks.battle_page_delay_skin) hooks.battle_page_delay_skin(0.0f, false);
  ShowMode(Mode::NewCard);
  UIBase::Show();
  ShowCardAsIs(ui_item_new_card, card);
  Shown(ui_item_new_card, false);
  const RefActor* ref = card->ref_data();
  const int32_t rarity = ref != nullptr ? ref->rarity : 1;
  SetText(txt_newcard_desc, UIDeck::GetTierNRarityText(*card));
  if (txt_newcard_desc != nullptr) {
    // Rarity 1 to 5 maps to colours 0 to 4 and the clamp keeps other values inside: 7 uses colour
    // 4. A card without reference data counts as rarity 1.
    txt_newcard_desc->set_color(Const::RarityColors[static_cast<size_t>(std::clamp(rarity - 1, 0, 4))]);
  }
  if (card->is_hero() && hooks.battle_page_new_hero_tooltip) hooks.battle_page_new_hero_tooltip(true);
  // Clears the effect of the previous card, since step 11 switches on one effect and hides none.
  for (engine::GameObject* effect : eff_new_card) Shown(effect, false);
  _lock_ok_btn = true;
  Shown(txt_newcard_desc, false);
  SetText(txt_newcard_desc_card, StringManager::GetDesc(card->ref_id));
  // Moved last because the lines above still use the card, yet before Play, as step 11 reads its
  // rarity.
  _new_card = std::move(card);
  Play(kClipNewCard);
}

// The title text is the only record of the mode, so the Show_ methods must set it from these same
// string keys. A missing title or another text counts as a new card.
UIUpgradeComplete::Mode UIUpgradeComplete::CurrentMode() const {
  const std::string title = txt_title != nullptr ? txt_title->text() : std::string();
  if (title == StringManager::FindUIString("CASTLE_INFO_LEVELUP")) return Mode::Castle;
  if (title == StringManager::FindUIString("CARD_CARD_LEVELUP")) return Mode::Card;
  return Mode::NewCard;
}

void UIUpgradeComplete::StopRows(Mode mode) {
  if (mode == Mode::Card) {
    for (UIResultSlot* row : slot_card_up) {
      if (row != nullptr) row->StopAddAnimation();
    }
  } else if (mode == Mode::Castle) {
    for (UIResultSlot* row : slot_castle_up) {
      if (row != nullptr) row->StopAddAnimation();
    }
  }
}

// The first row answers for the whole list, as StopRows stops all of them together. A missing
// first row counts as stopped, so that it cannot hold the popup open.
bool UIUpgradeComplete::FirstRowStopped(Mode mode) const {
  const UIResultSlot* first = mode == Mode::Card ? slot_card_up[0] : slot_castle_up[0];
  return first == nullptr || first->stop_animation();
}

bool UIUpgradeComplete::ok_enabled() const { return btn_ok != nullptr && btn_ok->interactable(); }

// Works in up to three presses: while locked a press speeds up the presentation and ends the
// counts, after that it ends counts still running, and then it closes.
void UIUpgradeComplete::OnBtnOk() {
  const Mode mode = CurrentMode();
  if (_lock_ok_btn) {
    // The rest of the presentation runs ten times faster; the popup stays.
    SetTimeScale(kSpeedUpScale);
    StopRows(mode);
    return;
  }
  if (mode != Mode::NewCard && !FirstRowStopped(mode)) {
    StopRows(mode);  // the next press closes
    return;
  }
  SetTimeScale(1.0f);
  OnClose();
  if (UIDeck* deck = UIDeck::instance()) deck->RefreshNewCardNoti();
}

void UIUpgradeComplete::OnClose() {
  ResultHooks& hooks = ResultHooks::Get();
  if (!ResultHooks::Ask(hooks.lucky_spin_or_winner_pack_shown)) TurnOnManager::Show_UI();
  if (!ResultHooks::Ask(hooks.card_pack_opening_shown) && ResultHooks::Ask(hooks.battle_page_shown) &&
      hooks.battle_page_delay_skin) {
    hooks.battle_page_delay_skin(0.3f, true);
  }
  const Mode mode = CurrentMode();
  Hide();
  ReturnFlyingCards();
  // Moving the card out leaves _card_item null, which stops a PostProcess still waiting, while the
  // local copy keeps the card for the detail below.
  std::shared_ptr<CardItem> card = std::move(_card_item);
  _new_card = nullptr;
  if (mode == Mode::Card && card != nullptr) {
    if (UICardInfo* info = UICardInfo::instance()) {
      const UserGameData* game = UserDataManager::instance().game_data().get();
      const int64_t gold = game != nullptr ? game->gold : 0;
      // The detail opens for another level-up only if the card is below its maximum and both
      // copies and gold suffice: 10 copies against a cost of 40 close it instead. Missing game
      // data counts as 0 gold.
      if (card->is_max_level() || card->count < card->upgrade_card_cost() || gold < card->upgrade_gold_cost()) {
        info->SetDisable();
      } else {
        info->Show(card, UICardInfo::ShowType::Upgrade);
      }
    }
  }
  ResultHooks::Run(hooks.menu_reset_revision);
  ResultHooks::Run(hooks.card_pack_release_new_card);
  SetTimeScale(1.0f);
}

// Called from the clips with a step number. Steps 1 to 9 serve the castle rows in groups of three:
// level text, second effect, count. Steps 11 and 12 reveal the new card, 13 ends the presentation
// and 14 plays a sound; other numbers are ignored.
void UIUpgradeComplete::OnAnimationProcess(int index) {
  const auto Castle = [this](int i) { return slot_castle_up[static_cast<size_t>(i)]; };
  const auto LevelText = [&](int i) {
    // Replaces the old level SetupCastleRows wrote with the one now reached.
    if (Castle(i) != nullptr) SetText(Castle(i)->txt_level, "Lv." + std::to_string(UserDataManager::instance().castle_level()));
  };
  const auto SecondEffect = [&](int i) {
    if (Castle(i) != nullptr) Shown(Castle(i)->eff_upgrade2, true);
  };
  const auto Count = [&](int i) {
    if (Castle(i) == nullptr) return;
    Castle(i)->StartAddAnimation();
    Shown(Castle(i)->eff_upgrade, true);
  };
  switch (index) {
    case 1: LevelText(0); break;
    case 2: SecondEffect(0); break;
    case 3:
      Count(0);
      // Row 1 holds the castle's damage and so counts together with its health in row 0, without
      // an effect of its own.
      if (Castle(1) != nullptr) Castle(1)->StartAddAnimation();
      break;
    case 4: LevelText(2); break;
    case 5: SecondEffect(2); break;
    case 6: Count(2); break;
    case 7: LevelText(3); break;
    case 8: SecondEffect(3); break;
    case 9: Count(3); break;
    case 11: {
      const RefActor* ref = _new_card != nullptr ? _new_card->ref_data() : nullptr;
      const int32_t rarity = ref != nullptr ? ref->rarity : 1;
      // The effects are ordered by rarity from 1, so rarity 3 uses entry 2; a rarity outside the
      // range shows none.
      if (rarity >= 1 && rarity <= kRarities) Shown(eff_new_card[static_cast<size_t>(rarity - 1)], true);
      Shown(txt_newcard_desc, true);
      break;
    }
    case 12: Shown(ui_item_new_card, true); break;
    case 13: {
      // From here on OnBtnOk can close the popup. The speed goes back to normal in case a press
      // had raised it.
      _lock_ok_btn = false;
      SetTimeScale(1.0f);
      if (CurrentMode() != Mode::NewCard) ProgressScreens::current().CheckComplete(true, 0, 0);
      CardBuyManager::instance().RefreshInfoData();
      break;
    }
    case 14: PlayLevelupSound(Const::UISound_Card_Levelup); break;
    default: break;
  }
}
