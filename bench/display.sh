# Sourced by the benches that need an X display (after scripts_common.sh):
# bench_display [packages...] installs Xvfb, the X utilities and the packages named,
# and starts a private Xvfb when DISPLAY is not set; bench_display_stop ends it.
bench_xvfb_pid=""

bench_display() {
  ZORVANT_PACKAGES="xvfb x11-utils $*" zorvant_install_missing
  [ -n "${DISPLAY:-}" ] && return 0
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  bench_xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

bench_display_stop() {
  if [ -n "$bench_xvfb_pid" ]; then
    kill "$bench_xvfb_pid" 2>/dev/null || true
    wait "$bench_xvfb_pid" 2>/dev/null || true
  fi
  bench_xvfb_pid=""
}
