#!/usr/bin/env bash
# Builds the Debian package of the shipping build and checks what it holds and what it depends on: every file the
# game needs under /usr, owned by root, and a dependency for each library the program links.
#   package_test.sh BUILD_TREE SOURCE_DIR
source "$(dirname "$0")/shipping_tree.sh"

cpack --config "$tree/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/evorun_*_"$(dpkg --print-architecture)".deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one evorun_VERSION_ARCH.deb in $work: $(ls "$work")"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == evorun ]] || fail "the package is not called evorun"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in the games section"
dpkg-deb -c "$deb" >"$work/contents"
# Permissions, owner, size, date and time, then the path (which may hold spaces).
sed -E 's/^([^ ]+ +){5}//; s|^\./|/|; s|/$||' "$work/contents" | grep -v '^$' | sort >"$work/files"
for f in /usr/bin/evorun /usr/share/applications/evorun.desktop /usr/share/man/man6/evorun.6.gz \
    /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/evorun.png; do
    grep -qx "$f" "$work/files" || fail "$f is not in the package"
done
# Every shipped resource, and nothing of the test samples.
(cd "$source/resources" && find . -type f -not -path './samples/*' | sed 's|^\.|/usr/share/evorun/resources|' | sort) >"$work/resources"
missing=$(comm -23 "$work/resources" "$work/files")
[[ -z $missing ]] || fail "resources missing from the package: $missing"
! grep -q '^/usr/share/evorun/resources/samples' "$work/files" || fail "the test samples are packaged"
! grep -qv '^/usr\(/\|$\)' "$work/files" || fail "files outside /usr: $(grep -v '^/usr' "$work/files")"
! awk '{ print $2 }' "$work/contents" | grep -qv '^root/root$' || fail "files not owned by root"

# The dependencies are computed from the program's libraries: each library it needs is provided by a package the
# package depends on. The program is read from the package itself, stripped as shipped.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//; s/\|.*//' | sort -u)
dpkg-deb -x "$deb" "$work/root"
needed=$(readelf -d "$work/root/usr/bin/evorun" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "no linked libraries found in the packaged program"
ldd "$work/root/usr/bin/evorun" >"$work/ldd"
for lib in $needed; do
    path=$(awk -v l="$lib" '$1 == l && $2 == "=>" { print $3; exit }' "$work/ldd")
    [[ -n $path ]] || fail "$lib is not installed here"
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path" 2>/dev/null) || fail "no package owns $path"
    owner=${owner%%:*}
    grep -qx "$owner" <<<"$names" || fail "$lib comes from $owner, which the package does not depend on (Depends: $depends)"
done
for pkg in libsqlite3-0 fonts-noto-cjk; do
    grep -qx "$pkg" <<<"$names" || fail "no dependency on $pkg (Depends: $depends)"
done
grep -q '^libbullet' <<<"$names" || fail "no dependency on Bullet (Depends: $depends)"
echo "$(basename "$deb"): $(wc -l <"$work/files") paths; Depends: $depends"
