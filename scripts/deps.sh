#!/usr/bin/env bash
# Installs the Debian packages Brontix 2 needs that are missing (nothing is asked when all are
# present). Usage: scripts/deps.sh [run|test]
set -euo pipefail

# scdoc writes the manual page; libmosquitto-dev is the broker client of network play and libssl-dev
# (OpenSSL's libcrypto, which libmosquitto uses too) seals a match's messages there; qt6-tools-dev
# and qt6-l10n-tools (lupdate, lrelease) build the translations, and qt6-translations-l10n holds
# Qt's own (the message box's buttons in the player's language). The test set
# adds the package's tools (dpkg-shlibdeps, which CPack runs through file) and the reviewers'
# checkers (shared-mime-info builds the replay type).
packages=(g++ cmake make pkg-config qt6-base-dev libsdl2-mixer-dev libsndfile1-dev libasound2-dev
          timgm6mb-soundfont fonts-wine scdoc libmosquitto-dev libssl-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n)
case "${1:-run}" in
    # xvfb, xdotool, x11-utils (xprop): the real-display tests; libglib2.0-bin (gio): the desktop
    # entry's launch; mosquitto, openssl: the broker tests (scripts/broker.sh)
    test) packages+=(libgtest-dev libbenchmark-dev dpkg-dev file lintian appstream desktop-file-utils
                     shared-mime-info xvfb xdotool x11-utils libglib2.0-bin mosquitto openssl) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # xfwm4, dbus-x11: a desktop with a real window manager for looking at the windows by hand
    look) packages+=(xvfb xauth imagemagick x11-utils xdotool sox xfwm4 dbus-x11) ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
