#!/bin/sh
# Runs the fuzz targets of BUILD (default build-fuzz), each from its seeds and its corpus:
#   run.sh check  - replays every regression input, then runs each target for its runs in
#                   targets.txt (times RUNS_SCALE, default 1)
#   run.sh fuzz   - runs each target for FUZZ_SECONDS, keeping what it finds in fuzz/corpus/<target>
# A crash stops the run; its input is left in fuzz/crashes/<target>/ to be kept as a regression.
set -eu
mode=${1:-check}
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD:-$here/../build-fuzz}
scale=${RUNS_SCALE:-1}
seconds=${FUZZ_SECONDS:-60}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

grep -v '^#' "$here/targets.txt" | while read -r target dict runs; do
	[ -n "$target" ] || continue
	program=$build/$target
	crashes=$here/crashes/$target
	mkdir -p "$crashes"
	regressions=$here/regressions/$target
	if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
		"$program" -runs=1 "$regressions"/* >"$crashes/log" 2>&1 || {
			cat "$crashes/log" >&2
			echo "$target: a kept regression fails again" >&2
			exit 1
		}
	fi
	corpus=$here/corpus/$target
	mkdir -p "$corpus"
	case $mode in
	check) limit=-runs=$((runs * scale)) ;;
	fuzz) limit=-max_total_time=$seconds ;;
	*) echo "usage: run.sh check|fuzz" >&2; exit 2 ;;
	esac
	if ! "$program" $limit -dict="$here/dict/$dict.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
		"$corpus" "$build/seeds/$target" >"$crashes/log" 2>&1; then
		tail -40 "$crashes/log" >&2
		echo "$target: crashed; the input is in $crashes/" >&2
		exit 1
	fi
	echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$crashes/log" | grep -o '[0-9]*$') executions, no crash"
done
