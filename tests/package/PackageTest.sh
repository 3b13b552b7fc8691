#!/usr/bin/env bash
# PackageTest.sh BUILD_DIR CPACK: package, unpack with dpkg -x, run velmora from the unpacked tree.
set -euo pipefail
build=$1
cpack=${2:-cpack}

if ! command -v dpkg-deb >/dev/null || ! command -v dpkg >/dev/null; then
  echo "SKIP: dpkg-deb is not installed, so no .deb can be built or unpacked here"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; echo "FAIL: cpack could not build the package"; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no .deb produced"; exit 1; }
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/velmora \
            ./usr/libexec/velmora/velmora-app \
            ./usr/share/applications/org.velmora.Launcher.desktop \
            ./usr/share/metainfo/org.velmora.Launcher.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.velmora.Launcher.svg \
            ./usr/share/icons/hicolor/48x48/apps/org.velmora.Launcher.png \
            ./usr/share/icons/hicolor/256x256/apps/org.velmora.Launcher.png \
            ./usr/share/velmora/translations/velmora_en.qm \
            ./usr/share/dbus-1/services/org.velmora.Launcher.service \
            ./usr/share/man/man1/velmora.1.gz \
            ./usr/share/bash-completion/completions/velmora \
            ./usr/share/zsh/vendor-completions/_velmora \
            ./usr/share/fish/vendor_completions.d/velmora.fish \
            ./usr/share/doc/velmora/copyright \
            ./usr/share/doc/velmora/changelog.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "FAIL: $path is not in the package"; exit 1; }
done

dpkg -x "$deb" "$work/root"

# Stripped binaries here, their symbols in the -dbgsym package.
for elf in usr/bin/velmora usr/libexec/velmora/velmora-app; do
  file -b "$work/root/$elf" | grep -q ', stripped' || { echo "FAIL: $elf is not stripped"; exit 1; }
done
dbgsym=$(find "$work/out" -maxdepth 1 -name '*-dbgsym*.ddeb' | head -n1)
[ -n "$dbgsym" ] || { echo "FAIL: no -dbgsym package"; exit 1; }
grep -q '/usr/lib/debug/.build-id/.*\.debug$' <<<"$(dpkg-deb --contents "$dbgsym")" || {
  echo "FAIL: the -dbgsym package holds no debug files"; exit 1; }
echo "debug symbols: $(basename "$dbgsym")"

# The changelog names the version being packaged.
version_field=$(dpkg-deb --field "$deb" Version)
zcat "$work/root/usr/share/doc/velmora/changelog.gz" >"$work/changelog"
grep -q "^velmora ($version_field)" <(head -n1 "$work/changelog") || {
  echo "FAIL: the changelog's first entry is not $version_field"; exit 1; }
# A long description, not only the summary line.
[ "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 3 ] || { echo "FAIL: no long description"; exit 1; }
grep -q "^Exec=/usr/bin/velmora " "$work/root/usr/share/dbus-1/services/org.velmora.Launcher.service" || {
  echo "FAIL: the D-Bus service does not start /usr/bin/velmora"; exit 1; }
bin="$work/root/usr/bin/velmora"
version=$("$bin" --version)
echo "velmora --version: $version"
grep -Eq '^Velmora Launcher [0-9]+\.[0-9]+\.[0-9]+ \([0-9]+\)$' <<<"$version" || {
  echo "FAIL: unexpected version line"; exit 1; }

if "$bin" --help | grep -Eq '^  list'; then
  "$bin" list >"$work/list.txt" || { echo "FAIL: velmora list failed"; exit 1; }
  echo "velmora list: $(wc -l <"$work/list.txt") lines"
else
  echo "velmora list: not built into this binary yet; step skipped"
fi

# The validators: any complaint fails the test; a tool that is missing is said so.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/org.velmora.Launcher.desktop"
  echo "desktop-file-validate: clean"
else
  echo "desktop-file-validate: not installed, step skipped"
fi
if command -v appstreamcli >/dev/null; then
  # The component ID keeps its capitals: it is also the D-Bus name and the desktop-file
  # ID, which AppStream allows; that pedantic note is the only one accepted.
  appstreamcli validate --pedantic --no-net --no-color \
    "$work/root/usr/share/metainfo/org.velmora.Launcher.metainfo.xml" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log"; echo "FAIL: appstreamcli validate"; exit 1; }
  if grep -E '^[EWIP]:' "$work/appstream.log" | grep -v 'cid-contains-uppercase-letter'; then
    echo "FAIL: appstreamcli validate --pedantic has complaints"; exit 1
  fi
  echo "appstreamcli validate --pedantic: clean (apart from the capitals of the ID)"
else
  echo "appstreamcli: not installed, step skipped"
fi
if command -v lintian >/dev/null; then
  # Tags we stand by, each with its reason in the package note of docs/architecture.md.
  lintian --pedantic --no-tag-display-limit \
    --suppress-tags-from-file "$(dirname "$0")/lintian-accepted.txt" \
    "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  if grep -E '^[EW]:' "$work/lintian.log"; then
    echo "FAIL: lintian reports errors or warnings"; exit 1
  fi
  echo "lintian --pedantic: no errors or warnings"
else
  echo "lintian: not installed, step skipped"
fi
echo "PASS"
