#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: quiet when everything is present; runs apt-get update at most once.
# --kwin adds KWin for tests/wayland/kwin-rig.sh, which CI does not run (it pulls in
# most of Plasma, about 700 packages).
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev
  qt6-svg-dev qt6-image-formats-plugins qt6-qpa-plugins qt6-wayland qt6-l10n-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qttest
  libgl-dev libvulkan-dev libxkbcommon-dev
  libsqlite3-dev
  libzip-dev zipcmp zipmerge ziptool
  libplist-dev libglib2.0-dev libglib2.0-bin
  libboost-dev libbenchmark-dev
  wordnet-dev wordnet-base
  libx11-dev libxcb1-dev libxcb-keysyms1-dev libxcb-shm0-dev libxcb-xtest0-dev
  qt6-base-private-dev qt6-wayland-dev qt6-wayland-dev-tools wayland-protocols libwayland-dev
  sway grim wtype jq weston
  gsettings-desktop-schemas gnome-settings-daemon-common dconf-gsettings-backend dconf-service
  xvfb xauth xdotool x11-utils imagemagick xcompmgr openbox sqlite3 python3 xdg-utils dbus-daemon
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 qt6-translations-l10n fonts-vlgothic
  fonts-material-design-icons-iconfont
  clang libclang-rt-14-dev
  lintian desktop-file-utils appstream debootstrap file bash-completion zsh fish
)
[ "${1:-}" = --kwin ] && packages+=(kwin-wayland)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
echo "setup: installing ${#missing[@]} package(s): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
