#pragma once
// The bar that follows one actor of the battle: its hit-point gauge cut
// into segments, shown once the actor is damaged. The other side's bars
// hide where the watching side does not see (the judgement the battle
// view's fog veil makes), so a bar never tells where a hidden unit stands.
// It moves every frame but re-reads its actor only when the actor's or the
// fog's change counter moved. It reads the match and never writes to it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "foundation/maths/IntVector2.h"
#include "ui/battle/overlays/BarPlacement.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class BaseActor;

class UIActorStatus : public engine::Component {
 public:
  // Set in the scene.
  engine::Animator* gauge_animator = nullptr;
  engine::GameObject* gauge_root = nullptr;
  engine::Image* hp_gauge = nullptr;
  engine::Image* hp_gauge_highlight = nullptr;
  engine::Image* hp_gauge_stroke = nullptr;
  engine::Text* level = nullptr;
  std::vector<std::string> gauge_sprites;
  std::vector<std::string> gauge_stoke_sprites;
  // By the same index, where the scene gives colours instead of sprites.
  std::vector<engine::Color> gauge_colors;
  // A neutral actor's two-team gauge (optional): the local team's half and
  // the other team's, each with its stroke.
  engine::GameObject* gauge_team_my_root = nullptr;
  engine::Image* gauge_team_my_hp_gauge = nullptr;
  engine::GameObject* gauge_team_opponent_root = nullptr;
  engine::Image* gauge_team_opponent_hp_gauge = nullptr;
  std::vector<engine::Image*> team_hp_gauge_stroke;
  // The segment tick and its colours: [0] the local team, [1] any other.
  engine::Image* gauge_grid_source = nullptr;
  std::vector<engine::Color> gauge_grid_colors;

  // A copy of a template reaches its own parts (named apart in the bar).
  void Awake() override;
  // Binds the bar to an actor and draws it once.
  virtual void Setup(BaseActor* actor);
  void Update() override;
  virtual void UpdatePosition();
  virtual void UpdateStatus();
  virtual void showGauge(bool show);
  virtual void StartHitAnimation();
  // A heal plays the hit animation too.
  virtual void StartHealAnimation() { StartHitAnimation(); }
  virtual int getHPGaugeSpriteIndex() const;

  // Ticks between the segments; rebuilt when their number changes.
  void UpdateGaugeGrid(bool force);
  void RemoveAllGaugeGrid();
  // The two-team gauge's ticks, on both halves.
  void UpdateTeamGaugeGrid(bool force);
  void RemoveTeamGaugeGrid();
  void showGauge_Neutrality(bool show);
  // A revealed neutral team-map camp answers for the local side; any other
  // actor shows once it lost a whole point.
  static bool checkHpForShowGauge(const BaseActor& actor);
  size_t team_tick_count() const { return gauge_grid_list_team_.size(); }

  BaseActor* actor() const { return actor_; }
  void Forget() { actor_ = nullptr; }
  bool gauge_shown() const { return show_gauge_; }
  bool fog_out() const { return fog_out_; }
  size_t tick_count() const { return gauge_grid_list_.size(); }
  const std::vector<engine::Image*>& ticks() const { return gauge_grid_list_; }

 protected:
  bool LocalTeam() const;
  bool Neutral() const { return team_type_ >= 2; }
  // Both halves of the two-team gauge filled for the neutral actor.
  void FillTeamHalves();
  // Whether the watching side sees the actor's place.
  bool Seen() const;
  // Puts the bar at `at` in its actor's battlefield.
  void PlaceAt(Vector2f at);
  static void SetActive(engine::GameObject* o, bool active);
  static void SetFill(engine::Image* image, float fill);

  BaseActor* actor_ = nullptr;
  int32_t revision_ = -1;
  bool show_gauge_ = false;
  bool show_level_ = false;
  int32_t fog_revision_ = -1;
  bool fog_out_ = false;
  // The fog cell the actor stood in at the last status update.
  IntVector2 fog_cell_{-1, -1};
  int32_t team_type_ = -1;
  std::vector<engine::Image*> gauge_grid_list_;
  std::vector<engine::Image*> gauge_grid_list_team_;
  BarPlacement placement_;

 private:
  void ChangeTeamType();
  void PickSprites();
  bool GaugeWanted();
};
