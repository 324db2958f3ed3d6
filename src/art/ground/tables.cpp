/*
 * Turns a text asset into rows of string cells that remember their line in the file, then turns
 * single cells into floats when asked. Bad content in either step throws GroundError with that
 * line number.
 */
#include "art/ground/tables.h"

#include <charconv>
#include <sstream>

#include "art/ground/ground.h"
#include "platform/app/resources.h"

namespace vc::art {

std::vector<Row> ReadTable(const std::string& path, size_t columns) {
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) throw GroundError("cannot read assets/" + path + ".txt");
  std::vector<Row> rows;
  std::istringstream in(*text);
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream cells(line);
    Row row{number, {}};
    for (std::string cell; cells >> cell;) row.cells.push_back(cell);
    if (row.cells.empty()) continue;
    if (row.cells.size() != columns)
      throw GroundError(path + ".txt:" + std::to_string(number) + ": expected " + std::to_string(columns) + " columns");
    rows.push_back(std::move(row));
  }
  return rows;
}

float Number(const Row& row, size_t i, const std::string& path) {
  const std::string& s = row.cells[i];
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Checking the end as well rejects half-read cells: "12m" parses as 12 but stops at the m.
  if (ec != std::errc() || end != s.data() + s.size())
    throw GroundError(path + ".txt:" + std::to_string(row.line) + ": not a number: " + s);
  return v;
}

}  // namespace vc::art
