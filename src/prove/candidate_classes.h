// candidate_classes: the signals of a circuit believed equal (or opposite)
// in every reachable state, grouped in classes, the constants' class led by
// node 0.
//
// Each class is a list of nodes in ascending order; the first, its
// representative, is the one the others are merged into. Member n claims
// value(n) = value(representative) XOR relation(n). Classes are only ever
// split, and a member may be dropped: either way fewer claims remain, which
// is why any refinement is sound.
#pragma once

#include "prove/aig.h"
#include "prove/random_simulation.h"

#include <cstdint>
#include <vector>

class candidate_classes {
public:
  // Latches and ANDs grouped by their signatures; a node whose values
  // never changed joins node 0.
  candidate_classes(const aig& circuit, const random_simulation& simulation);

  // A member other than its class's representative.
  bool is_candidate(uint32_t n) const {
    return class_of_[n] >= 0 && members_[class_of_[n]][0] != n;
  }
  uint32_t representative(uint32_t n) const {
    return class_of_[n] < 0 ? n : members_[class_of_[n]][0];
  }
  bool relation(uint32_t n) const { return relation_[n]; }
  // The literal n is claimed equal to (n itself when it claims nothing).
  aig_lit replacement(uint32_t n) const {
    return aig_literal(representative(n), relation_[n]);
  }
  // Splits every class by `key`: members keep company only with members of
  // equal key. A key must already account for the member's relation.
  // Returns whether anything was split.
  bool split(const std::vector<uint64_t>& key);
  // Member n claims nothing any more.
  void drop(uint32_t n);
  std::size_t candidate_count() const;
  // Classes of two members or more, the constants' class included.
  std::size_t class_count() const;

private:
  void dissolve_if_single(int c);

  std::vector<int32_t> class_of_;
  std::vector<uint8_t> relation_;
  std::vector<std::vector<uint32_t>> members_;
};
