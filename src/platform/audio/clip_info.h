#pragma once
// The length of a sound file, read from its headers without decoding it: RIFF WAVE (PCM or float) and
// Ogg Vorbis.

#include <optional>
#include <string>

namespace vc {

// Seconds; empty when the file cannot be read or is neither form.
std::optional<double> ReadClipLength(const std::string& file);

}  // namespace vc
