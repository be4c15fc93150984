# Sourced by the scripts that run Windows programs. `start_wine` joins this checkout's Wine server, starting it (and
# Xvfb, when there is no display) if no other script has; the last script to leave stops both.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

wine_state=$root/build/wine

# Runs a command that outlives its caller without holding the caller's output or locks open.
detached() {
    "$@" </dev/null >/dev/null 2>&1 8>&- 9>&-
}

# The locale's name makes the ANSI code page 936, and its character set lets files have Chinese names. It need not be
# installed: `start_wine` lends the name to the C library's own UTF-8 locale, for Wine alone.
# Debian's Wine has no preloader to keep its fixed addresses free, so about one start in 2,000 found the loader's
# randomly placed heap on the page of the shared user data and ended at once, saying nothing unless asked ("failed to
# map the shared user data"). Without address randomisation the heap always starts below that page.
run_wine() {
    env LOCPATH="$wine_state/locales" LC_ALL=zh_CN.UTF-8 setarch "$(uname -m)" --addr-no-randomize "$PLINTH_WINE" "$@"
}

start_xvfb() {
    rm -f "$wine_state/display"
    Xvfb -displayfd 7 -screen 0 1920x1080x24 -nolisten tcp -noreset \
        7>"$wine_state/display" </dev/null >/dev/null 2>&1 8>&- 9>&- &
    echo $! >"$wine_state/xvfb.pid"
    until [[ -s $wine_state/display ]]; do
        kill -0 $! 2>/dev/null || { echo "Xvfb did not start" >&2 && exit 1; }
        sleep 0.05
    done
}

# Wine's desktop process ends soon after its last user, and the program that starts it next lends it its own output,
# which CTest then waits to see closed. So it is started here, and an idle shell keeps it in use.
keep_desktop() {
    [[ -p $wine_state/idle ]] || mkfifo "$wine_state/idle"
    run_wine cmd <>"$wine_state/idle" >/dev/null 2>&1 8>&- 9>&- &
    disown
    detached run_wine rundll32 || true
}

stop_servers() {
    detached "$wine_server" -k || true
    detached "$wine_server" -w || true
    local pid
    if pid=$(cat "$wine_state/xvfb.pid" 2>/dev/null) && grep -qs '^Xvfb$' "/proc/$pid/comm"; then
        kill "$pid"
        while grep -qs '^State:.[^Z]' "/proc/$pid/status"; do sleep 0.05; done
    fi
    rm -f "$wine_state/xvfb.pid" "$wine_state/display"
}

# Descriptor 8 locks starting and stopping; every script that uses the servers holds a shared lock on 9.
leave_wine() {
    flock 8
    flock -u 9
    if flock -n 9; then stop_servers; fi
    flock -u 9
    flock -u 8
}

start_wine() {
    ensure_packages "${wine_packages[@]}"
    PLINTH_WINE=$(dpkg -L wine64 | grep '/wine64$' | grep -v /share/)
    wine_server=$(dpkg -L wine64 | grep '/wineserver64$')
    export PLINTH_WINE WINESERVER=$wine_server WINEPREFIX=$wine_state/prefix
    # Without its HTML engine, Wine would offer to download one whenever a web control opens.
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d'

    mkdir -p "$WINEPREFIX" "$wine_state/locales"
    exec 8>"$wine_state/gate.lock" 9>"$wine_state/users.lock"
    flock 8
    local first=false
    if flock -n 9; then
        first=true
        stop_servers # Whatever a killed script left behind.
    fi
    flock -s 9
    [[ -e $wine_state/locales/zh_CN.UTF-8 ]] || ln -sfn /usr/lib/locale/C.utf8 "$wine_state/locales/zh_CN.UTF-8"
    trap leave_wine EXIT
    trap 'exit 130' INT TERM

    if [[ -z ${DISPLAY:-} ]]; then
        [[ -s $wine_state/display ]] || start_xvfb
        DISPLAY=:$(<"$wine_state/display")
        export DISPLAY
    fi
    if $first; then
        # A prefix made before wine32 was installed has no 32-bit system and can never start a 32-bit program.
        [[ -e $WINEPREFIX/drive_c/windows/syswow64/kernel32.dll ]] || rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        detached "$wine_server" -p
        detached run_wine wineboot
        keep_desktop
    fi
    flock -u 8
}

# Whether this machine runs 32-bit Windows programs: some kernels run no 32-bit code at all, which only trying shows.
# Call it after start_wine.
runs_32bit_programs() {
    local probe=$wine_state/probe32.exe
    if [[ ! -s $probe ]]; then
        printf 'int main() { return 32; }\n' >"$wine_state/probe32.c"
        i686-w64-mingw32-gcc-posix -s -o "$probe.new" "$wine_state/probe32.c" && mv "$probe.new" "$probe"
    fi
    local code=0
    detached run_wine "$probe" || code=$?
    ((code == 32))
}
