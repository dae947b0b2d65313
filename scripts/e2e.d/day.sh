# The day mode (`--autoplay day`): the hero's first skill fires on its own, each level-up's pick is
# answered by a tap on its first choice, and stages 1 and 2 are won with the wall standing; the
# result's confirm is tapped and the run ends in the home scene. The same seed gives the same run,
# event for event.
day_stage() {
  local stage="$1"
  first_start "$work/day$stage"
  "$exe" --headless --autoplay day --stage "$stage" --seed 11 --seconds 300 --data-dir "$work/day$stage" \
    --trace "$work/day$stage.trace" > "$work/day$stage.txt"
  cat "$work/day$stage.txt"
  grep -q '"result":"Win"' "$work/day$stage.txt"
  grep -q '"mode":"day"' "$work/day$stage.txt"
  ! grep -q '"wallHp":0,' "$work/day$stage.txt"
  grep -q '"event":"pick"' "$work/day$stage.trace"
  grep -q '"event":"confirm"' "$work/day$stage.trace"
}
check "day stage 1 is won by the first skill" day_stage 1
check "day stage 2 is won" day_stage 2

day_repeats() {
  first_start "$work/day1b"
  "$exe" --headless --autoplay day --stage 1 --seed 11 --seconds 300 --data-dir "$work/day1b" \
    --trace "$work/day1b.trace" > /dev/null
  [ -s "$work/day1.trace" ] && cmp "$work/day1.trace" "$work/day1b.trace"
}
check "a day run repeats with its seed" day_repeats
