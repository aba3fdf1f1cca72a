# Sourced by the build scripts: installs the Debian packages the project needs when missing.
TRELIS_PACKAGES=(cmake ninja-build g++ libboost-dev libgtest-dev libgmock-dev libbenchmark-dev duktape-dev)

trelis_install_packages() {
    local missing=()
    for p in "${TRELIS_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing packages: ${missing[*]} (run as root to install them)" >&2
        return 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# clang and its libFuzzer runtime, for tools/fuzz.sh; answers false when they cannot be had.
trelis_install_fuzz_packages() {
    command -v clang++ >/dev/null 2>&1 && return 0
    [ "$(id -u)" -eq 0 ] || return 1
    DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
    apt-cache show clang >/dev/null 2>&1 || return 1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q clang || return 1
    # The libFuzzer runtime ships apart from clang in some releases.
    local version
    version="$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)"
    if apt-cache show "libclang-rt-${version}-dev" >/dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q "libclang-rt-${version}-dev" || true
    fi
}

# Whether clang++ can link a libFuzzer binary here.
trelis_has_libfuzzer() {
    local dir ok=1
    dir="$(mktemp -d)"
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$dir/probe.cpp"
    clang++ -fsanitize=fuzzer "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1 && ok=0
    rm -rf "$dir"
    return $ok
}
