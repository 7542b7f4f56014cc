/*
 * Builds the rank-up presentation and the move-up popup in code and wires their parts into the
 * fields UIRankUp and UIPopupRankUp work with. Timing is data here: the timeline's signals and the
 * clips' events carry the numbers that the screens' OnAnimationProcess handlers act on, so
 * changing a number or its order changes the flow, not just the look. Each builder covers the
 * whole of the given root, which must have a RectTransform, and returns its object inactive.
 * Listeners for the full-screen and skip buttons are left to InitSingleton, which has to run
 * before those buttons do anything.
 */
#include "ui/screens/stats/rankup/RankUpSamples.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/stats/rankup/UICastleUnlockCard.h"
#include "ui/screens/stats/rankup/UIPopupRankUp.h"
#include "ui/screens/stats/rankup/UIRankUp.h"

namespace RankUpSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr Vector2f kCard{150, 200};
// The message name carried by the clip events. It has to equal the name under which UIRankUp and
// UICastleUnlockCard register their handlers, or the card would never turn face up and the screen
// would never close.
constexpr const char* kEvent = "OnAnimationProcess";

// The timeline's signals: the start's effect, the glow, the change to the
// new league, the new league's effect, the unlocked cards, their turn, and
// the end of a timeline that has no cards to turn.
std::vector<engine::PlayableDirector::Signal> RankUpSignals() {
  // Each pair is seconds and event number. Event 7 has to precede 8, since 7 makes the cards that
  // 8 turns, and the 0.4 s between them lets the first cards appear. Event 3 comes last because it
  // tests whether cards are on show: with cards it does nothing, and the last card's turn releases
  // the screen instead.
  return {{0.2f, 1}, {0.4f, 5}, {0.9f, 2}, {1.1f, 6}, {1.3f, 9}, {1.6f, 7}, {2.0f, 8}, {2.4f, 3}};
}

// An unlocked card: face down over its face until it turns.
engine::GameObject* CardItem(engine::GameObject* parent) {
  engine::GameObject* o = Rect("UnlockedCard", parent, {0, 0}, kCard);
  auto* face = o->AddComponent<UICard>();
  auto* turning = o->AddComponent<UICastleUnlockCard>();
  engine::GameObject* front = Rect("Face", o, {0, 0}, kCard);
  Panel("Frame", front, {0, 0}, kCard, {0.35f, 0.35f, 0.42f, 1});
  // Positions are measured from the card's centre, so its edges lie at y 100 and -100. The icon is
  // 134 by 140 and spans -56 to 84, the ribbon -76 to -64 and the name -99 to -77, which stacks
  // them without overlap.
  face->icon = Panel("Icon", front, {0, 14}, {kCard.x - 16, kCard.y - 60}, {0.6f, 0.5f, 0.35f, 1});
  face->rarity_ribbon = Panel("Ribbon", front, {0, -kCard.y / 2 + 30}, {kCard.x, 12}, {0.8f, 0.7f, 0.3f, 1});
  face->txt_name = Label("Name", front, {0, -kCard.y / 2 + 12}, {kCard.x, 22}, 16, "");
  face->txt_level = Label("Level", front, {0, kCard.y / 2 - 14}, {kCard.x, 20}, 14, "");
  engine::GameObject* back = Panel("Back", o, {0, 0}, kCard, {0.25f, 0.2f, 0.45f, 1})->gameObject();
  Panel("BackMark", back, {0, 0}, {60, 60}, {0.85f, 0.75f, 0.3f, 1});
  turning->tr_face[0] = back;
  turning->tr_face[1] = front;
  turning->tr_effect = Panel("Glow", o, {0, kCard.y / 2 + 8}, {kCard.x, 8}, {1.0f, 0.9f, 0.4f, 1})->gameObject();
  auto* animator = o->AddComponent<engine::Animator>();
  engine::AnimationClip show{"show", Timing::kCardShow, {}, {}};
  show.curves.push_back({"", engine::ClipProperty::Scale, {{{0.0f, 0.3f}, {Timing::kCardShow, 1.0f}}},
                         engine::EaseType::easeOutBack});
  // The card narrows to 0.05 of its width at 0.2 s and is full again at 0.4 s. Event 1 falls on
  // the narrowest moment, so the change from back to face is hardly seen; event 3 marks the end of
  // the turn. Moving one time means moving the other.
  engine::AnimationClip rotate{"rotate", Timing::kCardTurn,
                               {{Timing::kCardTurn / 2, kEvent, 1}, {Timing::kCardTurn, kEvent, 3}}, {}};
  rotate.curves.push_back({"", engine::ClipProperty::ScaleX,
                           {{{0.0f, 1.0f}, {Timing::kCardTurn / 2, 0.05f}, {Timing::kCardTurn, 1.0f}}},
                           engine::EaseType::linear});
  animator->set_clips({std::move(show), std::move(rotate)});
  turning->animator = animator;
  return o;
}

// The league's emblem with its two swords.
std::array<engine::Image*, 3> Emblem(const std::string& name, engine::GameObject* parent, Vector2f at, float scale) {
  return {Panel(name, parent, at, {240 * scale, 240 * scale}, {0.8f, 0.7f, 0.3f, 1}),
          Panel(name + "SwordL", parent, {at.x - 170 * scale, at.y}, {50 * scale, 200 * scale}, {0.75f, 0.75f, 0.8f, 1}),
          Panel(name + "SwordR", parent, {at.x + 170 * scale, at.y}, {50 * scale, 200 * scale}, {0.75f, 0.75f, 0.8f, 1})};
}

void UnlockedCards(UIRankUp& screen, engine::GameObject* parent) {
  engine::GameObject* pivot = Rect("UnlockedCards", parent, {0, -380}, {960, 330});
  Label("Title", pivot, {0, 140}, {900, 44}, 30, "New cards");
  engine::GameObject* view = Rect("Viewport", pivot, {0, -20}, {940, 240});
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  engine::GameObject* content = Rect("Content", view, {0, 0}, {940, 220});
  auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
  // With cards 150 wide and gaps of 16, five take 814 of the viewport's 940, while six would take
  // 980 and need the horizontal scrolling.
  row->spacing = 16;
  row->childForceExpandWidth = false;
  scroll->content = content->GetComponent<engine::RectTransform>();
  screen.pivot_unlock_cards = pivot;
  screen.contents_root = &content->transform();
  screen.sr_unlock_card_root = scroll;
  // The template hangs under the pivot, not under the scrolled content, so it is not laid out
  // among its copies. UIRankUp::InitSingleton hides it and ShowRankUpInfo clones it.
  screen.item_source = CardItem(pivot);
}

}  // namespace

UIRankUp* BuildRankUp(engine::GameObject& ui_root) {
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("RankUp", &ui_root, {0, 0}, size);
  auto* screen = o->AddComponent<UIRankUp>();
  Panel("Shade", o, {0, 0}, size, {0.05f, 0.06f, 0.1f, 0.92f});
  // The action is empty because UIRankUp::InitSingleton adds the real listener. The button is
  // built early so that later parts, the skip button among them, lie above it.
  screen->btn_screen = PopupSamples::BuildTapButton("Screen", o, {0, 0}, size, [] {}, "", {0, 0, 0, 0});
  screen->bg_eff = Panel("Glow", o, {0, 380}, {520, 520}, {1.0f, 0.85f, 0.4f, 0.25f})->gameObject();
  screen->bg_eff->AddComponent<engine::ParticleSystem>();
  const engine::Color rings[] = {{0.5f, 0.8f, 1, 0.6f},  {0.6f, 0.6f, 0.7f, 0.6f}, {1, 0.8f, 0.3f, 0.6f}, {0.7f, 0.6f, 0.4f, 0.6f},
                                 {0.8f, 0.4f, 1, 0.6f},  {0.6f, 0.4f, 0.8f, 0.6f}, {1, 0.5f, 0.3f, 0.6f}};
  for (int i = 0; i < 7; ++i) {
    // Seven bars give the indices 0 to 6 that UIRankUp::EffectIndices can name. Even ones sit at y
    // 210 and odd ones at 198, so the 12-high bars form two touching rows.
    screen->tr_effect_rankup.push_back(
        Panel("Effect" + std::to_string(i), o, {0, 380 - 170.0f - 12 * (i % 2)}, {420, 12}, rings[i])->gameObject());
  }
  screen->img_cur_league = Emblem("League", o, {0, 380}, 1.0f);
  screen->img_next_league = Emblem("NextLeague", o, {0, 380}, 0.5f);
  for (engine::Image* image : screen->img_next_league) image->gameObject()->SetActive(false);
  screen->img_base = Panel("Bar", o, {0, 140}, {900, 110}, {0.3f, 0.3f, 0.45f, 1});
  screen->text_league = Label("LeagueName", o, {0, 140}, {880, 64}, 48, "");
  UnlockedCards(*screen, o);
  // Placed from the bottom right corner: at 180 by 80 the button keeps 30 units to the right edge
  // and 60 to the bottom, whatever the root's size.
  screen->btn_skip = PopupSamples::BuildTapButton("Skip", o, {size.x / 2 - 120, -size.y / 2 + 100}, {180, 80}, [] {},
                                                  "Skip", kButton);
  auto* animator = o->AddComponent<engine::Animator>();
  // "Up" carries no event. "End" sends event 4 as it finishes, and that event is what hides the
  // screen.
  animator->set_clips({engine::AnimationClip("Up", 0.1f), engine::AnimationClip("End", Timing::kEnd, {{Timing::kEnd, kEvent, 4}})});
  screen->animator = animator;
  auto* timeline = Rect("Timeline", o, {0, 0}, {1, 1})->AddComponent<engine::PlayableDirector>();
  timeline->signals = RankUpSignals();
  screen->timeline = {timeline};
  o->SetActive(false);
  return screen;
}

UIPopupRankUp* BuildPopupRankUp(engine::GameObject& ui_root) {
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("PopupRankUp", &ui_root, {0, 0}, size);
  auto* popup = o->AddComponent<UIPopupRankUp>();
  Panel("Shade", o, {0, 0}, size, {0, 0, 0, 0.6f});
  popup->btn_screen = PopupSamples::BuildTapButton("Screen", o, {0, 0}, size, [] {}, "", {0, 0, 0, 0});
  engine::GameObject* body = Panel("Body", o, {0, 0}, {820, 520}, {0.2f, 0.22f, 0.3f, 1})->gameObject();
  // The text is 260 high, so at 25.4 it reaches down to -104.6, and at the explanation's height of
  // 2 to -128. Both stay above the button row, whose top is at -130.
  popup->text_desc = Label("Desc", body, {0, 25.4f}, {760, 260}, 30, "");
  engine::GameObject* buttons = Rect("Buttons", body, {0, -180}, {780, 100});
  PopupSamples::BuildTapButton("Yes", buttons, {-250, 0}, {220, 80}, [popup] { popup->OnBtnYes(); }, "Yes", kButton);
  PopupSamples::BuildTapButton("No", buttons, {0, 0}, {220, 80}, [popup] { popup->OnBtnNo(); }, "No", kButton);
  PopupSamples::BuildTapButton("Info", buttons, {250, 0}, {220, 80}, [popup] { popup->OnBtnInfo(); }, "Info", kButton);
  popup->tr_pivot_btns = buttons;
  o->SetActive(false);
  return popup;
}

}  // namespace RankUpSamples
