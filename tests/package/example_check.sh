#!/usr/bin/env bash
# example_check.sh BUILD: installs the optimised build BUILD (win32, the product, or win64), builds the example against
# that installed package alone, and runs it.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

build=${1:?usage: example_check.sh win32|win64}
declare -A processors=([win32]=i686 [win64]=x86_64)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=$work/$build
cmake --install "$root/build/$build" --prefix "$prefix" >/dev/null
cmake -S "$root/example" -B "$prefix-example" -G Ninja --toolchain "$root/cmake/mingw-${processors[$build]}.cmake" \
    -DPlinth_DIR="$prefix/lib/cmake/Plinth" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_CXX_FLAGS='-Wall -Werror' >/dev/null
cmake --build "$prefix-example" --target install

cd "$work"
output=$("$root/scripts/wine" "$build/bin/ticker-host.exe" | tr -d '\r')
echo "$output"
[[ $output == 'every 250 ms: 7.13' ]]
grep -q 'IntervalMs=250' settings/example/global_conf.ini
