#pragma once
// The liches of each side that share one body: every damage a lich takes is
// split among the visible members of its side's group. A lich that leaves
// (dies, returns, is removed) is only noted; the next purge takes the noted
// ones out, in the order the group was joined.
//
// One per battlefield, emptied with it, so a match torn down without the
// liches' own removal leaves no member to the next one. Only the two sides
// have groups; a lich of any other team has none.

#include <array>
#include <vector>

class Lich;

class LichGroups {
 public:
  struct Group {
    std::vector<Lich*> members;
    std::vector<Lich*> leaving;
    // Takes every noted lich out of the members and forgets the notes.
    void Purge();
    void NoteLeaving(Lich* lich, bool unless_noted);
  };

  // The group of that team type; none for team types other than 0 and 1.
  Group* team(int team_type);
  void Reset();
  bool empty() const;

 private:
  std::array<Group, 2> _teams;
};
