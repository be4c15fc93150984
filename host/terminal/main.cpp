// The sample terminal.
#include "host/sample_host.h"
#include "host/temp_folder.h"

int wmain() {
    const host::TempFolder folder;
    const host::SampleHost host({.folder = folder.Path()});
    return 0;
}
