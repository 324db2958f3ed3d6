#pragma once
// An SQLite VFS over the default one whose writes can be made to fail with a chosen code, the way a full or
// read-only disk fails them.

namespace vc::test {

class FaultVfs {
 public:
  static constexpr const char* kName = "vc-fault";
  // Registers the VFS (once per process).
  static void Register();
  // Every write and truncation fails with `code` from now on; 0 lets them through again.
  static void FailWrites(int code);
};

}  // namespace vc::test
