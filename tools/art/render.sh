#!/usr/bin/env bash
# Renders the game's pictures: every sprite of the registry (tools/art/draw_*.py) to a PNG under
# content/Art/<group>/, the looking copies of tinted sprites under content/Art/tinted/, and the
# manifest tools/art/sprites.tsv that the atlas packer reads. The PNGs are committed, so the
# build needs none of these tools; run this after changing a drawing and commit the results.
#
# Usage: tools/art/render.sh [--only GROUP,...] [--jobs N]
#
# Installs what it needs first: Debian's librsvg2-bin (rsvg-convert), imagemagick, optipng,
# fonts-inter and python3 (as root, or prints the command), and the Tabler icons from npm
# (@tabler/icons, MIT) into tools/art/.deps, which git ignores.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tabler_version="3.57.0"

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick || need+=(imagemagick)
command -v optipng >/dev/null || need+=(optipng)
command -v python3 >/dev/null || need+=(python3)
command -v npm >/dev/null || need+=(npm)
fc-list 2>/dev/null | grep -q 'Inter-Bold' || need+=(fonts-inter)
if [ ${#need[@]} -gt 0 ]; then
  cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${need[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "render.sh needs: ${need[*]}; install them with: sudo sh -c '$cmd'" >&2
    exit 1
  fi
  sh -c "$cmd"
fi

icons="$here/.deps/node_modules/@tabler/icons"
if [ ! -f "$icons/package.json" ] || ! grep -q "\"version\": \"$tabler_version\"" "$icons/package.json"; then
  mkdir -p "$here/.deps"
  (cd "$here/.deps" && npm install --no-audit --no-fund --silent "@tabler/icons@$tabler_version")
fi

python3 "$here/build.py" "$@"
