#!/usr/bin/env bash
# The soak run (`make soak`, not part of `make test`): the sanitizer build of evorun plays headless for a long
# stretch of simulated time; it must log no error and its memory must stay flat. Prints the figures for
# bench/RESULTS.md.
#
#   tools/soak.sh EVORUN [SIMULATED_SECONDS [EVORUN OPTIONS...]]      (default 3600 s; e.g. --input taps.txt)
#
# With the autoplay bot (`--autoplay` in `evorun --help`) the bot plays level after level; without it the game is
# run idle from start-up, which still covers start-up, the level load and every per-frame path of an idle level.
set -euo pipefail
evorun=${1:?usage: tools/soak.sh EVORUN [SIMULATED_SECONDS]}
seconds=${2:-3600}
shift $(($# < 2 ? $# : 2))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

args=(--headless --seconds "$seconds" --frame-time 0.0166667 --data-dir "$work/data" --report "$work/report.json"
      --log "$work/log.txt" "$@")
if "$evorun" --help | grep -q -- '--autoplay'; then
    args+=(--autoplay)
    mode="autoplay bot"
else
    mode="idle game (the autoplay bot is not built yet)"
fi
echo "soak: $seconds simulated seconds, $mode"

# AddressSanitizer keeps freed memory in a quarantine (256 MB by default) that would read as growth for a long
# while; a small one fills in the warm-up half, so the second half shows the game's own memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}

start=$(date +%s.%N)
"$evorun" "${args[@]}" >"$work/output.txt" 2>&1 &
pid=$!
samples=()
while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [[ -n "$rss" ]] && samples+=("$rss")
    sleep 1
done
status=0
wait "$pid" || status=$?
wall=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {printf "%.0f", b - a}')

if [[ $status -ne 0 || ! -f "$work/report.json" ]]; then
    echo "soak: FAILED, evorun exited with status $status"
    tail -20 "$work/output.txt"
    exit 1
fi
number() { grep -oE "\"$1\": *-?[0-9]+" "$work/report.json" | head -1 | grep -oE -- '-?[0-9]+$'; }
errors=$(number Error)
warnings=$(number Warning)
frames=$(number frames)
levels=$(grep -o '"Prestart"' "$work/report.json" | wc -l)

count=${#samples[@]}
printf 'soak: %s frames, %s level starts, %s errors, %s warnings, %s s wall\n' "$frames" "$levels" "$errors" \
    "$warnings" "$wall"
growth=0
if ((count >= 4)); then
    # The first half warms up (caches, pools, the sanitizer's quarantine); the second half must be flat.
    mid=${samples[$((count / 2))]}
    last=${samples[$((count - 1))]}
    growth=$(awk -v a="$mid" -v b="$last" 'BEGIN {printf "%.1f", (b - a) * 100 / a}')
    printf 'soak: resident memory %s KiB at half time, %s KiB at the end (%s%%)\n' "$mid" "$last" "$growth"
else
    echo "soak: the run was too short to sample its memory"
fi
ok=1
[[ "$errors" -eq 0 ]] || { echo "soak: FAILED, errors were logged:"; grep -m 10 '^\[Error\]' "$work/log.txt" || true; ok=0; }
awk -v g="$growth" 'BEGIN {exit !(g <= 10)}' || { echo "soak: FAILED, memory grew in the second half"; ok=0; }
((ok)) && echo "soak: passed"
((ok))
