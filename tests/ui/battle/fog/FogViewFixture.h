#pragma once
// Tiny fog grids for the fog view and its build job: a match fog of a few
// cells of 10 x 10 field units set up by hand, and a match session whose
// view flags (mirror, fog drawing, match type) a test sets directly.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/ui/graphics/UIVertex.h"
#include "ui/battle/fog/FogRendererData.h"
#include "match/territory/DominationCell.h"
#include "match/fog/MatchFog.h"
#include "match/session/MatchManager.h"
#include "refdata/match/RefMatchMap.h"

namespace fog_test {

// A match session that is only a holder of view flags; it becomes the
// instance while it lives.
class ViewMatch : public MatchManager {
 public:
  ViewMatch() {
    _instance = this;
    _match_type = 4;
  }
  ~ViewMatch() override {
    if (_instance == this) _instance = nullptr;
  }
  void SetMirror(bool mirror) { _mirror = mirror; }
};

// A match fog of `cx` × `cy` cells, all hidden, no obstacles or layers.
class TinyFog : public MatchFog {
 public:
  TinyFog(int cx, int cy, int team = 0) {
    grid_count_x = cx;
    grid_count_y = cy;
    grid_size = RVO::Vector2(IntFloat(10), IntFloat(10));
    const size_t cells = static_cast<size_t>(cx * cy);
    obstacles.assign(cells, 0);
    layer_map.assign(cells, 0);
    incline_map.assign(cells, nullptr);
    ref_map = &map;
    player_data.team_type = team;
    opponent_data.team_type = team == 0 ? 1 : 0;
    player_data.fog_data.assign(cells, MatchFog::ALL);
    opponent_data.fog_data.assign(cells, MatchFog::ALL);
  }
  size_t At(int x, int y) const { return static_cast<size_t>(x + y * grid_count_x); }
  void Set(int x, int y, uint8_t v) { player_data.fog_data[At(x, y)] = v; }
  void SetAll(uint8_t v) { player_data.fog_data.assign(player_data.fog_data.size(), v); }
  // A timed reveal of the given box and team filter.
  void AddReveal(int key, IntVector4 box, int filter, bool check_visible = false) {
    reveals.push_back({key, check_visible, box, 1000, filter});
    instance_reveal_map[key] = &reveals.back();
  }
  ~TinyFog() override { instance_reveal_map.clear(); }

  RefMatchMap map;
  std::deque<MatchFog_InstanceReveal> reveals;  // the map points into it
};

// A job on a tiny fog with margins of `off` cells all round; builds run at
// once (no job service) unless the test starts one.
struct TinyJob {
  TinyJob(TinyFog& fog, int off) : fog(fog), off(off) {
    job.Init(off, off, fog.grid_count_x + 2 * off, fog.grid_count_y + 2 * off, fog,
             [this](bool r) { results.push_back(r); });
    job.setBuffer(&verts, &indices);
  }
  void Build() { job.Start(); }
  // The view value and alpha of match cell (i, j), unmirrored placement.
  int Value(int i, int j) const { return job.fog_value(off + i, off + j); }
  int Alpha(int vx, int vy) const {
    return job.pixels()[static_cast<size_t>(vx + job.texture_size_x() * vy)].a;
  }

  TinyFog& fog;
  int off;
  FogRendererData job;
  std::vector<engine::UIVertex> verts;
  std::vector<int> indices;
  std::vector<bool> results;
};

}  // namespace fog_test
