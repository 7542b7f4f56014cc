/*
 * Rebuilds the index from the setups; a repeated index keeps the last.
 */
#include "engine/assets/ResManager.h"

void ResManager::OnAfterDeserialize() {
  sprite_map.clear();
  for (const SpriteSetup& setup : atlas_textures) sprite_map.insert_or_assign(setup.index, setup.res_data);
}
