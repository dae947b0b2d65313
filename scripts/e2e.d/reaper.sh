# The reaper night played by the automated player (`--autoplay reaper`): entered from the home
# screen through the monster choice (its ad start) and the ready window, then the monster steered
# through a direction source to the doors of occupied rooms, their beds and, when hurt, a recovery
# spot; the first (ad) card offer declined, the first allowed card taken at each level-up. It must
# end, in one result, within 900 s of night clock, with every invariant held (the driver exits
# non-zero otherwise). Sourced by scripts/e2e (check, exe, work, first_start).
reaper_field() {  # reaper_field FILE NAME: a number of the result line
  grep -o "\"$2\":[0-9.]*" "$1" | head -1 | cut -d: -f2
}
reaper_night() {  # reaper_night SEED
  local d="$work/reaper$1" out="$work/reaper$1"
  first_start "$d"
  timeout 120 "$exe" --headless --autoplay reaper --seed "$1" --data-dir "$d" --trace "$out.trace" > "$out.txt"
  local status=$?
  cat "$out.txt"
  [ "$status" = 0 ] || return 1
  grep -q '"mode":"reaper"' "$out.txt" && ! grep -q '"broken"' "$out.txt" || return 1
  grep -Eq '"result":"(Win|Lose)"' "$out.txt" || return 1
  [ "$(grep -c '"event":"result"' "$out.trace")" = 1 ] || return 1
  awk -v c="$(reaper_field "$out.txt" nightClock)" 'BEGIN { exit !(c <= 900) }' || return 1
  # A win is nine kills; the first offer was declined; each level-up offered a card or closed at
  # once (the last one may still be open when the night ends).
  if grep -q '"result":"Win"' "$out.txt"; then
    [ "$(reaper_field "$out.txt" kills)" = 9 ] && [ "$(reaper_field "$out.txt" bots)" = 9 ] || return 1
  fi
  grep -q '"event":"pickDeclined"' "$out.trace" || return 1
  grep -q '"entry":"cardEntry"' "$out.txt" || return 1  # a new profile: the card is still locked
  local ups picks empty
  ups="$(reaper_field "$out.txt" levelUps)"; picks="$(reaper_field "$out.txt" picks)"
  empty="$(reaper_field "$out.txt" emptyPicks)"
  # A monster killed at its first door never levelled; nine kills always bring level-ups.
  if grep -q '"result":"Win"' "$out.txt"; then [ "$ups" -ge 1 ] || return 1; fi
  [ $((ups - picks - empty)) -ge 0 ] && [ $((ups - picks - empty)) -le 1 ]
}
check "a reaper night plays to one result within 900 s of night clock" reaper_night 3
check "a second reaper night plays to one result" reaper_night 11

# The defeat path: on this seed the room's turrets kill the monster before its ninth kill. One
# defeat window, the share of kills (at least 0.05) as its completion, and the record of the run.
reaper_lost() {
  reaper_night 20 || return 1
  local out="$work/reaper20"
  grep -q '"result":"Lose"' "$out.txt" || { echo "seed 20 was meant to be lost"; return 1; }
  local kills complete
  kills="$(reaper_field "$out.txt" kills)"; complete="$(reaper_field "$out.txt" completePercent)"
  [ "$kills" -lt 9 ] && awk -v c="$complete" -v k="$kills" 'BEGIN { want = k / 9; if (want < 0.05) want = 0.05;
    exit !(c > want - 1e-4 && c < want + 1e-4) }'
}
check "a reaper night is lost when the turrets kill the monster" reaper_lost

reaper_repeats() {
  first_start "$work/reaper3b"
  timeout 120 "$exe" --headless --autoplay reaper --seed 3 --data-dir "$work/reaper3b" \
    --trace "$work/reaper3b.trace" > /dev/null
  [ -s "$work/reaper3.trace" ] && cmp "$work/reaper3.trace" "$work/reaper3b.trace"
}
check "a reaper night repeats with its seed" reaper_repeats

reaper_screenshot() {  # the test entry of the reaper night, past its preparation: the monster's HUD
  "$exe" --screenshot "$work/reaper.png" --frames 1800 --seed 1 --scene GameNight --night-mode reaper \
    --data-dir "$work/reaper-shot" --probe ReaperLevel --probe SkillFrenzy > "$work/reaper-probe.txt"
  cat "$work/reaper-probe.txt"
  [ "$(head -c 8 "$work/reaper.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || return 1
  grep -q '^widget ReaperLevel ' "$work/reaper-probe.txt" && grep -q '^widget SkillFrenzy ' "$work/reaper-probe.txt"
}
check "a screenshot of the reaper night shows the monster's level and skills" reaper_screenshot

reaper_card() {  # a profile past the seventh night: the reaper card of the challenge page is tapped
  local d="$work/reaper-card"
  first_start "$d"
  first_start "$d"  # the second start answers the nickname and stage windows
  sed -i -e '/"stage_reached_night": {/,/}/d' \
    -e 's/"values": {/"values": {\n  "stage_reached_night": { "int": 7 },/' "$d/prefs.json"
  timeout 120 "$exe" --headless --autoplay reaper --seed 5 --data-dir "$d" > "$work/reaper-card.txt"
  local status=$?
  cat "$work/reaper-card.txt"
  [ "$status" = 0 ] && grep -q '"entry":"card"' "$work/reaper-card.txt" && ! grep -q '"broken"' "$work/reaper-card.txt"
}
check "the reaper night starts from the challenge page's card" reaper_card
