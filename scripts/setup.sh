#!/usr/bin/env bash
# Installs what building and testing SarvUI need on a Debian machine. It looks
# for what the scripts actually use (commands and files) and installs only the
# packages that provide what is missing, so a machine that has some of them
# still gets the rest.
set -euo pipefail

# need <package> <kind> <what>: the package provides the command or file.
missing=()
need() {
    local package=$1 kind=$2 what=$3
    case $kind in
        command) command -v "$what" >/dev/null 2>&1 && return 0 ;;
        file) [ -e "$what" ] && return 0 ;;
    esac
    case " ${missing[*]:-} " in *" $package "*) ;; *) missing+=("$package") ;; esac
}

need cmake command cmake
need make command make
need g++-mingw-w64-x86-64-posix command x86_64-w64-mingw32-g++-posix
need mingw-w64-tools command x86_64-w64-mingw32-pkg-config
need wine command wine
need wine command wineserver
need wine command wineboot
need wine64 file /usr/lib/wine/wine64
need xvfb command Xvfb
need xauth command xauth
need googletest file /usr/src/googletest/CMakeLists.txt
need fonts-wine file /usr/share/wine/fonts/tahoma.ttf

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all prerequisites present"
    exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: installed ${missing[*]}"
