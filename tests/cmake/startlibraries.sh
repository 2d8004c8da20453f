#!/usr/bin/env bash
# The program starts without the modules it loads at run time: neither the web engine (QtWebKit and
# the libraries under it) nor the SIP stack is among the shared libraries the dynamic loader maps
# before main, and both modules lie beside the program, where it looks for them.
# Usage: startlibraries.sh <program>
set -euo pipefail
program=$1
folder=$(dirname "$program")
# The loader lists what it would map and exits without running the program.
libraries=$(LD_TRACE_LOADED_OBJECTS=1 "$program")
status=0
for pattern in 'libQt5WebKit' 'libqmlui_webkit' 'liblinphone' 'libmediastreamer' 'libtelephony_sip'; do
  if grep -q "$pattern" <<<"$libraries"; then
    echo "FAIL: $program maps $pattern at its start:"
    grep "$pattern" <<<"$libraries"
    status=1
  fi
done
for module in libqmlui_webkit.so libtelephony_sip.so; do
  if [ ! -f "$folder/$module" ]; then
    echo "FAIL: $module is not beside $program"
    status=1
  fi
done
[ $status -eq 0 ] && echo "PASS: $(wc -l <<<"$libraries") shared objects at the start, none of the run-time modules"
exit $status
