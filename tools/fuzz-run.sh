#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time on a working copy of its seed corpus.
set -euo pipefail
target=$1; work=$2; seeds=$3; seconds=$4
mkdir -p "$work"
cp -n "$seeds"/* "$work"/ 2>/dev/null || true
exec "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "$work"
