// The sample terminal.
#include "host/sample_host.h"
#include "host/temp_folder.h"
#include "host/terminal/console.h"
#include "host/terminal/page_run.h"
#include "host/terminal/screenshot.h"
#include "host/terminal/terminal_window.h"
#include "host/terminal/text_board.h"

#include <classlib/message_loop.h>
#include <util/log.h>

#include <cstdlib>

namespace {

constexpr int kExitUsage = 2;

int Fail(const std::wstring& reason) {
    host::PrintLine(STD_ERROR_HANDLE, L"plinth-terminal: " + reason);
    return EXIT_FAILURE;
}

// Takes the library's diagnostic log, which is dropped while no host does.
class LogFile {
public:
    explicit LogFile(std::wstring path) : m_path(std::move(path)) { util::SetLogSink(util::FileLogSink(m_path)); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() {
        // The sink is taken away first, so that nothing more is logged through it once the file is
        // closed.
        util::SetLogSink({});
        YkCloseLogW(m_path);
    }

private:
    std::wstring m_path;
};

// Until the user closes the window or, given a file, until its picture is saved there.
int RunWindow(const wchar_t* pictureFile) {
    // The order of these locals matters: they are destroyed in reverse, so the window goes before
    // the host it refers to, the log is closed after both, and the folder that holds the log is
    // removed last.
    const host::TempFolder folder;
    const LogFile log(folder.Path() + L"terminal.log");
    host::SampleHost sample({.folder = folder.Path()});
    host::PrintTextBoard(sample);
    host::TerminalWindow window(sample);
    if (!window.Open())
        return Fail(L"cannot create the window");
    // Without a picture file the loop runs for as long as the window exists; with one, no loop
    // runs and the window is destroyed on return.
    if (!pictureFile)
        util::RunMessageLoop([&] { return window.HasWindow(); });
    else if (!host::SaveScreenshot(window, pictureFile))
        return Fail(L"cannot write " + std::wstring(pictureFile));
    return EXIT_SUCCESS;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 1)
        return RunWindow(nullptr);
    // Both options need exactly one value, so any count but 3 leaves the option empty and falls
    // through to the usage text.
    const std::wstring_view option = argc == 3 ? argv[1] : L"";
    if (option == L"--screenshot")
        return RunWindow(argv[2]);
    if (option == L"--page")
        return host::RunPage(argv[2]);
    host::PrintLine(STD_ERROR_HANDLE, L"usage: plinth-terminal [--screenshot FILE | --page FILE]");
    return kExitUsage;
}
