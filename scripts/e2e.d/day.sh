# The day mode (`--autoplay day`), entered from the lobby by taps: the play page, its day tab, the
# stage's box and start. The player has been through the first start (the home driver played the
# first night and answered the first home visit's windows). The hero's first skill fires on its own, each level-up's pick is answered by a tap on
# its first choice, each boss wheel is watched to its end and its winnings taken with a tap, and
# the stages are won in order with the wall standing (each opens by winning the one before); the result's
# confirm is tapped and the run ends in the home scene. The same seed gives the same run, event for
# event.
day_player() {  # day_player DATA_DIR: a player past the first night and the first home visit
  first_start "$1"
}
day_stage() {  # day_stage N DATA_DIR NAME
  local stage="$1" dir="$2" name="$3"
  "$exe" --headless --autoplay day --stage "$stage" --seed 11 --seconds 400 --data-dir "$dir" \
    --trace "$work/$name.trace" > "$work/$name.txt"
  cat "$work/$name.txt"
  grep -q '"result":"Win"' "$work/$name.txt"
  grep -q '"mode":"day"' "$work/$name.txt"
  ! grep -q '"wallHp":0,' "$work/$name.txt"
  grep -q '"event":"start"' "$work/$name.trace"
  grep -q '"event":"pick"' "$work/$name.trace"
  grep -q '"event":"confirm"' "$work/$name.trace"
}
day_first() { day_player "$work/day" && day_stage 1 "$work/day" day1; }
day_second() { day_stage 2 "$work/day" day2; }
check "day stage 1 is started from the play page's day tab and won by the first skill" day_first
check "day stage 2, opened by that win, is won" day_second

# Stage 5 is the first with a boss: the player wins 3 and 4 to open it, and the boss's fall opens the
# wheel, whose spins are watched and whose winnings are taken by a tap. A boss that falls as the
# stage's last kill wins the stage instead, so the first of a few seeds whose boss falls earlier is
# played.
day_wheel() {
  day_stage 3 "$work/day" day3 > /dev/null && day_stage 4 "$work/day" day4 > /dev/null || return 1
  local seed
  for seed in 11 12 13 14 19; do
    rm -rf "$work/day5-$seed"; cp -r "$work/day" "$work/day5-$seed"
    "$exe" --headless --autoplay day --stage 5 --seed "$seed" --seconds 400 --data-dir "$work/day5-$seed" \
      --trace "$work/day5.trace" > "$work/day5.txt"
    grep -q '"result":"Win"' "$work/day5.txt" && ! grep -q '"bossWheels":0' "$work/day5.txt" && break
  done
  cat "$work/day5.txt"
  grep -q '"result":"Win"' "$work/day5.txt" && grep -q '"event":"bossWheel"' "$work/day5.trace" &&
    ! grep -q '"bossWheels":0' "$work/day5.txt" && ! grep -q '"spins":0' "$work/day5.trace"
}
check "stage 5's boss opens the wheel, which spins and is taken" day_wheel

day_repeats() {
  day_player "$work/day1b"
  "$exe" --headless --autoplay day --stage 1 --seed 11 --seconds 400 --data-dir "$work/day1b" \
    --trace "$work/day1b.trace" > /dev/null
  [ -s "$work/day1.trace" ] && cmp "$work/day1.trace" "$work/day1b.trace"
}
check "a day run repeats with its seed" day_repeats

day_skills_a() {  # the travelling-projectile, chain and meteor family: the first level-up unlocks Meteorite
  day_player "$work/daya" || return 1
  "$exe" --headless --autoplay day --stage 1 --skill Meteorite --seed 12 --seconds 400 --data-dir "$work/daya" \
    --trace "$work/daya.trace" > "$work/daya.txt"
  grep -q '"firstUnlock":"Meteorite"' "$work/daya.txt" && grep -q '"result":"Win"' "$work/daya.txt"
}
check "a day run whose first unlock is Meteorite is won" day_skills_a

# The zone skills: for each, a day stage 1 run whose first level-up unlocks it is won. The pick
# shows what the seed draws, so the first of a few seeds whose pick offers the skill is played.
day_zone_skills() {
  local skill seed dir out
  day_player "$work/zone"
  for skill in LightningStrike FocusedLaser Frostnova EmNet LaserPulse Tornado; do
    for seed in 1 2 7 10 16 23 3 4 5 6 8 9; do
      dir="$work/zone-$skill-$seed" out="$work/zone-$skill-$seed.txt"
      cp -r "$work/zone" "$dir"
      # A seed whose level-ups never offer the skill exits 1 naming it; the next seed is tried.
      "$exe" --headless --autoplay day --stage 1 --skill "$skill" --seed "$seed" --seconds 400 \
        --data-dir "$dir" > "$out"
      grep -q "\"firstUnlock\":\"$skill\"" "$out" && break
    done
    cat "$out"
    grep -q "\"firstUnlock\":\"$skill\"" "$out" && grep -q '"result":"Win"' "$out" || return 1
  done
}
check "each zone skill, unlocked at the first level-up, wins day stage 1" day_zone_skills

# The driver's refusals: a skill name it does not know (names are the skills' ids, in their case)
# ends at once with status 2 and the list of the thirteen; a stage below 1 names the first stage.
day_refusals() {
  local name
  for name in Foo icebolt LightningBall; do
    "$exe" --headless --autoplay day --stage 1 --skill "$name" --seconds 5 --data-dir "$work/day1b" \
      > /dev/null 2> "$work/day-refused.txt"
    [ $? = 2 ] && grep -q "no day skill named '$name'" "$work/day-refused.txt" &&
      grep -q 'ArcaneMissile, FlameSphere, IceBolt, LightningStrike, RollingLog, LaserPulse, FocusedLaser, Frostnova, LightningChain, Meteorite, Tornado, EmNet, Hurricane)' \
        "$work/day-refused.txt" || { cat "$work/day-refused.txt"; return 1; }
  done
  ! "$exe" --headless --autoplay day --stage 0 --seconds 5 --data-dir "$work/day1b" > /dev/null 2> "$work/day-stage0.txt" &&
    grep -q "not a number from 1" "$work/day-stage0.txt"
}
check "the day player refuses an unknown skill (status 2, listing the skills) and a stage below 1" day_refusals

# A run whose asked skill is never offered at its level-ups ends with status 1, naming the skill.
day_skill_never_offered() {
  cp -r "$work/day1b" "$work/day-never"
  "$exe" --headless --autoplay day --stage 1 --skill Hurricane --seed 1 --seconds 400 --data-dir "$work/day-never" \
    > "$work/day-never.txt"
  [ $? = 1 ] && grep -q 'the asked skill Hurricane was never unlocked in the run' "$work/day-never.txt"
}
check "a day run that never unlocks its asked skill exits 1 saying so" day_skill_never_offered

# The trace is written as the run goes: a run killed midway leaves the events it had.
day_trace_killed() {
  local pid i
  cp -r "$work/day1b" "$work/day-kill"
  : > "$work/day-kill.trace"
  "$exe" --headless --autoplay day --stage 1 --seed 2 --seconds 400 --data-dir "$work/day-kill" \
    --trace "$work/day-kill.trace" > /dev/null &
  pid=$!
  for i in $(seq 400); do
    if grep -q '"event":"start"' "$work/day-kill.trace"; then
      kill -KILL "$pid" 2> /dev/null
      wait "$pid" 2> /dev/null
      return 0
    fi
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.01
  done
  wait "$pid" 2> /dev/null
  return 1  # the run ended (or stalled) before any event reached the file
}
check "a killed day run leaves its trace so far" day_trace_killed
