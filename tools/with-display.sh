#!/bin/sh
# Runs a test program with a display: the one there is, else a virtual one from xvfb-run (one
# at a time, so parallel tests do not race for a display number). Without either, the tests
# say they were skipped and why.
if [ -n "$DISPLAY" ] || ! command -v xvfb-run >/dev/null 2>&1; then
  exec "$@"
fi
# Mesa and the X libraries keep some allocations until exit; the sanitizer build is told so.
# Mesa's driver is unloaded before the leak check runs, so its allocations cannot be named and
# matched: leaks are left to the other test programs, memory errors are still caught here.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export ASAN_OPTIONS
here=$(dirname "$0")
LSAN_OPTIONS="suppressions=$(cd "$here" && pwd)/lsan-display.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
lock="${TMPDIR:-/tmp}/zesto-xvfb-$(id -u).lock"
exec flock "$lock" xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
