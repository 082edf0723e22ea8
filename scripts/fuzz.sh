#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each in turn for SECONDS (default 60), one at a time,
# starting from its seed corpus in fuzz/corpus/ and its dictionary in fuzz/dict/. Prints, per
# target, the executions, executions per second, edges covered and findings; exits 1 when a
# target found something (its input is kept under build/fuzz/findings/).
#   scripts/fuzz.sh [SECONDS]
# RTW_FUZZ_TARGETS="a b" runs only those; RTW_FUZZ_WORK names the folder for the grown
# corpora (default build/fuzz/work, kept between runs); RTW_FUZZ_RUNS=N stops each target
# after N executions instead of after SECONDS. RTW_FUZZ_COVERAGE=1 then replays the grown
# corpora in a coverage build (build/fuzz-cov) and prints llvm-cov's report of the files that
# take outside input (fuzz/parsers.txt).
# RTW_FUZZ_SANITIZERS=undefined builds the targets without AddressSanitizer, in a build folder
# of their own: about twice as fast, for long campaigns. Replay their corpora afterwards in
# the default build (RTW_FUZZ_RUNS=0 and the same RTW_FUZZ_WORK), so that memory faults on
# the inputs they found are still caught.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
RTW_WITH_CLANG=1 scripts/deps.sh

sanitizers=${RTW_FUZZ_SANITIZERS:-address,undefined}
build=build/fuzz
[ "$sanitizers" = address,undefined ] || build=build/fuzz-${sanitizers//,/-}
cmake --preset fuzz -B "$build" -DRTW_WERROR="${RTW_WERROR:-OFF}" \
    -DRTW_FUZZ_SANITIZERS="$sanitizers" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

targets=${RTW_FUZZ_TARGETS:-"apply_blocks_fuzz ini_reader_fuzz save_merge_fuzz transfer_fuzz memory_file_fuzz args_fuzz"}
work=${RTW_FUZZ_WORK:-build/fuzz/work}
findings=build/fuzz/findings
mkdir -p "$work" "$findings"

# Input limits: a settings file is a few KiB, a Read's unit speaks about 5 KiB, a memory is
# 4096 bytes, 256 blocks of 18 bytes are 4608.
max_len() {
    case $1 in
    apply_blocks_fuzz) echo 4608 ;;
    transfer_fuzz) echo 8192 ;;
    memory_file_fuzz) echo 4352 ;;
    args_fuzz) echo 512 ;;
    *) echo 4096 ;;
    esac
}
dict() {
    case $1 in
    ini_reader_fuzz | save_merge_fuzz) echo fuzz/dict/ini.dict ;;
    *) [ -f "fuzz/dict/$1.dict" ] && echo "fuzz/dict/$1.dict" ;;
    esac
}

# libFuzzer's entropic schedule counts every feature of every run in a table of 4 MiB; a
# whole Send or Read touches thousands, and counting them cost as much as the transfer.
extra_options() {
    case $1 in
    transfer_fuzz) echo -entropic=0 ;;
    esac
}

# A small quarantine and no filling of fresh memory: use-after-free is still caught close
# to the free, and the targets run several times faster.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=0
printf '%-18s %12s %9s %7s %9s  %s\n' target executions exec/s edges features findings
for t in $targets; do
    mkdir -p "$work/$t" "$findings/$t"
    log="$work/$t.log"
    limit=(-max_total_time="$seconds")
    [ -n "${RTW_FUZZ_RUNS:-}" ] && limit=(-runs="$RTW_FUZZ_RUNS")
    d=$(dict "$t" || true)
    status=0
    # shellcheck disable=SC2046 # the options are words of their own
    "$build/fuzz/$t" $(extra_options "$t") "${limit[@]}" -max_len="$(max_len "$t")" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$t/" ${d:+-dict="$d"} \
        "$work/$t" "fuzz/corpus/$t" >"$log" 2>&1 || status=$?
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
    speed=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    found=$(find "$findings/$t" -type f | wc -l)
    printf '%-18s %12s %9s %7s %9s  %s\n' "$t" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$found"
    if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
        failed=1
        echo "  $t failed (exit $status); log: $log" >&2
        grep -E 'ERROR|SUMMARY|==[0-9]+==|^[a-z].*: ' "$log" | head -5 >&2 || true
    fi
done

if [ "${RTW_FUZZ_COVERAGE:-0}" = 1 ]; then
    covdir=build/fuzz-cov
    flags="-fprofile-instr-generate -fcoverage-mapping"
    cmake --preset fuzz -B "$covdir" -DRTW_WERROR=OFF -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate >/dev/null
    cmake --build "$covdir" -j "$(nproc)" >/dev/null
    rm -rf "$covdir/profiles"
    mkdir -p "$covdir/profiles"
    objects=()
    for t in $targets; do
        # -runs=0 executes every input of the corpora once and stops.
        LLVM_PROFILE_FILE="$covdir/profiles/$t.profraw" "$covdir/fuzz/$t" -runs=0 \
            "$work/$t" "fuzz/corpus/$t" >/dev/null 2>&1 || true
        objects+=(-object "$covdir/fuzz/$t")
    done
    llvm-profdata-14 merge -sparse "$covdir"/profiles/*.profraw -o "$covdir/fuzz.profdata"
    mapfile -t parsers < <(grep -v '^#' fuzz/parsers.txt)
    llvm-cov-14 report -instr-profile="$covdir/fuzz.profdata" "${objects[@]:1}" "${parsers[@]}"
fi
exit $failed
