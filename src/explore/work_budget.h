// The work an exploration has done against its limit: states expanded and
// cases (or next states) examined, one unit each, counted the same on every
// machine.
#ifndef ORVANE_EXPLORE_WORK_BUDGET_H
#define ORVANE_EXPLORE_WORK_BUDGET_H

class work_budget {
public:
  // limit 0: no limit.
  explicit work_budget(long limit) : limit_(limit) {}

  // Counts `units`; false once the work done passes the limit.
  bool spend(long units) {
    done_ += units;
    return limit_ == 0 || done_ <= limit_;
  }
  bool exhausted() const { return limit_ != 0 && done_ > limit_; }
  // Ends the exploration at the limit: one state would take more than it
  // may. Without a limit, nothing.
  void exhaust() {
    if (limit_ != 0 && done_ <= limit_) done_ = limit_ + 1;
  }
  long done() const { return done_; }
  long limit() const { return limit_; }

private:
  long limit_;
  long done_ = 0;
};

#endif
