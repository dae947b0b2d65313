# The first start and the home screen, driven by pointer events (`--autoplay home`): a new player
# taps through the intro story into the first night; the next start goes home, where the nickname
# window and the lobby tutorial's stage picker are answered; the start after that goes straight to
# the play page, keeps the name and shows neither window. The three runs share one data directory.
home_run() {  # home_run N EXPECTED...: the Nth start; each expected field must be in its result
  local out="$work/home$1.txt"; shift
  "$exe" --headless --autoplay home --seed 7 --seconds 90 --data-dir "$work/home-first" > "$out"
  cat "$out"
  local field
  for field in "$@"; do grep -q "$field" "$out" || { echo "missing $field"; return 1; }; done
}
name_kept() { tr -d ' \n' < "$work/home-first/prefs.json" | grep -q 'Nightwatch'; }

check "a new player taps through the story into the first night" \
  home_run 1 '"storyShown":true' '"enteredNight":true'
check "the first home visit asks for a name and shows the stage picker" \
  home_run 2 '"storyShown":false' '"nickname":true' '"tutorial":true' '"page":2'
check "the name is stored" name_kept
check "a later start goes straight home and keeps the name" \
  home_run 3 '"storyShown":false' '"nickname":false' '"tutorial":false' '"page":2'
check "the name is still stored" name_kept

# The first run past its first night: the story leads into night 1, the automated night player wins it,
# the second night is unlocked, and the next start comes home to the play page.
first_night_won() {
  local d="$work/home-night"
  "$exe" --headless --autoplay home --seed 1 --seconds 90 --data-dir "$d" > "$work/home-night1.txt"
  grep -q '"enteredNight":true' "$work/home-night1.txt" || { cat "$work/home-night1.txt"; return 1; }
  "$exe" --headless --autoplay night --stage 1 --seed 7 --data-dir "$d" > "$work/home-night2.txt"
  cat "$work/home-night2.txt"
  grep -q '"result":"Win"' "$work/home-night2.txt" && grep -q '"reachedStage":2' "$work/home-night2.txt" || return 1
  "$exe" --headless --autoplay home --seed 7 --seconds 90 --data-dir "$d" > "$work/home-night3.txt"
  cat "$work/home-night3.txt"
  grep -q '"home":true' "$work/home-night3.txt" && grep -q '"page":2' "$work/home-night3.txt"
}
check "the first night of a new player is won and the next start comes home" first_night_won
