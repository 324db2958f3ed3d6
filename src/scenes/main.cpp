#include <cstdio>

#include "scenes/options.h"

int main(int argc, char** argv) {
  vc::ParsedOptions parsed = vc::ParseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  return 0;
}
