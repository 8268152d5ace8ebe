#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a Linux desktop and a user need: both
# programs, the data where the installed programs find it, a valid desktop entry, the file
# types and the icon.
#   InstallTest.sh BUILD_DIR SAMPLE_PROJECT
set -euo pipefail
build=$1
sample=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/vitrano bin/vitrano-cli share/vitrano/sprache.ini share/vitrano/de/1_Rahmen.txt \
    share/applications/vitrano.desktop share/mime/packages/vitrano.xml \
    share/icons/hicolor/scalable/apps/vitrano.svg; do
    [[ -e "$prefix/$file" ]] || { echo "not installed: $file"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/vitrano.desktop"
update-mime-database "$prefix/share/mime"
for extension in xucw xzelvik xwes ucw zelvik; do
    grep -q "\*\.$extension" "$prefix/share/mime/globs2" \
        || { echo "no file type for .$extension"; exit 1; }
done

# The installed tree belongs to the system: both programs run from it without writing into it,
# and what they write goes to the user's folders.
home=$(mktemp -d)
trap 'chmod -R u+w "$prefix"; rm -rf "$prefix" "$home"' EXIT
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)

# The installed program finds its tables in share/vitrano: no "not found" warning.
errors=$("$prefix/bin/vitrano-cli" calc "$sample" 2>&1 >/dev/null)
if [[ -n "$errors" ]]; then
    echo "the installed vitrano-cli complained: $errors"
    exit 1
fi
"$prefix/bin/vitrano" --screenshot "$home/main.png" "$sample"
[[ -s "$home/main.png" ]] || { echo "the installed vitrano drew no window"; exit 1; }

after=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort)
if [[ "$before" != "$after" ]]; then
    echo "the programs changed the installed tree:"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
echo "install test passed"
