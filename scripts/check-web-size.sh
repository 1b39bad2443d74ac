#!/usr/bin/env bash
# Fails when what the page loads to start is over its download budget, gzipped at -9: the files the
# service worker fetches when it installs (its FILES list; the icons are fetched only when asked
# for) and sw.js itself. Prints each file's size so a growth can be traced to its file.
#   scripts/check-web-size.sh [WEB_DIR]    (default build-web/web)
set -euo pipefail
cd "$(dirname "$0")/.."
WEB=${1:-build-web/web}
BUDGET=358400  # bytes: 350 KiB, the unit bench/web-vs-native.sh reports in

sw="$WEB/sw.js"
if [ ! -f "$sw" ]; then
  echo "check-web-size: no $sw (run scripts/build-web.sh first)" >&2
  exit 1
fi
# The install list is one line: const FILES = ["./", "index.html", ...];
list=$(sed -n 's/^const FILES = \[\(.*\)\];.*/\1/p' "$sw")
if [ -z "$list" ]; then
  echo "check-web-size: no FILES list in $sw" >&2
  exit 1
fi
files=()
while IFS= read -r name; do
  [ "$name" = "./" ] && name=index.html  # the page itself, served for the folder
  files+=("$name")
done < <(printf '%s\n' "$list" | grep -o '"[^"]*"' | tr -d '"')
files+=(sw.js)

total=0
declare -A seen=()
for name in "${files[@]}"; do
  [ -n "${seen[$name]:-}" ] && continue
  seen[$name]=1
  if [ ! -f "$WEB/$name" ]; then
    echo "check-web-size: $name is in the install list but not in $WEB" >&2
    exit 1
  fi
  gz=$(gzip -9c "$WEB/$name" | wc -c)
  total=$((total + gz))
  printf '  %-24s %8d bytes, %7d gzipped\n' "$name" "$(stat -c %s "$WEB/$name")" "$gz"
done
printf 'web start download, gzipped: %d bytes of %d (%.1f KiB of 350)\n' "$total" "$BUDGET" \
  "$(awk -v t="$total" 'BEGIN { print t / 1024 }')"
if [ "$total" -gt "$BUDGET" ]; then
  echo "check-web-size: over the budget by $((total - BUDGET)) bytes" >&2
  exit 1
fi
