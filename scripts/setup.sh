# Shared by ./play and ./check: brings the machine and the build folder up to date.

# Installs the packages of packages.txt that are missing. With "check", the test tools too, and with "fuzz"
# also the compiler of the fuzzers.
install_packages() {
    local last='/^\[check\]/' package missing=() as_root=()
    [ "${1:-}" = check ] && last='/^\[fuzz\]/'
    [ "${1:-}" = fuzz ] && last='$'
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(sed -n "1,${last}p" packages.txt | grep -E '^[a-z0-9]'); do
        # Node.js often comes from elsewhere, and Debian's npm would conflict with it.
        [ "$package" = npm ] && command -v npm >/dev/null && continue
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures the build folder for a player (OFF) or a developer (ON), unless it already is.
configure() {
    grep -qsx "PELVARO_DEVELOP:BOOL=$1" build/CMakeCache.txt && [ -f build/build.ninja ] && return
    cmake -S . -B build -G Ninja -DPELVARO_DEVELOP="$1"
}
