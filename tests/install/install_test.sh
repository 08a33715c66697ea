#!/usr/bin/env bash
# Installs the build twice into a temporary folder, staged (DESTDIR) and
# straight into a prefix, and checks what was installed with the desktop's own
# tools: the entry and the AppStream component validate, every field a desktop
# reads is what it must be (one row each), the MIME database
# built from the package tells each kind of logo by name and by content, the
# icons have their sizes, the window's class is the one the entry names.
# A sanitizer build's loaders load only beside the sanitizer runtime, given
# as PRELOAD for the direct install, whose cache update loads them.
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR [PRELOAD]
set -euo pipefail

[ $# -eq 3 ] || [ $# -eq 4 ] || { echo "usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR [PRELOAD]" >&2; exit 2; }
cmake=$1 build=$2 source=$3 preload=${4:-}
id=org.lumetta.Lumetta
operator=image/x-nokia-operator-logo
group=image/x-nokia-group-graphic
manager=image/x-nokia-logo-manager
startup=image/x-nokia-startup-logo
message=image/x-nokia-picture-message
bitmap=image/x-nokia-ota-bitmap
all_types=("$operator" "$group" "$manager" "$startup" "$message" "$bitmap")
# What the window draws; the thumbnailer takes every type.
window_types=("$operator" "$group" "$manager" "$bitmap")

tmp=$(mktemp -d)
xvfb=
viewer=
cleanup() {
    [ -z "$viewer" ] || kill "$viewer" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

loaders=$(pkg-config --variable=gdk_pixbuf_moduledir gdk-pixbuf-2.0)
loaders=${loaders#"$(pkg-config --variable=prefix gdk-pixbuf-2.0)"/}
expected_files="bin/lumetta
bin/lumetta-convert
bin/lumetta-thumbnailer
share/applications/$id.desktop
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/locale/en/LC_MESSAGES/lumetta.mo
share/man/man1/lumetta-convert.1
share/man/man1/lumetta-thumbnailer.1
share/man/man1/lumetta.1
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
share/thumbnailers/$id.thumbnailer
$(for format in ngg nlm nol npm nsl otb; do echo "$loaders/libpixbufloader-nokia-$format.so"; done)"
# The image-format plug-ins, in each Qt's plug-in folder below the prefix
# (where that folder is right, the qt5. and qt6.install tests check).
plugin_dirs=$(sed -n 's/^LUMETTA_QT[56]_PLUGINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
for dir in $plugin_dirs; do
    expected_files+=$'\n'$dir/imageformats/liblumetta.so
done
expected_files=$(sort <<<"$expected_files")

# Staged: every file under DESTDIR, and nothing written at the prefix itself,
# though its data folders exist as on a live system: no caches built there.
prefix=$tmp/prefix
mkdir -p "$prefix/share/mime" "$prefix/share/applications" "$prefix/share/icons/hicolor"
DESTDIR=$tmp/stage "$cmake" --install "$build" --prefix "$prefix" >/dev/null
root=$tmp/stage$prefix
outside=$(find "$prefix" -type f)
[ -z "$outside" ] || fail "the staged install wrote outside DESTDIR: $outside"
installed=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$installed" = "$expected_files" ] ||
    fail "installed files differ from the list:"$'\n'"$(diff <(echo "$expected_files") <(echo "$installed") || true)"
[ -x "$root/bin/lumetta" ] || fail "bin/lumetta is not executable"

# A RUNPATH or RPATH entry is searched for every library a program loads:
# each must be a folder of the install holding one of the file's libraries.
while IFS= read -r elf; do
    needed=$(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    paths=$(readelf -d "$elf" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
    [ -n "$paths" ] || continue
    # An empty entry is the current folder.
    while IFS= read -r entry; do
        origin=$(dirname "$elf")
        folder=${entry//\$\{ORIGIN\}/$origin}
        folder=${folder//\$ORIGIN/$origin}
        # A folder named in full is looked for where the install staged it.
        [ "$folder" != "$entry" ] || folder=$tmp/stage$entry
        found=
        for library in $needed; do
            if [ -e "$folder/$library" ]; then found=$library; fi
        done
        [ -n "$found" ] || fail "${elf#"$root"/} searches '$entry', which holds none of its libraries"
    done < <(tr ':' '\n' <<<"$paths")
done < <(find "$root" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' sh {} \; -print)

# The installed programs find the catalogue below the prefix they were
# installed to, whatever it is: English under an English locale (LOCPATH the
# tests' own locales, checked to load), Italian in C.
if LC_ALL=en_US.UTF-8 locale charmap 2>&1 | grep -qx UTF-8; then
    for program in lumetta lumetta-convert lumetta-thumbnailer; do
        english=$(env -u LC_ALL -u LANGUAGE LANG=en_US.UTF-8 "$root/bin/$program" --help 2>&1 | head -n 1)
        italian=$(env -u LC_ALL -u LANGUAGE LANG=C "$root/bin/$program" --help 2>&1 | head -n 1)
        [[ $english == "Usage: $program "* ]] || fail "the installed $program says '$english' in English"
        [[ $italian == "Uso: $program "* ]] || fail "the installed $program says '$italian' in C"
    done
else
    fail "the locale en_US.UTF-8 does not load from LOCPATH '${LOCPATH:-}'"
fi

desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
package=$root/share/mime/packages/$id.xml

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.txt" 2>&1 ||
    fail "appstreamcli validate: $(cat "$tmp/appstream.txt")"

# Every field a desktop reads, one row each: the desktop entry and the
# thumbnailer entry as key files (group, key, value), and the metainfo as
# the lines AppStream reads. A key file holding a key no row names fails too.
key_value() { # FILE GROUP KEY
    awk -v section="[$2]" -v key="$3" '
        /^\[/ { within = $0 == section; next }
        within && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
    ' "$1"
}
types=$(printf '%s\n' "${all_types[@]}" | sort)
thumbnailer=$root/share/thumbnailers/$id.thumbnailer
declare -A checked_keys=([desktop]='' [thumbnailer]='')
while IFS='|' read -r file section key expected; do
    if [ "$file" = metainfo ]; then
        grep -qxF "$expected" <(sed 's/^ *//' "$metainfo") ||
            fail "the metainfo has no line '$expected'"
        continue
    fi
    path=$desktop
    [ "$file" = desktop ] || path=$thumbnailer
    got=$(key_value "$path" "$section" "$key")
    [ "$got" = "$expected" ] || fail "$file [$section] $key is '$got', not '$expected'"
    checked_keys[$file]+="[$section] $key"$'\n'
done <<EOF
desktop|Desktop Entry|Type|Application
desktop|Desktop Entry|Name|Lumetta
desktop|Desktop Entry|GenericName|Logo Viewer
desktop|Desktop Entry|GenericName[it]|Visualizzatore di loghi
desktop|Desktop Entry|Comment|View Nokia operator and caller-group logos
desktop|Desktop Entry|Comment[it]|Visualizza i loghi operatore e di gruppo dei telefoni Nokia
desktop|Desktop Entry|Keywords|Nokia;logo;operator;group;
desktop|Desktop Entry|Keywords[it]|Nokia;logo;operatore;gruppo;
desktop|Desktop Entry|Icon|$id
desktop|Desktop Entry|TryExec|lumetta
desktop|Desktop Entry|Exec|lumetta %f
desktop|Desktop Entry|Terminal|false
desktop|Desktop Entry|MimeType|$operator;$group;$manager;$bitmap;
desktop|Desktop Entry|Categories|Graphics;Viewer;
desktop|Desktop Entry|StartupWMClass|Lumetta
thumbnailer|Thumbnailer Entry|TryExec|lumetta-thumbnailer
thumbnailer|Thumbnailer Entry|Exec|lumetta-thumbnailer -s %s %i %o
thumbnailer|Thumbnailer Entry|MimeType|$operator;$group;$manager;$startup;$message;$bitmap;
metainfo|||<component type="desktop-application">
metainfo|||<id>$id</id>
metainfo|||<metadata_license>CC0-1.0</metadata_license>
metainfo|||<project_license>MIT</project_license>
metainfo|||<name>Lumetta</name>
metainfo|||<summary>View Nokia operator and caller-group logos</summary>
metainfo|||<summary xml:lang="it">Visualizza i loghi operatore e di gruppo dei telefoni Nokia</summary>
metainfo|||<launchable type="desktop-id">$id.desktop</launchable>
metainfo|||<binary>lumetta</binary>
metainfo|||<mediatype>$operator</mediatype>
metainfo|||<mediatype>$group</mediatype>
metainfo|||<mediatype>$manager</mediatype>
metainfo|||<mediatype>$bitmap</mediatype>
metainfo|||<category>Graphics</category>
metainfo|||<category>Viewer</category>
metainfo|||<content_rating type="oars-1.1"/>
EOF
for file in desktop thumbnailer; do
    path=$desktop
    [ "$file" = desktop ] || path=$thumbnailer
    unchecked=$(awk '/^\[/ { section = $0; next } /=/ { print section " " substr($0, 1, index($0, "=") - 1) }' "$path" |
        grep -vxF "${checked_keys[$file]%$'\n'}" || true)
    [ -z "$unchecked" ] || fail "the $file entry holds keys no row checks: $unchecked"
done
[ "$(grep -c "<mediatype>" "$metainfo")" -eq 4 ] || fail "the metainfo has other mediatypes than the four checked"
[ "$(grep -c "<category>" "$metainfo")" -eq 2 ] || fail "the metainfo has other categories than the two checked"
# The package defines the six types, none of them, nor their globs, the
# system's own already.
[ "$(grep -o 'mime-type type="[^"]*"' "$package" | cut -d'"' -f2 | sort)" = "$types" ] ||
    fail "the MIME package does not define exactly the six types"
for type in "${all_types[@]}" application/x-nokia-operator-logo application/x-nokia-group-graphic; do
    ! grep -qx "$type" /usr/share/mime/types || fail "the system already defines $type"
done
for glob in nol ngg nlm nsl npm otb; do
    ! grep -qi ":\*\.$glob\$" /usr/share/mime/globs2 || fail "the system already has a type for *.$glob"
done

# Icons: each PNG at its size; the SVG renders.
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
rsvg-convert -w 64 -h 64 -o "$tmp/scalable.png" "$root/share/icons/hicolor/scalable/apps/$id.svg" ||
    fail "the scalable icon does not render"

# The MIME database in a temporary data folder, beside the system's own.
update-mime-database "$root/share/mime" >"$tmp/mime.txt" 2>&1 ||
    fail "update-mime-database: $(cat "$tmp/mime.txt")"
# What it made of the package, as desktops read it: one row each.
mime=$root/share/mime
[ "$(sort "$mime/types")" = "$types" ] || fail "the MIME database's types are: $(cat "$mime/types")"
while IFS='|' read -r where line; do
    found=$mime/$where
    case $where in image/*) found=$found.xml ;; esac
    grep -qxF "$line" <(sed 's/^ *//' "$found") || fail "$found has no line '$line'"
done <<EOF
globs2|50:$operator:*.nol
globs2|50:$group:*.ngg
globs2|50:$manager:*.nlm
globs2|50:$startup:*.nsl
globs2|50:$message:*.npm
globs2|50:$bitmap:*.otb
generic-icons|$operator:image-x-generic
generic-icons|$group:image-x-generic
generic-icons|$manager:image-x-generic
generic-icons|$startup:image-x-generic
generic-icons|$message:image-x-generic
generic-icons|$bitmap:image-x-generic
$operator|<comment>Nokia operator logo</comment>
$operator|<comment xml:lang="it">Logo operatore Nokia</comment>
$group|<comment>Nokia caller-group logo</comment>
$group|<comment xml:lang="it">Logo di gruppo Nokia</comment>
$manager|<comment>Nokia Logo Manager logo</comment>
$manager|<comment xml:lang="it">Logo di Nokia Logo Manager</comment>
$startup|<comment>Nokia start-up logo</comment>
$startup|<comment xml:lang="it">Logo di accensione Nokia</comment>
$message|<comment>Nokia picture message</comment>
$message|<comment xml:lang="it">Messaggio illustrato Nokia</comment>
$bitmap|<comment>Nokia over-the-air bitmap</comment>
$bitmap|<comment xml:lang="it">Immagine OTA Nokia</comment>
EOF
mkdir -p "$tmp/files" "$tmp/home"
# The first releases' names lead to the new ones.
for old in operator-logo group-graphic; do
    grep -qx "application/x-nokia-$old image/x-nokia-$old" "$root/share/mime/aliases" ||
        fail "application/x-nokia-$old is not an alias of image/x-nokia-$old"
done
# One small file of each format, under its own name and under another.
files=$tmp/files
printf 'NOL\0\1\1' >"$files/near.dat"
printf 'NLM \1\0\0\1\1\1\200' | tee "$files/logo.nlm" "$files/LOGO.NLM" >"$files/nlm.dat"
printf 'FORM\0\10NSLD\0\2\1\2' | tee "$files/start.nsl" "$files/Start.Nsl" >"$files/nsl.dat"
# The picture after other chunks, as logo suites write it.
printf 'FORM\0\32VERS\0\0031.0MODL\0\002N6NSLD\0\0' >"$files/chunks.dat"
printf 'NPM\0\2\0hi\1\1\1\1\0\200' | tee "$files/card.npm" "$files/CARD.NPM" >"$files/npm.dat"
printf '\0\1\1\1\200' | tee "$files/bits.otb" "$files/BITS.OTB" >"$files/otb.dat"
# The picture past byte 255, after other chunks; and ImageMagick's one-cell
# bitmap, whose bytes 1 and 2 TGA's magic guesses at.
cp "$source/tests/data/startup-logo-picture-past-byte-255.nsl" "$files/far.nsl"
cp "$source/tests/data/startup-logo-picture-past-byte-255.nsl" "$files/far.dat"
cp "$source/tests/data/ota-bitmap-one-cell-imagemagick.otb" "$files/cell.dat"
# Common files that begin alike: an IFF picture (FORM, no NSLD), a text that
# starts with a logo's three letters.
printf 'FORM\0\0\0\44ILBMBMHD\0\0\0\24\0\1\0\1\0\0\0\0\1\0\0\0\0\0\1\1\0\1\0\1' |
    tee "$files/picture.iff" >"$files/picture.dat"
printf 'NOL is the operator logo format.\n' >"$files/notes.txt"
printf 'NOL\n' >"$files/nol.txt"
# Other IFF files, FORM and a chunk longer than any before a start-up logo's
# picture, a TGA that starts as a bitmap does, and a big-endian 1 (a Finder's
# .DS_Store, an H.264 stream).
printf 'FORM\0\0\0\36AIFFCOMM\0\0\0\22\0\1\0\0\0\0\0\20\100\16\254\104\0\0\0\0\0\0' >"$files/sound.dat"
{ printf 'FORM\2\170COMM\2\130'; head -c 600 /dev/zero; printf 'NSLD\1\370'; head -c 504 /dev/zero; } >"$files/long.dat"
printf '\0\1\1\0\0\2\0\30\0\0\0\0\1\0\1\0\10\0\0\0\0\0\0\0\0' >"$files/mapped.dat"
printf '\0\0\0\1Bud1\0\0\20\0' >"$files/store.dat"
typeof() {
    XDG_DATA_HOME=$tmp/home XDG_DATA_DIRS=$root/share:/usr/share GIO_USE_VFS=local \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
# name, sample it is a copy of (- for none), type (- for neither of ours)
while read -r name sample expected; do
    [ "$sample" = - ] || cp "$source/samples/$sample" "$tmp/files/$name"
    got=$(typeof "$tmp/files/$name")
    if [ "$expected" = - ]; then
        case " ${all_types[*]} " in *" $got "*) fail "$name is taken for $got" ;; esac
    else
        [ "$got" = "$expected" ] || fail "$name ($sample) is $got, not $expected"
    fi
done <<EOF
lumetta.nol lumetta.nol $operator
ciao.ngg ciao.ngg $group
faro.nol faro.nol $operator
amici.ngg amici.ngg $group
faro.dat faro.nol $operator
amici.dat amici.ngg $group
ONDE.NOL onde.nol $operator
Cuore.Ngg cuore.ngg $group
near.dat - -
logo.nlm - $manager
LOGO.NLM - $manager
nlm.dat - $manager
start.nsl - $startup
Start.Nsl - $startup
nsl.dat - $startup
chunks.dat - $startup
card.npm - $message
CARD.NPM - $message
npm.dat - $message
far.nsl - $startup
far.dat - $startup
bits.otb - $bitmap
BITS.OTB - $bitmap
otb.dat - $bitmap
cell.dat - $bitmap
picture.iff - -
picture.dat - -
sound.dat - -
long.dat - -
mapped.dat - -
store.dat - -
notes.txt - -
nol.txt - -
EOF
# The cases above mean what they say only if the samples have these layouts.
for binary in faro.nol amici.ngg; do
    [ "$(head -c 3 "$source/samples/$binary")" = "$(echo "${binary#*.}" | tr '[:lower:]' '[:upper:]')" ] ||
        fail "samples/$binary is not in the binary layout"
done
for text in lumetta.nol ciao.ngg onde.nol cuore.ngg; do
    ! head -c 3 "$source/samples/$text" | grep -q '^N[OG][LG]$' ||
        fail "samples/$text is not in the text layout"
done

# Straight into a prefix: the caches are built there.
direct=$tmp/direct
LD_PRELOAD=$preload ASAN_OPTIONS=detect_leaks=0 "$cmake" --install "$build" --prefix "$direct" \
    >"$tmp/direct.txt" 2>&1 || fail "the direct install failed: $(cat "$tmp/direct.txt")"
[ -s "$direct/share/mime/mime.cache" ] || fail "no MIME cache after a direct install"
[ -s "$direct/share/icons/hicolor/icon-theme.cache" ] || fail "no icon cache after a direct install"
# The prefix's own loaders.cache lists every loader installed there, the
# system's is left alone.
cache=$direct/$loaders/../loaders.cache
unlisted=
for format in ngg nlm nol npm nsl otb; do
    grep -qx "\"$direct/$loaders/libpixbufloader-nokia-$format.so\"" "$cache" || unlisted+=" $format"
done
[ -z "$unlisted" ] ||
    fail "the direct install's loaders.cache does not list the loaders of$unlisted: $(grep -v '^--' "$tmp/direct.txt")"
grep -q "CMake Warning" "$tmp/direct.txt" && fail "the direct install warned"
for type in "${window_types[@]}"; do
    grep -q "^$type=$id.desktop;" "$direct/share/applications/mimeinfo.cache" ||
        fail "mimeinfo.cache does not give $type to $id.desktop"
done

# The window's class is the one the entry names, so docks match the two.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
DISPLAY=":$(head -n 1 "$tmp/display")"
export DISPLAY
# In the sanitize build, the X server brings in system libraries with
# findings of their own, let through by name (tools/sanitizer/).
(cd "$source/samples" &&
    exec env QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$source/tools/sanitizer/x11-asan.supp" \
        "$root/bin/lumetta") >"$tmp/viewer.txt" 2>&1 &
viewer=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$viewer" | head -n 1) ||
    fail "the installed program shows no window: $(cat "$tmp/viewer.txt")"
if [ -n "${window:-}" ]; then
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"/\1/p')
    [ "$class" = "$(key_value "$desktop" "Desktop Entry" StartupWMClass)" ] ||
        fail "the window's class is '$class', not the entry's StartupWMClass"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install: all checks passed"
