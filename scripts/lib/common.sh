# Sourced by every script: the project's folders, the packages it needs, and building a preset.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build_packages=(cmake ninja-build g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev python3)
# wine32 runs the product, which is 32-bit; Debian has it only once the machine takes i386 packages.
wine_packages=(wine64 wine32:i386 xvfb xauth fonts-wqy-microhei)
test_packages=(googletest python3-xlrd python3-xlwt unzip)
lint_packages=(clang-format clang-tidy)

# Installs those of the named Debian packages that are missing.
ensure_packages() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${as_root[@]}" dpkg --add-architecture i386
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

configure_preset() {
    [[ -f $root/build/$1/build.ninja ]] || (cd "$root" && cmake --preset "$1" >&2)
}

# build_preset PRESET [TARGET...]. Progress goes to standard error, which keeps a program's own output clean.
build_preset() {
    configure_preset "$1"
    cmake --build "$root/build/$1" --target "${2:-all}" "${@:3}" >&2
}
