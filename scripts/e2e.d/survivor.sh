# The survivor-style run: the automated player starts the program and goes from the lobby into an
# Easy run: a run stopped at a two-minute cap, the same seed giving the same trace, a locked difficulty
# refused, and on a profile past the fifth night a run entered from the challenge page's survivor card
# by taps, once for 45 s and once whole: to its result at time up, the reward taken and credited, and
# back home with the diamonds and the next difficulty saved. Sourced by scripts/e2e (check, exe, work).

# A profile past the fifth night, so the challenge page and its survivor card are open. (The first
# start's home visit answered the nickname and stage windows.)
svv_set() {  # svv_set DIR KEY VALUE: set one stored int of a profile
  sed -i -e "/\"$2\": {/,/}/d" -e "s/\"values\": {/\"values\": {\n  \"$2\": { \"int\": $3 },/" "$1/prefs.json"
}
svv_profile() {  # svv_profile DIR
  first_start "$1"
  svv_set "$1" stage_reached_night 6
}
svv_pref() {  # svv_pref DIR KEY: one stored int of a profile (0 when absent)
  local v
  v="$(tr -d ' \n' < "$1/prefs.json" | grep -o "\"$2\":{\"int\":-*[0-9]*}" | grep -o -- '-*[0-9]*}' | tr -d '}')"
  echo "${v:-0}"
}
svv_field() {  # svv_field FILE NAME: a whole number of the result line
  grep -o "\"$2\":-*[0-9]*" "$1" | grep -o -- '-*[0-9]*$'
}
survivor_capped() {
  local d="$work/svv-capped"
  first_start "$d"
  "$exe" --headless --autoplay survivor --difficulty 0 --seed 3 --seconds 120 --data-dir "$d" --trace "$work/svv1.jsonl" \
    > "$work/svv1.txt"
  cat "$work/svv1.txt"
  grep -q '"mode":"survivor"' "$work/svv1.txt" && grep -q '"invariant":"ok"' "$work/svv1.txt"
}
check "a survivor run plays from the lobby for two minutes" survivor_capped

survivor_same_seed() {
  first_start "$work/svv-a"
  "$exe" --headless --autoplay survivor --difficulty 0 --seed 3 --seconds 40 --data-dir "$work/svv-a" --trace "$work/svv-a.jsonl" >/dev/null
  first_start "$work/svv-b"
  "$exe" --headless --autoplay survivor --difficulty 0 --seed 3 --seconds 40 --data-dir "$work/svv-b" --trace "$work/svv-b.jsonl" >/dev/null
  cmp "$work/svv-a.jsonl" "$work/svv-b.jsonl"
}
check "the same seed gives the same survivor trace" survivor_same_seed

survivor_locked() {
  first_start "$work/svv-locked"
  ! "$exe" --headless --autoplay survivor --difficulty 2 --seed 1 --seconds 20 --data-dir "$work/svv-locked" > "$work/svv3.txt"
  grep -q 'locked' "$work/svv3.txt"
}
check "a locked survivor difficulty is refused" survivor_locked

# A profile past the fifth night has the challenge page: the run starts from its survivor card and the
# difficulty list, tapped like a person taps them.
survivor_from_card() {
  local d="$work/svv-card"
  svv_profile "$d"
  "$exe" --headless --autoplay survivor --difficulty 0 --seed 5 --seconds 45 --data-dir "$d" > "$work/svv4.txt"
  cat "$work/svv4.txt"
  grep -q '"entry":"lobby"' "$work/svv4.txt" && grep -q '"invariant":"ok"' "$work/svv4.txt"
}
check "a survivor run starts from the challenge page's card" survivor_from_card

# A whole run from the card to its result at time up: status 0, a win, the reward taken and credited
# once, and back home.
svv_whole_run() {  # svv_whole_run DIR DIFFICULTY SEED OUT
  "$exe" --headless --autoplay survivor --difficulty "$2" --seed "$3" --seconds 2000 --data-dir "$1" > "$4"
  local status=$? reward
  cat "$4"
  reward="$(svv_field "$4" reward)"
  [ "$status" = 0 ] && grep -q '"entry":"lobby"' "$4" && grep -q "\"difficulty\":$2," "$4" && grep -q '"result":"Win"' "$4" &&
    grep -q '"finished":true' "$4" && grep -q '"invariant":"ok"' "$4" &&
    [ "${reward:-0}" -gt 0 ] && [ "$(svv_field "$4" credited)" = "$reward" ]
}

# A whole Easy run from the card: 600 s of game time, about a second of wall time headless. The
# scripted hand survives it; the saved profile holds the diamonds and Normal unlocked.
survivor_whole_run() {
  local d="$work/svv-whole" before
  svv_profile "$d"
  before="$(svv_pref "$d" resource_DiamondHelper)"
  svv_whole_run "$d" 0 3 "$work/svv5.txt" &&
    [ "$(svv_pref "$d" resource_DiamondHelper)" = $((before + $(svv_field "$work/svv5.txt" reward))) ] &&
    [ "$(svv_pref "$d" svv_reached_difficulty)" = 2 ]
}
check "a whole survivor run plays from the challenge page's card to its result, takes the reward and returns home" survivor_whole_run

# A whole Hard run: 1800 s, its later minutes bringing the tougher kinds and the last wave again at
# every half-second check. The scripted hand survives it on seed 15 (most seeds fall between the
# 19th and 30th minute).
survivor_hard_run() {
  local d="$work/svv-hard"
  svv_profile "$d"
  svv_set "$d" svv_reached_difficulty 3
  svv_whole_run "$d" 2 15 "$work/svv6.txt" && grep -q '"elapsed":1800' "$work/svv6.txt"
}
check "a whole Hard survivor run plays to its result at 30 minutes and returns home" survivor_hard_run

# The scene entered directly (--scene Survivor) has its window layer: the first level-up's window
# opens over the run.
survivor_scene_entry() {
  "$exe" --screenshot "$work/svv-scene.png" --frames 1500 --scene Survivor --data-dir "$work/svv-scene" \
    --probe PopupUpgradeSkill > "$work/svv-scene.txt"
  local status=$?
  cat "$work/svv-scene.txt"
  [ "$status" = 0 ] && grep -q '^widget PopupUpgradeSkill ' "$work/svv-scene.txt"
}
check "the survivor scene entered directly opens its level-up window" survivor_scene_entry
