// The lucky spin's wheel: the arrow's turn, stop and slow-down onto the
// server's slot, the prize's fly-in with the account bar's count-up, the
// gauge fill, the bonus fly-in and the return to rest. The stages after the
// stop follow the screen's clip events (0, 2, 3, 4, 9), which the screen
// raises itself a short while after each trigger.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefRoulette.h"
#include "refdata/events/RefRouletteBonus.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/spin/UILuckySpin.h"
#include "ui/screens/events/spin/UILuckySpin_item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace {

// Positions in tr_eff: the slot highlight and both bursts index the array directly here, the
// others go through SetEffect. A value has to match the place its effect holds in that array.
constexpr int kCardEffect = 0;
constexpr int kSlotHighlight = 1;
constexpr int kIconBurst = 2;
constexpr int kCardBurst = 3;
constexpr int kGaugeEffect = 6;
constexpr int kBonusEffect = 7;
constexpr int kStopEffect = 8;
constexpr float kSeasonEndWait = 10.0f;

void SetShown(engine::GameObject* o, bool shown) {
  // Accepts null, so callers can pass optional scene objects, and skips SetActive when the object
  // is already in the wanted state.
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

EventHooks& Hooks() { return EventHooks::Get(); }

float Random(float low, float high) { return low + (high - low) * UIRandom::Value(); }

std::string IconOf(int32_t type) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetPaymentIcon(type, false) : nullptr;
  // An empty name means no icon was found; LaunchIcons then leaves the sprite of the copied
  // template alone.
  return sprite != nullptr ? sprite->name : std::string();
}

const char* StopSound(int32_t type) {
  switch (type) {
    case 10: case 11: case 30: case 31: case 70: case 120: case 121: return "luckyspin_get_01";
    case 90: return "luckyspin_get_02";
    // Other prize types stop without a sound, since the caller plays one only for a non-null name.
    default: return nullptr;
  }
}

}  // namespace

// Drives one spin from the start of the turn to the hand-over to ShowObtainEffect. The loop has no
// time limit of its own: the arrow keeps turning until OnBtnGetConfirm confirms the wheel and Step
// reports the slot. Since the screen can be destroyed during a wait, `self` is tested after each
// co_await before a member is touched.
engine::Routine UILuckySpin::RewardProduction(int target) {
  engine::Ref<UILuckySpin> self(this);
  if (target < 0 || target >= static_cast<int>(spin_item.size())) {
    engine::Log("target_index : {0}", target);
    // A bad index falls back to the first widget; the list may still be empty, which the
    // last_angle lookup below handles.
    target = 0;
  }
  co_await engine::WaitForSeconds(1.0f);
  if (self.get() == nullptr) co_return;
  {
    // The deadline keeps a busy flag that never clears from holding the spin back for more than
    // about ten seconds.
    const double limit = engine().time().timeAsDouble() + kSeasonEndWait;
    while (Hooks().season_end_busy && Hooks().season_end_busy() && engine().time().timeAsDouble() <= limit) {
      co_await engine::WaitForSeconds(0.1f);
      if (self.get() == nullptr) co_return;
    }
  }
  // Speed and slow-down seconds are read from the wheel itself, so they must be stored there
  // before this routine gets here. Start works out the deceleration from them and clears the
  // previous confirmation.
  wheel_.Start(wheel_.turn_speed, wheel_.spin_count, limited_speed, engine().time().timeAsDouble());
  SetShown(ps_arrow_wheel, true);
  Trigger("arrowstart");
  if (btn_stop != nullptr) {
    btn_stop->set_interactable(true);
    if (auto* image = btn_stop->gameObject()->GetComponent<engine::Image>()) image->set_materialName("");
  }
  // The stop button and its effect come on only after Start, because OnBtnGetConfirm ignores a
  // press while turn_arrow is false.
  SetEffect(kStopEffect, true);
  SetShown(tr_stop_group, true);
  SetShown(ps_arrow_light, false);
  const float last_angle = spin_item.empty() || spin_item[static_cast<size_t>(target)] == nullptr
                               ? 0.0f
                               : spin_item[static_cast<size_t>(target)]->last_angle;
  while (true) {
    const float dt = engine().time().deltaTime();
    const float angle = tr_turn_arrow != nullptr ? tr_turn_arrow->localRotationZ() : 0.0f;
    const std::optional<float> turn = wheel_.Step(engine().time().timeAsDouble(), dt, angle, last_angle);
    if (!turn) break;
    // Step returns a negative turn, so an angle of 3 and a turn of -5 would give -2; it is stored
    // as 358.
    if (tr_turn_arrow != nullptr) tr_turn_arrow->SetLocalRotationZ(LuckySpinRules::NormalAngle(angle + *turn));
    Sound("luckyspin_rotate");
    co_await engine::WaitForSeconds(0.01f);
    if (self.get() == nullptr) co_return;
  }
  SetShown(ps_arrow_wheel, false);
  SetShown(ps_arrow_light, false);
  if (engine::GameObject* highlight = tr_eff[kSlotHighlight]) {
    // Uses the slot's own angle rather than the arrow's, because the arrow may stop up to 10
    // degrees away from it.
    highlight->transform().SetLocalRotationZ(last_angle);
    highlight->SetActive(true);
  }
  Trigger("get");
  if (reward_type_ == 90) SetEffect(kCardEffect, true);
  Trigger("arrowend");
  if (const char* sound = StopSound(reward_type_)) Sound(sound);
  co_await engine::WaitForSeconds(1.0f);
  if (self.get() == nullptr) co_return;
  // From here the presentation runs in its own coroutine, and the menu buttons and the close
  // button come back without waiting for it to finish.
  presenting_ = true;
  Host()->StartCoroutine(ShowObtainEffect());
  if (Hooks().menu_buttons_enable) Hooks().menu_buttons_enable(true);
  SetShown(btn_close, true);
}

// Asks for the stop but does not stop the arrow: it starts the slow-down that Step carries out,
// while the loop in RewardProduction keeps turning.
void UILuckySpin::OnBtnGetConfirm() {
  // A press counts once per spin. A second one would move next_update forward again and stretch
  // the slow-down.
  if (!wheel_.turn_arrow || wheel_.get_confirm) return;
  wheel_.Confirm(engine().time().timeAsDouble());
  SetEffect(kStopEffect, false);
  if (btn_stop != nullptr) {
    btn_stop->set_interactable(false);
    if (auto* image = btn_stop->gameObject()->GetComponent<engine::Image>()) image->set_materialName("RTS/Grayscale");
  }
  Sound("effect_cute_touch");
  SetShown(ps_arrow_light, true);
}

// Presents the prize in a fixed order: plan the flight, place the template icon on the won widget,
// announce the counts to menu and account bar, wait for the card displays, then launch the copies.
// It ends by starting the "change" events, which lead on to the arrow's return and the gauge.
engine::Routine UILuckySpin::ShowObtainEffect() {
  engine::Ref<UILuckySpin> self(this);
  // PlanObtain works backwards from totals that already hold prize and bonus, so the reply must
  // have been applied to the game data before this point. Without game data both totals are 0.
  const auto game = UserDataManager::instance().game_data();
  const int64_t gold = game != nullptr ? game->gold : 0;
  const int64_t cash = game != nullptr ? game->Cash() : 0;
  const LuckySpinRules::Plan plan = LuckySpinRules::PlanObtain(reward_type_, reward_amount_, BonusBefore(), gold, cash);
  // A negative index, meaning no widget was found, is read as the first widget; with no widgets
  // the flight starts from the screen's own transform.
  UILuckySpin_item* item = spin_item.empty() ? nullptr : spin_item[static_cast<size_t>(std::max(target_index_, 0))];
  engine::Transform* from = item != nullptr ? &item->transform() : &transform();
  engine::Image* source = nullptr;
  bool card = false;
  // move_param is shared with BonusFlight, which sets block_scaleing to true for gold and ruby, so
  // it is put back for each prize.
  move_param.destroy_delay_time = 0.0f;
  move_param.block_scaleing = false;
  const auto to_menu = [this] {
    move_param.dest_tr = Hooks().menu_castle_icon ? Hooks().menu_castle_icon() : nullptr;
    move_param.callback_obj = Hooks().menu_object ? Hooks().menu_object() : nullptr;
    move_param.callback_name = "OnMoveIconComplete";
  };
  const auto to_bar = [this](int32_t type, const char* message) {
    // The account bar gets one message name per currency, unlike the menu, which gets the same
    // name for each kind of prize.
    move_param.dest_tr = Hooks().account_icon ? Hooks().account_icon(type) : nullptr;
    move_param.callback_obj = Hooks().account_object ? Hooks().account_object() : nullptr;
    move_param.callback_name = message;
  };
  const auto place = [from](engine::Image* image, float scale) {
    if (image == nullptr) return;
    image->transform().SetPosition(from->position());
    image->transform().SetLocalScale({scale, scale, 1});
  };
  int burst = kIconBurst;
  switch (plan.flight) {
    case LuckySpinRules::Flight::Gold:
      to_bar(10, "OnMoveIconCompleteGold");
      source = reward_icon[0];
      place(source, 0.3f);
      break;
    case LuckySpinRules::Flight::Ruby:
      to_bar(30, "OnMoveIconCompleteRuby");
      source = reward_icon[1];
      place(source, 0.3f);
      break;
    case LuckySpinRules::Flight::Key:
      to_menu();
      source = reward_icon[2];
      place(source, 1.0f);
      break;
    case LuckySpinRules::Flight::Essence:
      to_menu();
      source = reward_icon[3];
      place(source, 0.4f);
      break;
    case LuckySpinRules::Flight::VipPiece:
      to_menu();
      source = reward_icon[3];
      place(source, 0.8f);
      break;
    case LuckySpinRules::Flight::Card:
      // Raised here and lowered by the small routine below after clip_seconds; the wait further
      // down holds the launch until then.
      reward_card_product_ = true;
      card = true;
      to_menu();
      if (move_param.dest_tr != nullptr) move_param.dest_tr->SetLocalScale({1, 1, 1});
      if (reward_card != nullptr) {
        source = reward_card->gameObject()->GetComponent<engine::Image>();
        ShowWonCard();
        reward_card->transform().SetPosition(from->position());
        reward_card->gameObject()->SetActive(true);
        if (auto* ani = reward_card->gameObject()->GetComponent<engine::Animator>()) ani->SetTrigger(engine::NameHash("cardscale"));
      }
      burst = kCardBurst;
      // The enlarge clip hands the card on at its end (its event 0).
      Host()->StartCoroutine([](engine::Ref<UILuckySpin> s, float wait) -> engine::Routine {
        // The lambda captures nothing and takes its values as parameters, which are copied into
        // the coroutine's frame. Captures would live in the closure, a temporary that is gone by
        // the time the routine resumes.
        co_await engine::WaitForSeconds(wait);
        if (UILuckySpin* spin = s.get()) spin->reward_card_product_ = false;
      }(self, clip_seconds));
      break;
    case LuckySpinRules::Flight::OwnIcon:
      // Packs, skins and the rest fly one icon of their own home.
      to_menu();
      source = reward_icon[3];
      place(source, 0.4f);
      break;
  }
  if (engine::GameObject* fx = tr_eff[static_cast<size_t>(burst)]) {
    fx->transform().SetPosition(from->position());
    fx->SetActive(true);
  }
  // Both counts are announced before the first icon is launched, so the receivers know what to
  // expect when arrivals come in.
  if (plan.menu_icons > 0 && Hooks().menu_move_icon_count) Hooks().menu_move_icon_count(plan.menu_icons);
  if (Hooks().account_count_up) {
    // The lists can hold two entries, prize then bonus. A gold bonus is therefore announced here
    // already, although its icons fly later from BonusFlight.
    if (!plan.ruby_steps.empty()) Hooks().account_count_up(30, plan.ruby_steps, plan.ruby_totals);
    if (!plan.gold_steps.empty()) Hooks().account_count_up(10, plan.gold_steps, plan.gold_totals);
  }
  // A card new to the player is shown first, and the flight waits until that display is closed.
  if (new_card_ && Hooks().show_new_card) {
    Hooks().show_new_card(reward_ref_id_);
    while (Hooks().new_card_shown && Hooks().new_card_shown()) {
      co_await engine::NextFrame();
      if (self.get() == nullptr) co_return;
    }
  }
  // Passes at once for prizes other than cards, and also when the new-card display outlasted
  // clip_seconds.
  while (reward_card_product_) {
    co_await engine::NextFrame();
    if (self.get() == nullptr) co_return;
  }
  SetShown(reward_card != nullptr ? reward_card->gameObject() : nullptr, false);
  // Each clone shows the prize's own icon; the templates stay as built.
  launch_sprite_ = IconOf(reward_type_);
  // These types share the fourth template, so the copies take the sprite shown on the won widget
  // in place of the payment icon.
  if (plan.flight == LuckySpinRules::Flight::OwnIcon && item != nullptr && item->img_icon != nullptr) {
    launch_sprite_ = item->img_icon->sprite();
  }
  co_await LaunchIcons(plan.icons, source, 0.8f, false, card);
  if (self.get() == nullptr) co_return;
  Trigger("change");
  PlayClip("change");
}

// Launches n copies of the source image one after another; the caller must have filled in the
// destination and callback of move_param before. Zero or fewer copies launch nothing.
engine::Routine UILuckySpin::LaunchIcons(int n, engine::Image* source, float gx_range, bool fixed_gy, bool card) {
  engine::Ref<UILuckySpin> self(this);
  move_param.obj_base = source;
  for (int i = 0; i < n; ++i) {
    move_param.gravity_x = Random(-gx_range, gx_range);
    move_param.gravity_y = fixed_gy ? 0.5f : Random(0.3f, 0.8f);
    if (UIMoveToObj* copy = move_param.CreateMoveFader()) {
      if (card) {
        DressCardClone(*copy->gameObject());
      } else if (auto* image = copy->gameObject()->GetComponent<engine::Image>(); image != nullptr && !launch_sprite_.empty()) {
        image->set_sprite(launch_sprite_);
      }
      copy->StartMove();
      ++launched_icons_;
    }
    // Pausing after even indexes sends the first icon alone and the rest in pairs: 20 icons take
    // ten pauses, about one second.
    if (i % 2 == 0) {
      co_await engine::WaitForSeconds(0.1f);
      if (self.get() == nullptr) co_return;
    }
  }
}

// The won card, new to the player's eyes: its face without the previous
// card's.
void UILuckySpin::ShowWonCard() {
  // The caller has checked reward_card for null. Clearing first means an unknown ref id leaves an
  // empty face rather than the last prize's card.
  reward_card->ClearCardItem();
  auto card = std::make_shared<CardItem>();
  card->ref_id = reward_ref_id_;
  card->card_state = CardItem::kNew;
  // Takes the level from the owned card if there is one; otherwise CardItem's default level
  // stands.
  if (auto owned = UserDataManager::instance().FindCard(reward_ref_id_)) card->level = owned->level;
  if (RefRows::Probe<RefActor>(reward_ref_id_) != nullptr) reward_card->Setup(std::move(card), false);
}

// A flying copy of the card: only its face shows, with the amount won.
void UILuckySpin::DressCardClone(engine::GameObject& clone) const {
  if (auto* image = clone.GetComponent<engine::Image>()) image->set_enabled(false);
  if (auto* button = clone.GetComponent<engine::Button>()) button->set_enabled(false);
  auto* face = clone.GetComponent<UICard>();
  if (face == nullptr) return;
  face->ClearCardItem();
  if (const RefActor* actor = RefRows::Probe<RefActor>(reward_ref_id_)) face->Setup(*actor, false);
  // The level text is borrowed for the amount, such as x3, so it is written after Setup has filled
  // in the face.
  if (face->txt_level != nullptr) face->txt_level->set_text("x" + std::to_string(reward_amount_));
}

// Empty because the arrivals of this screen's icons are reported to the menu or account object set
// in callback_obj.
void UILuckySpin::OnMoveIconComplete() {}

// Maps a clip name to the event numbers that follow it; an unknown name starts nothing.
void UILuckySpin::PlayClip(const char* name) {
  const std::string clip = name;
  if (clip == "change") {
    Host()->StartCoroutine(ClipEvents({0, 2, 4}));
  } else if (clip == "bonus") {
    Host()->StartCoroutine(ClipEvents({9}));
  } else if (clip == "full") {
    Host()->StartCoroutine(ClipEvents({5}));  // the video button gives way to the free one
  } else if (clip == "fullused") {
    Host()->StartCoroutine(ClipEvents({6}));  // and back once the free spin is used
  } else if (clip == "close") {
    Host()->StartCoroutine(ClipEvents({3}));
  }
}

// Takes the list by value so the coroutine owns its copy; callers pass temporaries that end before
// the first wait is over.
engine::Routine UILuckySpin::ClipEvents(std::vector<int> events) {
  engine::Ref<UILuckySpin> self(this);
  for (int e : events) {
    // The wait comes before each event, so for 0, 2, 4 they fall at one, two and three times
    // clip_seconds. The order counts: event 4 starts the gauge after event 2 has renewed the
    // reward list.
    co_await engine::WaitForSeconds(clip_seconds);
    UILuckySpin* s = self.get();
    if (s == nullptr) co_return;
    s->OnAnimationProcess(e);
  }
}

void UILuckySpin::OnAnimationProcess(int index) {
  switch (index) {
    case 0:
      SetShown(tr_stop_group, false);
      break;
    case 2:
      // Must be true before the routine starts, because LastRewardProduction ends as soon as it
      // sees the flag false.
      last_update_ = true;
      Host()->StartCoroutine(LastRewardProduction());
      ResetRewardList();
      RefreshRibbonRarity();
      if (!ribbon_change_ani_.empty()) {
        Sound("luckyspin_change");
        if (ribbon_ani != nullptr) ribbon_ani->SetTrigger(engine::NameHash(ribbon_change_ani_));
      }
      break;
    case 3:
      // Ends a return to rest that is still running, before the screen is hidden.
      last_update_ = false;
      if (Hooks().show_stacked) Hooks().show_stacked();
      SetShown(tr_stop_group, false);
      UIBase::Hide();
      gameObject()->SetActive(false);
      break;
    case 4:
      ActiveObject();
      Gauge_Update();
      break;
    case 5:
      SetShown(tr_turn_group[0], false);
      break;
    case 6:
      SetShown(tr_turn_group[1], false);
      break;
    case 7:
      Sound("Positive_Medium_Impact_01_1");
      break;
    case 9:
      BonusMove();
      break;
    default:
      break;
  }
}

// Switches off the whole effect array, including the highlight and bursts left on by the spin, and
// turns the highlight back to 0 for the next one.
void UILuckySpin::ActiveObject() {
  for (engine::GameObject* fx : tr_eff) SetShown(fx, false);
  if (tr_eff[kSlotHighlight] != nullptr) tr_eff[kSlotHighlight]->transform().SetLocalRotationZ(0.0f);
  SetShown(ps_arrow_wheel, false);
  SetShown(ps_arrow_light, false);
}

// Shared ending of a spin with a bonus and one without: CompleteExpGaugeEase calls it directly,
// BonusFlight after its icons have flown.
void UILuckySpin::EndOfSpin() {
  Setup();
  view_product_ = false;
  pre_payment_free_ = false;
}

// Chooses the gauge's goal. A count above zero gives its share of the interval, such as 3 of 10
// for 0.3. A count of zero with a bonus due fills the gauge completely, because the count has
// already started over. A count of zero without a bonus hides the gauge and ends here, with no
// tween.
void UILuckySpin::Gauge_Update() {
  pre_payment_free_ = free_gacha_;
  const int32_t interval = ref_roulette_ != nullptr ? ref_roulette_->bonus_roulette_interval : 0;
  float target = 0.0f;
  if (cur_count_ > 0.0f) {
    SetShown(exp_gauge_bg != nullptr ? exp_gauge_bg->gameObject() : nullptr, true);
    SetShown(exp_gauge != nullptr ? exp_gauge->gameObject() : nullptr, true);
    target = LuckySpinRules::GaugeFill(cur_count_, interval);
    // The back fill jumps to the goal at once and the front fill catches up in GaugeTween.
    if (exp_gauge_bg != nullptr) exp_gauge_bg->set_fillAmount(target);
    // The count started again: the front fill goes back to empty first.
    if (exp_gauge != nullptr && exp_gauge->fillAmount() > target) exp_gauge->set_fillAmount(0.0f);
  } else if (!is_pre_reward_) {
    Setup();
    SetShown(exp_gauge_bg != nullptr ? exp_gauge_bg->gameObject() : nullptr, false);
    SetShown(exp_gauge != nullptr ? exp_gauge->gameObject() : nullptr, false);
    if (exp_gauge_bg != nullptr) exp_gauge_bg->set_fillAmount(0.0f);
    view_product_ = false;
    return;
  } else {
    target = 1.0f;
  }
  const float from = exp_gauge != nullptr ? exp_gauge->fillAmount() : 0.0f;
  Host()->StartCoroutine(GaugeTween(from, target));
}

engine::Routine UILuckySpin::GaugeTween(float from, float to) {
  engine::Ref<UILuckySpin> self(this);
  SetEffect(kGaugeEffect, true);
  float t = 0.0f;
  while (t < 1.0f) {
    co_await engine::NextFrame();
    if (self.get() == nullptr) co_return;
    // Runs for one second of game time; the cap at 1 makes the last frame land exactly on `to`,
    // however long that frame was.
    t = std::min(1.0f, t + engine().time().deltaTime());
    if (exp_gauge != nullptr) exp_gauge->set_fillAmount(from + (to - from) * t);
  }
  CompleteExpGaugeEase();
}

// Runs when the gauge tween is over and decides how the spin ends. With a bonus due it shows the
// full count, as in 10 / 10, and leaves the ending to clip event 9; otherwise it writes the new
// count and ends the spin itself.
void UILuckySpin::CompleteExpGaugeEase() {
  const int32_t interval = ref_roulette_ != nullptr ? ref_roulette_->bonus_roulette_interval : 0;
  if (is_pre_reward_) {
    if (exp_gauge != nullptr) exp_gauge->set_fillAmount(1.0f);
    if (text_gauge_value != nullptr) text_gauge_value->set_text(std::to_string(interval) + " / " + std::to_string(interval));
    Trigger("bonus");
    SetEffect(kBonusEffect, true);
    PlayClip("bonus");
    return;
  }
  if (cur_count_ <= 0.0f) {
    if (exp_gauge != nullptr) exp_gauge->set_fillAmount(0.0f);
  } else if (text_gauge_value != nullptr) {
    text_gauge_value->gameObject()->SetActive(true);
    text_gauge_value->set_text(LuckySpinRules::GaugeFull(cur_count_, interval)
                                   ? StringManager::FindUIString("SHOP_WHEEL_FULL")
                                   : LuckySpinRules::GaugeText(cur_count_, interval));
  }
  // The full-gauge text stays until the next spin's set-up.
  const std::string shown = text_gauge_value != nullptr ? text_gauge_value->text() : std::string();
  // The text was copied just before because Setup, called in here, may replace it; it is written
  // back only for a full gauge.
  EndOfSpin();
  if (text_gauge_value != nullptr && LuckySpinRules::GaugeFull(cur_count_, interval)) text_gauge_value->set_text(shown);
}

void UILuckySpin::BonusMove() { StartCoroutine(BonusFlight()); }

// Flies the bonus from its picture to its target, then ends the spin and sets up the next bonus.
// The account bar was told of gold and ruby bonuses in ShowObtainEffect, so no count-up is
// announced again.
engine::Routine UILuckySpin::BonusFlight() {
  engine::Ref<UILuckySpin> self(this);
  // Without a bonus row the type falls back to 30. Clearing the lowest bit folds 11, 31 and 121
  // into 10, 30 and 120.
  const int32_t type = (ref_page_bonus_ != nullptr ? ref_page_bonus_->reward_type : 30) & ~1;
  // The cap of 20 equals the one PlanObtain puts on the bonus step, so a change to one needs the
  // same change to the other.
  const int m = std::clamp(pre_reward_amount_, 0, 20);
  engine::Image* source = nullptr;
  const auto place = [this](engine::Image* image) {
    if (image == nullptr || img_pre_reward == nullptr) return;
    image->transform().SetPosition(img_pre_reward->transform().position());
    image->transform().SetLocalScale({0.4f, 0.4f, 1});
  };
  if (type == 10 || type == 30) {
    move_param.dest_tr = Hooks().account_icon ? Hooks().account_icon(type) : nullptr;
    move_param.callback_obj = Hooks().account_object ? Hooks().account_object() : nullptr;
    move_param.callback_name = type == 10 ? "OnMoveIconCompleteGold" : "OnMoveIconCompleteRuby";
    move_param.block_scaleing = true;
    source = reward_icon[type == 10 ? 0 : 1];
  } else if (type == 120) {
    move_param.dest_tr = Hooks().menu_castle_icon ? Hooks().menu_castle_icon() : nullptr;
    move_param.callback_obj = Hooks().account_object ? Hooks().account_object() : nullptr;
    move_param.callback_name = "OnMoveIconComplete";
    source = reward_icon[3];
  }
  place(source);
  // A type outside 10, 30 and 120 has no source: nothing flies, but the pause and the ending below
  // still run.
  if (source != nullptr) {
    launch_sprite_ = img_pre_reward != nullptr ? img_pre_reward->sprite() : std::string();
    co_await LaunchIcons(m, source, 1.0f, true, false);
    if (self.get() == nullptr) co_return;
  }
  co_await engine::WaitForSeconds(2.5f);
  if (self.get() == nullptr) co_return;
  // EndOfSpin comes first, so the finished spin is closed before the next bonus is put on show.
  EndOfSpin();
  SetupPreReward();
}

// Moves the arrow back to 0 by one ReturnStep per frame. It stops at rest, when the screen or
// arrow is gone, or when event 3 clears last_update_.
engine::Routine UILuckySpin::LastRewardProduction() {
  engine::Ref<UILuckySpin> self(this);
  while (true) {
    co_await engine::EndOfFrame();
    UILuckySpin* s = self.get();
    if (s == nullptr || !s->last_update_ || s->tr_turn_arrow == nullptr) co_return;
    const LuckySpinRules::Rest rest =
        LuckySpinRules::ReturnStep(s->tr_turn_arrow->localRotationZ(), s->limited_speed, s->engine().time().deltaTime());
    s->tr_turn_arrow->SetLocalRotationZ(rest.angle);
    if (rest.done) {
      s->last_update_ = false;
      co_return;
    }
  }
}
