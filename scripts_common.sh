# Shared by play.sh and test.sh: install the Debian packages that are missing.
ZORVANT_PACKAGES="build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libfluidsynth-dev libcairo2-dev zlib1g-dev
  fonts-ipafont-mincho timgm6mb-soundfont
  libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev
  clang-format clang-tidy"

zorvant_install_missing() {
  local missing=()
  for p in $ZORVANT_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

zorvant_jobs() { nproc 2>/dev/null || echo 4; }
