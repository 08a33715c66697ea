#!/usr/bin/env bash
# Installs the build twice into a temporary folder, staged (DESTDIR) and
# straight into a prefix, and checks what was installed with the desktop's own
# tools: the entry and the AppStream component validate, the MIME database
# built from the package tells each kind of logo by name and by content, the
# icons have their sizes, the window's class is the one the entry names.
#   install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR" >&2; exit 2; }
cmake=$1 build=$2 source=$3
id=org.lumetta.Lumetta
operator=application/x-nokia-operator-logo
group=application/x-nokia-group-graphic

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

# The same list, one item a line, sorted.
sorted() { tr ';' '\n' | sed '/^$/d' | sort; }

expected_files="bin/lumetta
bin/lumetta-thumbnailer
share/applications/$id.desktop
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/lumetta-thumbnailer.1
share/man/man1/lumetta.1
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
share/thumbnailers/$id.thumbnailer"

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

desktop=$root/share/applications/$id.desktop
metainfo=$root/share/metainfo/$id.metainfo.xml
package=$root/share/mime/packages/$id.xml

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.txt" 2>&1 ||
    fail "appstreamcli validate: $(cat "$tmp/appstream.txt")"

# One id and one pair of types, the same in every file.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "lumetta %f" ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)'"
types=$(printf '%s\n' "$operator" "$group" | sort)
[ "$(entry MimeType | sorted)" = "$types" ] || fail "the entry's MimeType is '$(entry MimeType)'"
[ "$(grep -o 'mime-type type="[^"]*"' "$package" | cut -d'"' -f2 | sort)" = "$types" ] ||
    fail "the MIME package does not define exactly the two types"
[ "$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo" | sort)" = "$types" ] ||
    fail "the metainfo does not provide exactly the two types"
[ "$(sed -n 's/^MimeType=//p' "$root/share/thumbnailers/$id.thumbnailer" | sorted)" = "$types" ] ||
    fail "the thumbnailer entry does not take exactly the two types"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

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
mkdir -p "$tmp/files" "$tmp/home"
printf 'NOL\0\1\1' >"$tmp/files/near.dat"
typeof() {
    XDG_DATA_HOME=$tmp/home XDG_DATA_DIRS=$root/share:/usr/share GIO_USE_VFS=local \
        gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
# name, sample it is a copy of (- for none), type (- for neither of ours)
while read -r name sample expected; do
    [ "$sample" = - ] || cp "$source/samples/$sample" "$tmp/files/$name"
    got=$(typeof "$tmp/files/$name")
    if [ "$expected" = - ]; then
        case $got in "$operator" | "$group") fail "$name is taken for $got" ;; esac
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
"$cmake" --install "$build" --prefix "$direct" >/dev/null 2>&1
[ -s "$direct/share/mime/mime.cache" ] || fail "no MIME cache after a direct install"
[ -s "$direct/share/icons/hicolor/icon-theme.cache" ] || fail "no icon cache after a direct install"
for type in $operator $group; do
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
    [ "$class" = "$(entry StartupWMClass)" ] ||
        fail "the window's class is '$class', the entry's StartupWMClass '$(entry StartupWMClass)'"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install: all checks passed"
