# Shared by ./run and ./test: makes sure the Debian packages the build needs are installed.
# Sourced, not run.
vestrio_packages=(cmake g++ make pkg-config qt6-base-dev libsqlite3-dev sqlite3 libgtest-dev
  libgmock-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils imagemagick fonts-liberation
  at-spi2-core python3-pyatspi poppler-utils desktop-file-utils clang-format)

vestrio_missing_packages() {
  local p
  for p in "${vestrio_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s ' "$p"
  done
}

vestrio_ensure_packages() {
  local missing
  missing=$(vestrio_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >/dev/null || {
      echo "apt-get install failed for: $missing" >&2; return 1; }
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
}

# Extra arguments go to the configure step (./test passes -DVESTRIO_WERROR=ON).
vestrio_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRIO_WERROR=OFF "$@" >/dev/null &&
  cmake --build build -j"$(nproc)"
}
