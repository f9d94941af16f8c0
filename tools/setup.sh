# Shared by ./play and ./check, which source it from the repository's root.

install_packages() {
  local wanted installed missing as_root=()
  wanted=$(grep -v -e '^#' -e '^$' tools/packages.txt | sort)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; the equivalents of tools/packages.txt must be installed." >&2
    return
  fi
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "== Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update || echo "Going on with the package lists that are here." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Builds the given targets of a preset, with no more compilers at once than there are cores, or gigabytes of memory.
build() {
  local preset=$1 folder=build cores gigabytes
  shift
  [[ $preset == default ]] || folder=build-$preset
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  if [[ ! -f $folder/build.ninja ]]; then
    echo "== Building for the first time, which takes some minutes"
    cmake --preset "$preset"
  fi
  cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}" --target "$@"
}
