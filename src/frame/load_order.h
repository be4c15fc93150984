// The order in which the library's static objects are built while it is loaded; the runtime destroys them in the
// reverse order when it is unloaded. Nothing else is built at load time: what a part keeps besides is made on first
// use, so that the loader's lock is held for no more than this.
#pragma once

namespace plinth::load_order {

// GCC keeps the priorities up to 100 for itself. Objects of one step are built in the order of their definitions.
enum Step : int {
    kApplication = 101, // It registers the two service tables.
    kFieldCodeNames,
    kFieldColors,
    kFunctionObjects,
    kProductApplications,
    kWebControls,
    kNameIds,
    kShortcuts,
    kToolTips,
};

} // namespace plinth::load_order
