/*
 * Edits the list of placed actors; removal compares every field, so two equal entries need two
 * calls to go.
 */
#include "field/FieldData.h"

#include <algorithm>

void FieldData::Create(float size_x, float size_y) {
  size = {size_x, size_y};
  actors.clear();
}

void FieldData::AddActor(const FieldActorData& actor) { actors.push_back(actor); }

void FieldData::RemoveActor(const FieldActorData& actor) {
  auto it = std::find(actors.begin(), actors.end(), actor);
  if (it != actors.end()) actors.erase(it);
}
