# Debian source packages through an apt configuration of the project's own,
# so that the machine's apt sources stay as they are. Source it after
# tools/cache_lock.sh; it defines functions only.

# Prints a deb-src line for each of the machine's own deb entries of its
# Debian release: the same URIs, suites, components and keyring.
# Usage: release_source_lines [APT_ETC_FOLDER]
release_source_lines() {
  release_lines deb-src "" "${1:-}"
}

# Prints a line of TYPE (deb or deb-src) for each of the machine's own deb
# entries of its Debian release, for the release RELEASE (a codename; the
# machine's own where empty): the same URIs, components and keyring, and the
# same suites of RELEASE (bookworm-updates is trixie-updates for trixie).
# apt itself reads its sources (one-line lists and deb822 files, disabled
# entries, several URIs and suites to an entry) and lists the index targets
# each deb entry gives; its suites of other releases, or of third-party
# repositories (whose suites are not named after the release), are left
# out. Lists apt has not downloaded are not needed.
# Usage: release_lines TYPE [RELEASE [APT_ETC_FOLDER]]
release_lines() {
  local type=$1 wanted=${2:-} etc=${3:-} codename targets uri suite entry
  local components keyring
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || {
    echo "no release codename in /etc/os-release" >&2
    return 1
  }
  wanted=${wanted:-$codename}
  targets=$(release_targets "$codename" "$etc") || return 1
  while IFS=$'\t' read -r uri suite entry components; do
    [ -n "$uri" ] || continue # no entry of the release at all
    keyring=$(entry_keyring "$entry") || return 1
    echo "$type ${keyring:+[signed-by=$keyring] }$uri" \
      "$wanted${suite#"$codename"} $components"
  done <<<"$targets"
}

# Prints, for each URI and suite of CODENAME that the machine's deb entries
# (or those of APT_ETC_FOLDER) name, a line of the URI, the suite, the entry
# apt read them from (FILE:NUMBER) and the components, tab-separated. apt
# adds a slash to each URI, which the deb-src lines leave out as the
# entries mostly do.
# Usage: release_targets CODENAME [APT_ETC_FOLDER]
release_targets() {
  local codename=$1 etc=${2:-} options=()
  [ -z "$etc" ] || options+=(-o Dir::Etc::SourceList="$etc/sources.list"
    -o Dir::Etc::SourceParts="$etc/sources.list.d")
  # The package cache apt builds to list the targets stays in memory, so
  # that a listing for other sources never rewrites the machine's.
  options+=(-o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  local listing
  listing=$(apt-get "${options[@]}" indextargets --no-release-info \
    --format $'$(REPO_URI)\t$(RELEASE)\t$(SOURCESENTRY)\t$(COMPONENT)' \
    'Target-Of: deb') || return 1
  # One target per component, architecture and kind of index: the
  # components of a URI and suite are gathered in apt's order.
  awk -F '\t' -v codename="$codename" '
    $2 != codename && index($2, codename "-") != 1 { next }
    {
      key = $1 "\t" $2
      if (!(key in entry)) { order[++count] = key; entry[key] = $3 }
      if (!(key SUBSEP $4 in seen)) {
        seen[key, $4] = 1
        components[key] = components[key] (components[key] == "" ? "" : " ") $4
      }
    }
    END {
      for (i = 1; i <= count; i++) {
        key = order[i]; sub(/\/\t/, "\t", key)
        print key "\t" entry[order[i]] "\t" components[order[i]]
      }
    }' <<<"$listing"
}

# Prints the keyring of the sources entry apt names FILE:NUMBER, if it names
# one: the signed-by option of line NUMBER of a one-line list, or the
# Signed-By field of the NUMBERth stanza of a deb822 file, where apt counts
# neither comments nor stanzas of comments only. apt lists no entry's
# keyring, and wants the same one on all entries of a URI and suite. A key
# written into the field itself stays out: the machine's keyrings are
# trusted then.
# Usage: entry_keyring FILE:NUMBER
entry_keyring() {
  local file=${1%:*} number=${1##*:} line options option
  case $file in
    *.sources)
      awk -v wanted="$number" '
        /^#/ { next }
        /^[ \t]*$/ { inside = 0; next }
        !inside { inside = 1; stanza++ }
        stanza != wanted { next }
        /^[ \t]/ { if (field) value = value " " $0; next }
        { field = tolower($0) ~ /^signed-by:/ }
        field { value = substr($0, index($0, ":") + 1) }
        END {
          if (value ~ /BEGIN PGP/) exit
          # Several keyrings, one to a line, are a list in a one-line entry.
          n = split(value, keyrings, /[ \t,]+/); list = ""
          for (i = 1; i <= n; i++)
            if (keyrings[i] != "") list = list (list == "" ? "" : ",") keyrings[i]
          print list
        }' "$file"
      ;;
    *)
      line=$(sed -n "${number}p" "$file") || return 1
      [[ $line =~ ^[[:space:]]*deb[[:space:]]+\[([^]]*)\] ]] || return 0
      read -ra options <<<"${BASH_REMATCH[1]}"
      for option in "${options[@]}"; do
        [[ $option != signed-by=* ]] || echo "${option#signed-by=}"
      done
      ;;
  esac
}

# Runs apt-get with the project's own configuration kept in FOLDER: its
# deb-src list, its package lists and its download cache. The rest of apt's
# configuration (keyrings, proxies) is the machine's.
# Usage: private_apt_get FOLDER apt-get-arguments...
private_apt_get() {
  local folder=$1
  shift
  local options=(-o Dir::Etc::SourceList="$folder/sources.list"
    -o Dir::Etc::SourceParts="$folder/sources.list.d"
    -o Dir::State="$folder/state" -o Dir::State::Lists="$folder/lists"
    -o Dir::Cache="$folder/cache"
    -o Dir::State::Status=/var/lib/dpkg/status)
  # apt downloads as its unprivileged _apt user, who cannot enter a folder in
  # root's home; root downloads itself there instead.
  [ "$(id -u)" -ne 0 ] || options+=(-o APT::Sandbox::User=root)
  apt-get "${options[@]}" "$@"
}

# Unpacks the Debian source of PACKAGE at VERSION (Debian's patches applied)
# into DESTINATION, fetching it through a private apt configuration kept in
# FOLDER. Does nothing when DESTINATION is already complete. Runs sharing
# FOLDER fetch one at a time, as apt's lists and downloads there are one:
# a second run waits for the first, then finds the source unpacked.
# Usage: fetch_debian_source FOLDER PACKAGE VERSION DESTINATION
fetch_debian_source() {
  local folder=$1 package=$2 version=$3 destination=$4
  [ -f "$destination/.unpacked" ] && return 0
  with_lock "$folder.lock" \
    "fetching the Debian source of $package $version into $destination" \
    fetch_unless_unpacked "$@"
}

fetch_unless_unpacked() {
  [ -f "$4/.unpacked" ] || fetch_into "$@"
}

# fetch_debian_source's fetch, which it runs holding FOLDER's lock: a
# download folder or a DESTINATION without its stamp is from a run cut short.
fetch_into() {
  local folder=$1 package=$2 version=$3 destination=$4
  rm -rf "$folder"/download.*
  mkdir -p "$folder/sources.list.d" "$folder/state" "$folder/lists/partial" \
    "$folder/cache/archives/partial"
  release_source_lines >"$folder/sources.list" || return 1
  [ -s "$folder/sources.list" ] || {
    echo "no deb entries of this release in the machine's apt sources" >&2
    return 1
  }
  echo "Fetching the Debian source of $package $version"
  private_apt_get "$folder" update -qq || return 1
  local download
  download=$(mktemp -d "$folder/download.XXXXXX")
  (cd "$download" && private_apt_get "$folder" source -qq --download-only \
    "$package=$version") || return 1
  dpkg-source --no-check -x "$download"/*.dsc "$download/tree" >/dev/null ||
    return 1
  rm -rf "$destination"
  mkdir -p "$(dirname "$destination")"
  mv "$download/tree" "$destination"
  rm -rf "$download"
  touch "$destination/.unpacked"
}
