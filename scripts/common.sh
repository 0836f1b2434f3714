# Shared by the scripts in this folder; sourcing it moves to the root of the repository.
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages run|tests: installs what is missing of scripts/packages.txt; "run" stops at its [tests] line. A
# package that an installed one provides counts as installed: another build of Node.js may bring its own npm.
install_packages() {
    local last='$' package missing=() sudo=() provided
    [ "$1" = tests ] || last='/^\[tests\]/'
    provided=" $(dpkg-query -W -f '${db:Status-Status} ${Provides}\n' 2>/dev/null |
        sed -n 's/^installed //p' | sed 's/ *([^)]*)//g; s/,/ /g' | tr -s ' \n' ' ') "
    for package in $(sed -n "1,${last}p" scripts/packages.txt | grep '^[a-z]'); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            [[ $provided == *" $package "* ]] || missing+=("$package")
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

# install_node_tools: the npm packages that the tests use, into build/node-tools (not kept in the repository).
install_node_tools() {
    local folder=build/node-tools
    [ -f "$folder/node_modules/gerber-to-svg/package.json" ] && return 0
    echo "Installing gerber-to-svg into $folder"
    mkdir -p "$folder"
    npm install --prefix "$folder" --no-save --no-audit --no-fund --loglevel=error gerber-to-svg@4.2.8
}
