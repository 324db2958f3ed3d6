#pragma once
// Markers (empty objects that carry a position and a yaw) and cameras, from assets/art/markers.txt and
// assets/art/cameras.txt. Both throw GroundError on a broken table; cameras need their pivot markers first.

#include <vector>

#include "platform/core/scene.h"

namespace vc {
class Camera;
}

namespace vc::art {

void PlaceMarkers(Scene& scene);
std::vector<Camera*> PlaceCameras(Scene& scene);

}  // namespace vc::art
