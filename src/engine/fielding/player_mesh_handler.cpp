#include "engine/fielding/player_mesh_handler.h"

#include "platform/render/renderers.h"

namespace vc {

void PlayerMeshHandler::HandleMesh(bool isActive) {
  if (headObj) headObj->SetActive(isActive);
  if (fieldersSkin) fieldersSkin->SetEnabled(isActive);
  if (fielderBall) fielderBall->SetEnabled(isActive);
}

void PlayerMeshHandler::Update() {
  const bool drawn = fieldersSkin && fieldersSkin->enabled();
  if (headObj) headObj->SetActive(drawn);
  if (playerCanvus) playerCanvus->SetActive(drawn);
}

}  // namespace vc
