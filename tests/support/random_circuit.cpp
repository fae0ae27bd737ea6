// Drawing a random small circuit.
#include "random_circuit.h"

#include <random>
#include <sstream>
#include <vector>

std::string random_circuit(unsigned seed) {
  std::mt19937 random(seed);
  // pick(n) gives a number from 0 to n - 1, taken from the generator by modulo.
  auto pick = [&](int n) { return int(random() % n); };
  std::vector<std::string> signals{"a", "b", "q0", "q1", "q2"};
  std::ostringstream blif;
  blif << ".model random\n.inputs a b\n.outputs o p\n";
  const char* starts[] = {"0", "1", "2"};
  for (int k = 0; k < 3; ++k)
    blif << ".latch n" << k << " q" << k << " "
         << starts[pick(4) == 0 ? 2 : pick(2)] << "\n";
  const char* covers[] = {"11 1\n",       "00 1\n",       "10 1\n01 1\n",
                          "1- 1\n-1 1\n", "0- 1\n-0 1\n", "11 1\n00 1\n"};
  for (int g = 0; g < 6; ++g) {
    // Gate g reads only inputs, registers and earlier gates, so the circuit has no combinational
    // cycle.
    const std::string x = signals[pick(int(signals.size()))];
    std::string y = signals[pick(int(signals.size()))];
    // The two inputs differ: a repeated pick is replaced by a, or by b when x is a.
    if (y == x) y = x == "a" ? "b" : "a";
    blif << ".names " << x << " " << y << " g" << g << "\n" << covers[pick(6)];
    signals.push_back("g" + std::to_string(g));
  }
  // The gates g0 to g5 come after the five starting signals.
  const std::vector<std::string> gates(signals.begin() + 5, signals.end());
  for (int k = 0; k < 3; ++k)
    blif << ".names " << gates[pick(6)] << " n" << k << "\n1 1\n";
  // o always copies g5, while p copies one of g0 to g4.
  blif << ".names " << gates[5] << " o\n1 1\n.names " << gates[pick(5)]
       << " p\n1 1\n.end\n";
  return blif.str();
}
