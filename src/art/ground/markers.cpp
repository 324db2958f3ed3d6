// The named markers and the match cameras, placed from their tables.

#include "art/ground/markers.h"

#include "art/ground/ground.h"
#include "art/ground/tables.h"
#include "platform/render/camera.h"

namespace vc::art {

void PlaceMarkers(Scene& scene) {
  const std::string path = "art/markers";
  // Cells 0 to 4 hold the name, x, y, z and yaw; pitch and roll stay zero.
  for (const Row& row : ReadTable(path, 5)) {
    GameObject* marker = scene.CreateObject(row.cells[0]);
    marker->transform().SetPosition({Number(row, 1, path), Number(row, 2, path), Number(row, 3, path)});
    marker->transform().SetEulerAngles({0, Number(row, 4, path), 0});
  }
}

std::vector<Camera*> PlaceCameras(Scene& scene) {
  const std::string path = "art/cameras";
  std::vector<Camera*> cameras;
  for (const Row& row : ReadTable(path, 10)) {
    Transform* parent = nullptr;
    // A dash means the camera has no pivot. Any other name must already be in the scene, which is
    // why BuildGround calls PlaceMarkers before PlaceCameras.
    if (row.cells[1] != "-") {
      GameObject* pivot = scene.Find(row.cells[1]);
      if (!pivot) throw GroundError(path + ".txt:" + std::to_string(row.line) + ": no marker " + row.cells[1]);
      parent = &pivot->transform();
    }
    GameObject* object = scene.CreateObject(row.cells[0], parent);
    // Cells 2 to 4 are an offset from the pivot when there is one. The position is set before
    // LookAt because the direction to the target depends on where the camera stands.
    object->transform().SetLocalPosition({Number(row, 2, path), Number(row, 3, path), Number(row, 4, path)});
    object->transform().LookAt({Number(row, 5, path), Number(row, 6, path), Number(row, 7, path)});
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = Number(row, 8, path);
    camera->depth = Number(row, 9, path);
    camera->farClipPlane = 1000;
    camera->nearClipPlane = 0.2f;
    // The preview picture takes a quarter of each dimension, spanning 0.08 to 0.33 in x and 0.72
    // to 0.97 in y.
    if (row.cells[0] == "previewCamera") camera->rect = {0.08f, 0.72f, 0.25f, 0.25f};
    camera->SetEnabled(row.cells[0] == "mainCamera");
    cameras.push_back(camera);
  }
  return cameras;
}

}  // namespace vc::art
