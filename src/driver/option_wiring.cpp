// Options of the command line handed on to the exploration.
#include "option_wiring.h"

explore_parameters exploration_settings(const command_options& options) {
  explore_parameters parameters;
  if (options.work_limit) parameters.work_limit = *options.work_limit;
  if (options.path_bound) parameters.path_bound = *options.path_bound;
  parameters.force_reference = options.force_reference;
  parameters.show_choice = options.show_search;
  return parameters;
}
