// Handing the command line's options on to the parts of a run.
//
// WIRING: the settings these options fill are not in this tree yet. Once
// they are, this function takes them as parameters and fills them here, and
// nowhere else:
//   explore_parameters (src/explore/explore_parameters.h):
//     work limit      <- options.work_limit, when given
//     path bound      <- options.path_bound, when given
//     force_reference <- options.force_reference
//     show_choice     <- options.show_search
//   the reader's setting for registers without an initial value, and the
//   waveform's parameter of the same meaning <- options.zero_init
// A value left unset keeps the default its part chose.
#include "option_wiring.h"

void pass_options_on(const command_options& options)
{
    static_cast<void>(options);
}
