/*
 * Forwards lobby and profile requests to the singleton screens, looking each one up at the time of
 * the call. A screen without an instance is an ordinary case: the open calls return false, the
 * mark is not due, and the preparation skips it.
 */
#include "ui/screens/collection/CollectionInstall.h"

#include <initializer_list>

#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/castle/UISkillInfo.h"
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"

namespace CollectionInstall {

bool OpenResearch() {
  UIUserSkillTree* screen = UIUserSkillTree::instance();
  if (screen == nullptr) return false;
  screen->Show();
  return true;
}

bool OpenCastleInfo(int32_t castle_level) {
  UICastleInfo* screen = UICastleInfo::instance();
  if (screen == nullptr) return false;
  screen->Show(castle_level);
  return true;
}

bool SkillMarkDue() {
  UICastleInfo* screen = UICastleInfo::instance();
  // This is more than a read: CheckSkillNewNoti stores the mark as consumed once the player's best
  // league is past the first regular one.
  return screen != nullptr && screen->CheckSkillNewNoti();
}

void InitUserData() {
  // The list may hold null pointers, because instance() is called for all four screens before any
  // check; the test in the loop skips them.
  for (UISingletonBase* screen : std::initializer_list<UISingletonBase*>{
           UIUserSkillTree::instance(), UIMatchCardPackInfo::instance(),
           UICastleInfo::instance(), UISkillInfo::instance()}) {
    if (screen != nullptr) screen->InitUserData();
  }
}

}  // namespace CollectionInstall
