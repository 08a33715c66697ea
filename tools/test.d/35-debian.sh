#!/usr/bin/env bash
# The Debian packages: built by dpkg-buildpackage from a copy of the work
# tree's tracked files (uncommitted changes included) in build/debian/src,
# with no error or warning from lintian and no maintainer script, holding
# what cmake --install puts under /usr, then installed and purged for real
# in a throwaway root (tests/debian/throwaway_install.sh).
# Arguments, both optional: the source folder and the number of parallel jobs.
set -euo pipefail
top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
cd "$top"
out=$top/build/debian

fail() {
    echo "debian: $*" >&2
    exit 1
}
# Also kept for the test command's closing lines.
skip() {
    echo "skipped: $*"
    [ -z "${LUMETTA_TEST_NOTES:-}" ] || echo "skipped: $*" >>"$LUMETTA_TEST_NOTES"
}

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
arch=$(dpkg --print-architecture)

# The files git tracks, as they are in the work tree (those deleted there
# left out); dpkg-buildpackage writes the packages beside the tree it builds.
rm -rf "$out"
mkdir -p "$out/src"
git ls-files -z | while IFS= read -r -d '' file; do
    if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
done | xargs -0 cp -P --parents -t "$out/src"

# Installed into the package's folder, the caches are left to dpkg's
# triggers: stand-ins for the tools that update them record any call.
stand_ins=$out/cache-tools
called=$out/cache-tools-called.txt
mkdir -p "$stand_ins"
for tool in update-mime-database update-desktop-database gtk-update-icon-cache; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$called" >"$stand_ins/$tool"
    chmod +x "$stand_ins/$tool"
done

echo "dpkg-source and dpkg-buildpackage (logs in build/debian)"
(cd "$out" && dpkg-source -b src) >"$out/source.log" 2>&1 ||
    fail "dpkg-source failed: $(cat "$out/source.log")"
if ! (cd "$out/src" && PATH=$stand_ins:$PATH dpkg-buildpackage -us -uc -b -j"$jobs") \
    >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    fail "dpkg-buildpackage failed; the whole log is $out/build.log"
fi
[ ! -e "$called" ] || fail "the package build updated caches itself: $(cat "$called")"
debs=("$out"/*.deb)

echo "lintian"
status=0
lintian --fail-on error,warning --info "$out/lumetta_$version.dsc" "$out/lumetta_${version}_$arch.changes" \
    >"$out/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges' "$out/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian: errors or warnings (fix them, or override them in debian/ saying why)"

for deb in "${debs[@]}"; do
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -xE 'preinst|postinst|prerm|postrm' ||
        true)
    [ -z "$scripts" ] || fail "${deb##*/} has maintainer scripts ($(echo "$scripts" | paste -sd ' ' -)):" \
        "the caches are the triggers' work"
done

# No package installs a library that another file of theirs loads, so no
# program or module of theirs has a RUNPATH or RPATH to search.
for deb in "${debs[@]}"; do
    case $deb in *-dbgsym_*) continue ;; esac
    unpacked=$out/unpacked/${deb##*/}
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    dpkg-deb -x "$deb" "$unpacked"
    while IFS= read -r elf; do
        ! readelf -d "$elf" | grep -E '\((RUNPATH|RPATH)\)' >"$out/runpath.txt" ||
            fail "${deb##*/}: ${elf#"$unpacked"} has $(cat "$out/runpath.txt")"
    done < <(find "$unpacked" -type f -exec sh -c 'head -c 4 "$1" | grep -q "^.ELF"' sh {} \; -print)
done

# Against the install of the default build, which the first stage has
# made. Debian adds each package's copyright and changelog and compresses
# the manual pages; the debug symbols are no part of an install.
echo "package contents against cmake --install"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" >"$out/default-build.log" 2>&1 ||
    fail "the default build failed: $(tail -n 40 "$out/default-build.log")"
DESTDIR=$out/stage cmake --install build/default --prefix /usr >/dev/null
installed=$(cd "$out/stage" && find . ! -type d -printf '/%P\n' | LC_ALL=C sort)
packaged=$(for deb in "${debs[@]}"; do
    case $deb in *-dbgsym_*) continue ;; esac
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}'
done | sed 's|^\.||; \|^/usr/share/doc/|d; s|^\(/usr/share/man/.*\)\.gz$|\1|' | LC_ALL=C sort)
[ "$packaged" = "$installed" ] ||
    fail "the packages (<) and cmake --install (>) differ:"$'\n'"$(diff <(echo "$packaged") <(echo "$installed") || true)"

# Holds dpkg's lock (the one apt and dpkg take first) while the throwaway
# root reads the machine's /var, so that no install on the machine changes
# it meanwhile; waits up to ten minutes for one that is running.
hold_dpkg_lock() {
    python3 -c '
import fcntl, subprocess, sys, time
with open("/var/lib/dpkg/lock-frontend", "a") as lock:
    for second in range(600):
        try:
            fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            break
        except OSError:
            if second == 0:
                print("waiting for the lock of dpkg", flush=True)
            time.sleep(1)
    else:
        sys.exit("dpkg stayed locked for ten minutes")
    sys.exit(subprocess.call(sys.argv[1:]))
' "$@"
}

installed_here=
for deb in "${debs[@]}"; do
    package=$(dpkg-deb -f "$deb" Package)
    state=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
    case $state in "" | "un ") ;; *) installed_here+=" $package" ;; esac
done
if [ "$(id -u)" -ne 0 ]; then
    skip "the packages' throwaway install: it needs root, for its mounts and apt-get"
elif ! unshare --mount true 2>"$out/unshare.txt"; then
    skip "the packages' throwaway install: no private mount namespace here ($(head -n 1 "$out/unshare.txt"))"
elif [ -n "$installed_here" ]; then
    skip "the packages' throwaway install: this machine has${installed_here} installed"
else
    echo "throwaway install"
    root=$out/root
    status=0
    hold_dpkg_lock bash tests/debian/throwaway_install.sh "$out" "$root" "$top/samples" "$upstream" \
        "$top/build/default/tests/qt_imageformat" || status=$?
    if [ "$status" -eq 77 ]; then
        skip "the packages' throwaway install: $(cat "$root/skipped.txt")"
    elif [ "$status" -ne 0 ]; then
        fail "the throwaway install failed; its root's changes are in $root"
    fi
    rm -rf "$root"
fi
