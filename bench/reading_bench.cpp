// The BLIF reader's time against the size of its input, on generated
// files: one comment line of n bytes, n unused inputs, a table of n rows.
// Reading must stay linear in the size (a constant time per byte in the
// counters), which the figures show across sizes:
//   build/bench/reading_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "blif/blif.h"

namespace {

std::string comment_line(long n) {
  return ".model m\n.inputs a\n.outputs f\n#" + std::string(n, 'x') +
         "\n.names a f\n1 1\n.end\n";
}

std::string unused_inputs(long n) {
  std::string text = ".model m\n.inputs a";
  for (long k = 0; k < n; ++k) text += " i" + std::to_string(k);
  return text + "\n.outputs f\n.names a f\n1 1\n.end\n";
}

std::string table_rows(long n) {
  std::string text =
      ".model m\n.inputs a b c d\n.outputs f\n.names a b c d f\n";
  for (long k = 0; k < n; ++k) {
    for (int bit = 3; bit >= 0; --bit) text += ((k >> bit) & 1) ? '1' : '0';
    text += " 1\n";
  }
  return text + ".end\n";
}

// One whole reading (pre-parse, then parse with the trace) of `text`.
void read_text(benchmark::State& state, const std::string& text) {
  const std::string path = "/tmp/orvane_reading_bench.blif";
  std::ofstream(path, std::ios::binary) << text;
  std::streambuf* errors = std::cerr.rdbuf(nullptr);
  for (auto _ : state) {
    class_blif_parser reader;
    std::ostringstream log;
    reader.lexer = new blifFlexLexer(&reader.text_stream, &log);
    reader.preparse(path);
    benchmark::DoNotOptimize(reader.parse(log, 1));
    delete reader.lexer;
  }
  std::cerr.rdbuf(errors);
  std::remove(path.c_str());
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["ns_per_byte"] =
      benchmark::Counter(static_cast<double>(text.size()),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}

void comment(benchmark::State& state) {
  read_text(state, comment_line(state.range(0)));
}
void inputs(benchmark::State& state) {
  read_text(state, unused_inputs(state.range(0)));
}
void rows(benchmark::State& state) {
  read_text(state, table_rows(state.range(0)));
}

}  // namespace

BENCHMARK(comment)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 24)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(inputs)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 18)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(rows)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
