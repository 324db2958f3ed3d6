/*
 * Scans the process's status text afresh on each call, turning one kB figure into megabytes.
 */
#include "playtest/resident.h"

#include <fstream>
#include <string>

namespace vc::playtest {
namespace {

double StatusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  double kb = 0;
  while (status >> name) {
    if (name == field + ":" && status >> kb) return kb / 1024;
    // Drops the line's remaining values, so the next word read is a name.
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

}  // namespace

double ResidentMb() { return StatusMb("VmRSS"); }
double PeakResidentMb() { return StatusMb("VmHWM"); }

}  // namespace vc::playtest
