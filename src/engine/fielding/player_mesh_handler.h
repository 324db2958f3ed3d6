#pragma once
// Keeps a player's head and name tag shown together with its body; carried by every fielder, the
// batsmen, the bowler and his fielding copy. Unset parts are skipped.

#include "platform/core/object.h"

namespace vc {

class RendererComponent;

class PlayerMeshHandler : public Component {
 public:
  GameObject* playerCanvus = nullptr;  // the floating name tag
  GameObject* headObj = nullptr;
  RendererComponent* fieldersSkin = nullptr;
  RendererComponent* fielderBall = nullptr;  // the ball in the hand

  // Head and body shown or hidden together, the hand ball hidden with them (it shows only while he holds
  // the ball); the name tag follows on the next frame.
  void HandleMesh(bool isActive);

 protected:
  void Update() override;
};

}  // namespace vc
