#!/usr/bin/env bash
# Builds quelmar and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "quelmar: no display found; to run it under Xvfb use: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
exec "$root/build/app/quelmar"
