// Fuzz target: a whole equivalence run on two small files, in process. The
// input holds the first file, a zero byte, then the second (no zero byte:
// the file against itself). Both are read by one reader and one scanner as
// the driver reads them; the product is built and checked, and the result
// file goes to memory. Process-ending answers end the input through the
// exit hook. Files with many latches are skipped: their state spaces are
// large by nature, not by fault.
#include "blif.h"
#include "equivalence_observer.h"
#include "exit_hook.h"
#include "fuzz_support.h"
#include "name_clashes.h"
#include "verify.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

constexpr size_t most_bytes = 4096;
constexpr size_t most_latches = 6;

size_t count_of(const std::string& text, const std::string& part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

b_automaton* read_one(class_blif_parser* reader, const std::string& name, std::ifstream& input,
                      std::ostream& log)
{
  reader->preparse(name);
  reader->lexer->yyrestart(&input);
  if (reader->parse(log, 1) != 0)
    return nullptr;
  return reader->automaton;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > most_bytes)
    return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t zero = text.find('\0');
  const std::string first = text.substr(0, zero);
  const std::string second = zero == std::string::npos ? first : text.substr(zero + 1);
  if (count_of(first, ".latch") > most_latches || count_of(second, ".latch") > most_latches)
    return 0;

  const std::string first_name = fuzz_scratch_file(
      "first", reinterpret_cast<const uint8_t*>(first.data()), first.size());
  const std::string second_name = fuzz_scratch_file(
      "second", reinterpret_cast<const uint8_t*>(second.data()), second.size());
  fuzz_quiet_streams quiet;
  std::ifstream first_input(first_name);
  std::ifstream second_input(second_name);
  std::ostringstream log;
  std::ostringstream result;

  fuzz_run_trapping_exit([&] {
    lex_blif_newline_mode = 0;
    class_blif_parser* reader = new class_blif_parser();
    reader->lexer = new blifFlexLexer(&first_input, &log);
    b_automaton* a = read_one(reader, first_name, first_input, log);
    b_automaton* b = a ? read_one(reader, second_name, second_input, log) : nullptr;
    if (a && b) {
      b_automaton* product = observateur_equivalence(a, b);
      if (product->sort().empty() && product->nb_outputs() == 1
          && repeated_signal_names(*product).empty())
        check_always_true_property(result, product, product->nb_outputs() - 1);
    }
    delete reader->lexer;
    delete reader;
  });
  return 0;
}
