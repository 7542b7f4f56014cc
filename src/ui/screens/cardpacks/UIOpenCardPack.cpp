/*
 * Opens and closes the card-pack screen, switches between its two pages and starts the reveal of
 * packs won elsewhere. InitSingleton must run first, as it records the backdrop alpha that the
 * fades return to. A won pack is parked in extern_reward_info by ShowQuestReward, and the reveal
 * starts when a message reports that the flying icon or the last key has landed. Hide is the
 * common way out: it stops the reveal, clears the counts and restores both pages. Calls to the
 * rest of the game go through CardPackHooks, whose entries may be unset.
 */
#include "ui/screens/cardpacks/UIOpenCardPack.h"

#include <algorithm>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {
// The battle page's hero comes back this long after the screen goes.
constexpr float kSkinBackSeconds = 0.2f;
}  // namespace

// The static local runs its lambda on the first call only, so calling this again doesn't register
// the handlers twice.
void UIOpenCardPack::RegisterMessages() {
  static const bool registered = [] {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<UIOpenCardPack, int>(UICardPack_Item::kAnimationEvent, &UIOpenCardPack::OnAnimationProcess);
    registry.Register<UIOpenCardPack>("OnMoveIconComplete", &UIOpenCardPack::OnMoveIconComplete);
    registry.Register<UIOpenCardPack>("OnMoveIconComplete_Key", &UIOpenCardPack::OnMoveIconComplete_Key);
    return true;
  }();
  (void)registered;
}

void UIOpenCardPack::InitSingleton() {
  RegisterMessages();
  UISingleton<UIOpenCardPack>::InitSingleton();
  if (card_pack_item_source != nullptr) card_pack_item_source->gameObject()->SetActive(false);
  if (package_item_source != nullptr) {
    package_item_source->gameObject()->SetActive(false);
    // The template itself serves as the first lucky row, so the list is never empty once the scene
    // has supplied one.
    lucky_rows_.assign(1, package_item_source);
  }
  ScaleGlowsOnNarrowScreens();
  // Read before any fade can touch the image; taken later, a half-faded value could become the
  // alpha that every fade ends on.
  if (img_fade != nullptr) img_fade_alpha_ = img_fade->color().a;
  gameObject()->SetActive(false);
}

// On a narrow screen the wide glows 1 and 5 shrink by the popup animation's
// aspect factor; particle emitters keep their size.
void UIOpenCardPack::ScaleGlowsOnNarrowScreens() {
  const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  // The height test also guards the division. A 1080x2400 rect gives 0.45 and is scaled; 1080x1920
  // gives 0.5625 and is left alone.
  if (rect == nullptr || rect->size().y <= 0 || rect->size().x / rect->size().y >= 0.56f) return;
  const auto* popup = gameObject()->GetComponent<PopupAnimation>();
  const float factor = popup != nullptr ? popup->correct_aspect_ratio : 1.0f;
  for (size_t glow : {size_t{1}, size_t{5}}) {
    engine::GameObject* root = eff_card_pack[glow];
    if (root == nullptr) continue;
    for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
      if (t->gameObject()->GetComponent<engine::ParticleSystem>() == nullptr) t->SetLocalScale({factor, factor, factor});
    }
  }
}

bool UIOpenCardPack::shown() const { return gameObject()->activeInHierarchy(); }

// Sets the trigger and, if a clip bears exactly the same name, also plays that state directly.
// Without such a clip the trigger alone has to drive the controller.
void UIOpenCardPack::Trigger(const char* name) {
  if (animator_open_cardpack == nullptr) return;
  animator_open_cardpack->set_enabled(true);
  animator_open_cardpack->SetTrigger(engine::NameHash(name));
  // The controller's state of the trigger's name plays, when it has one.
  for (const auto& clip : animator_open_cardpack->clips()) {
    if (clip.name == name) {
      animator_open_cardpack->Play(name);
      return;
    }
  }
}

// Exactly one index can match, so showing one page hides the other; missing pages are skipped.
void UIOpenCardPack::ShowPage(int page) {
  for (int i = 0; i < 2; ++i) {
    if (tr_page[static_cast<size_t>(i)] != nullptr) tr_page[static_cast<size_t>(i)]->SetActive(i == page);
  }
}

// A purchase leaves its page by fading it out while the reveal page's
// backdrop fades in; a won pack has no purchase page showing, so it goes at
// once. Page 0 fades through its canvas group (one is added when the scene
// gave none).
void UIOpenCardPack::FadeToRevealPage(bool purchase) {
  // Must come first: it cancels a fade still running and resets the alphas, which would otherwise
  // compete with the tweens started below.
  StopPageFades();
  ShowPage(1);
  engine::GameObject* page = tr_page[0];
  if (purchase && page != nullptr) {
    auto* group = page->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = page->AddComponent<engine::CanvasGroup>();
    // ShowPage(1) has just switched page 0 off, so it is turned on again to stay visible while it
    // fades; the tween's completion switches it off for good.
    page->SetActive(true);
    group->set_alpha(1.0f);
    // The callback runs open_fade_time seconds later, when the page may be gone, so it holds a Ref
    // and checks it instead of keeping a raw pointer.
    engine::Ref<engine::GameObject> held(page);
    engine::Tweens::alphaCanvas(*group, 0.0f, open_fade_time).setOnComplete([held] {
      if (engine::GameObject* p = held.get()) p->SetActive(false);
    });
  }
  if (img_fade != nullptr) {
    engine::Color c = img_fade->color();
    c.a = 0.0f;
    img_fade->set_color(c);
    // The same colour is reused as the target: the image starts at alpha 0 and ends at the
    // recorded alpha, with its RGB unchanged.
    c.a = img_fade_alpha_;
    engine::Tweens::color(*img_fade, c, open_fade_time);
  }
}

// Puts both pages back as the scene made them: a fade cut short leaves
// neither page 0 see-through nor the backdrop faint for the next showing.
void UIOpenCardPack::StopPageFades() {
  if (engine::GameObject* page = tr_page[0]) {
    // Cancelled before the alpha is written, since a live tween would overwrite it on its next
    // step.
    engine::Tweens::cancel(*page);
    if (auto* group = page->GetComponent<engine::CanvasGroup>()) group->set_alpha(1.0f);
  }
  if (img_fade != nullptr) {
    engine::Tweens::cancel(*img_fade->gameObject());
    engine::Color c = img_fade->color();
    c.a = img_fade_alpha_;
    img_fade->set_color(c);
  }
}

void UIOpenCardPack::SetButtonsInteractable(bool on) {
  if (btn_buy != nullptr) btn_buy->set_interactable(on);
  if (btn_buy_multi != nullptr) btn_buy_multi->set_interactable(on);
}

// Resets whatever an earlier showing left behind, so the screen starts on page 0 with its buy
// buttons usable and the full-screen button off.
void UIOpenCardPack::Show() {
  ShowEventCoinInfo(false, 0, 0);
  CardPackHooks& hooks = CardPackHooks::Get();
  if (hooks.shop_menu_effect) hooks.shop_menu_effect(false);
  UIBase::Show();
  StopPageFades();
  ShowPage(0);
  SetButtonsInteractable(true);
  if (btn_screen != nullptr) btn_screen->set_interactable(false);
  GlowTrigger();
}

void UIOpenCardPack::Hide() {
  // The routine is stopped before the counts and items are cleared, so it can't resume on state
  // that has been taken away below.
  if (reveal_) {
    StopCoroutine(reveal_);
    reveal_ = {};
  }
  reveal_running_ = false;
  // A reveal stopped halfway leaves nothing counted for the next one.
  remain_open_count = 0;
  pack_count = page_count = event_page_count = 0;
  extern_reward_info = nullptr;
  UICardPack_Item::LockNewCard = false;
  RemoveAllCardItem();
  ReleaseOpenEffect();
  // Reads the page's own active flag before the screen is hidden; it picks the way of closing
  // further down.
  const bool purchase_page = tr_page[0] != nullptr && tr_page[0]->activeSelf();
  StopPageFades();
  CardPackHooks& hooks = CardPackHooks::Get();
  if (hooks.shop_menu_effect) hooks.shop_menu_effect(true);
  if (hooks.battle_delay_active_skin) hooks.battle_delay_active_skin(kSkinBackSeconds, true);
  // The reveal page leaves at once, without the closing animation.
  if (purchase_page) {
    UIBase::Hide();
  } else {
    HideNLockAni();
  }
  CardPackHooks::Run(hooks.shop_check_change_effect);
  CardPackHooks::Run(hooks.account_unlock);
}

// Clears the back-button lock whenever the screen is disabled, so that it can't carry over and
// block OnClose in the next showing.
void UIOpenCardPack::OnDisable() { backbtn_lock = false; }

// The player's way of closing, refused while a lock is set or packs remain unopened. Hide has no
// such checks and drops the remaining count, so call it directly only where cutting a reveal short
// is intended.
void UIOpenCardPack::OnClose() {
  if (tutorial_lock || backbtn_lock || remain_open_count > 0) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch03, 1);
  Hide();
  if (!CardPackHooks::Ask(CardPackHooks::Get().winner_pack_shown)) CardPackHooks::Run(CardPackHooks::Get().turn_on_show_ui);
}

// ---- cards new to the player ----

void UIOpenCardPack::PrepareCardState() {
  // Takes a snapshot of the owned ref_ids for IsNewCard. With 3 and 7 owned, card 9 is new until
  // ConfirmNewCard(9) adds it; a second 9 is then no longer new. Without user data the list stays
  // empty and every card counts as new.
  list_user_card.clear();
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& card : UserDataManager::instance().card_list()) {
    if (card != nullptr) list_user_card.push_back(card->ref_id);
  }
}

bool UIOpenCardPack::IsNewCard(const CardItem& card) const {
  return std::find(list_user_card.begin(), list_user_card.end(), card.ref_id) == list_user_card.end();
}

void UIOpenCardPack::ConfirmNewCard(int32_t ref_id) {
  if (std::find(list_user_card.begin(), list_user_card.end(), ref_id) == list_user_card.end()) {
    list_user_card.push_back(ref_id);
  }
}

// ---- packs won elsewhere ----

void UIOpenCardPack::ShowQuestReward(std::shared_ptr<RewardDataSetForClient> reward_info,
                                     const std::string& sprite_cardpack) {
  // A reward arriving while the screen is up is ignored, which keeps extern_reward_info from being
  // replaced under a running reveal.
  if (shown()) return;
  SetGlows({});
  extern_reward_info = std::move(reward_info);
  if (img_package != nullptr) {
    img_package->transform().SetParent(&transform(), true);
    img_package->set_sprite(sprite_cardpack);
    // The picture stays hidden until OnMoveIconComplete turns it on, when the flying icon has
    // arrived.
    img_package->gameObject()->SetActive(false);
  }
  const auto& league = CardPackHooks::Get().quest_league_text;
  if (txt_league != nullptr) txt_league->set_text(league ? league() : std::string());
  for (engine::Text* t : {txt_package, txt_one_buy_price, txt_card_pack_desc}) {
    if (t != nullptr) t->set_text(std::string());
  }
  // A won pack has no shop gacha behind it, so the one left by an earlier purchase page is
  // cleared.
  gacha_id = -1;
  card_pack_gacha = nullptr;
  MakeOpenEffect(1);
  Show();
  if (const auto& skin = CardPackHooks::Get().battle_delay_active_skin) skin(0.0f, false);
}

void UIOpenCardPack::OnMoveIconComplete() {
  if (img_package != nullptr) img_package->gameObject()->SetActive(true);
  if (animator_open_cardpack != nullptr) animator_open_cardpack->set_enabled(true);
  if (CardPackHooks::Ask(CardPackHooks::Get().winner_pack_shown)) return;
  // Passes a copy of the shared pointer, so the reveal keeps its own hold on the reward. The false
  // marks it as not bought, here and for the keys.
  StartReveal(extern_reward_info, false);
}

void UIOpenCardPack::OnMoveIconComplete_Key() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Cardpack_Key2, 3);
  // Each landed key lowers the counter, even during a reveal. With 3 keys, the first two leave 2
  // and 1 and return; the third leaves 0 and goes on. The reveal_running_ test stops a further key
  // from starting a second reveal.
  if (--need_payment_value > 0 || reveal_running_) return;
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  StartReveal(extern_reward_info, false);
  CardPackHooks::Run(CardPackHooks::Get().winner_pack_after_keys);
}
