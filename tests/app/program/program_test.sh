#!/usr/bin/env bash
# One run of the zindara program, checked from outside:
#   program_test.sh <zindara> <case> <work-dir>
# Exits 0 when the case passes, 77 when it cannot run here (skipped).
set -uo pipefail
program="$1"
case_name="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  for file in out.txt err.txt; do
    if [ -s "$file" ]; then
      echo "--- $file" >&2
      cat "$file" >&2
    fi
  done
  exit 1
}

is_png() {
  [ -s "$1" ] && [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]
}

# Whether the saves in data/ hold an entry under key $1.
saved() {
  grep -q "\"$1\":" data/prefs.json 2>/dev/null
}

case "$case_name" in
  headless_screenshot)
    "$program" --headless --frames 5 --screenshot shot.png --data-dir data >out.txt 2>err.txt ||
      fail "the run ended with $?"
    is_png shot.png || fail "shot.png is not a PNG file"
    # A second run loads the saved records; it tells nothing of them.
    "$program" --headless --frames 5 --data-dir data >out.txt 2>err.txt || fail "the second run ended with $?"
    [ ! -s err.txt ] || fail "a run over earlier saves wrote to standard error"
    ;;

  reproducible_and_scripted)
    # Two runs alike draw the same last frame; a press on a named widget changes it.
    "$program" --headless --frames 5 --screenshot first.png --data-dir first >out.txt 2>err.txt ||
      fail "the first run ended with $?"
    "$program" --headless --frames 5 --screenshot second.png --data-dir second >out.txt 2>err.txt ||
      fail "the second run ended with $?"
    cmp -s first.png second.png || fail "two runs alike drew different frames"
    # A press by name reaches a widget of the game's navigation bar; one by a
    # name that nothing shown has is told on standard error.
    printf '# the navigation bar\n4 press StoreButton\n4 press NoSuchWidget\n' >press.txt
    "$program" --headless --frames 5 --script press.txt --data-dir pressed >out.txt 2>err.txt ||
      fail "the scripted run ended with $?"
    grep -q "press.txt:3: nothing named 'NoSuchWidget'" err.txt || fail "the missing widget was not told"
    ! grep -q "StoreButton" err.txt || fail "the press on StoreButton found nothing"
    ;;

  no_display)
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --frames 5 --data-dir data >out.txt 2>err.txt
    status=$?
    [ "$status" -ne 0 ] || fail "the run succeeded without a display"
    [ "$(wc -l <err.txt)" -eq 1 ] || fail "expected one line on standard error"
    grep -q -- "--headless" err.txt || fail "the message does not tell how to run headless"
    [ ! -e data ] || fail "the run wrote to its data folder before failing"
    # A display that is named but unreachable: SDL would fall back to a
    # driver that shows no window, and the run would go on unseen.
    display=":$((900 + RANDOM % 90))"
    while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((${display#:} + 1))"; done
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy \
      "$program" --frames 5 --data-dir data >out.txt 2>err.txt
    status=$?
    [ "$status" -ne 0 ] || fail "the run succeeded with the unreachable display $display"
    grep -q "cannot reach the display (DISPLAY=$display).*--headless" err.txt ||
      fail "the message does not name the display and --headless"
    [ ! -e data ] || fail "the run wrote to its data folder before failing"
    ;;

  bad_command_line)
    "$program" --frames zero >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 2 ] || fail "expected exit status 2, got $status"
    grep -q -- "--frames" err.txt || fail "the message does not name the option"
    ;;

  bad_script)
    printf '1 tap 10 10\n\n3 jump 4\n' >script.txt
    "$program" --headless --frames 5 --script script.txt --data-dir data >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 2 ] || fail "expected exit status 2, got $status"
    grep -q "script.txt:3:" err.txt || fail "the message does not name the line"
    # A folder is no script, as a missing file is none.
    mkdir scripts
    "$program" --headless --frames 5 --script scripts --data-dir data >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 2 ] || fail "a folder as the script: expected exit status 2, got $status"
    grep -q "cannot read the script scripts" err.txt || fail "the message does not name the folder"
    ;;

  bad_folders)
    # A saves folder that is a file is told at the start, naming it: the run
    # asks for no frame count, so only an error at the start ends it.
    printf 'kept' >data
    timeout 20 "$program" --headless --data-dir data >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 1 ] || fail "a file as the saves folder: expected exit status 1, got $status"
    [ "$(wc -l <err.txt)" -eq 1 ] || fail "expected one line on standard error"
    grep -q "the saves cannot be kept in data" err.txt || fail "the message does not name the folder"
    [ "$(cat data)" = kept ] || fail "the file given as the saves folder was changed"
    # A missing assets folder names the folder searched.
    timeout 20 "$program" --headless --data-dir saves --assets-dir no-assets >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 1 ] || fail "a missing assets folder: expected exit status 1, got $status"
    grep -q "no assets folder at no-assets" err.txt || fail "the message does not name the assets folder"
    ;;

  window_under_xvfb)
    command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed: skipped"; exit 77; }
    # The display's system libraries (D-Bus, the GL driver) keep memory past the
    # end of the process that is not the program's own; the program's own
    # leaks are checked by every headless run.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --frames 30 --screenshot shot.png --data-dir data --frame-report \
      >out.txt 2>err.txt || fail "the run ended with $?"
    is_png shot.png || fail "shot.png is not a PNG file"
    grep -q "frame times over 30 frames" out.txt || fail "no frame-time report"
    ;;

  stops_on_sigterm)
    "$program" --headless --data-dir data >out.txt 2>err.txt &
    pid=$!
    # The data folder appears as the run starts, and the game a moment later.
    # Stopping 0.3 s after that leaves the game's last saves to its teardown
    # and the flush after it.
    for _ in $(seq 100); do
      [ -d data ] && break
      sleep 0.05
    done
    sleep 0.3
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "after SIGTERM the run ended with $status"
    saved game_data_save_key || fail "the game's record was not saved after SIGTERM"
    ;;

  installed_and_moved)
    # The installed tree holds the program and its assets and nothing of the
    # build or source tree; moved elsewhere it still finds them beside itself.
    "$ZINDARA_CMAKE" --install "$ZINDARA_BUILD_DIR" --prefix "$work/prefix" >out.txt 2>err.txt ||
      fail "cmake --install ended with $?"
    [ -x prefix/bin/zindara ] || fail "no bin/zindara in the installed tree"
    [ -f prefix/share/zindara/scenes/character.json ] || fail "no assets in share/zindara"
    [ ! -L prefix/share/zindara ] || fail "share/zindara is a link, not a copy"
    mv prefix moved
    moved/bin/zindara --headless --frames 5 --screenshot shot.png --data-dir data >out.txt 2>err.txt ||
      fail "the installed program ended with $?"
    is_png shot.png || fail "shot.png is not a PNG file"
    # Without them it fails with a message, and draws nothing.
    rm -rf moved/share shot.png
    moved/bin/zindara --headless --frames 5 --screenshot shot.png --data-dir data >out.txt 2>err.txt
    status=$?
    [ "$status" -ne 0 ] || fail "the program ran without its assets"
    grep -q "share/zindara" err.txt || fail "the message does not name the assets folder"
    [ ! -e shot.png ] || fail "a screenshot was drawn without the assets"
    ;;

  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
