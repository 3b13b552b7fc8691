#!/usr/bin/env bash
# CleanRootTest.sh BUILD_DIR CPACK: builds the .deb, installs it with apt into a clean
# Debian 12 root (debootstrap --variant=minbase) so that only its declared dependencies
# come along, then runs the commands, the launcher and its tour and settings there under
# Xvfb. Needs root and a Debian mirror; the pristine root is kept in BUILD_DIR/clean-root
# for later runs.
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=${2:-cpack}
mirror=${VELMORA_DEBIAN_MIRROR:-http://deb.debian.org/debian}

[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for debootstrap and chroot"; exit 77; }
command -v debootstrap >/dev/null || { echo "SKIP: debootstrap is not installed"; exit 77; }

pristine="$build/clean-root"
if [ ! -x "$pristine/usr/bin/apt-get" ]; then
  rm -rf "$pristine"
  if ! debootstrap --variant=minbase bookworm "$pristine" "$mirror" >"$build/clean-root.log" 2>&1; then
    tail -5 "$build/clean-root.log"
    rm -rf "$pristine"
    echo "SKIP: debootstrap could not build a root from $mirror"
    exit 77
  fi
fi

work=$(mktemp -d)
root="$work/root"
cleanup() {
  if mountpoint -q "$root/proc" && ! umount "$root/proc"; then
    echo "left $work in place: $root/proc is still mounted"
    return
  fi
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; echo "FAIL: cpack could not build the package"; exit 1; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n1)

cp -a "$pristine" "$root"
# The front finds the program beside itself through /proc/self/exe.
mount -t proc proc "$root/proc" || { echo "SKIP: cannot mount /proc in the root"; exit 77; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/velmora.deb"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

in_root apt-get update -qq >/dev/null 2>&1 || { echo "SKIP: the mirror cannot be reached from the root"; exit 77; }
# No recommends: what the package declares must be enough.
in_root apt-get install -y -qq --no-install-recommends /tmp/velmora.deb >"$work/install.log" 2>&1 || {
  tail -20 "$work/install.log"; echo "FAIL: apt could not install the package"; exit 1; }
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' velmora)"
# Keep the downloads for the next run.
cp -n "$root"/var/cache/apt/archives/*.deb "$pristine/var/cache/apt/archives/" 2>/dev/null || true

# Only the harness itself beyond this point: an X server to run under.
in_root apt-get install -y -qq --no-install-recommends xvfb xauth >>"$work/install.log" 2>&1 || {
  tail -20 "$work/install.log"; echo "FAIL: could not install Xvfb in the root"; exit 1; }

user_env=(HOME=/home/u XDG_CONFIG_HOME=/home/u/.config XDG_DATA_HOME=/home/u/.local/share
          XDG_CACHE_HOME=/home/u/.cache XDG_RUNTIME_DIR=/run/u LANG=C.UTF-8)
mkdir -p "$root/home/u" "$root/run/u" && chmod 700 "$root/run/u"
as_user() { in_root "${user_env[@]}" "$@"; }

as_user velmora --version
as_user velmora calc '2+3*4' | grep -qx '14' || { echo "FAIL: velmora calc"; exit 1; }
as_user velmora list >/dev/null || { echo "FAIL: velmora list"; exit 1; }

# run NAME: starts the GUI for a few seconds under Xvfb; it must still be running at the
# end and must not have reported a missing module, plugin or library.
run() {
  local name=$1 status=0
  as_user xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
    timeout 10 velmora --verbose >"$work/$name.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$work/$name.log"; echo "FAIL: $name ended with status $status before the timeout"; exit 1
  fi
  if grep -Ei 'is not installed|module .* not found|could not load|cannot load library|failed to load|qrc:.*error|ReferenceError|TypeError' \
       "$work/$name.log"; then
    echo "FAIL: $name reported a load error"; exit 1
  fi
  echo "ok   $name; its output:"
  sed 's/^/       /' "$work/$name.log"
}
run "first start (tour, hidden settings)"
as_user velmora defaults write oobe.isOnboardingFinished true
run "launcher"
echo "PASS"
