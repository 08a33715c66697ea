#!/usr/bin/env bash
# Installs the packages with apt-get and purges them again in a throwaway
# root: a private mount namespace where /usr, /etc and /var are overlays
# whose changes go to WORK, so that the machine stays as it was. First each
# package that reads pictures alone, by its name: it must bring what it
# needs and read a logo. Then all of them: with the
# desktop's own tools and none of our environment, the installed system
# must tell the logo types, offer the viewer for them and thumbnail them
# through the thumbnailer entry; after the purge, no file of ours and no
# cache entry naming them may be left. Outside, nothing may have changed.
#   throwaway_install.sh [--inside] DEBS WORK SAMPLES VERSION PROBES
# DEBS holds the .deb files, SAMPLES the logo samples, VERSION the version
# the program must report, PROBES the programs qt5_read_probe and
# qt6_read_probe, which read a picture through the plug-ins their Qt finds. Run as root while holding dpkg's lock: the
# overlays read the machine's own /var, which must not change meanwhile.
# Exit status 77: the throwaway root cannot be made here (why, in
# WORK/skipped.txt).
set -euo pipefail

inside=no
if [ "${1:-}" = --inside ]; then
    inside=yes
    shift
fi
[ $# -eq 5 ] || {
    echo "usage: throwaway_install.sh [--inside] DEBS WORK SAMPLES VERSION PROBES" >&2
    exit 2
}
debs=$1 work=$2 samples=$3 version=$4 probes=$5
packages=()
for deb in "$debs"/*.deb; do
    packages+=("$(dpkg-deb -f "$deb" Package)")
done
id=org.lumetta.Lumetta
operator=image/x-nokia-operator-logo
group=image/x-nokia-group-graphic
mime_cache=/usr/share/mime/mime.cache
desktop_cache=/usr/share/applications/mimeinfo.cache
icon_cache=/usr/share/icons/hicolor/icon-theme.cache
pixbuf_cache=$(pkg-config --variable=gdk_pixbuf_cache_file gdk-pixbuf-2.0)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# apt-get as the tests run it: no prompt, its files in the throwaway root.
apt_get() {
    clean DEBIAN_FRONTEND=noninteractive TMPDIR="$TMPDIR" apt-get -y -o APT::Sandbox::User=root "$@"
}

# What a desktop session's programs see: the system's folders only, and a
# home of its own, so that nothing of the caller's changes the answers.
clean() {
    env -i HOME="$work/home" PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Every file, link and folder the packages hold, as absolute paths.
package_paths() {
    local deb
    for deb in "$debs"/*.deb; do
        dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||; /^$/d'
    done | LC_ALL=C sort -u
}

# What the machine shows of us: the packages' state in dpkg's database,
# which of their files exist, and the caches' contents.
machine_state() {
    local package path
    for package in "${packages[@]}"; do
        echo "$package: $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || echo unknown)"
    done
    while read -r path; do
        if [ -f "$path" ] || [ -L "$path" ]; then echo "present: $path"; fi
    done <"$work/paths.txt"
    sha256sum "$mime_cache" "$desktop_cache" "$icon_cache" "$pixbuf_cache" 2>&1 || true
}

typeof() {
    clean gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

# The caches that name one of our types or our application id.
caches_naming_us() {
    grep -rlF -e "$operator" -e "$group" /usr/share/mime 2>/dev/null || true
    grep -lF "$id.desktop" "$desktop_cache" 2>/dev/null || true
    grep -alF "$id" "$icon_cache" 2>/dev/null || true
    grep -lF "pixbufloader-nokia" "$pixbuf_cache" 2>/dev/null || true
}

# The thumbnailer entry that lists TYPE, as a file manager picks it.
thumbnailer_for() {
    grep -lE "^MimeType=(.*;)?$1;" /usr/share/thumbnailers/*.thumbnailer 2>/dev/null | head -n 1
}

# A thumbnailer entry's Exec line, run as a file manager runs it, for a
# picture of at most SIZE pixels.
run_thumbnailer_entry() {
    local entry=$1 logo=$2 png=$3 size=$4 word exec_line
    local -a words command=()
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    read -r -a words <<<"$exec_line"
    for word in "${words[@]}"; do
        word=${word//%s/$size}
        word=${word//%i/$logo}
        word=${word//%u/file://$logo}
        word=${word//%o/$png}
        command+=("${word//%%/%}")
    done
    clean "${command[@]}"
}

# Whether the one image package installed reads faro.nol as its programs
# find a file: the viewer's thumbnailer entry and gdk-pixbuf's loader by
# the file's type, Qt's plug-in by its reader.
reads_alone() {
    local got entry
    rm -f "$work/alone.png"
    case $1 in
    lumetta)
        entry=$(thumbnailer_for "$(typeof "$work/files/faro.nol")")
        [ -n "$entry" ] || return 1
        run_thumbnailer_entry "$entry" "$work/files/faro.nol" "$work/alone.png" 256 >/dev/null 2>&1 || return 1
        got=$(identify -format '%wx%h' "$work/alone.png" 2>&1) || true
        [ "$got" = 216x42 ]
        ;;
    lumetta-pixbuf-loader)
        clean gdk-pixbuf-thumbnailer -s 72 "$work/files/faro.nol" "$work/alone.png" >/dev/null 2>&1 || return 1
        got=$(identify -format '%wx%h' "$work/alone.png" 2>&1) || true
        [ "$got" = 72x14 ]
        ;;
    lumetta-qt[56]-imageformats)
        got=$(clean "$probes/qt${1:10:1}_read_probe" "$work/files/faro.nol" 2>&1) || true
        [ "$got" = "nol 72x14" ]
        ;;
    *) return 1 ;;
    esac
}

inside() {
    local dir name
    for dir in /usr /etc /var; do
        name=${dir#/}
        mkdir -p "$work/$name/upper" "$work/$name/work"
        if ! mount -t overlay "throwaway-$name" \
            -o "lowerdir=$dir,upperdir=$work/$name/upper,workdir=$work/$name/work" "$dir" \
            2>"$work/mount.txt"; then
            echo "no overlay over $dir can be mounted here ($(head -n 1 "$work/mount.txt"))" \
                >"$work/skipped.txt"
            exit 77
        fi
    done
    # apt's and dpkg's temporary files stay in the throwaway root too.
    mkdir -p "$work/tmp" "$work/home" "$work/files"
    export TMPDIR=$work/tmp

    local before
    before=$(caches_naming_us)
    if [ -n "$before" ]; then
        fail "before the install, the machine's caches already name our types: $before"
        return
    fi

    # Logos under their own names and under others.
    cp "$samples/faro.nol" "$samples/lumetta.nol" "$samples/amici.ngg" "$samples/ciao.ngg" "$work/files/"
    cp "$samples/faro.nol" "$work/files/faro.dat"
    cp "$samples/amici.ngg" "$work/files/amici.dat"

    # Each package that reads pictures, installed alone by its name from a
    # source that holds ours only, brings what it needs with it: it reads a
    # logo as its programs find it, by its type.
    echo "apt-get install of each image package alone"
    mkdir -p "$work/no-sources" "$work/repository" "$work/lists/partial"
    cp "$debs"/*.deb "$work/repository/"
    (cd "$work/repository" && dpkg-scanpackages --multiversion . /dev/null >Packages 2>/dev/null)
    echo "deb [trusted=yes] file:$work/repository ./" >"$work/ours.list"
    local -a ours=(-o Dir::Etc::SourceList="$work/ours.list" -o Dir::Etc::SourceParts="$work/no-sources"
        -o Dir::State::Lists="$work/lists")
    if ! apt_get "${ours[@]}" update >"$work/update.txt" 2>&1; then
        cat "$work/update.txt" >&2
        fail "apt-get update from the packages' own source failed"
        return
    fi
    local alone ours_installed
    for alone in lumetta lumetta-pixbuf-loader lumetta-qt6-imageformats lumetta-qt5-imageformats; do
        if ! apt_get "${ours[@]}" install "$alone" >"$work/alone.txt" 2>&1; then
            cat "$work/alone.txt" >&2
            fail "apt-get install $alone failed"
            continue
        fi
        # dpkg-query fails for the packages it has never seen.
        ours_installed=$({ dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
            sed -n 's/^ii  //p' | LC_ALL=C sort | paste -sd ' ' -)
        [ "$ours_installed" = "$(printf '%s\n' "$alone" lumetta-data | LC_ALL=C sort | paste -sd ' ' -)" ] ||
            fail "apt-get install $alone installed: $ours_installed"
        reads_alone "$alone" || fail "with $alone alone installed, faro.nol is not read"
        if ! apt_get "${ours[@]}" purge "$alone" lumetta-data >"$work/alone-purge.txt" 2>&1; then
            cat "$work/alone-purge.txt" >&2
            fail "apt-get purge $alone lumetta-data failed"
            return
        fi
    done

    # From the files alone: with no sources apt can download nothing, and
    # what the packages need must be on the machine already. As the README
    # has it: each package by its file, the debug symbols left out.
    echo "apt-get install"
    local package
    local -a chosen=() files=()
    for package in "${packages[@]}"; do
        case $package in *-dbgsym) ;; *) chosen+=("$package") files+=("$debs/${package}_"*.deb) ;; esac
    done
    if ! apt_get install -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/no-sources" \
        "${files[@]}" >"$work/install.txt" 2>&1; then
        cat "$work/install.txt" >&2
        fail "apt-get install failed; a dependency missing from the machine belongs in tools/packages/"
        return
    fi
    for package in "${packages[@]}"; do
        case $package in
        *-dbgsym) [ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)" != "ii " ] ||
            fail "$package was installed, though not named" ;;
        esac
    done
    dpkg-query -L "${chosen[@]}" | sed '\|^/\.$|d' |
        LC_ALL=C sort -u >"$work/installed.txt"

    # The types by name and, for the binary layout, by content.
    local file expected got
    while read -r file expected; do
        got=$(typeof "$work/files/$file")
        [ "$got" = "$expected" ] || fail "gio info gives $file the type '$got', not $expected"
    done <<EOF
faro.nol $operator
lumetta.nol $operator
faro.dat $operator
amici.ngg $group
ciao.ngg $group
amici.dat $group
EOF

    local type
    for type in $operator $group; do
        clean gio mime "$type" | grep -qE "^Default application for .*: $id\.desktop$" ||
            fail "gio mime $type does not name $id.desktop: $(clean gio mime "$type" 2>&1)"
    done
    grep -aqF "$operator" "$mime_cache" || fail "$mime_cache does not name $operator"
    grep -qE "^$operator=(.*;)?$id\.desktop;" "$desktop_cache" ||
        fail "$desktop_cache does not give $operator to $id.desktop"
    grep -aqF "$id" "$icon_cache" || fail "$icon_cache does not name $id"

    # A 72 x 14 logo at 256 pixels: cells of 3 x 3 (72 x 3 = 216 <= 256).
    local try
    try=$(sed -n 's/^TryExec=//p' "/usr/share/thumbnailers/$id.thumbnailer")
    # shellcheck disable=SC2016 # expanded by the clean shell
    clean sh -c 'command -v "$1"' sh "$try" >/dev/null || fail "the thumbnailer's TryExec $try is not on PATH"
    if run_thumbnailer_entry "/usr/share/thumbnailers/$id.thumbnailer" "$work/files/faro.nol" \
        "$work/faro.png" 256 2>"$work/thumbnailer.txt"; then
        got=$(identify -format '%m %wx%h' "$work/faro.png" 2>&1) || true
        [ "$got" = "PNG 216x42" ] || fail "the thumbnailer entry wrote '$got', not a PNG of 216x42"
    else
        fail "the thumbnailer entry failed: $(cat "$work/thumbnailer.txt")"
    fi

    # gdk-pixbuf's programs read the logo through the loader that the
    # package's trigger put in the cache: one pixel a cell.
    grep -qF "pixbufloader-nokia-nol" "$pixbuf_cache" || fail "$pixbuf_cache does not name the loaders"
    if clean gdk-pixbuf-thumbnailer -s 72 "$work/files/faro.nol" "$work/faro-pixbuf.png" \
        2>"$work/pixbuf.txt"; then
        got=$(identify -format '%m %wx%h' "$work/faro-pixbuf.png" 2>&1) || true
        [ "$got" = "PNG 72x14" ] || fail "gdk-pixbuf-thumbnailer wrote '$got', not a PNG of 72x14"
    else
        fail "gdk-pixbuf-thumbnailer failed: $(cat "$work/pixbuf.txt")"
    fi

    # A Qt 5 and a Qt 6 program find the plug-ins where their Qt looks.
    local major
    for major in 5 6; do
        got=$(clean "$probes/qt${major}_read_probe" "$work/files/faro.nol" 2>&1) || true
        [ "$got" = "nol 72x14" ] || fail "Qt $major reads faro.nol as '$got', not nol 72x14"
    done

    got=$(clean lumetta --version 2>&1) || true
    [ "$got" = "Lumetta $version" ] || fail "the installed lumetta --version says '$got', not Lumetta $version"

    # The converter on PATH, a logo to a GIF of one pixel a cell.
    if clean lumetta-convert "$work/files/faro.nol" "$work/faro.gif" 2>"$work/convert.txt"; then
        got=$(identify -format '%m %wx%h' "$work/faro.gif" 2>&1) || true
        [ "$got" = "GIF 72x14" ] || fail "lumetta-convert wrote '$got', not a GIF of 72x14"
    else
        fail "lumetta-convert failed: $(cat "$work/convert.txt")"
    fi

    # As the README has it: by the pattern, which takes the debug symbols too.
    echo "apt-get purge"
    if ! apt_get purge 'lumetta*' >"$work/purge.txt" 2>&1; then
        cat "$work/purge.txt" >&2
        fail "apt-get purge failed"
        return
    fi
    local path status
    for package in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
        case $status in "" | "un ") ;; *) fail "after the purge dpkg has $package as '$status'" ;; esac
    done
    # A folder may stay where another package has it too.
    while read -r path; do
        if [ -d "$path" ] && [ ! -L "$path" ]; then
            dpkg-query -S "$path" >/dev/null 2>&1 || fail "the purge left the folder $path"
        elif [ -e "$path" ] || [ -L "$path" ]; then
            fail "the purge left $path"
        fi
    done <"$work/installed.txt"
    local left
    left=$(caches_naming_us)
    [ -z "$left" ] || fail "after the purge these still name our types or id: $left"
    for file in faro.nol amici.ngg faro.dat; do
        got=$(typeof "$work/files/$file")
        case $got in "$operator" | "$group") fail "after the purge $file is still $got" ;; esac
    done
    for type in $operator $group; do
        ! clean gio mime "$type" | grep -qF "$id.desktop" || fail "after the purge gio mime $type names $id.desktop"
    done
    for major in 5 6; do
        ! clean "$probes/qt${major}_read_probe" "$work/files/faro.nol" >/dev/null 2>&1 ||
            fail "after the purge Qt $major still reads faro.nol"
    done
}

if [ "$inside" = yes ]; then
    inside
    [ "$failures" -eq 0 ] || exit 1
    exit 0
fi

mkdir -p "$work"
package_paths >"$work/paths.txt"
machine_state >"$work/before.txt"
status=0
unshare --mount --propagation private -- bash "${BASH_SOURCE[0]}" --inside "$debs" "$work" "$samples" "$version" "$probes" ||
    status=$?
[ "$status" -ne 77 ] || exit 77
[ "$status" -eq 0 ] || fail "in the throwaway root"

# Whatever happened inside, the machine is as it was.
machine_state >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >&2 || fail "the machine changed outside the throwaway root"
! grep -q ' throwaway-' /proc/self/mounts || fail "a throwaway overlay is mounted outside its namespace"
[ "$failures" -eq 0 ] || exit 1
echo "throwaway install: installed, checked and purged; the machine is as it was"
