# Debian source packages through an apt configuration of the project's own,
# so that the machine's apt sources stay as they are. Source it after
# tools/cache_lock.sh; it defines functions only.

# Prints a deb-src line for each of the machine's own deb entries of its
# Debian release: the same URIs, suites, components and keyring, read from
# sources.list, the one-line *.list files and the deb822 *.sources files.
# Suites of other releases or of third-party repositories (whose suites are
# not named after the release) are left out.
# Usage: release_source_lines [APT_ETC_FOLDER]
release_source_lines() {
  local etc=${1:-/etc/apt} codename files=()
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || {
    echo "no release codename in /etc/os-release" >&2
    return 1
  }
  [ -f "$etc/sources.list" ] && files+=("$etc/sources.list")
  for file in "$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources; do
    [ -f "$file" ] && files+=("$file")
  done
  [ ${#files[@]} -gt 0 ] || return 0
  awk -v codename="$codename" '
    function wanted(suite) {
      return suite == codename || index(suite, codename "-") == 1
    }
    function emit(uri, suite, components, key) {
      if (!wanted(suite) || components == "") return
      line = "deb-src " (key != "" ? "[signed-by=" key "] " : "") uri " " suite " " components
      if (!(line in seen)) { seen[line] = 1; print line }
    }
    # One deb822 stanza, kept in fields[] until the blank line that ends it.
    function flush(   n, m, uris, suites, i, j, types) {
      types = " " fields["types"] " "
      if (types ~ / deb / && tolower(fields["enabled"]) != "no") {
        n = split(fields["uris"], uris, " "); m = split(fields["suites"], suites, " ")

        for (i = 1; i <= n; i++)
          for (j = 1; j <= m; j++) emit(uris[i], suites[j], fields["components"], fields["signed-by"])
      }
      delete fields; last = ""
    }
    FNR == 1 { if (deb822) flush(); deb822 = FILENAME ~ /\.sources$/ }
    /^[ \t]*#/ { next }  # a comment line; in deb822 it does not end a stanza
    { sub(/#.*/, "") }
    deb822 {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      if ($0 ~ /^[ \t]/) {  # a continuation (an inline key): not a path
        if (last == "signed-by") fields[last] = ""
        next
      }
      name = tolower(substr($0, 1, index($0, ":") - 1))
      value = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value)
      fields[name] = value; last = name
      next
    }
    $1 == "deb" {
      key = ""; i = 2
      if ($2 ~ /^\[/) {  # options, up to the closing bracket
        for (; i <= NF; i++) {
          option = $i; gsub(/[\[\]]/, "", option)
          if (option ~ /^signed-by=/) key = substr(option, 11)
          if ($i ~ /\]$/) { i++; break }
        }
      }
      uri = $i; suite = $(i + 1); components = ""
      for (k = i + 2; k <= NF; k++) components = components (components == "" ? "" : " ") $k
      emit(uri, suite, components, key)
    }
    END { if (deb822) flush() }
  ' "${files[@]}"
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
  release_source_lines >"$folder/sources.list"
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
