#!/bin/sh
# Installs the Debian packages the build needs when they are missing (a fresh machine of this
# kind has the compiler, CMake, GoogleTest and Google Benchmark already). Lua 5.4 is the
# benchmarks' yardstick, so that a fresh machine measures against it. Clang 16 with its
# sanitizer and libFuzzer runtimes builds the second, sanitized tree of scripts/test.sh (Debian's
# clang 14 cannot compile std::source_location).
set -e
PACKAGES="cmake g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev pkg-config libpango1.0-dev
  libcairo2-dev fonts-dejavu-core liblua5.4-dev clang-16 libclang-rt-16-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
fi
