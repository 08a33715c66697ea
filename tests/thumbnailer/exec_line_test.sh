#!/bin/bash
# The thumbnailer run as a file manager runs it: installed into a scratch
# root, started by the Exec line of its .thumbnailer file with %s, %i and %o
# put in, on a text logo, a binary logo and a refused file. Every pixel of
# each PNG is checked against the colour its cell should have.
# Usage: exec_line_test.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR=$work/root "$cmake" --install "$build" --prefix /usr >/dev/null
entry=$work/root/usr/share/thumbnailers/org.lumetta.Lumetta.thumbnailer
[[ -f $entry ]] || fail "not installed: $entry"
[[ $(head -n 1 "$entry") == "[Thumbnailer Entry]" ]] || fail "no [Thumbnailer Entry] group"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
try_exec=$(sed -n 's/^TryExec=//p' "$entry")
mime_types=$(sed -n 's/^MimeType=//p' "$entry")
[[ $mime_types == *image/x-nokia-operator-logo\;* &&
    $mime_types == *image/x-nokia-group-graphic\;* ]] ||
    fail "MimeType lacks a logo type: $mime_types"

# A file manager finds both programs on its PATH.
export PATH=$work/root/usr/bin:$PATH
[[ $(command -v "$try_exec") == "$work/root/usr/bin/lumetta-thumbnailer" ]] ||
    fail "TryExec=$try_exec is not the installed thumbnailer"

# Runs the Exec line for SIZE INPUT OUTPUT, each put in as one argument.
run_exec_line() {
    local word
    local -a words command=()
    read -r -a words <<<"$exec_line"
    for word in "${words[@]}"; do
        case $word in
        %s) command+=("$1") ;;
        %i) command+=("$2") ;;
        %o) command+=("$3") ;;
        *%*) fail "field code the test does not know in: $exec_line" ;;
        *) command+=("$word") ;;
        esac
    done
    "${command[@]}"
}

# The grid of what each cell (14 lines of 72) should show: 1 black, 0 green,
# t transparent; checks the PNG's size and every one of its pixels.
check_png() {
    local png=$1 zoom=$2 grid=$3
    [[ $(identify -format '%w %h' "$png") == "$((72 * zoom)) $((14 * zoom))" ]] ||
        fail "$png is $(identify -format '%w x %h' "$png"), not $((72 * zoom)) x $((14 * zoom))"
    convert "$png" -depth 8 txt:- | awk -v zoom="$zoom" -v grid="$grid" '
        BEGIN {
            while ((getline line < grid) > 0) {
                ++r
                for (c = 1; c <= 72; ++c)
                    want[c, r] = substr(line, c, 1)
            }
        }
        /^#/ { next }
        {
            split($1, xy, /[,:]/)
            rgba = $2
            gsub(/[()]/, "", rgba)
            split(rgba, v, ",")
            got = v[4] == 0 ? "t" : rgba == "0,0,0,255" ? "1" : rgba == "0,255,0,255" ? "0" : "?"
            c = int(xy[1] / zoom) + 1
            r = int(xy[2] / zoom) + 1
            ++pixels
            if (got != want[c, r] && ++wrong <= 5)
                printf "pixel (%d, %d) of cell (%d, %d) is %s, not %s\n", xy[1], xy[2], c, r, $2, want[c, r]
        }
        END {
            if (pixels != 72 * zoom * 14 * zoom) {
                print pixels " pixels"
                exit 1
            }
            exit wrong > 0
        }' || fail "$png: wrong pixels"
}

logos="$work/my logos"
out="$work/thumbnails"
mkdir "$logos" "$out"

# A text logo: "1", "0" and two characters without a value, the line ended
# by a CR at cell (50, 11), so that the cells after it have no value either.
awk -v logo="$logos/text.nol" -v grid="$work/text.grid" 'BEGIN {
    printf "LEADINGXXXX" > logo
    for (r = 1; r <= 14; ++r) {
        row = ""
        for (c = 1; c <= 72; ++c) {
            ch = (r - 1) * 72 + c <= 10 * 72 + 50 ? substr("10x 1", (c * 7 + r * 3) % 5 + 1, 1) : ""
            printf "%s", ch > logo
            row = row (ch == "1" || ch == "0" ? ch : "t")
        }
        print row > grid
    }
}'
# Cut the line after cell (50, 11) with a CR, then more "1"s that count for nothing.
head -c $((11 + 10 * 72 + 50)) "$logos/text.nol" >"$work/cut"
{ cat "$work/cut"; printf '\r\n'; printf '1%.0s' {1..500}; } >"$logos/text.nol"

# An operator logo in the binary container: 64 x 12 cells after a 20-byte
# header, some of them neither "0" nor "1".
{
    printf 'NOL\x00\x01\x002220\x40\x00\x0c\x00\x00\x00\x00\x00\x00\x00'
    awk 'BEGIN { for (r = 1; r <= 12; ++r) for (c = 1; c <= 64; ++c) printf "%s", substr("1001x0", (c * c + r) % 6 + 1, 1) }'
} >"$logos/binary.nol"
awk 'BEGIN {
    for (r = 1; r <= 14; ++r) {
        row = ""
        for (c = 1; c <= 72; ++c) {
            ch = c <= 64 && r <= 12 ? substr("1001x0", (c * c + r) % 6 + 1, 1) : "t"
            row = row (ch == "x" ? "t" : ch)
        }
        print row
    }
}' >"$work/binary.grid"

run_exec_line 256 "$logos/text.nol" "$out/text.png" || fail "text logo: exit $?"
check_png "$out/text.png" 3 "$work/text.grid"

run_exec_line 512 "$logos/binary.nol" "$out/binary.png" || fail "binary logo: exit $?"
check_png "$out/binary.png" 7 "$work/binary.grid"

: >"$logos/empty.nol"
status=0
run_exec_line 256 "$logos/empty.nol" "$out/empty.png" 2>"$work/stderr" || status=$?
((status != 0)) || fail "an empty file gave exit 0"
[[ $(wc -l <"$work/stderr") == 1 ]] || fail "not one line on stderr: $(cat "$work/stderr")"
grep -q 'il file è vuoto' "$work/stderr" || fail "no reason: $(cat "$work/stderr")"
[[ $(ls -A "$out") == $'binary.png\ntext.png' ]] || fail "left in $out: $(ls -A "$out")"

echo "text logo, binary logo and a refused file: as expected"
