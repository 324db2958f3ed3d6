#pragma once
// The process's resident memory, as the kernel counts it in /proc/self/status.

namespace vc::playtest {

// Megabytes resident now (VmRSS) and at the most so far (VmHWM); 0 where the kernel does not say.
double ResidentMb();
double PeakResidentMb();

}  // namespace vc::playtest
