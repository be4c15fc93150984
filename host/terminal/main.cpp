// The sample terminal.
#include "host/sample_host.h"
#include "host/temp_folder.h"
#include "host/terminal/page_run.h"
#include "host/terminal/text_board.h"

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring_view(argv[1]) == L"--page")
        return host::RunPage(argv[2]);
    const host::TempFolder folder;
    host::SampleHost host({.folder = folder.Path()});
    host::PrintTextBoard(host);
    return 0;
}
