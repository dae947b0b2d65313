# The night scene, drawn offscreen: the lower half of the screen, where the stick takes the finger,
# shows the dark building (corridors, walls or a room's tinted floor under the darkness overlay),
# not the empty background. Sourced by scripts/e2e (check, exe, work, assets, near).
night_colour() {  # night_colour NAME: a palette entry of the sprite tables, as '#RRGGBB'
  grep -ho "\"$1\": *\"#[0-9A-Fa-f]\{6\}" "$assets/sprites.json" "$assets/sprites/night-map.json" | grep -o '#.*' | head -1
}
night_darkened() {  # the colour NAME under the darkness overlay (its colour and alpha from the table)
  local c d a i out="#"
  c="$(night_colour "$1")"; c="${c#\#}"
  d="$(grep -ho '"nightDarkness": *"#[0-9A-Fa-f]\{8\}' "$assets/sprites/night-map.json" | grep -o '#.*')"; d="${d#\#}"
  a=$((16#${d:6:2}))
  for i in 0 2 4; do out+="$(printf '%02X' $(( (16#${c:$i:2} * (255 - a) + 16#${d:$i:2} * a) / 255 )))"; done
  echo "$out"
}
night_screenshot() {  # a returning player's night (a new player's first one opens on its tutorial overlay)
  local d="$work/night-shot${1:+-$1}" seen name
  first_start "$d"
  "$exe" --screenshot "$work/night.png" --frames 180 --seed 1 --scene GameNight --data-dir "$d" ${1:+--device "$1"} \
    --probe Joystick > "$work/night-probe.txt"
  cat "$work/night-probe.txt"
  [ "$(head -c 8 "$work/night.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
  seen="$(grep '^widget Joystick ' "$work/night-probe.txt" | awk '{print $NF}')"
  [ -n "$seen" ] || { echo "the stick's area is not on the screen"; return 1; }
  for name in nightCorridor nightWall nightRoom0 nightRoom1 nightRoom2 nightRoom3 nightRoom4 \
              nightRoom5 nightRoom6 nightRoom7; do
    near "$seen" "$(night_darkened "$name")" >/dev/null && { echo "the building shows: $name"; return 0; }
  done
  echo "the lower half of the night shows $seen, none of the building's darkened colours"
  return 1
}
check "a screenshot of the night shows the dark building" night_screenshot
for device in notch-phone tablet; do
  check "the night on a simulated $device" night_screenshot "$device"
done

# The survival night played to its end by the automated player (`--autoplay night`): stages 1, 2
# and 3 with fixed seeds, each taken through the real windows (the play page's start, the ready
# window with its lent hero declined, the night, the result window's confirm, home) and ending in
# exactly one result with every invariant held (the driver exits non-zero otherwise), and the same
# seed giving the same event trace, byte for byte.
night_stage() {  # night_stage STAGE SEED
  local stage="$1" seed="$2" d="$work/night$1"
  first_start "$d"
  timeout 60 "$exe" --headless --autoplay night --stage "$stage" --seed "$seed" --data-dir "$d" \
    --trace "$work/night$stage.trace" > "$work/night$stage.txt"
  cat "$work/night$stage.txt"
  grep -q '"mode":"night"' "$work/night$stage.txt"
  grep -Eq '"result":"(Win|Lose)"' "$work/night$stage.txt"
  grep -q '"home":true' "$work/night$stage.txt"
  ! grep -q '"broken"' "$work/night$stage.txt"
  [ "$(grep -c '"event":"result"' "$work/night$stage.trace")" = 1 ]
  # The windows in the order a person meets them, the arrival home last.
  [ "$(grep -o '"event":"[a-zA-Z]*"' "$work/night$stage.trace" | grep -E '"(start|tryHero|ready|result|confirm|home)"' |
       tr '\n' ' ')" = '"event":"start" "event":"tryHero" "event":"ready" "event":"result" "event":"confirm" "event":"home" ' ]
}
check "night stage 1 plays to one result" night_stage 1 7
check "night stage 2 plays to one result" night_stage 2 11
check "night stage 3 plays to one result" night_stage 3 13

night_repeats() {
  first_start "$work/night1b"
  timeout 60 "$exe" --headless --autoplay night --stage 1 --seed 7 --data-dir "$work/night1b" \
    --trace "$work/night1b.trace" > /dev/null
  [ -s "$work/night1.trace" ] && cmp "$work/night1.trace" "$work/night1b.trace"
}
check "a night repeats with its seed" night_repeats

night_fresh_save() {  # a save never started: the player says so at once instead of waiting on the story
  local rc=0
  timeout 20 "$exe" --headless --autoplay night --stage 1 --seed 1 --data-dir "$work/night-fresh" \
    > /dev/null 2> "$work/night-fresh.err" || rc=$?
  cat "$work/night-fresh.err"
  [ "$rc" = 2 ] && grep -q 'never been started' "$work/night-fresh.err"
}
check "an automated night on a save never started is refused at once" night_fresh_save
