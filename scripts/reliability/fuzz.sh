#!/usr/bin/env bash
# The content loaders' libFuzzer targets (fuzz/), built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build/fuzz.
#   scripts/reliability/fuzz.sh replay         every seed and kept crash input once, as CI does
#   scripts/reliability/fuzz.sh run [SECONDS [FUZZER...]]
#       the fuzzers (all unless named) at once for SECONDS each (default 600), growing a working corpus in
#       build/fuzz/corpus/<fuzzer>; an input that crashes or takes over 10 s lands in build/fuzz/crashes/,
#       each fuzzer's output in build/fuzz/<fuzzer>.log
set -euo pipefail
PIXEL_CLOUD_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$PIXEL_CLOUD_ROOT/scripts/setup.sh"

mode="${1:-replay}"
seconds="${2:-600}"
fuzzers=("${@:3}")
if [ ${#fuzzers[@]} -eq 0 ]; then
    fuzzers=(database_file_fuzzer scene_settings_fuzzer png_file_fuzzer texts_table_fuzzer)
fi
build="$PIXEL_CLOUD_ROOT/build/fuzz"

pixel_cloud_install_packages
pixel_cloud_install_packages "${PIXEL_CLOUD_FUZZ_PACKAGES[@]}"
mkdir -p "$build"
pixel_cloud_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DPIXELCLOUD_SANITIZE=ON -DPIXELCLOUD_FUZZ=ON
cmake --build "$build" --target fuzzers
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PIXEL_CLOUD_ROOT/scripts/lsan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

case "$mode" in
replay)
    cd "$build"
    ctest -L fuzz --output-on-failure
    ;;
run)
    mkdir -p "$build/crashes"
    pids=()
    for fuzzer in "${fuzzers[@]}"; do
        mkdir -p "$build/corpus/$fuzzer"
        "$build/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$build/crashes/$fuzzer-" \
            "$build/corpus/$fuzzer" "$PIXEL_CLOUD_ROOT/fuzz/corpus/$fuzzer" >"$build/$fuzzer.log" 2>&1 &
        pids+=($!)
    done
    failed=0
    for index in "${!fuzzers[@]}"; do
        if wait "${pids[$index]}"; then
            echo "${fuzzers[$index]}: no crash in $seconds s"
        else
            echo "${fuzzers[$index]}: FAILED, see $build/${fuzzers[$index]}.log" >&2
            failed=1
        fi
        grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: " "$build/${fuzzers[$index]}.log" |
            tail -3 || true
    done
    exit "$failed"
    ;;
*)
    echo "usage: $0 replay | run [SECONDS]" >&2
    exit 2
    ;;
esac
