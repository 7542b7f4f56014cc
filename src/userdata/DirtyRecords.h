#pragma once
// The two records whose local changes the client pushes to the server
// itself: the chosen hero and quest progress. Each keeps a dirty mark that
// the request clears once the server has taken the change.

#include <cstdint>

class DirtyMark {
 public:
  bool is_dirty() const { return dirty_; }
  void setDirty() { dirty_ = true; }
  void clearDirty() { dirty_ = false; }

 private:
  bool dirty_ = false;
};

struct UserGameData : DirtyMark {
  int32_t hero = 0;
};

struct UserQuest : DirtyMark {
  int32_t slot_id = 0;
  int32_t progress = 0;
};
