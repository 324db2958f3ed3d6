/*
 * Passes log messages to one spdlog logger, built on first use, and keeps the latest in memory. A
 * write records the message before it checks the level, so the recent lines also hold messages
 * that were never printed.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <deque>
#include <mutex>

namespace vc::Log {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::mutex mutex;
  std::deque<std::string> recent;
  Level level = Level::info;

  State() {
    logger = std::make_shared<spdlog::logger>("vc", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    // The logger lets through debug and above; the choice of what to print is made by the level
    // field in Write.
    logger->set_level(spdlog::level::debug);
    if (const char* env = std::getenv("VC_LOG")) {
      std::string v = env;
      if (v == "debug") level = Level::debug;
      if (v == "warn") level = Level::warn;
      if (v == "error") level = Level::error;
    }
  }
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Write(Level level, std::string_view message) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.recent.emplace_back(message);
  // At most 200 messages stay: the 201st pushes out the oldest.
  if (s.recent.size() > 200) s.recent.pop_front();
  if (level < s.level) return;
  switch (level) {
    case Level::debug: s.logger->debug(message); break;
    case Level::info: s.logger->info(message); break;
    case Level::warn: s.logger->warn(message); break;
    case Level::error: s.logger->error(message); break;
  }
}

bool OpenFile(const std::string& path) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  try {
    // The true empties an existing file, so each opening starts a new log.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    s.logger->sinks().push_back(sink);
    // Warnings and errors are flushed at once; lesser messages may wait in the file's buffer until
    // a later flush.
    s.logger->flush_on(spdlog::level::warn);
    return true;
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
}

void SetLevel(Level level) { state().level = level; }

std::string Recent() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::string out;
  for (auto& line : s.recent) out += line + "\n";
  return out;
}

void ClearRecent() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.recent.clear();
}

}  // namespace vc::Log
