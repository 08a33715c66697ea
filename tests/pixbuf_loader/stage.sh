#!/usr/bin/env bash
# Stages the build's install (DESTDIR, prefix /usr) into STAGE, as a
# distribution package holds it, and makes there what the loaders' tests
# read it through, as a desktop would after installing the package:
#   STAGE/loaders.cache    the staged loaders alone (GDK_PIXBUF_MODULE_FILE)
#   STAGE/desktop.cache    the system's loaders and the staged ones, for a
#                          real GTK program, which needs the system's for icons
#   STAGE/usr/share/mime   the MIME database of the staged package
#   STAGE/merged/mime      the system's MIME packages and the staged one in
#                          one database, as the package's install makes it
#   STAGE/home             an empty data home (XDG_DATA_HOME)
# A plain build's modules load anywhere; a sanitizer build's only beside the
# sanitizer runtime, given as PRELOAD for the tools that load them.
#   stage.sh CMAKE BUILD_DIR STAGE MODULEDIR SYSTEM_MODULEDIR QUERY_LOADERS [PRELOAD]
set -euo pipefail

[ $# -eq 6 ] || [ $# -eq 7 ] || {
    echo "usage: stage.sh CMAKE BUILD_DIR STAGE MODULEDIR SYSTEM_MODULEDIR QUERY_LOADERS [PRELOAD]" >&2
    exit 2
}
cmake=$1 build=$2 stage=$3 moduledir=$4 system_loaders=$5 query=$6 preload=${7:-}

rm -rf "$stage"
mkdir -p "$stage/home"
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$stage/install.log"
case $moduledir in /*) ;; *) moduledir=/usr/$moduledir ;; esac
loaders=$stage$moduledir
count=$(find "$loaders" -name 'libpixbufloader-nokia-*.so' | wc -l)
[ "$count" -eq 6 ] || { echo "$count loader modules staged in $loaders, not 6" >&2; exit 1; }
# The staged install writes no cache of its own: the package's trigger does.
[ ! -e "$loaders/../loaders.cache" ] || { echo "the staged install wrote a loaders.cache" >&2; exit 1; }

query_loaders() {
    LD_PRELOAD=$preload ASAN_OPTIONS=detect_leaks=0 "$query" "$@" 2>"$stage/query.log"
}
query_loaders "$loaders"/libpixbufloader-nokia-*.so >"$stage/loaders.cache"
query_loaders "$system_loaders"/*.so "$loaders"/libpixbufloader-nokia-*.so >"$stage/desktop.cache"
listed=$(grep -c '^"/.*libpixbufloader-nokia-' "$stage/loaders.cache" || true)
[ "$listed" -eq 6 ] || { echo "the cache lists $listed of the 6 loaders:" >&2; cat "$stage/query.log" >&2; exit 1; }

update-mime-database "$stage/usr/share/mime" >"$stage/mime.log" 2>&1
mkdir -p "$stage/merged/mime/packages"
cp /usr/share/mime/packages/*.xml "$stage"/usr/share/mime/packages/*.xml "$stage/merged/mime/packages/"
update-mime-database "$stage/merged/mime" >>"$stage/mime.log" 2>&1
echo "staged in $stage"
