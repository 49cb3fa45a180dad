#!/bin/sh
# Runs the calendar natively under a Wayland compositor: weston with its X11
# backend inside a virtual X server (weston's headless backend has no seat,
# and Qt 6.4 crashes drawing a line edit's cursor without one). The program
# drives itself (wayland_session); its protocol log shows what the
# compositor was told.
#   run_wayland_session.sh <wayland_session program> <app id>
set -u
program=$1
app_id=$2

for tool in Xvfb weston; do
    command -v $tool >/dev/null || { echo "missing $tool: run make deps"; exit 1; }
done

work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
    [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display number no other X server holds.
display=90
while [ -e /tmp/.X$display-lock ] || [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!

# Waits up to 10 s for a file to appear.
await() {
    i=0
    while [ ! -e "$1" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -e "$1" ]
}
await /tmp/.X11-unix/X$display || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

export XDG_RUNTIME_DIR="$work"
DISPLAY=:$display weston --backend=x11-backend.so --use-pixman --width=1280 --height=1000 \
    --socket=advent --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
await "$work/advent" || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

WAYLAND_DISPLAY=advent QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" >"$work/out.log" 2>"$work/protocol.log"
status=$?
cat "$work/out.log"
[ $status -eq 0 ] || { echo "the program failed ($status):"; grep -v ' -> \|^\[' "$work/protocol.log" | tail -20; }

# What the compositor was told.
failed=0
if grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/protocol.log"; then
    echo "ok: the window's app id is $app_id"
else
    echo "FAILED: no window has the app id $app_id"; failed=1
fi
if grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$work/protocol.log"; then
    echo "ok: the door was given the calendar as its parent"
else
    echo "FAILED: no window was given a parent"; failed=1
fi
if grep -q 'xdg_toplevel@[0-9]*\.set_minimized(' "$work/protocol.log"; then
    echo "FAILED: a window asked to be minimised"; failed=1
else
    echo "ok: no window asked to be minimised"
fi
[ $status -eq 0 ] && [ $failed -eq 0 ]
