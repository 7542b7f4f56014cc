/*
 * Builds a battle log row out of plain boxes and labels and links them to the row's component.
 * BuildBattleLogRow makes the board and the header texts, then calls Panel once for each side, and
 * Panel calls CardFace for the card template that its strip holds. Positions are offsets from the
 * parent's centre, so left edges are negative halves of a width.
 */
#include "ui/screens/social/mail/BattleLogSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/mail/UIMail_BattleLog_Item.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

// Side of the square card frame; the card's parts and the height of the card strip are worked out
// from it.
constexpr float kCard = 66.0f;

// A small card face: its frame is the slot, the icon and level on it.
UICard* CardFace(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Card", parent, {0, 0}, {kCard, kCard});
  o->AddComponent<engine::Image>()->set_color({0.35f, 0.35f, 0.42f, 1});
  auto* card = o->AddComponent<UICard>();
  // With a side of 66 the icon is 56 by 48, moved up by 4 to leave room for the ribbon and level
  // at the bottom.
  card->icon = Box("Icon", o, {0, 4}, {kCard - 10, kCard - 18}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = Box("Ribbon", o, {0, -kCard / 2 + 6}, {kCard, 10}, {0.8f, 0.7f, 0.3f, 1});
  // Centred at -33 - 12 = -45, so the name sits below the frame, whose lower edge is at -33.
  card->txt_name = Label("Name", o, {0, -kCard / 2 - 12}, {kCard + 20, 20}, 14);
  card->txt_level = Label("Level", o, {0, -kCard / 2 + 8}, {kCard, 18}, 14);
  // The template stays inactive so that it does not appear as a card itself; Panel hands it over
  // as card_source.
  o->SetActive(false);
  return card;
}

UIMail_BattleLog_Player* Panel(const std::string& name, engine::GameObject* parent, Vector2f at, float width) {
  engine::GameObject* o = Rect(name, parent, at, {width, 220});
  auto* panel = o->AddComponent<UIMail_BattleLog_Player>();
  panel->content_root = Box("Back", o, {0, 0}, {width, 216}, {0.20f, 0.22f, 0.30f, 1})->gameObject();
  // Parts on the left are placed from this edge and the castle and profile parts from its mirror
  // image. For a width of 480 it is -240, which puts the hero at -185 and the castle label at 180.
  const float left = -width / 2;
  panel->img_hero = Box("Hero", o, {left + 55, 55}, {90, 90}, {0.6f, 0.45f, 0.3f, 1});
  panel->txt_heroLevel = Label("HeroLevel", o, {left + 55, 0}, {90, 26}, 18);
  panel->img_league = Box("League", o, {left + 130, 80}, {40, 40}, {0.8f, 0.7f, 0.3f, 1});
  panel->txt_name = Label("Name", o, {left + 330, 80}, {330, 36}, 24);
  panel->txt_name->set_alignment(engine::TextAnchor::MiddleLeft);
  panel->txt_clan_name = Label("Guild", o, {left + 330, 45}, {330, 28}, 18);
  panel->txt_clan_name->set_alignment(engine::TextAnchor::MiddleLeft);
  panel->txt_point = Label("Points", o, {left + 330, 12}, {330, 28}, 20);
  panel->txt_point->set_alignment(engine::TextAnchor::MiddleLeft);
  panel->txt_battle_townhall_level = Label("Castle", o, {-left - 60, 80}, {100, 28}, 18);
  panel->btn_profile = Tap("Profile", o, {-left - 60, 30}, {100, 50}, [] {}, "Profile");
  panel->card_root = Rect("Cards", o, {0, -62}, {width - 20, kCard});
  auto* row = panel->card_root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 8.0f;
  // Keeps the cards next to each other at the set spacing instead of spreading them over the whole
  // strip.
  row->childForceExpandWidth = false;
  panel->card_source = CardFace(panel->card_root);
  panel->empty_slot = "slot_card_empty";
  return panel;
}

}  // namespace

UIMail_BattleLog_Item* BuildBattleLogRow(engine::GameObject& content, float width) {
  engine::GameObject* o = Rect("BattleLog", &content, {0, -170}, {width, 330});
  auto* row = o->AddComponent<UIMail_BattleLog_Item>();
  row->root = Rect("Root", o, {0, 0}, {width, 330});
  row->resurltBoard = Box("Board", row->root, {0, 0}, {width, 326}, {0.24f, 0.27f, 0.35f, 1});
  // Victory first, defeat second; the colours in the next list follow the same order.
  row->resultBoardSprite = {"board_result_victory", "board_result_defeat"};
  row->clr_battle_result = {{0.95f, 0.8f, 0.3f, 1}, {0.7f, 0.7f, 0.75f, 1}};
  row->txt_battle_result = Label("Result", row->root, {-width / 2 + 120, 135}, {220, 44}, 32);
  row->txt_time = Label("Ago", row->root, {width / 2 - 150, 135}, {280, 30}, 20);
  // This title and its score sit side by side, while the title without a score is centred and
  // overlaps them, so the two forms are alternatives.
  row->txt_battle_Type_with_score = Label("TypeScored", row->root, {-60, 135}, {260, 34}, 24);
  row->txt_result_score = Label("Score", row->root, {110, 135}, {120, 34}, 26);
  row->txt_battle_Type_non_score = Label("Type", row->root, {0, 135}, {300, 34}, 24);
  row->txt_battle_time = Label("Duration", row->root, {0, 100}, {200, 28}, 20);
  // For a row 1000 wide each panel is 480, centred at -250 and 250. That leaves a gap of 20 in the
  // middle and 10 at each outer edge.
  const float panel_width = width / 2 - 20;
  row->players = {Panel("Own", row->root, {-width / 4, -40}, panel_width),
                  Panel("Opponent", row->root, {width / 4, -40}, panel_width)};
  // The handlers keep a plain pointer to the row; the buttons are built under the row's own root,
  // so they belong to the same object tree.
  Tap("Stats", row->root, {-200, 100}, {150, 40}, [row] { row->OnBtnBattleInfo(); }, "Stats");
  Tap("Replay", row->root, {200, 100}, {150, 40}, [row] { row->OnBtnReplay(); }, "Replay");
  return row;
}

}  // namespace SocialSamples
