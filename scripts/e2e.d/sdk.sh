# The SDK bridge's test screen: it starts on the desktop stand-in, hears the start-up answer, and
# draws its log panel and button column. Sourced by scripts/e2e (check, exe, work).
sdk_demo() {
  "$exe" --headless --scene SdkDemo --frames 30 --log --data-dir "$work/sdk" \
    --screenshot "$work/sdk.png" 2>"$work/sdk-log.txt"
  grep -q "init answered: {" "$work/sdk-log.txt" && [ -s "$work/sdk.png" ]
}
check "the SDK test screen starts and hears the SDK's start-up answer" sdk_demo
