#pragma once
// The screen saver follows App::KeepAwake.

namespace vc {

// Needs SDL's video started; from then on App::KeepAwake(true) holds the screen saver off.
void InstallKeepAwake();

}  // namespace vc
