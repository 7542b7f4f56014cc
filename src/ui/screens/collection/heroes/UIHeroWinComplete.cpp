/*
 * Presents a queue of hero edge changes one after another, waiting for a confirmation after each.
 * Setup queues the records and prepares the first, then ShowHeroWinComplete starts the Ceremony
 * coroutine, which alternates PresentEdge and SetupEdge until the queue is used up and then calls
 * Hide. OnAnimationProcess drives the steps within one presentation. _is_confirm and _show_index
 * connect the two sides: SetupEdge sets the first and advances the second, and the coroutine reads
 * both.
 */
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}

bool PresentationShowing() {
  const auto& ask = UIHeroWinComplete::hooks().presentation_showing;
  return ask && ask();
}

void BattlePageHeroSkin(bool shown) {
  if (const auto& set = UIHeroWinComplete::hooks().battle_page_hero_skin) set(shown);
}

// The edge widget set up for a level, hidden, and its icon's sprite copied
// into the effect image.
void PrepareEdge(UICardHeroEdge* edge, engine::Image* effect, int32_t level) {
  if (edge == nullptr) return;
  edge->Setup(level);
  SetShown(edge, false);
  // Read after Setup, so the effect shows the sprite of the level just set.
  if (effect != nullptr && edge->icon_hero_edge != nullptr) effect->set_sprite(edge->icon_hero_edge->sprite());
}

// Holds a Ref instead of a raw pointer and fetches the popup again after a wait, because it can be
// destroyed while the coroutine is suspended.
engine::Routine Ceremony(engine::Ref<engine::Component> popup) {
  while (PresentationShowing()) co_await engine::WaitForSeconds(UIHeroWinComplete::kWaitStep);
  auto* self = dynamic_cast<UIHeroWinComplete*>(popup.get());
  if (self == nullptr) co_return;
  BattlePageHeroSkin(false);
  self->Show();
  while (true) {
    self = dynamic_cast<UIHeroWinComplete*>(popup.get());
    if (self == nullptr) co_return;
    self->PresentEdge();
    while (true) {
      self = dynamic_cast<UIHeroWinComplete*>(popup.get());
      if (self == nullptr) co_return;
      // True means the confirmation is still awaited; SetupEdge sets the flag, and the wait ends
      // once it turns false.
      if (!self->is_confirm()) break;
      co_await engine::NextFrame{};
    }
    // SetupEdge has already advanced the index, so it names the next record. With 2 queued it is 1
    // after the first, which continues, and 2 after the second, which ends.
    if (!self->is_product() || self->show_index() >= self->queued()) {
      self->Hide();
      co_return;
    }
    self->SetupEdge();
    co_await engine::WaitForSeconds(UIHeroWinComplete::kBetweenEdges);
  }
}

}  // namespace

UIHeroWinComplete::Hooks& UIHeroWinComplete::hooks() {
  static Hooks hooks;
  return hooks;
}

void UIHeroWinComplete::InitSingleton() {
  UISingleton<UIHeroWinComplete>::InitSingleton();
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIHeroWinComplete, int>("OnAnimationProcess",
                                                                        &UIHeroWinComplete::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  gameObject()->SetActive(false);
}

// New records are appended to those still queued, and the presentation starts from the first. With
// nothing queued no edge is prepared.
void UIHeroWinComplete::Setup(const std::vector<UserHonorHeroEdge>& user_edge) {
  _list_user_edge.insert(_list_user_edge.end(), user_edge.begin(), user_edge.end());
  if (_list_user_edge.empty()) {
    engine::LogWarning("_list_user_edge.Count < 0");
    return;
  }
  _show_index = 0;
  SetupEdge();
}

void UIHeroWinComplete::ShowHeroWinComplete() {
  engine::Ref<engine::Component> self(this);
  // Runs on MainControl because the popup itself is inactive until the coroutine calls Show.
  engine::MainControl::instance().StartCoroutine(Ceremony(self));
}

void UIHeroWinComplete::SetupEdge() {
  if (_show_index < 0 || static_cast<size_t>(_show_index) >= _list_user_edge.size()) return;
  const UserHonorHeroEdge& edge = _list_user_edge[static_cast<size_t>(_show_index)];
  // These parts are hidden first so that PresentEdge and the animation steps can reveal them in
  // turn.
  for (engine::GameObject* part : {tr_ribbon, tr_eff_prev, tr_eff_cur, tr_eff_back, tr_btn_confirm}) SetShown(part, false);
  SetShown(icon_hero, false);
  if (icon_hero != nullptr) {
    // Random is -1 in these records, unlike the 0 used by UIChangeHero.
    if (edge.hero_ref_id == -1) {
      icon_hero->set_sprite(kRandomIcon);
    } else if (const RefActor* hero = RefRows::Probe<RefActor>(edge.hero_ref_id)) {
      const auto sprite = IconData::GetSprite(hero->icon);
      icon_hero->set_sprite(sprite != nullptr ? sprite->name : hero->icon);
    }
  }
  if (txt_complete_title != nullptr) {
    const RefHonorHeroEdge* row = RefRows::Probe<RefHonorHeroEdge>(edge.level);
    txt_complete_title->set_text(
        row != nullptr ? StringManager::FormatUIString("TROPHY_EDGE_NOTICE", {std::to_string(row->win_count)}) : std::string());
  }
  PrepareEdge(prev_edge, icon_prev_edge_eff, edge.prev_level);
  PrepareEdge(cur_edge, icon_cur_edge_eff, edge.level);
  _is_confirm = true;
  ++_show_index;
}

void UIHeroWinComplete::PresentEdge() {
  SetShown(tr_ribbon, true);
  SetShown(icon_hero, true);
  SetShown(prev_edge, true);
  if (prev_edge != nullptr) prev_edge->OnEdgeAnimation();
  SetShown(tr_eff_back, true);
  if (animator_product == nullptr) {
    // With no animator there are no events to advance the steps, so all three run at once;
    // otherwise the confirm button would stay hidden.
    for (int step = 0; step <= 2; ++step) OnAnimationProcess(step);
    return;
  }
  animator_product->SetTrigger(engine::NameHash("reward"));
}

// Step 0 starts the effect on the old edge, step 1 swaps the old edge for the new one with sound,
// and step 2 offers the confirm button. Other indexes are ignored.
void UIHeroWinComplete::OnAnimationProcess(int index) {
  switch (index) {
    case 0:
      SetShown(tr_eff_prev, true);
      return;
    case 1:
      SetShown(tr_eff_prev, false);
      SetShown(prev_edge, false);
      SetShown(tr_eff_cur, true);
      SetShown(cur_edge, true);
      if (cur_edge != nullptr) cur_edge->OnEdgeAnimation();
      if (SoundControl* sound = SoundControl::instance()) {
        sound->PlayUISound_WithDownVolumeBGM(Const::UISound_League_Promoted, 0.5f);
        sound->PlayUISound(Const::UISound_Effect_FlipCard_Legendry, 1);
      }
      return;
    case 2:
      SetShown(tr_btn_confirm, true);
      return;
    default:
      return;
  }
}

void UIHeroWinComplete::Show() {
  if (background != nullptr) background->SnapScreen();
  UIBase::Show();
}

void UIHeroWinComplete::Hide() {
  // Setup appends, so the queue is emptied here to keep presented records out of the next
  // ceremony.
  _list_user_edge.clear();
  _is_confirm = false;
  // Turns back on what the coroutine turned off before Show.
  BattlePageHeroSkin(true);
  if (background != nullptr) background->SetDisable();
  UIBase::Hide();
}
