#!/bin/sh
# Converts a UTF-8 text source into a cp932 data file with CR LF line ends.
set -eu
src="$1"
out="$2"
tmp="$out.tmp"
sed 's/\r$//; s/$/\r/' "$src" | iconv -f UTF-8 -t CP932 > "$tmp"
mv "$tmp" "$out"
