#!/usr/bin/env bash
# Installs both builds, builds the example against each installed package alone, and runs the 64-bit one.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for pair in win32:i686 win64:x86_64; do
    prefix=$work/${pair%:*}
    cmake --install "$root/build/${pair%:*}" --prefix "$prefix" >/dev/null
    cmake -S "$root/example" -B "$prefix-example" -G Ninja --toolchain "$root/cmake/mingw-${pair#*:}.cmake" \
        -DPlinth_DIR="$prefix/lib/cmake/Plinth" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_CXX_FLAGS='-Wall -Werror' >/dev/null
    cmake --build "$prefix-example" --target install
done

cd "$work"
output=$("$root/scripts/wine" win64/bin/ticker-host.exe | tr -d '\r')
echo "$output"
[[ $output == 'every 250 ms: 7.13' ]]
grep -q 'IntervalMs=250' settings/example/global_conf.ini
