// A bridge for the parts below the driver that still end the process
// themselves (std::exit on an error they meet) instead of returning it: while
// a foreign_exit_flush lives, such an exit flushes the given streams first,
// so that the log and the result file hold what was written before it.
// It goes once no part below the driver calls std::exit.
#pragma once

#include <initializer_list>
#include <ostream>

class foreign_exit_flush {
public:
    explicit foreign_exit_flush(std::initializer_list<std::ostream*> streams);
    ~foreign_exit_flush();
    foreign_exit_flush(const foreign_exit_flush&) = delete;
    foreign_exit_flush& operator=(const foreign_exit_flush&) = delete;
};
