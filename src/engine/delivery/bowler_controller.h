#pragma once
// The relay on the bowler's model: the run-up clip's events reach the match engine through it.

#include "platform/core/object.h"

namespace vc {

class BowlerController : public Component {
 protected:
  void Awake() override;
};

}  // namespace vc
