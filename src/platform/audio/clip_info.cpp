/*
 * Works out a sound's length from a few header fields. ReadClipLength tells the formats apart by
 * their first 12 bytes and passes the open stream on; each reader then seeks to where it needs to
 * start.
 */
#include "platform/audio/clip_info.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>

namespace vc {
namespace {

uint32_t Le32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  // The top byte is widened before the shift because, as an int, it could run into the sign bit.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}
uint16_t Le16(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}
int64_t Le64(const char* p) { return static_cast<int64_t>(Le32(p) | static_cast<uint64_t>(Le32(p + 4)) << 32); }

std::optional<double> WaveLength(std::ifstream& in) {
  uint32_t rate = 0, blockAlign = 0;
  char chunk[8];
  in.seekg(12);
  while (in.read(chunk, 8)) {
    uint32_t size = Le32(chunk + 4);
    // Chunks are padded to an even length: a size of 5 moves on by 6. Worked out before the body
    // is read, while the position is still at its start.
    std::streamoff next = in.tellg() + static_cast<std::streamoff>(size) + static_cast<std::streamoff>(size & 1);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      char fmt[16];
      if (!in.read(fmt, 16)) return std::nullopt;
      rate = Le32(fmt + 4);
      blockAlign = Le16(fmt + 12);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (rate == 0 || blockAlign == 0) return std::nullopt;
      // A trailing partial frame isn't counted: 10 bytes with a blockAlign of 4 are 2 frames.
      const uint32_t wholeFrames = size / blockAlign;
      return static_cast<double>(wholeFrames) / rate;
    }
    in.seekg(next);
  }
  return std::nullopt;
}

std::optional<double> VorbisLength(std::ifstream& in) {
  std::string head(4096, '\0');
  in.seekg(0);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t id = head.find("\x01vorbis");
  // The sample rate follows the 7 byte marker, a 4 byte version and a 1 byte channel count, so it
  // spans offsets 12 to 15.
  if (id == std::string::npos || id + 16 > head.size()) return std::nullopt;
  uint32_t rate = Le32(head.data() + id + 12);
  // The last page's granule position is the stream's length in samples; a page is at most 65307 bytes.
  in.clear();
  // The clear has to come first: reading a file under 4096 bytes sets the fail bit, and the seek
  // would then do nothing.
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg(), from = size > 65536 ? size - 65536 : 0;
  std::string tail(static_cast<size_t>(size - from), '\0');
  in.seekg(from);
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  // Walks back page by page and ends after offset 0, where `at - 1` would wrap round and search
  // from the end again.
  for (size_t at = tail.rfind("OggS"); at != std::string::npos;
       at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
    if (at + 14 > tail.size()) continue;
    int64_t granule = Le64(tail.data() + at + 6);
    // A granule of -1 marks a page on which no packet ends; the search then goes on to the page
    // before it.
    if (granule >= 0 && rate > 0) return static_cast<double>(granule) / rate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[12];
  if (!in.read(magic, sizeof magic)) return std::nullopt;
  if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0) return WaveLength(in);
  if (std::memcmp(magic, "OggS", 4) == 0) return VorbisLength(in);
  return std::nullopt;
}

}  // namespace vc
