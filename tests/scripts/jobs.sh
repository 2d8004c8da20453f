#!/usr/bin/env bash
# The build and test scripts run as many jobs as KR_JOBS says, and one a core without it.
set -euo pipefail
lib=$1
got=$(KR_JOBS=3 bash -c 'source "$1"; echo "$KR_JOBS"' _ "$lib")
[ "$got" = 3 ] || { echo "KR_JOBS=3 gave $got jobs"; exit 1; }
got=$(env -u KR_JOBS bash -c 'source "$1"; echo "$KR_JOBS"' _ "$lib")
[ "$got" = "$(nproc)" ] || { echo "without KR_JOBS: $got jobs, $(nproc) cores"; exit 1; }
echo "jobs: KR_JOBS honoured, one a core without it"
