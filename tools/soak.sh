#!/usr/bin/env bash
# Memory soak of the headless program, run by hand (not by the test command):
# one run of SHORT frames and one of LONG frames (defaults 100000 and
# 10000000; about five minutes on one core), each over a fresh data folder,
# then the resident size near the end of each, its peak, and their
# differences. The long run's peak resident size (for a steady run, its size
# at the end; unlike the last sample, not lowered by the memory freed on the
# way out) should stay within 1 MiB of the short run's.
#   tools/soak.sh [SHORT [LONG]]
# ZINDARA_PROGRAM names the program (default build/release/app/zindara).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="${ZINDARA_PROGRAM:-$top/build/release/app/zindara}"
short="${1:-100000}"
long="${2:-10000000}"
[[ -x "$program" ]] || { echo "soak: no program at $program (build the release preset first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs the program headless for $1 frames; prints "<rss KiB> <peak KiB>" as
# last read from /proc while it ran (read every 50 ms, so within 50 ms of its end).
run() {
    local frames="$1" data="$work/data-$1"
    mkdir -p "$data"
    "$program" --headless --frames "$frames" --data-dir "$data" >"$work/out-$frames" 2>&1 &
    local pid=$! rss=0 peak=0 line state=""
    while [[ -r /proc/$pid/status && "$state" != Z ]]; do
        while read -r line; do
            case "$line" in
                State:*) state="$(awk '{print $2}' <<<"$line")" ;;
                VmRSS:*) rss="$(awk '{print $2}' <<<"$line")" ;;
                VmHWM:*) peak="$(awk '{print $2}' <<<"$line")" ;;
            esac
        done </proc/$pid/status 2>/dev/null || true
        sleep 0.05
    done
    if ! wait "$pid"; then
        echo "soak: the $frames-frame run failed:" >&2
        cat "$work/out-$frames" >&2
        exit 1
    fi
    echo "$rss $peak"
}

start=$SECONDS
result="$(run "$short")"
read -r short_rss short_peak <<<"$result"
echo "after $short frames: resident $short_rss KiB, peak $short_peak KiB"
result="$(run "$long")"
read -r long_rss long_peak <<<"$result"
echo "after $long frames: resident $long_rss KiB, peak $long_peak KiB ($((SECONDS - start)) s for both runs)"
difference=$((long_peak - short_peak))
echo "difference: $((long_rss - short_rss)) KiB resident, $difference KiB peak (target: peak within 1024 KiB)"
(( difference <= 1024 && difference >= -1024 ))
