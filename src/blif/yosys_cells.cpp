// The lines that stand for yosys's flip-flop cells.
#include "blif/yosys_cells.h"

#include "blif/hierarchy.h"

yosys_cell_lines lines_of_yosys_cell(
    const std::string& type,
    const std::function<std::string(const char*)>& port) {
  yosys_cell_lines cell;
  cell.is_cell = true;
  auto emit = [&](std::vector<std::string> words) {
    cell.lines.push_back(std::move(words));
  };
  // A 'P' letter gives active value '1'; any other letter gives '0'.
  auto polarity = [&](std::size_t at) { return type[at] == 'P' ? '1' : '0'; };
  auto other = [](char value) { return value == '1' ? '0' : '1'; };
  const std::string d = port("D"), q = port("Q");
  // The type must be the prefix, exactly `letters` more characters, then a closing '_'. For
  // example, "$_DFF_P_" is 6 + 1 + 1 = 8 characters. The letters themselves are not checked.
  auto matches = [&](const std::string& prefix, std::size_t letters) {
    return type.size() == prefix.size() + letters + 1 &&
           type.compare(0, prefix.size(), prefix) == 0 && type.back() == '_';
  };
  const std::string next = q + std::string(1, internal_name_mark) + "d";
  // The clock polarity is ignored: the latch is a register of the one clock.
  if (type == "$_FF_" || matches("$_DFF_", 1)) {
    emit({".latch", d, q});
    return cell;
  }
  if (matches("$_DFFE_", 2)) {  // C, E polarities
    // In "$_DFFE_PN_", positions 0 to 6 hold "$_DFFE_", 7 holds C's letter and 8 holds E's.
    const char e = polarity(8);
    emit({".names", port("E"), d, q, next});
    emit({std::string(1, e) + "1-", "1"});
    emit({std::string(1, other(e)) + "-1", "1"});
    emit({".latch", next, q});
    return cell;
  }
  if (matches("$_SDFF_", 3)) {  // C, R polarities, reset value
    const char r = polarity(8), v = type[9];
    // The table gives 1 when R is active and the reset value is 1, or when R is inactive and D is
    // 1. An active R with reset value 0 matches no row, so the result is 0.
    emit({".names", port("R"), d, next});
    if (v == '1') emit({std::string(1, r) + "-", "1"});
    emit({std::string(1, other(r)) + "1", "1"});
    emit({".latch", next, q});
    return cell;
  }
  if (matches("$_SDFFE_", 4) || matches("$_SDFFCE_", 4)) {  // C, R, value, E
    const bool enable_first = type.compare(0, 9, "$_SDFFCE_") == 0;
    // "$_SDFFCE_" is one character longer than "$_SDFFE_", so its polarity letters start at 10.
    const std::size_t base = enable_first ? 10 : 9;
    const char r = polarity(base), v = type[base + 1], e = polarity(base + 2);
    const std::string nr(1, other(r)), rr(1, r), ee(1, e), ne(1, other(e));
    emit({".names", port("R"), port("E"), d, q, next});
    if (enable_first) {  // E ? (R ? v : D) : Q
      if (v == '1') emit({rr + ee + "--", "1"});
      emit({nr + ee + "1-", "1"});
      emit({"-" + ne + "-1", "1"});
    } else {  // R ? v : (E ? D : Q)
      if (v == '1') emit({rr + "---", "1"});
      emit({nr + ee + "1-", "1"});
      emit({nr + ne + "-1", "1"});
    }
    emit({".latch", next, q});
    return cell;
  }
  // This runs only after every readable form failed to match. A type with one of these prefixes is
  // therefore refused, for instance "$_DFF_PN0_", which is too long for the plain form.
  for (const char* refused :
       {"$_DFF_", "$_DFFE_", "$_DFFSR_", "$_DFFSRE_", "$_ALDFF_", "$_ALDFFE_",
        "$_DLATCH_", "$_DLATCHSR_", "$_SR_"})
    if (type.compare(0, std::string(refused).size(), refused) == 0) {
      cell.error = "cell " + type +
                   " is not a synchronous flip-flop; async2sync (or dffunmap)"
                   " in yosys makes it synchronous";
      return cell;
    }
  // A type with none of these prefixes is not a flip-flop cell and yields no lines.
  cell.is_cell = false;
  return cell;
}
