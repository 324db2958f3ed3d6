/*
 * Switches a player's head, body and hand ball together on request, and on each update makes the
 * head and name tag follow whether the body is being drawn.
 */
#include "engine/fielding/player_mesh_handler.h"

#include "platform/render/renderers.h"

namespace vc {

void PlayerMeshHandler::HandleMesh(bool isActive) {
  if (headObj) headObj->SetActive(isActive);
  if (fieldersSkin) fieldersSkin->SetEnabled(isActive);
  if (fielderBall && !isActive) fielderBall->SetEnabled(false);  // shown only while he holds the ball
}

void PlayerMeshHandler::Update() {
  const bool drawn = fieldersSkin && fieldersSkin->enabled();
  if (headObj) headObj->SetActive(drawn);
  if (playerCanvus) playerCanvus->SetActive(drawn);
}

}  // namespace vc
