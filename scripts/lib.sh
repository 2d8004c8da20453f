# Shared by scripts/run and scripts/test. Source it; do not run it.

KR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KR_JOBS=$(nproc 2>/dev/null || echo 2)

# kr_install_packages LIST_FILE...: installs the Debian packages named in the lists when any is missing.
kr_install_packages() {
  local missing=() pkg
  while read -r pkg; do
    [ -n "$pkg" ] || continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done < <(cat "$@" | sed -e 's/#.*//' -e 's/[[:space:]]*$//' | grep -v '^$' | sort -u)
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# kr_build BUILD_DIR BUILD_TYPE [extra cmake args]
kr_build() {
  local dir=$1 type=$2; shift 2
  cmake -S "$KR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" -j "$KR_JOBS"
}

# kr_start_xvfb: starts a private Xvfb for the X11 tests, exports its DISPLAY and stops it when the
# calling script exits.
kr_start_xvfb() {
  local n
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp +extension XTEST +extension RANDR >/dev/null 2>&1 &
    KR_XVFB_PID=$!
    trap 'kill "$KR_XVFB_PID" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    return 0
  done
}
