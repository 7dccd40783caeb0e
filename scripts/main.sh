#!/bin/sh
# Builds the command-line program and runs it on its built-in sample data: lists the registered
# prototypes and renders each sample screen (samples/*.json, a scenario per screen) to a PNG.
set -e
cd "$(dirname "$0")/.."
./scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
UIPROTO="$BUILD_DIR/uiproto"
echo "== registered prototypes"
"$UIPROTO" list
mkdir -p "$BUILD_DIR/samples"
echo "== sample screens"
for scenario in samples/*.json; do
  name=$(basename "$scenario" .json)
  png="$BUILD_DIR/samples/$name.png"
  "$UIPROTO" render "$scenario" -o "$png"
  echo "$name: $png"
done
