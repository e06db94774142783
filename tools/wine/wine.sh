# Wine prefixes set up as a Windows machine is, for running the Windows build.
# Source it; it defines functions and brevalon_wine_tools, the folder of the
# tools beside it.

brevalon_wine_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Wine's settings for the project's programs: no debug chatter, and no offer
# to install Wine's .NET and HTML engines into a new prefix (nothing here
# needs them, and the machine cannot download them).
wine_environment() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
}

# Creates the Wine prefix FOLDER unless it is ready, and sets it up as a
# Windows machine is: Wine's own fonts (Tahoma and the rest) in its Fonts
# folder, and Arial, which every Windows has and Wine does not, served by
# its metric twin Liberation Sans. Wine's DirectWrite, which Qt draws text
# with, finds fonts through the registry's font list only, and its family
# replacements (HKCU\Software\Wine\Fonts\Replacements) do not reach the
# collection Qt reads, so Arial is a copy of Liberation Sans renamed, kept in
# the prefix and listed there (prefix_fonts.py). Wine's own fonts stay out
# of the list: with them in it, Qt's windows were seen to stay unpainted
# (Wine 10, Qt 6.8). Safe to call from programs running at the same time:
# one sets the prefix up while the others wait.
# Usage: ensure_wine_prefix FOLDER
ensure_wine_prefix() {
  local prefix=$1
  [ -f "$prefix/.brevalon-ready" ] && return 0
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    [ -f "$prefix/.brevalon-ready" ] && exit 0
    rm -rf "$prefix"
    wine_environment "$prefix"
    # No window of Wine's own (the "updating configuration" note) may
    # appear on the caller's display while the prefix is made.
    env -u DISPLAY wine wineboot --init >/dev/null 2>&1 || exit 1
    local fonts=$prefix/drive_c/windows/Fonts font
    local list=$prefix/drive_c/windows/temp/brevalon-fonts.reg
    mkdir -p "$fonts" "$(dirname "$list")"
    for font in $(dpkg -L fonts-wine | grep -i '\.ttf$'); do
      cp "$font" "$fonts/"
    done
    local liberation_sans=()
    mapfile -t liberation_sans < <(
      fc-list ':family=Liberation Sans:fontformat=TrueType' file |
        sed 's/: *$//')
    "$brevalon_wine_tools/prefix_fonts.py" "$fonts" "$list" \
      --family 'Liberation Sans=Arial' "${liberation_sans[@]}" || exit 1
    env -u DISPLAY wine regedit /S "$(windows_path "$list")" \
      >/dev/null 2>&1 || exit 1
    rm -f "$list"
    wineserver --wait
    touch "$prefix/.brevalon-ready"
  ) 9>"$prefix.lock"
}

# Prints the Wine prefix that programs run in under the caller's locale:
# BASE, or BASE-LOCALE. Wine takes the Windows user's regional settings from
# LC_ALL or LANG when a program starts and rewrites the prefix's registry
# when they change, so each locale gets a prefix of its own: programs of two
# locales running at once never share one.
# Usage: locale_prefix BASE
locale_prefix() {
  local locale=${LC_ALL:-${LANG:-}}
  echo "$1${locale:+-${locale//[^A-Za-z0-9_.-]/_}}"
}

# Turns a folder on this machine into the path a Windows program sees for it
# through Wine's drive Z:, which is the root of the file system.
windows_path() {
  local path=${1//\//\\}
  echo "Z:$path"
}

# Sets the prefix in WINEPREFIX up as a Windows 11 machine whose apps are
# shown light or dark, as its Settings app sets them (Personalization,
# Colors, "Choose your mode"): Wine reports Windows 11 to programs, and the
# mode is in the user's Personalize key, which programs read it from.
# Usage: set_windows_11_mode light|dark
set_windows_11_mode() {
  local light
  case "$1" in
    light) light=1 ;;
    dark) light=0 ;;
    *) return 2 ;;
  esac
  wine winecfg /v win11 >/dev/null 2>&1 || return 1
  local value
  for value in AppsUseLightTheme SystemUsesLightTheme; do
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
      /v "$value" /t REG_DWORD /d "$light" /f >/dev/null 2>&1 || return 1
  done
  wineserver --wait
}
