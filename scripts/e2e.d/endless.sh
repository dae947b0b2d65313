# The endless night played by the automated player (`--autoplay endless`): entered from the home
# screen (the challenge page's endless card once that page is open, the card's own entry before),
# through the ready window, then played with the night's policy until the user's survivor dies or
# the --seconds cap of game time comes, which is a normal end. The driver fails the run when a wave
# comes off its second or a buff window off its mark (5 s before every third wave). Sourced by
# scripts/e2e (check, exe, work, first_start).
endless_prefs() {  # endless_prefs DIR KEY VALUE: set one stored int of a profile
  sed -i -e "/\"$2\": {/,/}/d" -e "s/\"values\": {/\"values\": {\n  \"$2\": { \"int\": $3 },/" "$1/prefs.json"
}
endless_run() {  # endless_run DIR SEED SECONDS OUT
  timeout 120 "$exe" --headless --autoplay endless --seed "$2" --seconds "$3" --data-dir "$1" --trace "$4.trace" > "$4.txt"
  local status=$?
  cat "$4.txt"
  [ "$status" = 0 ] && grep -q '"mode":"endless"' "$4.txt" && ! grep -q '"broken"' "$4.txt"
}

endless_night() {  # a returning player's endless night, capped at 300 s
  local out="$work/endless"
  first_start "$work/endless-d"
  endless_run "$work/endless-d" 5 300 "$out" || return 1
  grep -Eq '"result":"(Lose|Capped)"' "$out.txt"
  grep -q '"entry":"cardEntry"' "$out.txt"
  # The first waves at their authored seconds, the buff window before the third and its pick.
  grep -q '"due":0,"event":"wave".*"index":0' "$out.trace"
  grep -q '"due":12,"event":"wave".*"index":1' "$out.trace"
  grep -q '"event":"buffOffer".*"wave":2' "$out.trace"
  grep -q '"event":"buffPick"' "$out.trace"
  # The authored waves leave the driven night time for a second offer, before the sixth wave.
  grep -q '"event":"buffOffer".*"wave":5' "$out.trace"
  [ "$(grep -c '"event":"buffPick"' "$out.trace")" -ge 2 ]
  # A lost night has one lose window; a capped one none.
  if grep -q '"result":"Lose"' "$out.txt"; then [ "$(grep -c '"event":"result"' "$out.trace")" = 1 ]
  else [ "$(grep -c '"event":"result"' "$out.trace")" = 0 ]; fi
}
check "an endless night plays its waves and buff offers to its end" endless_night

endless_card() {  # a profile past the fifth night: the endless card is tapped on the challenge page
  local d="$work/endless-card"
  first_start "$d"
  first_start "$d"  # the second start answers the nickname and stage windows
  endless_prefs "$d" stage_reached_night 6
  endless_run "$d" 5 300 "$work/endless-card" && grep -q '"entry":"card"' "$work/endless-card.txt"
}
check "the endless night starts from the challenge page's card" endless_card

endless_capped() {  # the cap comes while the night goes on: a normal end without a window
  first_start "$work/endless-cap"
  endless_run "$work/endless-cap" 5 75 "$work/endless-cap" && grep -q '"result":"Capped"' "$work/endless-cap.txt"
}
check "an endless night capped by --seconds ends normally" endless_capped

endless_repeats() {
  first_start "$work/endless-b"
  timeout 120 "$exe" --headless --autoplay endless --seed 5 --seconds 300 --data-dir "$work/endless-b" \
    --trace "$work/endless-b.trace" > /dev/null
  [ -s "$work/endless.trace" ] && cmp "$work/endless.trace" "$work/endless-b.trace"
}
check "an endless night repeats with its seed" endless_repeats

endless_screenshot() {  # the test entry of the endless night, drawn past its first clock seconds
  "$exe" --screenshot "$work/endless.png" --frames 2400 --seed 1 --scene GameNight --night-mode endless \
    --data-dir "$work/endless-shot"
  [ "$(head -c 8 "$work/endless.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
}
check "a screenshot of the endless night" endless_screenshot
