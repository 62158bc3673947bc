# Shared set-up of ./test, ./play and ./author: installs the Debian packages the build needs (only when
# something is missing) and configures a build folder. Sourced, not run.

# clang-format is the 14 that .ci/run's format check calls as clang-format-14.
PIXEL_CLOUD_PACKAGES=(cmake ninja-build g++ pkg-config libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev
    libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core xvfb xauth
    clang-format)
# Only the fuzz build (scripts/reliability/fuzz.sh) needs clang and its sanitizer and libFuzzer runtimes.
PIXEL_CLOUD_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# pixel_cloud_install_packages [PACKAGES...]: the build's packages unless others are named.
pixel_cloud_install_packages() {
    local wanted=("$@")
    if [ ${#wanted[@]} -eq 0 ]; then
        wanted=("${PIXEL_CLOUD_PACKAGES[@]}")
    fi
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}")
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update && "${install[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        sudo apt-get update && sudo "${install[@]}"
    else
        echo "Cannot install packages without root or sudo. Run as root:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}

# pixel_cloud_configure FOLDER [CMAKE OPTIONS...]
pixel_cloud_configure() {
    local folder="$1"
    shift
    cmake -S "$PIXEL_CLOUD_ROOT" -B "$folder" -G Ninja "$@" >"$folder.configure.log" 2>&1 || {
        cat "$folder.configure.log" >&2
        return 1
    }
}
