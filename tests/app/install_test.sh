#!/usr/bin/env bash
# Installs the shipping build into a temporary prefix, moves the prefix, hides the source tree's resources and runs
# the installed game headless from another folder, with nothing but HOME and PATH in its environment.
#   install_test.sh BUILD_TREE SOURCE_DIR
source "$(dirname "$0")/shipping_tree.sh"

cmake --install "$tree" --prefix "$work/prefix" >/dev/null
# Installed trees are relocatable: nothing in them names the prefix they were installed to.
mv "$work/prefix" "$work/moved"
prefix=$work/moved

for f in bin/evorun share/evorun/resources/project.json share/evorun/resources/scenes/game.scene.json \
    share/applications/evorun.desktop share/man/man6/evorun.6.gz; do
    [[ -f $prefix/$f ]] || fail "$f is not installed"
done
[[ ! -e $prefix/share/evorun/resources/samples ]] || fail "the test samples are installed"
[[ ! -e $prefix/bin/evorun-source-resources ]] || fail "the build tree's pointer to the source tree is installed"
desktop-file-validate "$prefix/share/applications/evorun.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=evorun' "$prefix/share/applications/evorun.desktop" || fail "the desktop entry does not start evorun"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/evorun.png
    [[ -f $icon ]] || fail "no ${size}px icon"
    # The signature, then IHDR's width and height as big-endian words.
    hex=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
    [[ ${hex:0:16} == 89504e470d0a1a0a && $((16#${hex:32:8})) == "$size" && $((16#${hex:40:8})) == "$size" ]] ||
        fail "$icon is not a ${size}x${size} PNG"
done
zcat "$prefix/share/man/man6/evorun.6.gz" | grep -qF '\-\-resources' || fail "the manual page lacks the options"
zcat "$prefix/share/man/man6/evorun.6.gz" | grep -q 'EVORUN_RESOURCES' || fail "the manual page lacks the environment"

mkdir -p "$work/home" "$work/elsewhere"
# The installed program started from another folder as a new user would: nothing but HOME and PATH set.
cat >"$work/run" <<RUN
#!/bin/sh
cd "$work/elsewhere" && exec env -i HOME="$work/home" PATH="$prefix/bin:/usr/bin:/bin" evorun "\$@"
RUN
chmod +x "$work/run"
# Runs it with the source tree's resources hidden under an empty folder, in a mount namespace of its own.
hidden() {
    if unshare -rm true 2>/dev/null; then
        unshare -rm sh -c 'mount -t tmpfs none "$1" && [ ! -e "$1/project.json" ] && shift && exec "$@"' \
            hide "$source/resources" "$work/run" "$@"
    else
        echo "note: no mount namespace here, so the source tree stays in sight" >&2
        "$work/run" "$@"
    fi
}

out=$(hidden --headless --seconds 2 --report report.json 2>&1) || fail "the installed game did not run: $out"
grep -Eq '"frames": *120\b' "$work/elsewhere/report.json" || fail "the report does not show 120 frames: $(head -c 400 "$work/elsewhere/report.json")"
[[ -f $work/home/.local/share/evorun/settings.sqlite ]] || fail "no settings in the player's data folder"

# Without its installed resources the program names the places it tried and stops with 2.
mv "$prefix/share/evorun/resources" "$work/aside"
status=0
out=$(hidden --headless --seconds 1 2>&1) || status=$?
[[ $status == 2 ]] || fail "exit $status without resources, expected 2: $out"
[[ $out == *"$prefix/share/evorun/resources (installed beside the program): does not exist"* ]] ||
    fail "the error does not name the installed folder: $out"
[[ $out != *"source tree"* ]] || fail "the installed program looked in the source tree: $out"
echo "installed, moved and ran from $prefix"
