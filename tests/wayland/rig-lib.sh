# Shared by the compositor rigs: checks, waits, and the launcher under test.
# Expects $binary (the velmora program), $out (where logs go) and failures=0.

check() { # check NAME CONDITION-COMMAND...
  local name=$1; shift
  if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}
wait_for() { # wait_for COMMAND...: up to 10 s
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}
start_launcher() { # start_launcher LOG-NAME
  "$binary" > "$out/velmora-$1.log" 2>&1 &
  velmora_pid=$!
}
stop_launcher() {
  kill "$velmora_pid" 2>/dev/null || true
  wait "$velmora_pid" 2>/dev/null || true
  velmora_pid=
}
