/*
 * Turns a mesh index into its name, fixed names first, so 19 gives "letter_A".
 */
#include "game/content/MeshCatalog.h"

namespace meshes {

std::string MeshName(int index) {
  if (index < 0 || index >= kMeshCount) return {};
  if (index < kFixedMeshCount) return kFixedMeshes[static_cast<size_t>(index)];
  return LetterMeshName(static_cast<char>('A' + (index - kFixedMeshCount)));
}

}  // namespace meshes
