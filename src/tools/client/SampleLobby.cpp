/*
 * Lays out the intro by code and fills it from a start record. Build makes the screen object, the
 * intro layer under it and the two rows, and stores them in the public fields that the other
 * methods use. InitSingleton then hides the intro, and ShowIntro writes both sides into the rows
 * and brings it up. Build has to come first, since ShowIntro uses the rows without a null check.
 */
#include "tools/client/SampleLobby.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "ui/screens/match/search/MatchPreparation.h"

// Only the intro layer is hidden; the object that holds the singleton stays active.
void SampleMatchScreens::InitSingleton() {
  UISingleton<SampleMatchScreens>::InitSingleton();
  if (intro != nullptr) intro->SetActive(false);
}

void SampleMatchScreens::ShowIntro(const TcpMapPacket& start, int32_t user_id) {
  const MatchPreparation::Start read = MatchPreparation::ReadStart(start, user_id);
  // The two indices are used only after ok(). With a record that does not read, the rows keep what
  // they held, yet the intro still comes up.
  if (read.ok()) {
    player_row->UpdateUserItem(read.members[static_cast<size_t>(read.player_index)], false);
    opponent_row->UpdateUserItem(read.members[static_cast<size_t>(read.opponent_index)], true);
  }
  if (txt_intro != nullptr) txt_intro->set_text("vs");
  if (intro != nullptr) intro->SetActive(true);
}

namespace SampleLobbySamples {
namespace {

// The base of every object here. Without a sprite name no Image is added, which leaves Picture,
// Row and the others free to add their own to the same object.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                         const std::string& sprite = {}) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  if (!sprite.empty()) o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o;
}

engine::Text* Label(engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  auto* text = Rect("Text", parent, at, size)->AddComponent<engine::Text>();
  text->set_fontSize(px);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  return text;
}

engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  return o->AddComponent<engine::Image>();
}

// One side's row: hero in its edge frame, player icon, name, guild, grade.
UIMatchStart_UserItem* Row(engine::GameObject* parent, const std::string& name, Vector2f at) {
  // Positions inside the row count from the row object, so both sides share one layout and differ
  // only in `at`.
  engine::GameObject* o = Rect(name, parent, at, {960, 300});
  o->AddComponent<engine::Image>()->set_color({0.16f, 0.14f, 0.24f, 0.85f});
  auto* row = o->AddComponent<UIMatchStart_UserItem>();
  engine::GameObject* edge = Rect("Edge", o, {-330, 0}, {240, 240});
  row->hero_edge = edge->AddComponent<UICardHeroEdge>();
  row->hero_edge->icon_hero_edge = edge->AddComponent<engine::Image>();
  row->hero_edge->icon_hero_edge->set_color({0.78f, 0.62f, 0.30f, 1.0f});
  // Beside the frame, not in it: a level without a frame hides the frame only.
  row->img_hero_icon = Picture("Hero", o, {-330, 0}, {200, 200});
  row->img_player_icon = Picture("PlayerIcon", o, {-120, 60}, {100, 100});
  row->txt_user_name = Label(o, {150, 60}, {420, 80}, 52);
  row->img_guild_flag = Picture("GuildFlag", o, {-120, -70}, {90, 90});
  // Same position as the flag but 20 units smaller each way, so the flag's rim stays visible
  // around the symbol.
  row->img_guild_icon = Picture("GuildSymbol", o, {-120, -70}, {70, 70});
  row->txt_guild_name = Label(o, {150, -70}, {420, 70}, 40);
  row->tr_grade_root = Rect("Grade", o, {400, 60}, {110, 110});
  row->img_user_grade = row->tr_grade_root->AddComponent<engine::Image>();
  // A child of the grade object, so its -70 counts from there and not from the row, and switching
  // the grade root off takes picture and text away together.
  row->txt_user_grade = Label(row->tr_grade_root, {0, -70}, {200, 40}, 28);
  return row;
}

}  // namespace

void Build(engine::GameObject& ui_root) {
  // `ui_root` must carry a RectTransform. Its size is read once and given to both the screen
  // object and the intro.
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();

  engine::GameObject* match_object = Rect("SampleMatchScreens", &ui_root, {0, 0}, screen);
  auto* match = match_object->AddComponent<SampleMatchScreens>();
  match->intro = Rect("Intro", match_object, {0, 0}, screen, "intro_back");
  match->txt_intro = Label(match->intro, {0, 0}, {900, 200}, 96);
  // Rows 300 high at 330 and -330 leave the band from 180 to -180 free, where the 200 high text
  // fits.
  match->player_row = Row(match->intro, "Player", {0, 330});
  match->opponent_row = Row(match->intro, "Opponent", {0, -330});

  // Below the start-up screens' neighbours, the popups stay on top.
  match_object->SetSiblingIndex(0);
}

}  // namespace SampleLobbySamples
