// One frame's save: a saved-match sized protected text written and committed with its tick. The store lives
// under the temporary folder ($TMPDIR picks the disk to measure).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/store/data_store.h"
#include "platform/store/prefs.h"

namespace vc {
namespace {

void FrameSave(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "vc-bench-XXXXXX").string();
  Engine engine;
  if (!::mkdtemp(dir.data()) || !engine.Get<DataStore>().Open(dir).ok()) {
    state.SkipWithError("the store did not open");
    return;
  }
  std::string document(static_cast<size_t>(state.range(0)), 'm');
  int ball = 0;
  for (auto _ : state) {
    document[static_cast<size_t>(ball) % document.size()] = static_cast<char>('a' + ball % 26);
    ProtectedPrefs::SetString("Exhibition", document);
    ProtectedPrefs::SetInt("userCoins", ++ball);
    engine.Tick();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  engine.Get<DataStore>().Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(FrameSave)->Arg(20 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
