#!/usr/bin/env bash
# Writes the corpus of picture files that tests/corpus reads through every
# program: what gammu, netpbm's pbmtonokia and ImageMagick write from the
# pictures in pictures/, the samples as tools/make_samples.py writes them,
# the cut and malformed files made from those here, byte by byte, and each
# one's expected picture, from the writer's input picture or worked out here
# from the formats' descriptions. manifest.txt says what every program must
# read of each file; gnokii.nol and the input pictures are kept as they are.
#   regenerate.sh          rewrites the corpus in place
#   regenerate.sh --check  writes it aside and names every file that differs
#                          from the one checked in (exit 1), so that a new
#                          writer's output is noticed; exit 77 when a writer
#                          is missing
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
case ${1:-} in
'') check=false ;;
--check) check=true ;;
*)
    echo "usage: regenerate.sh [--check]" >&2
    exit 2
    ;;
esac

for program in gammu pbmtonokia convert pnmpad pnmtoplainpnm bmptopnm ppmtopgm pgmtopbm python3; do
    if ! command -v "$program" >/dev/null; then
        # The line after "...: Skipped" is the reason the test command repeats.
        echo "regenerate.sh: Skipped"
        echo "$program is not installed (its package is in tools/packages/)"
        echo
        exit 77
    fi
done

inputs=(face second ragged full message screen wide60 wide65 wide80 dot)
kept=(manifest.txt regenerate.sh gnokii.nol)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/corpus
mkdir -p "$out/pictures" "$work/writers"
for input in "${inputs[@]}"; do
    cp "$here/pictures/$input.pbm" "$work/writers/"
done
cd "$out"

# A writer's complaints, said only when it fails.
quiet() {
    "$@" 2>"$work/errors" || {
        cat "$work/errors" >&2
        return 1
    }
}

# Gammu says on standard output that it has no configuration.
copybitmap() {
    gammu copybitmap "$@" >"$work/errors" 2>&1 || {
        cat "$work/errors" >&2
        return 1
    }
}

# The bytes written as pairs of hexadecimal digits.
bytes() {
    local pair
    for pair in "$@"; do
        printf '%b' "\\x$pair"
    done
}

# A plain PBM's cells, and ways to lay them out, from the formats'
# descriptions: as what `as` names, on standard output.
#   size     "WIDTH HEIGHT"
#   padded   each row on whole bytes, the leftmost cell the top bit (NLM, NPM, OTB)
#   run      all rows in one run of bits, the same way (an OTB without padding)
#   columns  eight rows of a column a byte, the top row the lowest bit (NSL)
#   logo     the 72 x 14 cells a logo shows, "1" set, "0" clear, "-" no value:
#            the picture at the top left, cut at 72 x 14; with from=N the cells
#            from the Nth (counted from 0, row by row) and with at=I,J,... those
#            cells without a value too
# The byte layouts come out as \xHH escapes, for printf %b.
pbm() {
    local as=$1 file=$2
    shift 2
    awk -v as="$as" "$@" '
        { sub(/#.*/, "") }
        {
            while (header < 3 && match($0, /[^ \t\r]+/)) {
                token = substr($0, RSTART, RLENGTH)
                $0 = substr($0, RSTART + RLENGTH)
                if (++header == 2) w = token + 0
                if (header == 3) h = token + 0
            }
            if (header == 3) { gsub(/[^01]/, ""); cells = cells $0 }
        }
        function cell(x, y) { return substr(cells, y * w + x + 1, 1) }
        function put(byte) { printf "\\x%02x", byte }
        END {
            if (length(cells) != w * h) { print FILENAME ": not a plain PBM" > "/dev/stderr"; exit 1 }
            if (as == "size") print w, h
            if (as == "padded")
                for (y = 0; y < h; y++)
                    for (x0 = 0; x0 < w; x0 += 8) {
                        byte = 0
                        for (b = 0; b < 8; b++)
                            if (x0 + b < w && cell(x0 + b, y) == "1") byte += 2 ^ (7 - b)
                        put(byte)
                    }
            if (as == "run")
                for (i = 0; i < w * h; i += 8) {
                    byte = 0
                    for (b = 0; b < 8; b++)
                        if (i + b < w * h && substr(cells, i + b + 1, 1) == "1") byte += 2 ^ (7 - b)
                    put(byte)
                }
            if (as == "columns")
                for (y0 = 0; y0 < h; y0 += 8)
                    for (x = 0; x < w; x++) {
                        byte = 0
                        for (b = 0; b < 8; b++)
                            if (y0 + b < h && cell(x, y0 + b) == "1") byte += 2 ^ b
                        put(byte)
                    }
            if (as == "logo") {
                split(at, blank, ",")
                for (i in blank) none[blank[i] + 0] = 1
                line = ""
                for (y = 0; y < 14; y++)
                    for (x = 0; x < 72; x++) {
                        i = y * 72 + x
                        c = x < w && y < h ? cell(x, y) : "-"
                        if ((from != "" && i >= from + 0) || (i in none)) c = "-"
                        line = line c
                    }
                print line
            }
        }' "$file"
}

# A picture of width x height cells given as "1", "0" and "-", row by row: a
# plain PBM where every cell has a value, else a plain PGM of three levels,
# 0 set (black), 2 clear (white) and 1 no value (grey).
picture() {
    local width=$1 height=$2 cells=$3
    awk -v w="$width" -v h="$height" -v cells="$cells" 'BEGIN {
        grey = index(cells, "-") > 0
        print grey ? "P2" : "P1"
        print w, h
        if (grey) print 2
        for (y = 0; y < h; y++) {
            row = ""
            for (x = 0; x < w; x++) {
                c = substr(cells, y * w + x + 1, 1)
                row = row (grey ? (x ? " " : "") (c == "1" ? 0 : c == "0" ? 2 : 1) : c)
            }
            print row
        }
    }'
}

# SOURCE with the byte at OFFSET (from 0) replaced by each of the given ones.
with_bytes() {
    local source=$1 offset=$2
    shift 2
    head -c "$offset" "$source"
    bytes "$@"
    tail -c +$((offset + $# + 1)) "$source"
}

# A length in two bytes, the most significant first, as start-up logos hold them.
length16() {
    bytes "$(printf '%02x' $(($1 >> 8)))" "$(printf '%02x' $(($1 & 255)))"
}

# A chunk of an IFF file: its name, its data's length and its data.
chunk() {
    printf '%s' "$1"
    length16 ${#2}
    printf '%s' "$2"
}

# An IFF file of the chunks on standard input: FORM and their length first.
form() {
    cat >"$work/chunks"
    printf 'FORM'
    length16 "$(wc -c <"$work/chunks")"
    cat "$work/chunks"
}

# What the writers write -----------------------------------------------------

w=$work/writers
for input in "${inputs[@]}"; do
    quiet convert "$w/$input.pbm" -type bilevel "BMP3:$w/$input.bmp"
done
copybitmap "$w/face.bmp" gammu-operator.nlm OPERATOR
copybitmap "$w/ragged.bmp" gammu-caller.nlm CALLER
copybitmap "$w/screen.bmp" gammu-startup.nlm STARTUP
copybitmap "$w/message.bmp" gammu-picture.nlm PICTURE
# Gammu makes no animation of its own: it copies one, frame by frame.
{
    bytes 4e 4c 4d 20 01 01 01 0c 05 01
    printf '%b' "$(pbm padded "$w/face.pbm")$(pbm padded "$w/second.pbm")"
} >"$w/two.nlm"
copybitmap "$w/two.nlm" gammu-animation.nlm
# A start-up logo is the phone's 84 x 48 screen, a smaller picture in its middle.
copybitmap "$w/screen.bmp" gammu.nsl
copybitmap "$w/ragged.bmp" gammu-centred.nsl
copybitmap "$w/ragged.bmp" gammu.nol
copybitmap "$w/second.bmp" gammu.ngg

quiet pbmtonokia -fmt NOL "$w/face.pbm" >pbmtonokia.nol
quiet pbmtonokia -fmt NGG "$w/full.pbm" >pbmtonokia.ngg
quiet pbmtonokia -fmt NOL "$w/wide80.pbm" >pbmtonokia-wide.nol
quiet pbmtonokia -fmt NGG "$w/message.pbm" >pbmtonokia-tall.ngg
# Gammu keeps the network code of the operator logo it copies.
copybitmap pbmtonokia.nol gammu-copied.nol OPERATOR
quiet pbmtonokia -fmt NPM -txt "Auguri da Lumetta" "$w/ragged.pbm" >pbmtonokia.npm
quiet pbmtonokia -fmt NPM "$w/message.pbm" >pbmtonokia-silent.npm
# "Caffè" in ISO 8859-1, the messages' own encoding, and as a UTF-8 shell
# hands it over: two bytes for the è.
quiet pbmtonokia -fmt NPM -txt "$(printf 'Caff\xe8')" "$w/second.pbm" >pbmtonokia-latin1.npm
quiet pbmtonokia -fmt NPM -txt "$(printf 'Caff\xc3\xa8')" "$w/second.pbm" >pbmtonokia-utf8.npm
# Bytes past those of UTF-8's first two bytes, up to the last of ISO 8859-1.
quiet pbmtonokia -fmt NPM -txt "$(printf '\xa1Ol\xe9! \xbf\xc0\xff')" "$w/face.pbm" \
    >pbmtonokia-latin1-high.npm

quiet convert "$w/ragged.pbm" otb:imagemagick.otb
quiet convert "$w/dot.pbm" otb:imagemagick-dot.otb
quiet convert "$w/message.pbm" otb:imagemagick-message.otb

quiet python3 "$top/tools/make_samples.py" --into "$work/samples"
for sample in lumetta.nol onde.nol faro.nol cuore.ngg ciao.ngg amici.ngg; do
    cp "$work/samples/$sample" "sample-$sample"
    cp "$work/samples/$sample.pbm" "pictures/sample-${sample%.*}.pbm"
done

# Made here from the formats' descriptions -----------------------------------

# Bits worked out by hand. NLM 10 x 2: row 0 is 80 40 (cells 0 and 9), row 1
# is 01 00 (cell 7).
bytes 4e 4c 4d 20 01 00 00 0a 02 01 80 40 01 00 >bits.nlm
picture 10 2 10000000010000000100 >pictures/bits-nlm.pbm
# OTB 3 x 3 as one run of bits: 101 010 001 is a8 80.
bytes 00 03 03 01 a8 80 >bits.otb
picture 3 3 101010001 >pictures/bits-otb.pbm
# NSL: bit 0 of byte 0 is (0, 0), bit 7 of byte 84 + 3 is (3, 15), bit 7 of
# byte 5 x 84 + 83 is (83, 47).
{
    bytes 46 4f 52 4d 01 fe 4e 53 4c 44 01 f8 01
    head -c 86 /dev/zero
    bytes 80
    head -c $((5 * 84 + 83 - 88)) /dev/zero
    bytes 80
} >bits.nsl
picture 84 48 "$(awk 'BEGIN {
    for (y = 0; y < 48; y++)
        for (x = 0; x < 84; x++)
            printf "%d", (x == 0 && y == 0) || (x == 3 && y == 15) || (x == 83 && y == 47)
}')" >pictures/bits-nsl.pbm

{
    bytes 00 09 07 01
    printf '%b' "$(pbm run "$w/ragged.pbm")"
} >unpadded.otb
# The picture's chunk after three others, its header past byte 255.
comment=$(printf 'x%.0s' {1..244})
{
    chunk VERS 1.0
    chunk MODL NSE-3
    chunk COMM "$comment"
    tail -c +7 gammu.nsl
} | form >chunks.nsl
# The two other screens: 96 x 60 and 96 x 65, 768 and 864 bytes.
for wide in wide60 wide65; do
    printf '%b' "$(pbm columns "$w/$wide.pbm")" >"$w/$wide.columns"
    {
        printf 'NSLD'
        length16 "$(wc -c <"$w/$wide.columns")"
        cat "$w/$wide.columns"
    } | form >"$wide.nsl"
done

# Each format told by its content under another name, or in another case.
cp gammu-caller.nlm manager.dat
cp gammu-operator.nlm manager.nol
cp pbmtonokia.npm message.otb
cp gammu.nsl startup.bin
cp chunks.nsl chunks.bin
cp gammu-centred.nsl START.NSL
cp imagemagick.otb BITMAP.OTB
cp unpadded.otb run.Otb
cp gammu.ngg group.dat
cp pbmtonokia.nol operator.nlm
cp pbmtonokia.ngg group.nol
cp sample-lumetta.nol TEXT.NOL
cp sample-cuore.ngg text.Ngg

# Logo lines: a CR ends the line, a NUL cuts it, a lone LF and any other
# character is a cell without a value, and characters past the 1019th are
# never read.
with_bytes sample-onde.nol 111 0d >cr-line.nol
with_bytes sample-ciao.ngg 511 00 >nul-line.ngg
with_bytes sample-lumetta.nol 311 0a 78 32 20 >odd-characters.nol
{
    head -c 1019 sample-cuore.ngg
    printf '1%.0s' {1..500}
    tail -c +1020 sample-cuore.ngg
} >long-line.ngg
# Containers: cut short after 500 cells, and four cells of other bytes.
head -c 520 sample-faro.nol >cut-container.nol
with_bytes sample-amici.ngg 16 0d 00 0a 78 >other-bytes.ngg
# Country 0136 and network 0104, both past a byte: 310 260; two cells, 0 and 1.
{
    bytes 4e 4f 4c 00 01 00 36 01 04 01 02 00 01 00 01 00 01 00 00 00
    printf '01'
} >network.nol
picture 72 14 "01$(printf -- '-%.0s' {1..1006})" >pictures/network.pgm

picture 72 14 "$(pbm logo pictures/sample-onde.pbm -v from=100)" >pictures/cr-line.pgm
picture 72 14 "$(pbm logo pictures/sample-ciao.pbm -v from=500)" >pictures/nul-line.pgm
picture 72 14 "$(pbm logo pictures/sample-lumetta.pbm -v at=300,301,302,303)" \
    >pictures/odd-characters.pgm
picture 72 14 "$(pbm logo pictures/sample-faro.pbm -v from=500)" >pictures/cut-container.pgm
picture 72 14 "$(pbm logo pictures/sample-amici.pbm -v at=0,1,2,3)" >pictures/other-bytes.pgm
# The writers' small logos, wide and tall ones: the 72 x 14 cells shown.
picture 72 14 "$(pbm logo "$w/face.pbm")" >pictures/face-logo.pgm
picture 72 14 "$(pbm logo "$w/ragged.pbm")" >pictures/ragged-logo.pgm
picture 72 14 "$(pbm logo "$w/second.pbm")" >pictures/second-logo.pgm
picture 72 14 "$(pbm logo "$w/wide80.pbm")" >pictures/wide80-logo.pbm
picture 72 14 "$(pbm logo "$w/message.pbm")" >pictures/message-logo.pbm
# In the middle of the 84 x 48 screen, as netpbm pads it.
pnmpad -white -left 37 -right 38 -top 20 -bottom 21 "$w/ragged.pbm" | pnmtoplainpnm \
    >pictures/ragged-screen.pbm
# The phone suite's logo as another reader, Gammu's, sees it.
copybitmap "$here/gnokii.nol" "$w/gnokii.bmp"
bmptopnm "$w/gnokii.bmp" 2>/dev/null | ppmtopgm | pgmtopbm -threshold | pnmtoplainpnm \
    >pictures/gnokii.pbm

# Files with no cell "0" or "1": words, a container of crosses, an IFF
# header, a bare FORM and a container of another version, all read as lines.
printf 'Just a text file, nothing to see here.\n' >blank.nol
{
    bytes 4e 47 47 00 01 00 48 00 0e 00 01 00 01 00 00 00
    printf 'x%.0s' {1..1008}
} >crosses.ngg
{
    printf 'FORM'
    chunk ILBM ''
    bytes 0d 0a
} >iff.nol
printf 'FORM' >form.ngg
with_bytes sample-faro.nol 4 02 >other-version.nol

# Refused: cut, emptied and changed copies of the writers' files.
g=gammu-operator.nlm
head -c 9 "$g" >nlm-header-cut.nlm
head -c 10 "$g" >nlm-no-frame.nlm
head -c $(($(wc -c <"$g") - 1)) "$g" >nlm-cut.nlm
with_bytes "$g" 6 01 >nlm-frame-missing.nlm
head -c $(($(wc -c <gammu-animation.nlm) - 3)) gammu-animation.nlm >nlm-animation-cut.nlm
with_bytes "$g" 7 00 >nlm-zero-width.nlm
with_bytes "$g" 5 04 >nlm-kind.nlm
{
    bytes 4e 4c 4d 20 01 01 ff ff ff 01
    printf '\xff%.0s' {1..100}
} >nlm-huge.nlm
with_bytes "$g" 2 4e >nlm-unsigned.nlm

# pbmtonokia.npm: a header of 6 bytes, the 17 of the text, 5 more, then cells.
p=pbmtonokia.npm
head -c 5 "$p" >npm-header-cut.npm
head -c 7 "$p" >npm-text-cut.npm
head -c $((6 + 17 + 4)) "$p" >npm-size-cut.npm
head -c $((6 + 17 + 5)) "$p" >npm-no-picture.npm
head -c $(($(wc -c <"$p") - 1)) "$p" >npm-cut.npm
with_bytes "$p" $((6 + 17 + 1)) 00 >npm-zero-height.npm
with_bytes "$p" 0 6e 70 6d >npm-unsigned.npm

# imagemagick.otb, 9 x 7: 14 bytes of cells padded, 8 as one run; 10 is neither.
o=imagemagick.otb
head -c 3 "$o" >otb-header-cut.otb
head -c 4 "$o" >otb-no-cells.otb
head -c $((4 + 10)) "$o" >otb-between.otb
head -c $((4 + 7)) "$o" >otb-short.otb
bytes 00 00 05 01 >otb-zero.otb
with_bytes "$o" 3 02 >otb-depth.otb
with_bytes "$o" 0 10 >otb-info.otb
: >otb-empty.otb

n=gammu.nsl
printf 'FORM' >nsl-form.nsl
bytes 46 4f 52 4d 00 00 >nsl-bare.nsl
{
    printf 'FORM'
    bytes 00 0f
    chunk VERS 1.0
    chunk COMM ''
} >nsl-other-chunks.nsl
{
    printf 'FORM'
    bytes 00 00 00 20
    printf 'ILBMBMHD'
    head -c 20 /dev/zero
} >nsl-ilbm.nsl
head -c 10 "$n" >nsl-chunk-header-cut.nsl
{
    printf 'FORM'
    bytes 00 09
    chunk VERS 1.0
} | head -c 14 >nsl-chunk-past-end.nsl
head -c 12 "$n" >nsl-no-columns.nsl
head -c $(($(wc -c <"$n") - 1)) "$n" >nsl-cut.nsl
{
    printf 'FORM'
    bytes 01 fa
    printf 'NSLD'
    bytes 01 f4
    head -c 500 /dev/zero
} >nsl-size.nsl
: >nsl-empty.nsl
with_bytes "$n" 3 58 >nsl-unsigned.nsl

bytes 4e 4f 4c 00 01 00 00 00 >nol-header-cut.nol
head -c 12 pbmtonokia.ngg >ngg-header-cut.ngg
{
    bytes 4e 47 47 00 01 00
    head -c 10 /dev/zero
} >ngg-zero.ngg
with_bytes sample-faro.nol 12 00 >nol-zero-height.nol
: >empty.nol
# A logo line under a name of no logo format, and under no suffix at all.
printf '1%.0s' {1..1019} >logo.txt
cp logo.txt logo

# In place, or compared ------------------------------------------------------

made=$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)
differ=()
while IFS= read -r file; do
    if ! cmp -s "$file" "$here/$file"; then
        differ+=("$file")
    fi
done <<<"$made"
sources=("${kept[@]}")
for input in "${inputs[@]}"; do
    sources+=("pictures/$input.pbm")
done
stale=()
while IFS= read -r file; do
    if ! grep -qxF "$file" <<<"$made" && ! printf '%s\n' "${sources[@]}" | grep -qxF "$file"; then
        stale+=("$file")
    fi
done < <(cd "$here" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)

if ! $check; then
    while IFS= read -r file; do
        cp "$file" "$here/$file"
    done <<<"$made"
    for file in "${stale[@]}"; do
        rm "$here/$file"
    done
    echo "wrote $(wc -l <<<"$made") files in $here"
    exit 0
fi
status=0
for file in "${differ[@]}"; do
    echo "differs from what the writers write now: $file"
    status=1
done
for file in "${stale[@]}"; do
    echo "made by nothing here: $file"
    status=1
done
for sample in lumetta.nol onde.nol faro.nol cuore.ngg ciao.ngg amici.ngg; do
    if ! cmp -s "$work/samples/$sample" "$top/samples/$sample"; then
        echo "differs from what tools/make_samples.py writes: samples/$sample"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "the $(wc -l <<<"$made") files are as the writers write them"
exit "$status"
