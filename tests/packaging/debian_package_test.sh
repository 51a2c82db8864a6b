#!/usr/bin/env bash
# Builds the Debian package with the project's own command and checks it as Debian's tools and
# a desktop see it: the files it installs, what it depends on, the desktop entry, the AppStream
# data, the manual page against the program's --help, and lintian (errors fail; every warning
# must be explained in the README's packaging notes).
# Usage: debian_package_test.sh SOURCE_DIR BUILD_DIR. Exit code 77: packaging tools missing.
set -euo pipefail
source_dir=$1
build_dir=$2

for tool in dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate rsvg-convert \
    cpack file; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$build_dir/package"
package=$("$source_dir/scripts/package.sh" "$build_dir" 2>"$build_dir.log" | tail -n 1) || {
    cat "$build_dir.log"
    echo "scripts/package.sh failed"
    exit 1
}
echo "package: $package ($(stat -c %s "$package") bytes)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files a user gets.
dpkg-deb -c "$package" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
expected=(
    /usr/bin/tonewick
    /usr/share/applications/tonewick.desktop
    /usr/share/icons/hicolor/scalable/apps/tonewick.svg
    /usr/share/metainfo/io.github.tonewick.Tonewick.metainfo.xml
    /usr/share/man/man1/tonewick.1.gz
    /usr/share/doc/tonewick/copyright
    /usr/share/doc/tonewick/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/tonewick.png")
done
for path in "${expected[@]}"; do
    grep -qx -- "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing from the build or the tests rides along (a test's or benchmark's name, not a word
# that holds "test", such as the contests' data file).
if grep -E '\.(a|h|o|cmake)$|/include/|/tests?/|_test|test_|/bench' "$work/contents"; then
    fail "the package holds build or test files (above)"
fi

# What it declares.
for field in Package Version Architecture Maintainer Section Homepage Depends; do
    echo "$field: $(dpkg-deb -f "$package" "$field")"
done
[ "$(dpkg-deb -f "$package" Package)" = tonewick ] || fail "the package is not named tonewick"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libfluidsynth3 librtmidi6 libjack libqt6sql6-sqlite \
    fluid-soundfont-gm scowl libespeak-ng1 espeak-ng-data; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed"
done
# Each dependency's package names, one a line, without versions.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep -v '^$' >"$work/depends"
if grep -E -- '-dev$|-dev:|gtest|gmock|googletest|benchmark|xvfb|^jackd2$|^pulseaudio$' \
    "$work/depends"; then
    fail "Depends names a package for building or testing (above)"
fi

# The files themselves, as they were installed.
root="$work/root"
dpkg-deb -x "$package" "$root"
desktop="$root/usr/share/applications/tonewick.desktop"
metainfo="$root/usr/share/metainfo/io.github.tonewick.Tonewick.metainfo.xml"
for data_file in abbreviations.txt contests.txt prefixes.txt names.txt qso_kinds.txt \
    qso_phrases.txt qso_qths.txt qso_station.txt; do
    [ -s "$root/usr/share/tonewick/$data_file" ] || fail "the data file $data_file is not installed"
done
# A catalogue for each language the program speaks, where the program looks for it.
for language in ${TONEWICK_SPOKEN_LANGUAGES:?}; do
    catalogue="$root/usr/share/tonewick/translations/tonewick_$language.qm"
    [ -s "$catalogue" ] || fail "the catalogue of $language is not installed"
done
recommends=$(dpkg-deb -f "$package" Recommends)
for wanted in qt6-translations-l10n fonts-noto-cjk; do
    [[ $recommends == *"$wanted"* ]] || fail "Recommends lacks $wanted"
done
# The installed program speaks its languages: its help in German.
LANG=de_DE.UTF-8 LANGUAGE=de "$root/usr/bin/tonewick" --help 2>&1 | grep -q "Eine Textdatei" ||
    fail "the installed program's help is not in German"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=tonewick %f' "$desktop" || fail "the desktop entry does not start tonewick %f"
grep -qx 'Icon=tonewick' "$desktop" || fail "the desktop entry's icon is not tonewick"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">tonewick.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch tonewick.desktop"
grep -q "<release version=\"$(dpkg-deb -f "$package" Version)\"" "$metainfo" ||
    fail "the metainfo has no release notes for this version"
for size in "${sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/tonewick.png"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not ${size}x$size"
done

# Every option the program lists is in its manual page.
zcat "$root/usr/share/man/man1/tonewick.1.gz" | sed 's/\\-/-/g' >"$work/manual"
"$root/usr/bin/tonewick" --help >"$work/help"
"$root/usr/bin/tonewick" --version | grep -qx "tonewick $(dpkg-deb -f "$package" Version)" ||
    fail "tonewick --version does not say the package's version"
grep -oE -- '--[a-z][a-z-]+' "$work/help" | sort -u >"$work/options"
[ -s "$work/options" ] || fail "tonewick --help lists no options"
while read -r option; do
    grep -q -- "$option\b" "$work/manual" || fail "the manual page does not describe $option"
done <"$work/options"
if MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/tonewick.1.gz" 2>&1 >/dev/null |
    grep .; then
    fail "man warns about the manual page (above)"
fi

# Debian's own check. Errors fail; a warning must be explained in the README.
lintian --info --display-info "$package" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -q '^E: ' "$work/lintian"; then
    fail "lintian reports errors"
fi
notes=$(sed -n '/^### Packaging notes/,/^##[^#]/p' "$source_dir/README.md")
for tag in $(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$work/lintian" | sort -u); do
    [[ $notes == *"$tag"* ]] || fail "lintian warning $tag is not explained in the README"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failed check(s)"
    exit 1
fi
echo "the package passed every check"
