#!/usr/bin/env bash
# Fuzzes every reader of outside text: ./scripts/fuzz.sh SECONDS [TARGET...]
# Builds the targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (build-fuzz/), runs
# each target for SECONDS on its seeds (tests/data) and its stored findings, and prints one line per target.
# A finding is kept under build-fuzz/findings/<target>/; copy it into fuzz/regressions/<target>/ once mended.
# Exit status 1 when any target found something. KELVANE_FUZZ_JOBS=N runs N targets at a time (default 1; the
# ten-minute campaign takes 25 targets × 10 minutes on one core).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
./scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a \
    >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKELVANE_FUZZ=ON -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target kelvane-fuzz kelvane-fuzz-replay -j "${KELVANE_JOBS:-2}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <("$build/fuzz/kelvane-fuzz-replay" --list | cut -d' ' -f1)
fi

# Qt's own leaks at exit are not the readers'; the suppressions of the test suite apply here too.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
# One target's run; its line goes to $build/results/<target>, exit status 1 on a finding.
fuzz_one() {
  local target=$1
  local seeds corpus findings log status runs result
  seeds=$("$build/fuzz/kelvane-fuzz-replay" --list | awk -v t="$target" '$1 == t { $1 = ""; print }')
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings" "fuzz/regressions/$target"
  local seed_paths=()
  for seed in $seeds; do seed_paths+=("tests/data/$seed"); done
  log=$build/logs/$target.log
  mkdir -p "$(dirname "$log")" "$build/results"
  status=0
  KELVANE_FUZZ_TARGET=$target "$build/fuzz/kelvane-fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "fuzz/regressions/$target" "${seed_paths[@]}" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [ "$status" -eq 0 ]; then
    result="no finding"
  else
    result="FINDING (exit $status): $(ls -t "$findings" | head -1) — see $log"
  fi
  printf '%-20s %10s executions in %ss  %s\n' "$target" "${runs:-?}" "$seconds" "$result" | tee "$build/results/$target"
  [ "$status" -eq 0 ]
}

jobs=${KELVANE_FUZZ_JOBS:-1}
failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
