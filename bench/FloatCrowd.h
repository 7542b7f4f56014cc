#pragma once
// A straightforward single-precision version of the crowd step, as the
// baseline of the crowd benchmark: the same k-d tree (leaves of 10, same
// split and visiting rules), the same nearest-neighbour cap, the same agent
// constraints and the same three linear programs, for agents without
// obstacles. Not used by the game: the simulation must stay in fixed point.
#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

namespace float_crowd {

struct V2 {
  float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator-(V2 a) { return {-a.x, -a.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline V2 operator*(float s, V2 a) { return {a.x * s, a.y * s}; }
inline float operator*(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline V2 operator/(V2 a, float s) { return {a.x / s, a.y / s}; }
inline float absSq(V2 v) { return v * v; }
inline float abs(V2 v) { return std::sqrt(v * v); }
inline float det(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline V2 normalize(V2 v) { return v / abs(v); }
inline float sqr(float a) { return a * a; }
constexpr float kEps = 0.00001f;

struct Line {
  V2 direction, point;
};

struct Params {
  float timeStep, neighborDist, timeHorizon, radius, maxSpeed;
  int maxNeighbors;
};

class Crowd {
 public:
  explicit Crowd(Params p) : p_(p) {}
  std::vector<V2> position, velocity, prefVelocity, newVelocity;

  void add(V2 pos) {
    position.push_back(pos);
    velocity.push_back({});
    prefVelocity.push_back({});
    newVelocity.push_back({});
  }

  void step() {
    const size_t n = position.size();
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
    nodes_.resize(std::max<size_t>(2 * n, 1));
    if (n > 0) build(0, static_cast<int>(n), 0);
    for (size_t i = 0; i < n; ++i) computeVelocity(static_cast<int>(i));
    for (size_t i = 0; i < n; ++i) {
      velocity[i] = newVelocity[i];
      position[i] = position[i] + velocity[i] * p_.timeStep;
    }
  }

 private:
  struct Node {
    int begin, end, left, right;
    float minX, maxX, minY, maxY;
  };

  void build(int begin, int end, int node) {
    Node& b = nodes_[static_cast<size_t>(node)];
    b.begin = begin;
    b.end = end;
    V2 f = position[static_cast<size_t>(order_[static_cast<size_t>(begin)])];
    b.minX = b.maxX = f.x;
    b.minY = b.maxY = f.y;
    for (int i = begin + 1; i < end; ++i) {
      V2 q = position[static_cast<size_t>(order_[static_cast<size_t>(i)])];
      b.maxX = std::max(b.maxX, q.x);
      b.minX = std::min(b.minX, q.x);
      b.maxY = std::max(b.maxY, q.y);
      b.minY = std::min(b.minY, q.y);
    }
    if (end - begin <= 10) return;
    const bool vertical = b.maxX - b.minX > b.maxY - b.minY;
    const float split = 0.5f * (vertical ? b.maxX + b.minX : b.maxY + b.minY);
    auto c = [&](int i) {
      V2 q = position[static_cast<size_t>(order_[static_cast<size_t>(i)])];
      return vertical ? q.x : q.y;
    };
    int left = begin, right = end;
    while (left < right) {
      while (left < right && c(left) < split) ++left;
      while (right > left && c(right - 1) >= split) --right;
      if (left < right) {
        std::swap(order_[static_cast<size_t>(left)], order_[static_cast<size_t>(right - 1)]);
        ++left;
        --right;
      }
    }
    if (left == begin) ++left;
    b.left = node + 1;
    b.right = node + 2 * (left - begin);
    const int l = b.left, r = b.right;
    build(begin, left, l);
    build(left, end, r);
  }

  float boxDist(const Node& b, V2 q) const {
    auto d = [](float v) { return v < 0 ? 0.0f : v * v; };
    return d(b.minX - q.x) + d(q.x - b.maxX) + d(b.minY - q.y) + d(q.y - b.maxY);
  }

  void insert(int self, int other, float& rangeSq) {
    if (self == other) return;
    const float distSq = absSq(position[static_cast<size_t>(self)] - position[static_cast<size_t>(other)]);
    if (!(distSq < rangeSq)) return;
    // Sorted insertion, capped.
    if (static_cast<int>(neighbors_.size()) < p_.maxNeighbors) neighbors_.push_back({distSq, other});
    size_t i = neighbors_.size() - 1;
    while (i != 0 && distSq < neighbors_[i - 1].first) {
      neighbors_[i] = neighbors_[i - 1];
      --i;
    }
    neighbors_[i] = {distSq, other};
    if (static_cast<int>(neighbors_.size()) == p_.maxNeighbors) rangeSq = neighbors_.back().first;
  }

  void query(int self, float& rangeSq, int node) {
    const Node& b = nodes_[static_cast<size_t>(node)];
    if (b.end - b.begin <= 10) {
      for (int i = b.begin; i < b.end; ++i) insert(self, order_[static_cast<size_t>(i)], rangeSq);
      return;
    }
    const V2 q = position[static_cast<size_t>(self)];
    const float dl = boxDist(nodes_[static_cast<size_t>(b.left)], q);
    const float dr = boxDist(nodes_[static_cast<size_t>(b.right)], q);
    if (dl < dr) {
      if (dl < rangeSq) {
        query(self, rangeSq, b.left);
        if (dr < rangeSq) query(self, rangeSq, b.right);
      }
    } else if (dr < rangeSq) {
      query(self, rangeSq, b.right);
      if (dl < rangeSq) query(self, rangeSq, b.left);
    }
  }

  void computeVelocity(int self) {
    const size_t s = static_cast<size_t>(self);
    neighbors_.clear();
    float rangeSq = sqr(p_.neighborDist);
    if (p_.maxNeighbors > 0) query(self, rangeSq, 0);
    lines_.clear();
    const float invTimeHorizon = 1.0f / p_.timeHorizon;
    for (const auto& nb : neighbors_) {
      const size_t o = static_cast<size_t>(nb.second);
      const V2 relativePosition = position[o] - position[s];
      const V2 relativeVelocity = velocity[s] - velocity[o];
      const float distSq = absSq(relativePosition);
      const float combinedRadius = 2 * p_.radius;
      const float combinedRadiusSq = sqr(combinedRadius);
      Line line;
      V2 u;
      if (distSq > combinedRadiusSq) {
        const V2 w = relativeVelocity - invTimeHorizon * relativePosition;
        const float wLengthSq = absSq(w);
        const float dotProduct1 = w * relativePosition;
        if (dotProduct1 < 0.0f && sqr(dotProduct1) > combinedRadiusSq * wLengthSq) {
          const float wLength = std::sqrt(wLengthSq);
          const V2 unitW = w / wLength;
          line.direction = {unitW.y, -unitW.x};
          u = (combinedRadius * invTimeHorizon - wLength) * unitW;
        } else {
          const float leg = std::sqrt(distSq - combinedRadiusSq);
          if (det(relativePosition, w) > 0.0f) {
            line.direction = V2{relativePosition.x * leg - relativePosition.y * combinedRadius,
                                relativePosition.x * combinedRadius + relativePosition.y * leg} /
                             distSq;
          } else {
            line.direction = -V2{relativePosition.x * leg + relativePosition.y * combinedRadius,
                                 -relativePosition.x * combinedRadius + relativePosition.y * leg} /
                             distSq;
          }
          u = (relativeVelocity * line.direction) * line.direction - relativeVelocity;
        }
      } else {
        const float invTimeStep = 1.0f / p_.timeStep;
        const V2 w = relativeVelocity - invTimeStep * relativePosition;
        const float wLength = abs(w);
        const V2 unitW = w / wLength;
        line.direction = {unitW.y, -unitW.x};
        u = (combinedRadius * invTimeStep - wLength) * unitW;
      }
      line.point = velocity[s] + 0.5f * u;
      lines_.push_back(line);
    }
    V2& result = newVelocity[s];
    const size_t fail = lp2(lines_, p_.maxSpeed, prefVelocity[s], false, result);
    if (fail < lines_.size()) lp3(lines_, 0, fail, p_.maxSpeed, result);
  }

  static bool lp1(const std::vector<Line>& lines, size_t lineNo, float radius, V2 opt, bool dirOpt, V2& result) {
    const Line& L = lines[lineNo];
    const float dot = L.point * L.direction;
    const float disc = sqr(dot) + sqr(radius) - absSq(L.point);
    if (disc < 0.0f) return false;
    const float sq = std::sqrt(disc);
    float tLeft = -dot - sq, tRight = -dot + sq;
    for (size_t i = 0; i < lineNo; ++i) {
      const float den = det(L.direction, lines[i].direction);
      const float num = det(lines[i].direction, L.point - lines[i].point);
      if (std::fabs(den) <= kEps) {
        if (num < 0.0f) return false;
        continue;
      }
      const float t = num / den;
      if (den >= 0.0f) tRight = std::min(tRight, t);
      else tLeft = std::max(tLeft, t);
      if (tLeft > tRight) return false;
    }
    if (dirOpt) {
      result = opt * L.direction > 0.0f ? L.point + tRight * L.direction : L.point + tLeft * L.direction;
    } else {
      const float t = L.direction * (opt - L.point);
      result = L.point + std::clamp(t, tLeft, tRight) * L.direction;
    }
    return true;
  }

  static size_t lp2(const std::vector<Line>& lines, float radius, V2 opt, bool dirOpt, V2& result) {
    if (dirOpt) result = opt * radius;
    else if (absSq(opt) > sqr(radius)) result = normalize(opt) * radius;
    else result = opt;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (det(lines[i].direction, lines[i].point - result) > 0.0f) {
        const V2 kept = result;
        if (!lp1(lines, i, radius, opt, dirOpt, result)) {
          result = kept;
          return i;
        }
      }
    }
    return lines.size();
  }

  void lp3(const std::vector<Line>& lines, size_t numObst, size_t begin, float radius, V2& result) {
    float distance = 0.0f;
    for (size_t i = begin; i < lines.size(); ++i) {
      if (det(lines[i].direction, lines[i].point - result) > distance) {
        proj_.assign(lines.begin(), lines.begin() + static_cast<long>(numObst));
        for (size_t j = numObst; j < i; ++j) {
          Line line;
          const float d = det(lines[i].direction, lines[j].direction);
          if (std::fabs(d) <= kEps) {
            if (lines[i].direction * lines[j].direction > 0.0f) continue;
            line.point = 0.5f * (lines[i].point + lines[j].point);
          } else {
            line.point = lines[i].point +
                         (det(lines[j].direction, lines[i].point - lines[j].point) / d) * lines[i].direction;
          }
          line.direction = normalize(lines[j].direction - lines[i].direction);
          proj_.push_back(line);
        }
        const V2 kept = result;
        if (lp2(proj_, radius, V2{-lines[i].direction.y, lines[i].direction.x}, true, result) < proj_.size()) {
          result = kept;
        }
        distance = det(lines[i].direction, lines[i].point - result);
      }
    }
  }

  Params p_;
  std::vector<int> order_;
  std::vector<Node> nodes_;
  std::vector<std::pair<float, int>> neighbors_;
  std::vector<Line> lines_;
  std::vector<Line> proj_;
};

}  // namespace float_crowd
