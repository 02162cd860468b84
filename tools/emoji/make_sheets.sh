#!/usr/bin/env bash
# Builds the emoji sheet of the texts and its two tables from the emoji set of npm package
# @twemoji/svg (graphics under CC-BY 4.0, credited in content/CREDITS.md):
#
#   content/Emoji/emoji_sheet.png   8 x 8 cells of 64 x 64 pixels, in the order of emoji.tsv
#   content/emoji.txt               the table of game texts, tags [1], [2] ...
#   content/Emoji/emoji.txt         the table of framework texts, tags [smile], [coin] ...
#
# Both tables are tab-separated with a header line: id, tag (brackets included), code points, and
# the cell's lower-left corner x and y and its side, in sheet texture units (0..1, y up).
# The outputs are committed, so the build needs none of this; run it after changing emoji.tsv.
#
# Usage: tools/emoji/make_sheets.sh
# Installs what it needs first: Debian's librsvg2-bin (rsvg-convert), imagemagick, optipng and
# npm (as root, or prints the command), and @twemoji/svg into tools/emoji/.deps (ignored by git).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
twemoji_version="15.0.0"
cell=64
columns=8

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick || need+=(imagemagick)
command -v optipng >/dev/null || need+=(optipng)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${need[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "make_sheets.sh needs: ${need[*]}; install them with: sudo sh -c '$cmd'" >&2
    exit 1
  fi
  sh -c "$cmd"
fi

deps="$here/.deps"
svgs="$deps/node_modules/@twemoji/svg"
if [ ! -f "$svgs/package.json" ] || ! grep -q "\"version\": \"$twemoji_version\"" "$svgs/package.json"; then
  mkdir -p "$deps"
  (cd "$deps" && npm install --no-save --no-audit --no-fund --prefix "$deps" "@twemoji/svg@$twemoji_version" >/dev/null)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The emoji of the list, in order (comments and the header left out).
grep -v '^#' "$here/emoji.tsv" | tail -n +2 | grep -v '^[[:space:]]*$' > "$work/list.tsv"
count=$(wc -l < "$work/list.tsv")
# The tables give one side for both directions, so the sheet is square: columns x columns cells.
if [ "$count" -gt $(( columns * columns )) ]; then
  echo "make_sheets.sh: $count emoji do not fit a sheet of $columns x $columns cells" >&2
  exit 1
fi
width=$(( columns * cell ))
height=$width

cells=()
i=0
while IFS=$'\t' read -r number name points; do
  svg="$svgs/$points.svg"
  if [ ! -f "$svg" ]; then
    echo "make_sheets.sh: no picture $points for [$name] in @twemoji/svg $twemoji_version" >&2
    exit 1
  fi
  # A 2-pixel margin keeps neighbouring cells apart when the sheet is sampled.
  rsvg-convert -w $(( cell - 4 )) -h $(( cell - 4 )) "$svg" -o "$work/raw_$i.png"
  convert "$work/raw_$i.png" -background none -gravity center -extent ${cell}x${cell} "$work/cell_$i.png"
  cells+=("$work/cell_$i.png")
  i=$(( i + 1 ))
done < "$work/list.tsv"

mkdir -p "$root/content/Emoji"
convert -size ${width}x${height} xc:none "$work/sheet.png"
args=()
i=0
for c in "${cells[@]}"; do
  x=$(( (i % columns) * cell ))
  y=$(( (i / columns) * cell ))
  args+=("$c" -geometry "+$x+$y" -composite)
  i=$(( i + 1 ))
done
convert "$work/sheet.png" "${args[@]}" -define png:color-type=6 "$root/content/Emoji/emoji_sheet.png"
optipng -quiet -o2 "$root/content/Emoji/emoji_sheet.png"

# Cell corners in texture units, y up: row r (from the top) has its lower edge at
# 1 - (r + 1) * cell / height.
write_table() {  # $1: output, $2: "number" or "name"
  {
    printf 'id\ttag\tcodepoints\tx\ty\tsize\n'
    awk -F '\t' -v cell=$cell -v columns=$columns -v width=$width -v height=$height -v key="$2" '
      {
        i = NR - 1
        col = i % columns; row = int(i / columns)
        x = col * cell / width
        y = 1 - (row + 1) * cell / height
        size = cell / width
        tag = (key == "number") ? $1 : $2
        printf "%d\t[%s]\t%s\t%.6f\t%.6f\t%.6f\n", NR, tag, $3, x, y, size
      }' "$work/list.tsv"
  } > "$1"
}
write_table "$root/content/emoji.txt" number
write_table "$root/content/Emoji/emoji.txt" name
echo "emoji: $count pictures, sheet ${width}x${height}"
