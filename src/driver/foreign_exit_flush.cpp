// The streams a foreign exit flushes, and the exit handler that does it.
#include "foreign_exit_flush.h"

#include <cstdlib>
#include <vector>

namespace {

std::vector<std::ostream*> streams_to_flush;

void flush_streams()
{
    for (std::ostream* stream : streams_to_flush)
        stream->flush();
}

}  // namespace

foreign_exit_flush::foreign_exit_flush(std::initializer_list<std::ostream*> streams)
{
    static const bool registered = std::atexit(flush_streams) == 0;
    static_cast<void>(registered);
    streams_to_flush.assign(streams.begin(), streams.end());
}

foreign_exit_flush::~foreign_exit_flush()
{
    streams_to_flush.clear();
}
