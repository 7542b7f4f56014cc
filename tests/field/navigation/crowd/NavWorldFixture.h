#pragma once
// A battlefield-sized navigation world for the agent and simulator tests:
// the 25 x 45 grid of the standard map (cells 14.496 x 12.4666 from
// (-181.2, -280.5)) with the crowd defaults a field derives from that cell
// size, a frame clock at 0.1 s, and small agent classes: a walker, a flyer,
// and a building whose outline is a rectangle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "field/navigation/crowd/NavMesh2D_Agent.h"
#include "field/navigation/crowd/NavMesh2D_Simulator.h"
#include "foundation/FrameTime.h"
#include "foundation/LogSink.h"

namespace nav_test {

using Pathfind::NavMesh2D_Agent;
using Pathfind::NavMesh2D_Simulator;
using RVO::Vector2;

inline Vector2 P(double x, double y) { return Vector2(IntFloat(x), IntFloat(y)); }

struct LogCapture : LogSink {
  LogCapture() { LogSink::Install(this); }
  ~LogCapture() override { LogSink::Install(nullptr); }
  void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }
  bool has(std::string_view text) const {
    for (const std::string& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;
};

// A unit: seeded generator, speed in field units per second, team walls.
class Walker : public NavMesh2D_Agent {
 public:
  explicit Walker(int seed, int team = 0, IntFloat speed = IntFloat(24.9332)) {
    _random = std::make_unique<PrivateRandom>(seed);
    _wall_mask = 1 << team;
    move_speed = speed;
    radius = IntFloat(6);
  }
};

class Flyer : public Walker {
 public:
  explicit Flyer(int seed, int team = 0) : Walker(seed, team) { _is_air_unit = true; }
};

// A building with a rectangular footprint; `with_outline` false gives an
// obstacle class that has no outline.
class Building : public NavMesh2D_Agent {
 public:
  Building(Vector2 lo, Vector2 hi, int team = 0, bool wall = false, bool with_outline = true)
      : lo_(lo), hi_(hi), team_(team), wall_(wall), with_outline_(with_outline) {
    _is_obstacle = true;
    _wall_mask = 1 << team;
  }
  std::unique_ptr<NavMesh2D_Obstacle> CreateObstacle() override {
    if (!with_outline_) return nullptr;
    auto o = std::make_unique<NavMesh2D_Obstacle>();
    o->team_type = team_;
    o->is_wall = wall_;
    o->paths = {lo_, Vector2(hi_.x, lo_.y), hi_, Vector2(lo_.x, hi_.y)};
    ++outlines_made;
    return o;
  }
  Vector2 centre() const { return Vector2((lo_.x + hi_.x) * IntFloat::half, (lo_.y + hi_.y) * IntFloat::half); }
  int outlines_made = 0;

 private:
  Vector2 lo_, hi_;
  int team_;
  bool wall_, with_outline_;
};

// The world of one field. Statics that a field publishes are set here and
// put back afterwards.
class NavWorld : public ::testing::Test {
 protected:
  static constexpr double cell_w = 14.496, cell_h = 12.4666;

  void SetUp() override {
    FrameTime::frame = 0;
    FrameTime::interval = 0.1f;
    FrameTime::interval_ifloat = IntFloat(0.1f);
    NavMesh2D_Agent::_axis_aspect = IntFloat(cell_w) / IntFloat(cell_h);
    NavMesh2D_Agent::_rvo_max_radius = IntFloat(cell_w) * IntFloat(10);
    SetUpField(sim);
  }
  void TearDown() override {
    NavMesh2D_Agent::_axis_aspect = IntFloat::one;
    NavMesh2D_Agent::_rvo_max_radius = IntFloat::maxValue;
    NavMesh2D_Agent::_mirror = false;
    FrameTime::frame = 0;
  }

  static void SetUpField(NavMesh2D_Simulator& s, bool mirror = false) {
    NavMesh2D_Simulator::FieldCorners corners = {Vector3f{-181.2f, -280.5f, 0}, Vector3f{-181.2f, 280.5f, 0},
                                                 Vector3f{181.2f, 280.5f, 0}, Vector3f{181.2f, -280.5f, 0}};
    NavMesh2D_BuildParam build;
    build.field_corner_offset = 1;
    build.obstacle_offset = 5;
    build.field_begin = P(-181.2, -280.5);
    build.grid_size = P(cell_w, cell_h);
    build.grid_count_x = 25;
    build.grid_count_y = 45;
    Pathfind::NavMesh2D_SimulatorParam param;
    param.neighborDist = IntFloat(cell_w) * IntFloat(3);
    param.maxNeighbors = 6;
    param.timeHorizon = IntFloat(0.5);
    param.timeHorizonObst = IntFloat(0.5);
    param.radius = IntFloat(15);
    param.radius_for_obstacle = IntFloat(cell_w) / IntFloat(3);
    param.maxSpeed = IntFloat(cell_w) * IntFloat(3);
    s.Setup(corners, IntFloat(0.1f), build, param, mirror);
  }

  // One simulation frame of the navigation world: the frame number first,
  // as the match loop sets it, then the step.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++FrameTime::frame;
      sim.doStep();
    }
  }

  NavMesh2D_Simulator sim;
};

}  // namespace nav_test
