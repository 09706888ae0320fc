#!/bin/sh
# Takes a picture of every screen and popup of the game at two window sizes, as a player's
# window shows them, with the development form's --show option.
#
#   tools/tour.sh [OUT_DIR] [SIZES]    # default: tour/ and "540x960 1280x720"
#
# Builds the development form of zesto-run into build-tour/ (tests and benchmarks off) and runs
# it under xvfb-run on a fresh data folder per picture. Pictures are OUT_DIR/<name>-<size>.png.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$here/tour"}
sizes=${2:-"540x960 1280x720"}
frames=${TOUR_FRAMES:-520}
build="$here/build-tour"
names="Menu MenuSettings Game End BonusEnd ChallengeEnd Dead Restart Prize BuyHuman ChallengeWelcome RateUs Daily
Mission Shop ShopBalls GameKey Consent PrivacySettings"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZESTO_DEVELOPMENT_BUILD=ON -DZESTO_BUILD_TESTS=OFF \
    -DZESTO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target zesto-run >/dev/null
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in $sizes; do
    for name in $names; do
        rm -rf "$data/run"
        shot="$out/$name-$size.png"
        n=$frames
        # The lose screen restarts by itself after its five-second countdown.
        [ "$name" = Dead ] && n=$((frames - 180))
        if xvfb-run -a -s '-screen 0 2560x2560x24' "$build/bin/zesto-run" --window "$size" --show "$name" \
            --frames "$n" --screenshot "$shot" --data-dir "$data/run" --log-level error >"$data/log" 2>&1; then
            echo "$shot"
        else
            echo "tour: $name at $size failed:" >&2
            tail -5 "$data/log" >&2
        fi
    done
done
