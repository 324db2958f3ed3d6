#pragma once
// The ground's position tables (assets/art/*.txt): one row a line, columns split by spaces, '#' comments.

#include <string>
#include <vector>

namespace vc::art {

struct Row {
  int line = 0;
  std::vector<std::string> cells;
};

// The rows of assets/<path>.txt that have exactly `columns` cells; throws GroundError naming the file and
// the line when the file is missing or a row has another count.
std::vector<Row> ReadTable(const std::string& path, size_t columns);
// Cell `i` of `row` as a number; throws GroundError naming the file and line when it is not one.
float Number(const Row& row, size_t i, const std::string& path);

}  // namespace vc::art
