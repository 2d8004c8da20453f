#!/usr/bin/env bash
# Configures the fixture project twice: the program, a test and a benchmark may link the hub; a
# lower library may not, and configuring must fail naming it.
set -u
cmake_dir=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cmake -S "$fixture" -B "$work/allowed" -DKR_CMAKE_DIR="$cmake_dir" >"$work/allowed.log" 2>&1; then
  echo "FAIL: the program, a test and a benchmark linking the hub were refused"
  cat "$work/allowed.log"
  exit 1
fi
if cmake -S "$fixture" -B "$work/offender" -DKR_CMAKE_DIR="$cmake_dir" -DOFFENDER=ON >"$work/offender.log" 2>&1; then
  echo "FAIL: a lower library linking the hub was accepted"
  exit 1
fi
if ! grep -q "Only prog, tests and benchmarks may link hub; linked by: lower" "$work/offender.log"; then
  echo "FAIL: the refusal does not name the offender"
  cat "$work/offender.log"
  exit 1
fi
echo "PASS"
