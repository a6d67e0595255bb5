#!/usr/bin/env bash
# Runs the save-stream benchmark and Mono's BinaryFormatter on the same data, and prints both
# figures (microseconds per operation) and how many times faster ours is.
#   bench/format_mono.sh [build folder, default build/release]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
[[ -x "$build/bench/bench_format_nrbf" ]] || cmake --build "$build" --target bench_format_nrbf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -optimize+ -out:"$work/format_mono.exe" "$root/bench/format_mono.cs"
"$build/bench/bench_format_nrbf" --benchmark_color=false 2>/dev/null |
  awk '/^BM_/ && $3 == "us" { print $1, $2 }' | sort > "$work/ours"
mono "$work/format_mono.exe" | sort > "$work/mono"
printf '%-14s %12s %12s %8s\n' benchmark "ours (us)" "mono (us)" ratio
join "$work/ours" "$work/mono" |
  awk '{ printf "%-14s %12.1f %12.1f %7.1fx\n", $1, $2, $3, $3 / $2 }'
