# The tower-defence run: the automated player plays levels 1 and 2 to their result (building and
# upgrading through what the build windows' buttons do), the same seed gives the same trace, and a
# screenshot of the scene shows the map. Sourced by scripts/e2e (check, exe, work).
td_level() {  # td_level N: a whole run of map N ends in one result with every invariant kept
  local d="$work/td-$1"
  first_start "$d"
  "$exe" --headless --autoplay td --seconds 600 --level "$1" --seed 7 --data-dir "$d" --trace "$work/td-$1.jsonl" > "$work/td-$1.txt"
  cat "$work/td-$1.txt"
  grep -q '"mode":"td"' "$work/td-$1.txt" && grep -q '"invariant":"ok"' "$work/td-$1.txt" &&
    grep -Eq '"result":"(Win|Lose)"' "$work/td-$1.txt"
}
check "a tower-defence run of level 1 plays to its result" td_level 1
check "a tower-defence run of level 2 plays to its result" td_level 2

td_same_seed() {
  first_start "$work/td-a"
  "$exe" --headless --autoplay td --level 1 --seed 5 --seconds 70 --data-dir "$work/td-a" --trace "$work/td-a.jsonl" >/dev/null
  first_start "$work/td-b"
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
