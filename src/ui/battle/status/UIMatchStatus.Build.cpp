// The bar's scene: the timer, the sudden-death timer with both town halls'
// scores and gauges, the challenge timer and the debug win buttons, across
// the top of the battle canvas.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UINetAntenna.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIOpponentDeckMulti.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"

namespace {

// Assembles the status bar's object tree in code and stores the pieces in the fields of
// UIMatchStatus, through which the bar's other methods later update them. Build makes the root and
// its component first, because the group builders write through a reference to that component.
// Panel, Label and Gauge each make one object with its graphic. Order matters where a part reuses
// an earlier one, such as the opponent's name label, which belongs to the deck view.
constexpr engine::Color kBarColour{0.08f, 0.1f, 0.16f, 0.85f};
constexpr engine::Color kSuddenColour{0.45f, 0.06f, 0.04f, 0.9f};
constexpr engine::Color kGaugeColour[2] = {{0.2f, 0.6f, 1.0f, 1.0f}, {1.0f, 0.3f, 0.2f, 1.0f}};

// The Image is added unconditionally, so code in this file that calls GetComponent for it on a
// panel uses the result without a null check. "card_slot" is only the starting sprite; callers may
// replace it.
engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                          engine::Color colour) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, size);
  auto* image = o->AddComponent<engine::Image>();
  image->set_sprite("card_slot");
  image->set_color(colour);
  return o;
}

// The box is 8 units taller than the font size, so a size of 40 gives a box 48 high.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, int size, float width = 220) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, {width, static_cast<float>(size) + 8});
  auto* text = o->AddComponent<engine::Text>();
  text->set_fontSize(size);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  return text;
}

// A gauge is a panel whose image is driven by its fill amount. It starts full and 200 by 14; a
// caller that wants another size sets it afterwards.
engine::Image* Gauge(const std::string& name, engine::GameObject* parent, Vector2f at, engine::Color colour) {
  engine::GameObject* o = Panel(name, parent, at, {200, 14}, colour);
  auto* image = o->GetComponent<engine::Image>();
  image->set_fillAmount(1.0f);
  return image;
}

void BuildSuddenDeath(UIMatchStatus& bar, engine::GameObject* top) {
  engine::GameObject* root = Panel("TimerSuddenDeath", top, {0, -20}, {640, 120}, kSuddenColour);
  bar.root_timer_sudden_death = root;
  bar.timer_animator_sudden_death = root->AddComponent<engine::Animator>();
  bar.txt_title_sudden_death = Label("Title", root, {0, 30}, 30, 560);
  bar.player_score = Label("PlayerScore", root, {-200, -10}, 28);
  bar.opponent_score = Label("OpponentScore", root, {200, -10}, 28);
  // Colour 0 is the player's and colour 1 the opponent's. The two sides mirror each other at 200
  // units left and right of the centre.
  bar.player_gauge = Gauge("PlayerGauge", root, {-200, -40}, kGaugeColour[0]);
  bar.opponent_gauge = Gauge("OpponentGauge", root, {200, -40}, kGaugeColour[1]);
}

// The practice counter with its gauge and notice, the challenge's next and
// previous unit of the opponent.
void BuildModes(UIMatchStatus& bar, engine::GameObject* top) {
  // This label has to exist before the end of the function, where the wave animator is added to
  // its object.
  bar.txt_wave_num = Label("WaveNum", top, {190, 10}, 26, 120);
  bar.gauge_wave_base = Gauge("WaveGaugeBase", top, {190, -20}, {0.5f, 0.5f, 0.5f, 1.0f});
  // Gauge makes 200 by 14 boxes, so both are resized to the same 120 by 12. The coloured gauge is
  // a child at offset 0 and covers the grey base exactly, which lets the base show wherever the
  // fill falls short.
  bar.gauge_wave_base->gameObject()->GetComponent<engine::RectTransform>()->SetSize({120, 12});
  bar.gauge_wave = Gauge("WaveGauge", bar.gauge_wave_base->gameObject(), {0, 0}, {1.0f, 0.8f, 0.2f, 1.0f});
  bar.gauge_wave->gameObject()->GetComponent<engine::RectTransform>()->SetSize({120, 12});
  bar.tr_wave_noti = Panel("WaveNotice", top, {0, -230}, {520, 64}, kBarColour);
  bar.txt_wave_noti = Label("Text", bar.tr_wave_noti, {0, 0}, 30, 500);
  // Below the ping and network labels, clear of both.
  engine::GameObject* next = WidgetSamples::Rect("ChallengeNext", top, {-230, -160}, {140, 64});
  bar.tr_challenge_next_root = next;
  bar.challenge_next_ani = next->AddComponent<engine::Animator>();
  // The coming unit is large and opaque, the previous one small and faded to 0.6. Their centres
  // are 70 apart and their half widths 29 and 20, which leaves a gap of 21.
  // UpdateChallengeNextUnit hands the sprite on from the first to the second.
  bar.icon_next_unit = Panel("NextUnit", next, {30, 0}, {58, 58}, {1, 1, 1, 1})->GetComponent<engine::Image>();
  bar.icon_old_unit = Panel("OldUnit", next, {-40, 0}, {40, 40}, {1, 1, 1, 0.6f})->GetComponent<engine::Image>();
  bar.challenge_wave_animator = bar.txt_wave_num->gameObject()->AddComponent<engine::Animator>();
}

// The opponent's league, guild emblem (background and symbol) and name.
void BuildOpponentBadges(UIMatchStatus& bar, engine::GameObject* top) {
  bar.opponent_league_icon =
      Panel("OpponentLeague", top, {240, -60}, {36, 36}, {1, 1, 1, 1})->GetComponent<engine::Image>();
  engine::GameObject* back = Panel("GuildBack", top, {455, 5}, {44, 44}, {1, 1, 1, 1});
  bar.icon_guild_back_root = back;
  bar.icon_guild_back = back->GetComponent<engine::Image>();
  // The symbol is a child of the background, so it moves and hides with it. ApplyNarrowLayout
  // relies on this and shifts only the background.
  bar.icon_guild_symbol = Panel("Symbol", back, {0, 0}, {34, 34}, {1, 1, 1, 1})->GetComponent<engine::Image>();
  bar.txt_guild_name = Label("GuildName", top, {340, 5}, 18, 170);
}

}  // namespace

UIMatchStatus* UIMatchStatus::Build(engine::GameObject& canvas) {
  auto* canvas_rect = canvas.GetComponent<engine::RectTransform>();
  // Puts the bar's centre 80 units below the canvas's top edge, measured from the middle of the
  // canvas. A height of 1920 gives 960 - 80 = 880, the same value that is used when the canvas has
  // no RectTransform.
  const float top_y = canvas_rect != nullptr ? canvas_rect->size().y * 0.5f - 80.0f : 880.0f;
  engine::GameObject* top = WidgetSamples::Rect("MatchStatus", &canvas, {0, top_y}, {1000, 140});
  // The component is attached before any part is made, since the builders below fill its fields.
  auto* bar = top->AddComponent<UIMatchStatus>();
  bar->pivot_top = top;
  bar->ui_animator = top->AddComponent<engine::Animator>();
  engine::GameObject* timer = Panel("Timer", top, {0, 0}, {240, 70}, kBarColour);
  bar->root_timer = timer;
  bar->timer_animator = timer->AddComponent<engine::Animator>();
  bar->txt_remain_time = Label("RemainTime", timer, {0, 0}, 40);
  BuildSuddenDeath(*bar, top);
  // A challenge has no remaining time: its elapsed time takes the timer's box.
  engine::GameObject* challenge = Panel("ChallengeTime", timer, {0, 0}, {240, 70}, kBarColour);
  // A child of the timer's box, with the same size and offset 0, so it covers that box exactly and
  // disappears if the timer's root is hidden.
  bar->base_challenge_time = challenge;
  bar->txt_challenge_time = Label("Time", challenge, {-20, 0}, 34);
  bar->txt_challenge_time_frame = Label("Tenth", challenge, {65, 0}, 26);
  bar->btn_win = Panel("BtnWin", top, {-440, -60}, {90, 50}, kBarColour);
  Label("Text", bar->btn_win, {0, 0}, 20)->set_text("WIN");
  bar->btn_mode_win = Panel("BtnModeWin", top, {-340, -60}, {90, 50}, kBarColour);
  Label("Text", bar->btn_mode_win, {0, 0}, 20)->set_text("MODE");
  bar->opponent_deck = UIOpponentDeck::Build(*top, {200, -140});
  // This is the deck view's own label and not a second one, so text set through either pointer
  // shows in the same place. The deck therefore has to be built first.
  bar->opponent_name = bar->opponent_deck->txt_opponent_name;
  engine::GameObject* antenna = Panel("OpponentAntenna", top, {440, -60}, {40, 40}, kGaugeColour[0]);
  bar->opponent_antenna = antenna->AddComponent<UINetAntenna>();
  // The antenna does not get its animator by itself here; it is added to the same object and
  // handed over.
  bar->opponent_antenna->ani_antenna = antenna->AddComponent<engine::Animator>();
  bar->txt_my_ping = Label("MyPing", top, {-170, -60}, 24, 110);
  bar->txt_net_type = Label("NetType", top, {-170, -92}, 24, 110);
  bar->opponent_trophy = Label("OpponentTrophy", top, {330, -60}, 24, 160);
  // The same object as opponent_deck, kept as a plain object so that ApplyNarrowLayout can shift
  // it.
  bar->tr_oppoent_deck = bar->opponent_deck->gameObject();
  // Takes the same position as the single deck. Event 6 of OnAnimationProcess chooses between the
  // two by match type.
  bar->opponent_deck_multi = UIOpponentDeckMulti::Build(*top, {200, -140});
  BuildModes(*bar, top);
  BuildOpponentBadges(*bar, top);
  // Uses the bar's own object as the parent of its rows, so it can run only once the component is
  // attached. It leaves the rows' bubbles and emoticons hidden.
  bar->BuildTeamEmotions();
  bar->btn_quest = Panel("BtnQuest", top, {-300, 10}, {90, 50}, kBarColour);
  Label("Text", bar->btn_quest, {0, 0}, 20)->set_text("QUEST");
  bar->btn_quest->AddComponent<engine::RaycastTarget>();
  // The listener holds a plain pointer to the bar. The button sits under the object that carries
  // the bar, so the two belong to one tree.
  bar->btn_quest->AddComponent<QButton>()->AddListener([bar] { bar->OnClickQuest(); });
  bar->txt_team_score = Label("TeamScore", top, {0, -60}, 24, 160);
  // Left of the timer, clear of the menu button in the corner.
  bar->image_recoding_state = Panel("Recording", top, {-165, 0}, {28, 28}, {0.9f, 0.15f, 0.15f, 1});
  // Replaces the "card_slot" sprite that Panel sets; the red tint given above stays.
  bar->image_recoding_state->GetComponent<engine::Image>()->set_sprite("icon_recording");
  // Shown only while a capture records.
  bar->image_recoding_state->SetActive(false);
  return bar;
}
