// exit() turned into a jump back to the fuzz target while an input runs.
#include "exit_hook.h"

#include <csetjmp>
#include <cstdio>
#include <iostream>

extern "C" [[noreturn]] void __real_exit(int code);
extern "C" [[noreturn]] void __wrap_exit(int code);

namespace {

std::jmp_buf trap;
bool armed = false;
int trapped_code = 0;

}  // namespace

extern "C" void __wrap_exit(int code)
{
    if (!armed)
        __real_exit(code);
    armed = false;
    trapped_code = code;
    std::cout.flush();
    std::cerr.flush();
    std::longjmp(trap, 1);
}

int fuzz_run_trapping_exit(const std::function<void()>& body)
{
    if (setjmp(trap) != 0)
        return trapped_code;
    armed = true;
    body();
    armed = false;
    return -1;
}
