#!/usr/bin/env bash
# Plays the real program in a window on a virtual display, with the mouse, as a player would: the first scene
# must show the globe, letterboxed, a click on an arrow must turn the ring of languages, a click on Play must
# choose the language and lead to the menu, Escape must ask there whether to leave, and closing the window must
# take the game to the background and end it cleanly, with all of that saved. The driver says where things are,
# and what the save must hold.
#
# usage: window_test.sh PELVARO PELVARO-DRIVE CLOSE-WINDOW OUTPUT-FOLDER
# The screenshots stay in OUTPUT-FOLDER, to be looked at.
set -euo pipefail

readonly game=$1 drive=$2 close_window=$3 output=$4
readonly width=1000 height=700  # not in the screen's proportions, so that the picture is letterboxed
xvfb_pid='' game_pid=''

# Whether the program has ended: a child that has is a zombie until it is waited for.
has_ended() { grep -qs '^[0-9]* ([^)]*) Z' "/proc/$game_pid/stat" || ! [ -e "/proc/$game_pid" ]; }

fail() {
    echo "FAILED: $*" >&2
    [ -n "$game_pid" ] && has_ended && echo "The program is no longer running." >&2
    [ -s "$output/game.log" ] && sed 's/^/  game: /' "$output/game.log" >&2
    echo "The screenshots are in $output" >&2
    exit 1
}

for tool in Xvfb xdotool xwd xwdtopnm pamcut pamarith; do
    command -v "$tool" >/dev/null || fail "$tool is missing: ./check installs it"
done

rm -rf "$output"
mkdir -p "$output"
home=$(mktemp -d)
cleanup() {
    for process in $game_pid $xvfb_pid; do kill "$process" 2>/dev/null || true; done
    rm -rf "$home"
}
trap cleanup EXIT

# Repeats a command until it succeeds, for at most the given number of seconds, and while the program runs.
within() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        # A program that has ended brings nothing about any more, though it may have done so since the first try.
        if [ -n "$game_pid" ] && has_ended; then
            "$@"
            return
        fi
        sleep 0.25
    done
}

# --- What the driver knows: where things are on the scripts' 1920 x 1080 screen, and what the save must hold.

intro=$(printf '%s\n' 'step 120' 'look' | "$drive" 2>/dev/null | sed -n 2p)
# The point of a button, and the box of a text, that the driver's look shows.
readonly number='\([-0-9.]*\)'
button() { sed -n "s/.*\"name\":\"$2\",\"parent\":\"[^\"]*\",\"x\":$number,\"y\":$number.*/\1 \2/p" <<<"$1"; }
text_box() {
    sed -n "s/.*\"name\":\"$2\",\"text\":\"[^\"]*\",\"box\":\[$number,$number,$number,$number\].*/\1 \2 \3 \4/p" <<<"$1"
}
read -r right_x right_y <<<"$(button "$intro" 'Dugme skrolDesno')"
read -r play_x play_y <<<"$(button "$intro" 'Dugme veliko play')"
read -r name_x name_y name_w name_h <<<"$(text_box "$intro" 'language name')"
[ -n "$right_x" ] && [ -n "$play_x" ] && [ -n "$name_h" ] ||
    fail "the driver shows no arrow, Play or language name: $intro"

{
    read -r menu
    read -r expected_language
} < <(printf '%s\n' 'step 120' 'tap "Dugme skrolDesno"' 'step 120' 'tap "Dugme veliko play"' 'step 300' 'look' \
    'pref IzabraniJezik' | "$drive" 2>/dev/null | sed -n '6p; 7s/.*"value":"\([^"]*\)".*/\1/p')
read -r shop_x shop_y <<<"$(button "$menu" 'Inapp dugme')"
read -r hint_x hint_y hint_w hint_h <<<"$(text_box "$menu" 'levelText22')"
[ -n "$shop_x" ] && [ -n "$hint_h" ] && [ -n "$expected_language" ] ||
    fail "the driver reached no menu, or chose no language: $menu"

# --- The display and the program.

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$output/display" 2>"$output/xvfb.log" &
xvfb_pid=$!
within 20 test -s "$output/display" || fail "Xvfb did not start: $(cat "$output/xvfb.log")"
export DISPLAY=":$(cat "$output/display")"
unset WAYLAND_DISPLAY

# A folder of its own for the save file, and no sound: the game must then play silently.
mkdir -m 700 "$home/run"
HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none \
    "$game" </dev/null >"$output/game.log" 2>&1 &
game_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pelvaro 3D$' | head -n 1) ||
    fail "no window appeared within 30 seconds"
# Into the corner, as a screenshot leaves out what lies beyond the screen.
timeout 20 xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" "$width" "$height" ||
    fail "the window could not be moved and resized"

# --- Screenshots, and the letterbox that maps the scripts' screen onto the window.

# As the renderer does it: the picture keeps its proportions, and its offset is counted from the bottom.
read -r box_x box_top box_w box_h <<<"$(awk -v w=$width -v h=$height 'BEGIN {
    s = w / 1920 < h / 1080 ? w / 1920 : h / 1080
    bw = int(1920 * s + 0.5); bh = int(1080 * s + 0.5)
    print int((w - bw) / 2), h - int((h - bh) / 2) - bh, bw, bh }')"

# Where a point of the scripts' screen lies in the window, from its top left.
to_window() {
    awk -v x="$1" -v y="$2" -v bx="$box_x" -v bt="$box_top" -v bw="$box_w" -v bh="$box_h" \
        'BEGIN { print int(bx + x * bw / 1920), int(bt + (1080 - y) * bh / 1080) }'
}

shot() {
    xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pamdepth 255 >"$output/$1.ppm"
    pnmtopng "$output/$1.ppm" >"$output/$1.png" 2>/dev/null
}

# Cuts a rectangle of the scripts' screen, given by its bottom left corner and its size, out of a screenshot.
cut() {
    local left top right bottom
    read -r left top <<<"$(to_window "$2" "$(($3 + $5))")"
    read -r right bottom <<<"$(to_window "$(($2 + $4))" "$3")"
    pamcut -left "$left" -top "$top" -width $((right - left)) -height $((bottom - top)) "$output/$1.ppm"
}

# Counts the pixels of a picture by kind: "all ocean land dark bright cream space".
kinds() {
    pnmtoplainpnm | awk 'NR > 3 { for (i = 1; i <= NF; ++i) c[n++] = $i }
        END {
            for (i = 0; i + 2 < n; i += 3) {
                r = c[i]; g = c[i + 1]; b = c[i + 2]
                if (b > 150 && b > r + 60 && b > g + 10) ++ocean
                if (g > 90 && g > r + 15 && g > b + 15) ++land
                if (r < 24 && g < 24 && b < 24) ++dark
                if (r > 200 && g > 200 && b > 200) ++bright
                if (r > 230 && g > 210 && b > 150 && r > b + 15) ++cream
                if (r > 16 && r < 24 && g > 29 && g < 37 && b > 57 && b < 65) ++space
            }
            print n / 3, ocean + 0, land + 0, dark + 0, bright + 0, cream + 0, space + 0 }'
}

# The share of pixels of two equal rectangles that differ visibly, in per cent.
differ() {
    pamarith -difference "$1" "$2" | pnmtoplainpnm | awk 'NR > 3 { for (i = 1; i <= NF; ++i) c[n++] = $i }
        END { for (i = 0; i + 2 < n; i += 3) if (c[i] > 40 || c[i + 1] > 40 || c[i + 2] > 40) ++d
              print int(100 * d / (n / 3)) }'
}

# The globe above the flags: in the course of a turn it goes from 26 to 72% ocean and from 5 to 19% land.
globe() { cut "$1" 650 540 620 450; }
shows_the_globe() {
    local all ocean land
    read -r all ocean land _ <<<"$(globe "$1" | kinds)"
    [ $((ocean * 100)) -gt $((all * 15)) ] && [ $((land * 100)) -gt $((all * 2)) ]
}

# The colour of space above and below the picture, and not black within it.
is_letterboxed() {
    local all dark space
    for bar in "-top 0 -height $box_top" "-top $((box_top + box_h))"; do
        # shellcheck disable=SC2086
        read -r all _ _ _ _ _ space <<<"$(pamcut $bar "$output/$1.ppm" | kinds)"
        [ "$space" -eq "$all" ] || return 1
    done
    read -r all _ _ dark _ <<<"$(pamcut -top "$box_top" -height "$box_h" "$output/$1.ppm" | kinds)"
    [ $((dark * 2)) -lt "$all" ]
}

# Cuts the language's name out of a screenshot, and says whether it stands as it stood in the shot before.
language_name() {
    local moved=100
    [ -f "$output/$1-name.ppm" ] && mv "$output/$1-name.ppm" "$output/before-name.ppm"
    cut "$1" "$name_x" "$name_y" "$name_w" "$name_h" >"$output/$1-name.ppm"
    [ -f "$output/before-name.ppm" ] && moved=$(differ "$output/before-name.ppm" "$output/$1-name.ppm")
    rm -f "$output/before-name.ppm"
    [ "$moved" -lt 2 ]
}
names_a_language() {
    local all bright
    read -r all _ _ _ bright _ <<<"$(kinds <"$output/$1-name.ppm")"
    [ $((bright * 20)) -gt "$all" ]
}

# The scene has come in and stands: the globe, the name of a language, and the letterbox of the window's new
# size.
is_ready() {
    shot "$1"
    language_name "$1" && names_a_language "$1" && shows_the_globe "$1" && is_letterboxed "$1"
}

# The ring has come to rest on another language.
rests_on_another_name() {
    shot "$1"
    language_name "$1" && [ "$(differ "$output/first-name.ppm" "$output/$1-name.ppm")" -gt 10 ]
}

click() {
    local x y
    read -r x y <<<"$(to_window "$1" "$2")"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# --- The first scene.

within 60 is_ready first || fail "the first scene did not come in as it should: see first.png"
read -r all ocean land _ <<<"$(globe first | kinds)"
echo "The globe is $((100 * ocean / all))% ocean and $((100 * land / all))% land."

sleep 1
shot still
cp "$output/first-name.ppm" "$output/still-name.ppm"
language_name still ||
    fail "the language name changes untouched, so a click cannot be told from it: see first.png and still.png"

# --- A click on the right arrow turns the ring and names another language.

click "$right_x" "$right_y"
within 10 rests_on_another_name turned || fail "a click on the right arrow changed no language name: see turned.png"
shows_the_globe turned || fail "the globe is gone after a click: see turned.png"

# --- Play chooses that language and leads to the menu.

# The menu has come in when its shop button has, over what was space in the first scene, and it takes keys and
# taps once the hint to log in has come out on its white bubble.
shop() { cut "$1" $((shop_x - 30)) $((shop_y - 20)) 60 40 >"$output/$1-shop.ppm"; }
shows_the_menu() {
    local all bright
    shot "$1"
    shop "$1"
    read -r all _ _ _ bright _ <<<"$(cut "$1" "$hint_x" "$hint_y" "$hint_w" "$hint_h" | kinds)"
    [ "$(differ "$output/first-shop.ppm" "$output/$1-shop.ppm")" -gt 50 ] && [ $((bright * 100)) -gt $((all * 40)) ]
}
shop first
click "$play_x" "$play_y"
within 30 shows_the_menu menu || fail "a click on Play did not lead to the menu: see menu.png"

# --- Escape is the back key, which in the menu asks on a cream panel whether to leave.

asks_to_leave() {
    local all cream
    shot "$1"
    read -r all _ _ _ _ cream _ <<<"$(cut "$1" 600 510 720 270 | kinds)"
    [ $((cream * 2)) -gt "$all" ]
}
! asks_to_leave menu || fail "the menu asks whether to leave before the back key: see menu.png"
timeout 10 xdotool windowfocus --sync "$window" key Escape || fail "the back key could not be pressed"
within 10 asks_to_leave leaving || fail "the back key did not ask whether to leave: see leaving.png"

# --- Closing the window leaves the game, which must go to the background and save.

"$close_window" "$window" || fail "the window could not be asked to close"
within 20 has_ended || fail "the program went on for 20 seconds after its window closed"
status=0
wait "$game_pid" || status=$?
game_pid=''
[ "$status" -eq 0 ] || fail "the program ended with status $status when its window closed"

grep -q 'the game is silent' "$output/game.log" || fail "the game did not say that it plays silently"
save="$home/data/pelvaro"
[ -f "$save/save.sqlite" ] || fail "no save file in the user's data folder"
# Only going to the background arms the daily gift, so an armed one shows that closing went there first.
{
    read -r saved_language
    read -r saved_gift
} < <(printf '%s\n' 'pref IzabraniJezik' 'pref GetPast' | "$drive" --save "$save" 2>/dev/null |
    sed -n 's/.*"value":\(.*\)}$/\1/p')
[ "$saved_language" = "\"$expected_language\"" ] ||
    fail "the save holds the language $saved_language, not \"$expected_language\""
[ "$saved_gift" != null ] && [ "$saved_gift" != '"0"' ] ||
    fail "the save holds no daily gift, so the game did not go to the background as its window closed"
rm -f "$output"/*.ppm
echo "The window showed the globe, turned the ring, and saved the language $saved_language on closing."
