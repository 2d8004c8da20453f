# Shared by scripts/run and scripts/test. Source it; do not run it.

KR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Parallel jobs of the build and the tests: KR_JOBS when set (on a shared machine), else one a core.
KR_JOBS=${KR_JOBS:-$(nproc 2>/dev/null || echo 2)}

# kr_install_packages LIST_FILE...: installs the Debian packages named in the lists when any is missing.
kr_install_packages() {
  local wanted=() missing=() installed pkg
  mapfile -t wanted < <(cat "$@" | sed -e 's/#.*//' -e 's/[[:space:]]*$//' | grep -v '^$' | sort -u)
  [ ${#wanted[@]} -gt 0 ] || return 0
  # One question to dpkg for all of them: a run of a built client should not wait on dozens.
  installed=$(dpkg-query -W -f='${Package}:${Status}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/:install ok installed$//p' || true)
  for pkg in "${wanted[@]}"; do
    grep -qxF "${pkg%%:*}" <<<"$installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Another install on the machine (a second clone's scripts, unattended upgrades) holds dpkg's
  # lock for a while: wait for it rather than fail.
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
}

# The client and its tests are compiled with clang: here it builds the project in less than half
# of GCC's processor time (GCC maps its large precompiled headers whole into every compile). The
# sanitizer build stays with GCC, so both compilers see every line.
KR_CLANG=(-DCMAKE_CXX_COMPILER=clang++)

# kr_build BUILD_DIR BUILD_TYPE [extra cmake args]: configures and builds every target.
# With KR_TARGETS set (a list of target names), builds only those and what they need.
kr_build() {
  local dir=$1 type=$2; shift 2
  # A folder first configured with another compiler is started afresh: CMake would drop its cache by
  # itself on the change, and with it the build type given here.
  local arg want=""
  for arg in "$@"; do
    case $arg in -DCMAKE_CXX_COMPILER=*) want=${arg#*=} ;; esac
  done
  if [ -n "$want" ] && [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$want\$" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  # A folder configured with these same arguments is left to ninja, which runs CMake again by itself
  # when a CMakeLists.txt changed; configuring anyway costs a built client's start seconds.
  local stamp="$dir/kr-configured" args
  args=$(printf '%s\n' "$KR_ROOT" "$type" "$@")
  if [ -f "$dir/build.ninja" ] && [ -f "$dir/CMakeCache.txt" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$args" ]; then
    :
  else
    echo "Configuring a $type build in ${dir#"$KR_ROOT"/} (the first time takes a minute or so)..."
    rm -f "$stamp"
    cmake -S "$KR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    printf '%s\n' "$args" >"$stamp"
  fi
  echo "Building ${KR_TARGETS:-everything} with $KR_JOBS jobs..."
  cmake --build "$dir" -j "$KR_JOBS" ${KR_TARGETS:+--target $KR_TARGETS}
}

# kr_start_xvfb: starts a private Xvfb for the X11 tests (room for many clients: the whole suite shares
# it, and a refused connection reads as a different display), exports its DISPLAY and stops it when the
# calling script exits. Xvfb picks a free display itself, so runs started side by side never share one.
# -noreset: by default the server resets whenever its last client leaves, and refuses connections while
# it does; tests start and end all the time, so a test starting at that moment could not open the display.
# -ardelay: a key xdotool presses is released at once, but under load the release can come late enough
# for the server to repeat it, and a toggle acts twice.
kr_start_xvfb() {
  local out n=""
  out=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -maxclients 2048 -noreset -ardelay 60000 -nolisten tcp +extension XTEST +extension RANDR 3>"$out" >/dev/null 2>&1 &
  KR_XVFB_PID=$!
  trap 'kill "$KR_XVFB_PID" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    n=$(head -n 1 "$out")
    [ -n "$n" ] && break
    sleep 0.1
  done
  rm -f "$out"
  if [ -n "$n" ]; then
    export DISPLAY=":$n"
  else
    echo "Xvfb did not start: X11 tests will be skipped" >&2
  fi
}
