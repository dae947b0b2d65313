# A new player's first start in a real window, under a virtual X display, played from outside the
# program as a person plays it: mouse clicks and typed keys sent by xdotool to the window. Where to
# click is asked of the program itself: an offscreen picture of the same state with --probe names
# each widget's rectangle and colour, and the window (same size, no device) lays out the same. A
# click waits until the window's own pixels show that widget there (read back with xwd), so the run
# follows the game, not a clock.
# The first start: the loading screen's consent agreed to, the story tapped through into the
# first night, whose tutorial overlay is tapped through caption by caption; the night's countdown
# then runs, and the window is closed on the night under way. The next start goes home,
# where the name window (a name typed, saved) and the stage picker are answered. Closing the
# window quits normally (status 0) and the save keeps all of it.
window_tools() { command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd >/dev/null &&
  command -v python3 >/dev/null; }

# Reads an xwd picture of the window on stdin. "colour X Y W H": the colour covering most of the
# rectangle (a little inside its edges) as #RRGGBB; "digest X Y W H": a digest of the rectangle's
# pixels (it changes when anything drawn there does); "colours": how many colours the picture has.
xwd_read() {
  python3 -c '
import struct, sys
from collections import Counter
data = sys.stdin.buffer.read()
h = struct.unpack(">25I", data[:100])
size, width, height, order, bpp, line, ncolors = h[0], h[4], h[5], h[7], h[11], h[12], h[19]
if bpp != 32: sys.exit("xwd: %d bits a pixel is not read here" % bpp)
pix = data[size + 12 * ncolors:]
end = "<" if order == 0 else ">"
def at(x, y):
    return struct.unpack_from(end + "I", pix, y * line + 4 * x)[0] & 0xFFFFFF
if sys.argv[1] == "colours":
    print(len({at(x, y) for y in range(0, height, 4) for x in range(0, width, 4)}))
elif sys.argv[1] == "digest":
    import hashlib
    x, y, w, hh = map(int, sys.argv[2:6])
    rows = (bytes(str([at(px, py) for px in range(max(0, x), min(width, x + w))]), "ascii")
            for py in range(max(0, y), min(height, y + hh)))
    print(hashlib.md5(b"".join(rows)).hexdigest()[:12])
else:
    x, y, w, hh = map(int, sys.argv[2:6])
    inset = min(w, hh) // 8
    xs = range(max(0, x + inset), min(width, x + w - inset))
    ys = range(max(0, y + inset), min(height, y + hh - inset))
    c = Counter(at(px, py) for py in ys for px in xs)
    print("#%06X" % c.most_common(1)[0][0] if c else "none")
' "$@"
}

# Sends the window what its close button sends: the window manager's delete request.
window_close() {  # window_close WINDOW_ID
  python3 -c '
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
if not d: sys.exit("no display")
e = ClientMessage()
e.type, e.window, e.format = 33, int(sys.argv[1]), 32
e.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.l[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
' "$1"
}

# Runs in its own subshell, so the display, the traps and whatever it started end with it.
window_run() (
  local d="$work/window" shots="$work/window-probe" display pid="" wid status i
  mkdir -p "$shots"
  # Xvfb picks a free display itself and writes its number: no race with another run beside this.
  Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$work/display.txt" >"$work/xvfb.txt" 2>&1 &
  # shellcheck disable=SC2046
  trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true' EXIT
  for i in $(seq 100); do [ -s "$work/display.txt" ] && break; sleep 0.1; done
  display="$(tr -dc 0-9 < "$work/display.txt")"
  [ -n "$display" ] || { cat "$work/xvfb.txt"; echo "Xvfb did not come up"; return 1; }
  export DISPLAY=":$display"
  for i in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation >/dev/null 2>&1 || { cat "$work/xvfb.txt"; echo "Xvfb did not come up on $DISPLAY"; return 1; }

  near_colour() {  # near_colour '#RRGGBB' '#RRGGBB'
    local a="${1#\#}" b="${2#\#}" k
    [ "${#b}" = 6 ] || return 1
    for k in 0 2 4; do
      local diff=$(( 16#${a:$k:2} - 16#${b:$k:2} ))
      [ "${diff#-}" -le 16 ] || return 1
    done
  }
  # The offscreen pictures take seconds on a busy machine: each is drawn beside the window's own
  # loading, from a copy of the save as it stands when it starts.
  probe() {  # probe TAG DATA_DIR FRAMES NAME... [--OPTION VALUE]...: in the background; spot TAG NAME reads its result
    local tag="$1" from="$2" frames="$3"; shift 3
    local copy="$shots/data-$tag" args=() n
    rm -rf "$copy"; mkdir -p "$copy"; [ -d "$from" ] && cp -r "$from"/. "$copy"/
    while [ "$#" -gt 0 ]; do
      case "$1" in --*) args+=("$1" "$2"); shift 2 ;; *) args+=(--probe "$1"); shift ;; esac
    done
    "$exe" --screenshot "$shots/$tag.png" --frames "$frames" --data-dir "$copy" --seed 1 "${args[@]}" \
      > "$shots/$tag.txt" 2>"$shots/$tag.err" &
    echo $! > "$shots/$tag.pid"
  }
  probed() {  # probed TAG: waits for the picture's widgets
    wait "$(cat "$shots/$1.pid")" || { cat "$shots/$1.err"; echo "the $1 picture failed"; return 1; }
    cat "$shots/$1.txt"
  }
  spot() { grep "^widget $2 " "$shots/$1.txt" | awk '{print $3, $4, $5, $6, $7}'; }
  seen() {  # seen X Y W H: the colour covering most of that rectangle of the window now
    xwd -id "$wid" -silent 2>/dev/null | xwd_read colour "$@"
  }
  drawn() {  # drawn X Y W H: a digest of what that rectangle of the window shows now
    xwd -id "$wid" -silent 2>/dev/null | xwd_read digest "$@"
  }
  wait_colour() {  # wait_colour SECONDS COLOUR X Y W H: until the window shows the colour there
    local until=$((SECONDS + $1)) want="$2" looks="" now; shift 2
    while [ "$SECONDS" -lt "$until" ]; do
      now="$(seen "$@")"; looks+=" $now"
      near_colour "$want" "$now" && return 0
      kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; return 1; }
      sleep 0.1
    done
    echo "waited in vain for $want at $*: the window showed$looks"; return 1
  }
  wait_change() {  # wait_change SECONDS COLOUR X Y W H: until the window shows another colour there; prints it
    local until=$((SECONDS + $1)) was="$2" now; shift 2
    while [ "$SECONDS" -lt "$until" ]; do
      now="$(seen "$@")"
      # A colour held over two looks, so a fade in passing is not taken for what comes.
      if [ "$now" != none ] && ! near_colour "$was" "$now"; then
        sleep 0.2
        [ "$(seen "$@")" = "$now" ] && { echo "$now"; return 0; }
      fi
      kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; return 1; }
      sleep 0.1
    done
    echo "waited in vain for a change from $was at $*" >&2; return 1
  }
  click() {  # click X Y W H: a press and a release at the rectangle's middle
    xdotool mousemove --window "$wid" $(($1 + $3 / 2)) $(($2 + $4 / 2)) mousedown 1
    sleep 0.15
    xdotool mouseup 1
  }
  press() {  # press COLOUR X Y W H: clicks the widget showing COLOUR there until it answers (changes)
    local was="$1" now; shift
    for _ in 1 2 3 4; do
      click "$@"
      # A button may show before it takes taps (its window still sliding in): it is pressed again.
      wait_change 3 "$was" "$@" 2>/dev/null && return 0
      now="$(seen "$@")"
      near_colour "$was" "$now" || { echo "$now"; return 0; }
    done
    echo "a press at $* is not answered: the window still shows $was there" >&2; return 1
  }
  start_window() {
    "$exe" --data-dir "$d" --seed 1 >"$work/window-run.txt" 2>&1 &
    pid=$!
    wid=""
    for i in $(seq 200); do
      wid="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)" && [ -n "$wid" ] && break
      kill -0 "$pid" 2>/dev/null || { cat "$work/window-run.txt"; echo "the program ended before its window"; return 1; }
      sleep 0.1
    done
    [ -n "$wid" ] || { echo "no window came up"; return 1; }
  }
  close_window() {  # close_window: the close button; the program quits normally with status 0
    window_close "$wid"
    status=0
    for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then kill "$pid"; echo "the window did not close"; return 1; fi
    wait "$pid" || status=$?
    cat "$work/window-run.txt"
    [ "$status" = 0 ] || { echo "exit status $status"; return 1; }
  }

  not_blank() {  # not_blank WHAT: the window's picture, as xwd reads it back, has a good many colours
    local colours i   # (within ten seconds: a scene fades in over its first frames)
    for i in $(seq 50); do
      colours="$(xwd -id "$wid" -silent | xwd_read colours)"
      [ "$colours" -ge 40 ] && break
      sleep 0.2
    done
    echo "$1: $colours colours"
    [ "$colours" -ge 40 ] || { echo "the window looks blank on $1"; return 1; }
  }
  saved() {  # saved TEXT...: each text is in the save
    local text flat
    flat="$(tr -d ' \n' < "$d/prefs.json")"
    for text in "$@"; do
      grep -qF -- "$text" <<< "$flat" || { echo "the save lacks $text"; return 1; }
    done
  }
  local name=Windowkeeper t0=$SECONDS
  # The loading screen's consent question, then the story: its background, and its next button
  # once the first panel's text is in.
  probe consent "$d" 150 Consent/ButtonAgree
  probe story "$d" 900 PopupStory PopupStory/UiStory1/ButtonNext PopupStory/UiStory1/Text
  # The first night's overlay on its first caption, over the countdown to the night: the night
  # scene entered directly on a new save shows both (its own tapper takes the overlay later).
  probe overlay "$shots/none" 90 Tutorial/Step1/TapHint Tutorial/Step1/Caption CooldownBoss --scene GameNight
  # Home as the second start shows it, from a save whose first start the automated player took
  # into the first night and no further (its short cap ends it there, with status 1).
  (
    "$exe" --headless --autoplay home --seed 1 --seconds 30 --data-dir "$shots/first" >/dev/null 2>&1
    probe home "$shots/first" 700 PopupNickName/InputField PopupNickName/ButtonSave \
      PopupTutorialSelectStage/StepNight/ButtonNight
    probed home >/dev/null
  ) &
  local home_pid=$!
  probed consent || return 1
  local ax ay aw ah agree
  read -r ax ay aw ah agree <<< "$(spot consent Consent/ButtonAgree)"
  echo "$((SECONDS - t0))s: the first start"
  start_window
  wait_colour 20 "$agree" "$ax" "$ay" "$aw" "$ah" || return 1
  press "$agree" "$ax" "$ay" "$aw" "$ah" >/dev/null || return 1
  probed story || return 1
  echo "$((SECONDS - t0))s: the story's widgets probed"
  local back nx ny nw nh next tx ty tw th
  read -r tx ty tw th _ <<< "$(spot story PopupStory/UiStory1/Text)"
  read -r _ _ _ _ back <<< "$(spot story PopupStory)"
  read -r nx ny nw nh next <<< "$(spot story PopupStory/UiStory1/ButtonNext)"
  # The story comes up over the loading screen. Each panel's next button as it shows, then the
  # start button that takes its place after the last. A panel whose text is still typing itself
  # in (or the loading screen before the story) shows the bare background there: a tap on the
  # text shows it whole.
  local taps=0 looks=0 now
  while :; do
    looks=$((looks + 1))
    [ "$looks" -le 300 ] && [ "$taps" -le 16 ] || { echo "the story never ends"; return 1; }
    now="$(seen "$nx" "$ny" "$nw" "$nh")"
    if near_colour "$back" "$now"; then
      click "$tx" "$ty" "$tw" "$th"
    elif near_colour "$next" "$now"; then
      press "$next" "$nx" "$ny" "$nw" "$nh" >/dev/null || return 1
      taps=$((taps + 1))
    elif [ "$taps" -gt 0 ]; then
      # Neither, after the panels: the start button, once it holds its colour (not a fade in passing).
      sleep 0.2
      [ "$(seen "$nx" "$ny" "$nw" "$nh")" = "$now" ] && break
    fi
  done
  echo "$((SECONDS - t0))s: the story, $taps panels, then the start button ($now)"
  press "$now" "$nx" "$ny" "$nw" "$nh" >/dev/null || return 1
  # The first night: its one-time tutorial overlay is marked as shown when it comes up, and the
  # night's picture has a good many colours.
  for i in $(seq 100); do grep -q 'Tutorial/TutorialVessim' "$d/prefs.json" 2>/dev/null && break; sleep 0.1; done
  not_blank "the first night" || return 1
  probed overlay || return 1
  local hx hy hw hh bubble cx cy cw ch kx ky kw kh
  read -r hx hy hw hh bubble <<< "$(spot overlay Tutorial/Step1/TapHint)"
  read -r cx cy cw ch _ <<< "$(spot overlay Tutorial/Step1/Caption)"
  read -r kx ky kw kh _ <<< "$(spot overlay CooldownBoss)"
  # The overlay holds the night: its countdown stands still while a caption shows.
  wait_colour 10 "$bubble" "$hx" "$hy" "$hw" "$hh" || return 1
  local held
  held="$(drawn "$kx" "$ky" "$kw" "$kh")"
  sleep 1.5
  [ "$(drawn "$kx" "$ky" "$kw" "$kh")" = "$held" ] || { echo "the countdown ran under the overlay"; return 1; }
  # Each caption tapped once it has faded in (its text stands still), until no bubble comes back
  # for two seconds (between two captions the bubble fades out and in).
  local captions=0 was now until
  while :; do
    until=$((SECONDS + 2))
    while ! near_colour "$bubble" "$(seen "$hx" "$hy" "$hw" "$hh")" && [ "$SECONDS" -lt "$until" ]; do
      kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; return 1; }
      sleep 0.1
    done
    near_colour "$bubble" "$(seen "$hx" "$hy" "$hw" "$hh")" || break
    [ "$captions" -lt 12 ] || { echo "the overlay never ends"; return 1; }
    was="$(drawn "$cx" "$cy" "$cw" "$ch")"
    sleep 0.2
    now="$(drawn "$cx" "$cy" "$cw" "$ch")"
    [ "$now" = "$was" ] || continue
    click "$hx" "$hy" "$hw" "$hh"
    captions=$((captions + 1))
    sleep 0.3
  done
  [ "$captions" -ge 2 ] || { echo "the overlay went with $captions taps"; return 1; }
  echo "$((SECONDS - t0))s: the overlay tapped through, $captions taps"
  # The night plays on: the countdown to the monsters shows a new number every second.
  [ "$(seen "$hx" "$hy" "$hw" "$hh")" != none ] || { echo "the window's picture cannot be read"; return 1; }
  local shown=("$(drawn "$kx" "$ky" "$kw" "$kh")") last
  for i in $(seq 40); do
    sleep 0.25
    last="$(drawn "$kx" "$ky" "$kw" "$kh")"
    [ "$last" = "${shown[-1]}" ] || shown+=("$last")
    [ "${#shown[@]}" -ge 3 ] && break
  done
  [ "${#shown[@]}" -ge 3 ] || { echo "the night's countdown does not run after the overlay"; return 1; }
  echo "$((SECONDS - t0))s: the night's countdown runs"
  close_window || return 1
  saved 'Tutorial/TutorialVessim' 'setting_presented_tutorial' '"loading_consent":{"int":1}' || return 1

  # The next start goes home, where the name window opens over the stage picker.
  echo "$((SECONDS - t0))s: the night closed"
  start_window
  wait "$home_pid" || { cat "$shots/home.err"; echo "the home picture failed"; return 1; }
  cat "$shots/home.txt"
  echo "$((SECONDS - t0))s: home's widgets probed"
  local fx fy fw fh sx sy sw sh save px py pw ph dimmed
  read -r fx fy fw fh _ <<< "$(spot home PopupNickName/InputField)"
  read -r sx sy sw sh save <<< "$(spot home PopupNickName/ButtonSave)"
  read -r px py pw ph dimmed <<< "$(spot home PopupTutorialSelectStage/StepNight/ButtonNight)"
  # Its save button is the witness: the field's dark colour is close to the loading screen's.
  wait_colour 30 "$save" "$sx" "$sy" "$sw" "$sh" || return 1
  click "$fx" "$fy" "$fw" "$fh"
  sleep 0.3
  xdotool type --window "$wid" --delay 60 "$name"
  echo "$((SECONDS - t0))s: the name typed"
  press "$save" "$sx" "$sy" "$sw" "$sh" >/dev/null || return 1
  # The picker's two steps stand in one place: its swipe button once the name window is gone,
  # then the tap button.
  local swipe tap
  swipe="$(wait_change 20 "$dimmed" "$px" "$py" "$pw" "$ph")" || return 1
  tap="$(press "$swipe" "$px" "$py" "$pw" "$ph")" || return 1
  press "$tap" "$px" "$py" "$pw" "$ph" >/dev/null || { echo "the picker stays open"; return 1; }
  echo "$((SECONDS - t0))s: the name typed and saved, the picker answered"
  not_blank "home" || return 1
  close_window || return 1
  saved "\"$name\"" || return 1
)
# The probe's path form: a widget under a named root is found there, and a path to no active
# widget is refused by name (the run fails), not answered with some other widget of that name.
probe_paths() {
  local d="$work/probe-paths"
  "$exe" --screenshot "$work/probe-paths.png" --frames 150 --data-dir "$d" \
    --probe Consent/ButtonAgree > "$work/probe-paths.txt"
  cat "$work/probe-paths.txt"
  grep -q '^widget Consent/ButtonAgree [0-9]* [0-9]* [0-9]* [0-9]* #' "$work/probe-paths.txt"
  ! "$exe" --screenshot "$work/probe-paths.png" --frames 150 --data-dir "$d" \
    --probe Consent/ButtonAgree --probe Consent/Text/ButtonAgree --probe NoSuchRoot/ButtonAgree 2>"$work/err.txt"
  grep -q "no widget named 'Consent/Text/ButtonAgree'" "$work/err.txt"
  grep -q "no widget named 'NoSuchRoot/ButtonAgree'" "$work/err.txt"
}
check "a probe names a widget by its path from a named root" probe_paths

# The display taken away under a running window (its X server killed): the program notes it,
# quits as on a close (progress saved) and ends with status 1 at once, never waiting on the dead
# connection.
window_lost() (
  local d="$work/window-lost" display pid wid="" status=0 i
  Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$work/lost-display.txt" >"$work/lost-xvfb.txt" 2>&1 &
  local xvfb=$!
  # shellcheck disable=SC2046
  trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true' EXIT
  for i in $(seq 100); do [ -s "$work/lost-display.txt" ] && break; sleep 0.1; done
  display="$(tr -dc 0-9 < "$work/lost-display.txt")"
  [ -n "$display" ] || { echo "Xvfb did not come up"; return 1; }
  export DISPLAY=":$display"
  "$exe" --data-dir "$d" --seed 1 >"$work/lost-run.txt" 2>&1 &
  pid=$!
  for i in $(seq 200); do
    wid="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)" && [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { cat "$work/lost-run.txt"; echo "no window came up"; return 1; }
  # Past the stores' start-up (its session count is on disk), however long a loaded machine takes.
  for i in $(seq 300); do
    tr -d ' \n' < "$d/prefs.json" 2>/dev/null | grep -q '"setting_session_count":{"int":1}' && break
    sleep 0.1
  done
  sleep 1
  kill "$xvfb"
  for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; echo "the program ran on without its display"; return 1; fi
  wait "$pid" || status=$?
  cat "$work/lost-run.txt"
  [ "$status" = 1 ] || { echo "exit status $status"; return 1; }
  grep -q "display went away" "$work/lost-run.txt" && grep -q "progress saved" "$work/lost-run.txt" || return 1
  # The quit's own save: the time online today is written at quit.
  local flat
  flat="$(tr -d ' \n' < "$d/prefs.json")"
  grep -q '"setting_session_count":{"int":1}' <<< "$flat" && grep -q '"online_time_in_day":{"int":' <<< "$flat"
)

if window_tools; then
  check "a new player plays the first start in a real window" window_run
  check "a window whose display goes away ends as a quit" window_lost
else
  passed=$((passed + 2)); echo "ok   the real-window runs (skipped: no Xvfb)"
fi
