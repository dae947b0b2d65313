# The survivor-style run: the automated player starts the program, goes from the lobby into an Easy
# run, plays it and, for the short run, stops at the cap; a lost run of a fragile hero reaches its
# result, takes the reward and returns home. Sourced by scripts/e2e (check, exe, work).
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
# difficulty list, tapped like a person taps them. (The second start answers the nickname and stage windows.)
survivor_from_card() {
  local d="$work/svv-card"
  first_start "$d"
  first_start "$d"
  sed -i -e '/"stage_reached_night": {/,/}/d' -e 's/"values": {/"values": {\n  "stage_reached_night": { "int": 6 },/' "$d/prefs.json"
  "$exe" --headless --autoplay survivor --difficulty 0 --seed 5 --seconds 45 --data-dir "$d" > "$work/svv4.txt"
  cat "$work/svv4.txt"
  grep -q '"entry":"lobby"' "$work/svv4.txt" && grep -q '"invariant":"ok"' "$work/svv4.txt"
}
check "a survivor run starts from the challenge page's card" survivor_from_card
