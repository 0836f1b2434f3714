# Shared by the scripts in this folder; sourcing it moves to the root of the repository.
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages run|tests: installs what is missing of scripts/packages.txt; "run" stops at its [tests] line.
install_packages() {
    local last='$' package missing=() sudo=()
    [ "$1" = tests ] || last='/^\[tests\]/'
    for package in $(sed -n "1,${last}p" scripts/packages.txt | grep '^[a-z]'); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many compilers or tests run at once: one a core, as far as the memory allows at 1.5 GB each. JOBS=N sets it.
job_count() {
    if [ -n "${JOBS:-}" ]; then
        echo "$JOBS"
        return
    fi
    awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1500000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}
