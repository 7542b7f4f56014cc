#include "ui/screens/match/search/SearchHooks.h"

SearchHooks& SearchHooks::Get() {
  static SearchHooks hooks;
  return hooks;
}
