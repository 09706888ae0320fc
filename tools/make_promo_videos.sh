#!/usr/bin/env bash
# Makes the small banner videos the cross-promotion tests and the test scene play
# (content/Resources/CrossPromo/Videos). Needs the ffmpeg command. Run from anywhere; the
# output is committed, so only run it again to change the videos.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../content/Resources/CrossPromo/Videos"
mkdir -p "$out"
ff=(ffmpeg -hide_banner -loglevel error -y)
# Flags that keep the files byte-for-byte the same from run to run.
stable=(-map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact)

# One second of solid red, 10 frames a second, 32x32, no sound.
"${ff[@]}" -f lavfi -i "color=c=red:s=32x32:r=10:d=1" -c:v mpeg4 -q:v 2 -pix_fmt yuv420p "${stable[@]}" "$out/red_1s.mp4"
# Two seconds: the first second blue, the second yellow, 64x48, with a quiet sine track.
"${ff[@]}" -f lavfi -i "color=c=blue:s=64x48:r=10:d=1" -f lavfi -i "color=c=yellow:s=64x48:r=10:d=1" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=2" \
  -filter_complex "[0:v][1:v]concat=n=2:v=1:a=0[v]" -map "[v]" -map 2:a \
  -c:v mpeg4 -q:v 2 -pix_fmt yuv420p -g 5 -c:a aac -b:a 32k "${stable[@]}" "$out/blue_yellow_2s.mp4"
# The moving test picture, 1.5 s, VP8 in WebM: another container and codec.
"${ff[@]}" -f lavfi -i "testsrc=s=48x48:r=10:d=1.5" -c:v libvpx -b:v 100k "${stable[@]}" "$out/testsrc_1500ms.webm"
# Not a video at all: the bytes of an error page under a video's name.
printf '<html><body>500 Internal Server Error</body></html>\n' > "$out/not_a_video.mp4"
ls -l "$out"
