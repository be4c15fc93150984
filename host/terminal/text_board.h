// What the terminal prints at start: a few settings, and the sample market as a quote board with a row of means.
#pragma once

#include "host/sample_host.h"

namespace host {

// To the standard output, as UTF-8.
void PrintTextBoard(SampleHost& host);

} // namespace host
