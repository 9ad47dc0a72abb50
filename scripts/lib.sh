# Shared by the scripts beside it: sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix)
wine_packages=(wine wine64 xvfb xauth fonts-liberation fonts-wine)

export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' LC_ALL=C.UTF-8

# Debian's Wine reserves no addresses ahead, so one process in several thousand dies at its start, when Linux has
# happened to put the heap where Wine needs to map. A command with this before it, and all that it starts, has the
# heap at a fixed place. Some containers forbid that.
fixed_addresses=(setarch --addr-no-randomize)
"${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()

# Installs those of the named Debian packages that are missing.
need() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [CMAKE OPTION...]: configures and builds.
build() {
    need "${build_packages[@]}"
    (cd "$root" && cmake --preset "$@" --log-level=WARNING >/dev/null && cmake --build --preset "$1")
}

# Creates a Wine prefix at $WINEPREFIX, and waits until nothing runs in it.
create_prefix() {
    env -u DISPLAY "${fixed_addresses[@]}" wineboot --init >/dev/null 2>&1
    wineserver -w
    # Debian's Wine does not find its own font for the buttons of a title bar.
    ln -s /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Adds values to a key below HKCU\Software\Wine of the prefix, in which nothing may be running.
set_wine_values() {
    printf '\n[Software\\\\Wine\\\\%s]\n' "$1" >>"$WINEPREFIX/user.reg"
    printf '%s\n' "${@:2}" >>"$WINEPREFIX/user.reg"
}

# Lets the prefix run on a desktop of its own, since Tolvane refuses the one named "Default".
use_named_desktop() {
    set_wine_values 'Explorer' '"Desktop"="Tolvane"'
    set_wine_values 'Explorer\\Desktops' '"Tolvane"="1280x800"'
}

# start_display FOLDER: starts an X server without a screen and points DISPLAY at it. What it shows is in the
# file $screen_file.
start_display() {
    local number
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -fbdir "$1" -nolisten tcp -noreset 3>"$1/display" 2>/dev/null &
    display_pid=$!
    read -r number <"$1/display"
    rm "$1/display"
    export DISPLAY=:$number
    screen_file=$1/Xvfb_screen0
}

# Ends everything in the prefix, and the X server if one was started.
stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if [[ -n ${display_pid:-} ]]; then
        kill "$display_pid" 2>/dev/null || true
        wait "$display_pid" 2>/dev/null || true
    fi
}
