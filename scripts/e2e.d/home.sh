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
