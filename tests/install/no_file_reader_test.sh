#!/usr/bin/env bash
# The image plug-ins and the gdk-pixbuf loaders run inside other programs, on
# bytes those programs hand them: installed, none of them holds a file reader
# of the core, nor imports a call that opens, inspects or resolves a file by
# its name. Calls on what the host hands over (fread on gdk-pixbuf's FILE *,
# a QIODevice) are theirs to make. The picture library and the failures'
# sentences, all they link of the project, are held to the same imports.
#   no_file_reader_test.sh CMAKE BUILD_DIR
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: no_file_reader_test.sh CMAKE BUILD_DIR" >&2; exit 2; }
cmake=$1 build=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Whole names, after the symbol version: the C library's, glib's, and what
# Qt and the C++ library open files with.
forbidden='(__)?(open|open64|openat|openat64|creat|creat64)(_2)?
(fopen|fopen64|freopen|freopen64|tmpfile|tmpfile64|mkstemp|mkstemp64|mkostemp|mkostemp64)
(stat|stat64|lstat|lstat64|fstatat|fstatat64|newfstatat|statx|statfs|statfs64|statvfs|statvfs64)
__(x|lx|fx)stat(at)?(64)?
(access|faccessat|euidaccess|eaccess)
(realpath|__realpath_chk|canonicalize_file_name)
(readlink|readlinkat|__readlink_chk|__readlinkat_chk)
(opendir|scandir|scandir64|scandirat|nftw|nftw64|ftw|ftw64|glob|glob64)
(dlopen|dlmopen)
g_(open|fopen|freopen|creat|stat|lstat|access|mkstemp|mkstemp_full|dir_open|mapped_file_new)
g_file_(test|get_contents|set_contents|open_tmp|read_link|new_for_path|new_for_uri|new_for_commandline_arg)
g_canonicalize_filename
gdk_pixbuf_.*from_file.*
.*std::(__fs::|experimental::)?filesystem::.*
.*std::basic_(i|o|)fstream<.*
.*std::basic_filebuf<.*>::open\(.*
.*\bQ(File|FileInfo|Dir|DirIterator|FileDevice|SaveFile|TemporaryFile|TemporaryDir|LockFile|StorageInfo|Library|PluginLoader|FileSystemWatcher)::.*
.*QImage::(load|save)\(.*
.*QMimeDatabase::mimeTypeForFile\(.*'

# What FILE imports (ARCHIVE: leaves undefined) of the forbidden calls.
forbidden_imports() { # FILE DYNAMIC
    local options=(-C --undefined-only)
    [ "$2" = dynamic ] && options+=(-D)
    nm "${options[@]}" "$1" | awk 'NF >= 2 && $1 == "U" { $1 = ""; print substr($0, 2) }' |
        sed -E 's/@+[A-Za-z0-9_.]+$//' | grep -Ex -f <(printf '%s\n' "$forbidden") | sort -u || true
}

DESTDIR=$tmp "$cmake" --install "$build" --prefix /usr >"$tmp/install.txt" 2>&1 ||
    { echo "FAIL: the staged install failed: $(cat "$tmp/install.txt")" >&2; exit 1; }
mapfile -t modules < <(find "$tmp/usr" \( -name 'libpixbufloader-nokia-*.so' -o -path '*/imageformats/liblumetta.so' \) | sort)
plugins=$(sed -n 's/^LUMETTA_QT[56]_PLUGINDIR:[A-Z]*=//p' "$build/CMakeCache.txt" | wc -l)
[ "${#modules[@]}" -eq $((6 + plugins)) ] ||
    fail "found ${#modules[@]} modules, not the 6 loaders and $plugins plug-in(s): ${modules[*]}"

# Every function the core's own sources define, by its whole name.
core_defined=$(nm -C --defined-only "$build/core/liblumetta_core.a" |
    awk '$2 == "T" { $1 = ""; $2 = ""; print substr($0, 3) }' | grep '^lumetta::' | sort -u)
[ -n "$core_defined" ] || fail "no function found in the core's library"
readers='^lumetta::(readFilePrefix|readPicture|readFirstFrame|readLogoLine)\(|^lumetta::Viewer::'

for module in "${modules[@]}"; do
    shown=${module#"$tmp"}
    defined=$(nm -C --defined-only "$module" | awk 'NF >= 3 { $1 = ""; $2 = ""; print substr($0, 3) }' | sort -u)
    # A module without its symbol table would pass every check below.
    grep -q '^lumetta::decodePictureFrame(' <<<"$defined" ||
        fail "$shown: no symbol table to check (lumetta::decodePictureFrame not found)"
    of_core=$(comm -12 <(echo "$core_defined") <(echo "$defined"))
    [ -z "$of_core" ] || fail "$shown defines the core's functions:"$'\n'"$of_core"
    reading=$(grep -E "$readers" <<<"$defined" || true)
    [ -z "$reading" ] || fail "$shown defines a file reader:"$'\n'"$reading"
    imported=$(forbidden_imports "$module" dynamic)
    [ -z "$imported" ] || fail "$shown imports calls on file names:"$'\n'"$imported"
done

for archive in picture/liblumetta_picture.a core/messages/liblumetta_messages.a; do
    [ -f "$build/$archive" ] || { fail "no $archive in the build"; continue; }
    imported=$(forbidden_imports "$build/$archive" static)
    [ -z "$imported" ] || fail "$archive calls on file names:"$'\n'"$imported"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "no file reader: ${#modules[@]} modules checked"
