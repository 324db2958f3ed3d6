/*
 * Looks a name up in the text asset ui/links.txt, reading the asset afresh on each call and
 * returning the first matching line's trimmed value.
 */
#include "frontend/menu_links.h"

#include <sstream>

#include "platform/app/resources.h"

namespace vc {
namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

std::string MenuLinkUrl(std::string_view name) {
  std::optional<std::string> text = Resources::LoadText("ui/links.txt");
  if (!text) return {};
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // Splitting at the first '=' keeps any later ones in the value.
    size_t eq = line.find('=');
    if (eq != std::string::npos && Trim(line.substr(0, eq)) == name) return Trim(line.substr(eq + 1));
  }
  return {};
}

}  // namespace vc
