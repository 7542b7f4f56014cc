/*
 * Assembles the guild-ship confirm popup from plain boxes, labels and buttons on a 900 by 1100
 * panel. Each part the screen updates later is stored in one of its public fields, and the buttons
 * call straight into its handlers.
 */
#include "ui/screens/social/match/MatchSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/match/UIGuildshipMatch_Confirm.h"

namespace SocialSamples {

using namespace GuildSampleParts;

UIGuildshipMatch_Confirm* BuildGuildshipConfirm(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("GuildshipConfirm", ui_root, {900, 1100}, &background);
  // The screen component goes on the panel's parent, so switching its object off hides the panel
  // too.
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIGuildshipMatch_Confirm>();
  screen->background = background;
  screen->txt_title = Label("Title", panel, {0, 480}, {800, 60}, 34);
  screen->icon_opponent_honor = Box("HostHonor", panel, {-330, 380}, {90, 90}, {0.5f, 0.5f, 0.6f, 1});
  screen->icon_opponent_league = Box("HostLeague", panel, {-250, 400}, {44, 44}, {0.8f, 0.7f, 0.3f, 1});
  screen->txt_message = Label("Message", panel, {60, 380}, {620, 50}, 26);
  screen->icon_map = Box("Map", panel, {0, 220}, {320, 180}, {0.3f, 0.5f, 0.35f, 1});
  screen->icon_info =
      Tap("MapInfo", panel, {190, 280}, {50, 50}, [screen] { screen->OnBtnActiveMinimap(); }, "i")->gameObject()->GetComponent<engine::Image>();
  screen->txt_map_name = Label("MapName", panel, {0, 100}, {500, 44}, 28);
  // These two captions never change, so no field keeps them.
  Label("You", panel, {-200, 40}, {300, 40}, 26, "Your hero");
  Label("Host", panel, {200, 40}, {300, 40}, 26, "Host's hero");
  // Order matters: the screen writes the player's hero to index 0 and the host's to index 1.
  screen->icon_heros = {Box("MyHero", panel, {-200, -110}, {200, 220}, {0.6f, 0.45f, 0.3f, 1}),
                        Box("HostHero", panel, {200, -110}, {200, 220}, {0.45f, 0.3f, 0.6f, 1})};
  screen->txt_hero_name = Label("HeroName", panel, {-200, -250}, {300, 40}, 26);
  // True steps back through the hero list and false steps forward.
  Tap("Left", panel, {-360, -110}, {80, 120}, [screen] { screen->OnBtnSelectHero(true); }, "<");
  Tap("Right", panel, {-40, -110}, {80, 120}, [screen] { screen->OnBtnSelectHero(false); }, ">");
  screen->btn_confirm = Tap("Join", panel, {-170, -440}, {300, 100}, [screen] { screen->OnBtnStartMatch(); }, "Join");
  screen->btn_close = Tap("Close", panel, {170, -440}, {300, 100}, [screen] { screen->OnBtnClose(); }, "Close");
  return screen;
}

}  // namespace SocialSamples
