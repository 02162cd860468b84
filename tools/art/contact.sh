#!/usr/bin/env bash
# Lays every PNG of content/Art out with its name, one contact sheet per group folder, so the
# whole set can be seen at a glance. Sheets go to tools/art/build/contact/GROUP.png.
# Usage: tools/art/contact.sh [GROUP ...]     (default: every group)
# Needs ImageMagick and Inter (Debian imagemagick, fonts-inter); render.sh installs both.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
art="$here/../../content/Art"
out="$here/build/contact"
mkdir -p "$out"
font="$(fc-match -f '%{file}' 'Inter:bold' 2>/dev/null || true)"
groups=("$@")
if [ ${#groups[@]} -eq 0 ]; then
  mapfile -t groups < <(cd "$art" && find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
fi
for g in "${groups[@]}"; do
  mapfile -t files < <(find "$art/$g" -name '*.png' | sort)
  [ ${#files[@]} -eq 0 ] && continue
  # Big pictures (backgrounds) get bigger cells; a mid sky colour shows white and dark art alike.
  cell=160
  [ "$(identify -format '%w' "${files[0]}")" -ge 1000 ] && cell=360
  montage -label '%t' ${font:+-font "$font"} -pointsize 13 -fill '#233044' \
    -background '#9FD3E6' -geometry "${cell}x${cell}>+6+6" -tile 8x "${files[@]}" "$out/$g.png"
  echo "$out/$g.png (${#files[@]} pictures)"
done
