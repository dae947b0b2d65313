# The first start and the home screen, driven by pointer events (`--autoplay home`): a new player
# taps through the intro story into the first night; a 90 s cap cannot hold the night, so that run
# ends at the night's start, short of home, and fails saying so. The next start goes home, where the
# nickname window and the lobby tutorial's stage picker are answered; the start after that goes
# straight to the play page, keeps the name and shows neither window. The three runs share one data
# directory.
home_run() {  # home_run N STATUS EXPECTED...: the Nth start exits STATUS; each expected field is in its result
  local out="$work/home$1.txt" want="$2"; shift 2
  local status=0
  "$exe" --headless --autoplay home --seed 7 --seconds 90 --data-dir "$work/home-first" > "$out" || status=$?
  cat "$out"
  [ "$status" = "$want" ] || { echo "exit $status, not $want"; return 1; }
  local field
  for field in "$@"; do grep -q "$field" "$out" || { echo "missing $field"; return 1; }; done
}
name_kept() { tr -d ' \n' < "$work/home-first/prefs.json" | grep -q 'Nightwatch'; }

check "a new player taps through the story into the first night, which a 90 s cap cannot hold" \
  home_run 1 1 '"storyShown":true' '"enteredNight":true' '"home":false' '"broken":\["not home: the run.s time cap of 90 s'
check "the first home visit asks for a name and shows the stage picker" \
  home_run 2 0 '"storyShown":false' '"nickname":true' '"tutorial":true' '"page":2'
check "the name is stored" name_kept
check "a later start goes straight home and keeps the name" \
  home_run 3 0 '"storyShown":false' '"nickname":false' '"tutorial":false' '"page":2'
check "the name is still stored" name_kept

# A new player's whole first start in one run: the story leads into night 1, which the automated
# night player plays to its result (won, so the second night opens) and confirms; home comes up on
# the play page, where the first visit's name window and stage picker are answered. The run has no
# cap (one too short for the night ends the run at the night's start, as in the runs above). The
# next start goes straight home and shows neither window.
first_night_won() {
  local d="$work/home-night"
  local status=0
  "$exe" --headless --autoplay home --seed 1 --data-dir "$d" > "$work/home-night1.txt" || status=$?
  cat "$work/home-night1.txt"
  [ "$status" = 0 ] || { echo "exit $status"; return 1; }
  local field
  for field in '"storyShown":true' '"enteredNight":true' '"night":"Win"' '"reachedStage":2' '"nickname":true' \
               '"tutorial":true' '"home":true' '"page":2'; do
    grep -q "$field" "$work/home-night1.txt" || { echo "missing $field"; return 1; }
  done
  ! grep -q '"nightBroken"' "$work/home-night1.txt" || return 1
  "$exe" --headless --autoplay home --seed 7 --seconds 90 --data-dir "$d" > "$work/home-night2.txt"
  cat "$work/home-night2.txt"
  for field in '"storyShown":false' '"nickname":false' '"tutorial":false' '"reachedStage":2' '"home":true' '"page":2'; do
    grep -q "$field" "$work/home-night2.txt" || { echo "missing $field"; return 1; }
  done
}
check "a new player's first start plays story, night 1, result and home in one run" first_night_won
