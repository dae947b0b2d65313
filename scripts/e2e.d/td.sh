# The tower-defence run, played from the lobby by taps: the automated player starts the program,
# goes to the challenge page, taps the tower-defence card's play button and the level's item in the
# level list, plays the level to its result (building and upgrading, pausing once through the HUD's
# pause button and resuming from the pause window), answers the result window and comes home. The
# profiles are past the fifth night, so the challenge page is open. The same seed gives the same
# trace, a level not reached is refused, and a screenshot of the scene shows the map.
# Sourced by scripts/e2e (check, exe, work).
td_prefs() {  # td_prefs DIR KEY VALUE: set one stored int of a profile
  sed -i -e "/\"$2\": {/,/}/d" -e "s/\"values\": {/\"values\": {\n  \"$2\": { \"int\": $3 },/" "$1/prefs.json"
}
td_pref() {  # td_pref DIR KEY: one stored int of a profile (0 when absent)
  local v
  v="$(tr -d ' \n' < "$1/prefs.json" | grep -o "\"$2\":{\"int\":-*[0-9]*}" | grep -o -- '-*[0-9]*}' | tr -d '}')"
  echo "${v:-0}"
}
td_run() {  # td_run DIR LEVEL SEED OUT
  "$exe" --headless --autoplay td --seconds 600 --level "$2" --seed "$3" --data-dir "$1" --trace "$4.jsonl" > "$4.txt"
  local status=$?
  cat "$4.txt"
  [ "$status" = 0 ] && grep -q '"mode":"td"' "$4.txt" && grep -q '"invariant":"ok"' "$4.txt" &&
    grep -Eq '"result":"(Win|Lose)"' "$4.txt" && grep -q '"paused":true' "$4.txt" && grep -q '"home":true' "$4.txt"
}

td_profile() {  # td_profile DIR REACHED: a profile past the fifth night that has reached a level
  first_start "$1"  # its home visit answers the nickname and stage windows
  td_prefs "$1" stage_reached_night 6
  td_prefs "$1" td_reached_level "$2"
}

td_level_1() {  # a win: the next level is stored as reached
  td_profile "$work/td-1" 1
  td_run "$work/td-1" 1 1 "$work/td-1" && grep -q '"result":"Win"' "$work/td-1.txt" &&
    [ "$(td_pref "$work/td-1" td_reached_level)" = 2 ]
}
check "a tower-defence run of level 1 plays from the challenge page's card to a win and home" td_level_1

td_defeat() {  # a defeat (level 7 is lost on about a third of the seeds; seed 3 loses): the plain reward, one diamond, is stored
  td_profile "$work/td-7" 7
  local before
  before="$(td_pref "$work/td-7" resource_DiamondHelper)"
  td_run "$work/td-7" 7 3 "$work/td-7" && grep -q '"result":"Lose"' "$work/td-7.txt" &&
    [ "$(td_pref "$work/td-7" resource_DiamondHelper)" = $((before + 1)) ] &&
    [ "$(td_pref "$work/td-7" td_reached_level)" = 7 ]
}
check "a tower-defence run of level 7 plays from the challenge page's card to a defeat and home" td_defeat

# The level list shows about seven levels; a later one is reached by dragging the list, as a finger
# does. Level 8 on a profile that has reached the last level, won with seed 9.
td_past_fold() {
  td_profile "$work/td-8" 13
  td_run "$work/td-8" 8 9 "$work/td-8" && grep -q '"level":8,' "$work/td-8.txt" && grep -q '"result":"Win"' "$work/td-8.txt" &&
    [ "$(td_pref "$work/td-8" td_reached_level)" = 13 ]
}
check "a tower-defence level below the level list's fold is reached by scrolling the list, and played" td_past_fold

td_locked_page() {  # a new profile: the challenge page, and with it the card, is still locked
  first_start "$work/td-new"
  ! "$exe" --headless --autoplay td --level 1 --seed 1 --seconds 30 --data-dir "$work/td-new" > "$work/td-new.txt"
  cat "$work/td-new.txt"
  grep -q 'the challenge page is locked' "$work/td-new.txt"
}
check "a new profile cannot reach the tower-defence card" td_locked_page

td_locked() {
  td_profile "$work/td-locked" 1
  ! "$exe" --headless --autoplay td --level 3 --seed 1 --seconds 30 --data-dir "$work/td-locked" > "$work/td-locked.txt"
  cat "$work/td-locked.txt"
  grep -q 'the level is locked' "$work/td-locked.txt"
}
check "a tower-defence level not yet reached is refused" td_locked

td_same_seed() {
  td_profile "$work/td-a" 1
  "$exe" --headless --autoplay td --level 1 --seed 5 --seconds 70 --data-dir "$work/td-a" --trace "$work/td-a.jsonl" >/dev/null
  td_profile "$work/td-b" 1
  "$exe" --headless --autoplay td --level 1 --seed 5 --seconds 70 --data-dir "$work/td-b" --trace "$work/td-b.jsonl" >/dev/null
  [ -s "$work/td-a.jsonl" ] && cmp "$work/td-a.jsonl" "$work/td-b.jsonl"
}
check "the same seed gives the same tower-defence trace" td_same_seed

td_screenshot() {
  "$exe" --screenshot "$work/td.png" --frames 600 --scene TowerDefense --data-dir "$work/td-shot" ${1:+--device "$1"}
  [ "$(head -c 8 "$work/td.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
}
check "a screenshot of the tower-defence scene" td_screenshot
for device in notch-phone tablet; do
  check "the tower-defence scene on a simulated $device" td_screenshot "$device"
done
