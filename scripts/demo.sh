#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the client, makes a small sample game, serves it from a
# local FTP host on 127.0.0.1 and starts the client pointed at it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target corvane corvane-host corvane-cli

demo=${CORVANE_DEMO_DIR:-$PWD/demo}
mkdir -p "$demo"
if [ ! -d "$demo/host/Corvane/G00001" ]; then
  ./build/corvane-host new-game --root "$demo/host" --game 1 --size small --seed 1 >"$demo/players.txt"
fi

# The demo publisher's update signing key; the client trusts its public half.
if [ ! -f "$demo/update.key" ]; then
  ./build/corvane-host keygen --out "$demo/update.key" >/dev/null
fi

log=$(mktemp)
./build/corvane-host serve --root "$demo/host" --port 0 >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log" | head -n 1)
  [ -n "$port" ] && break
  kill -0 $server 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$port" ] || { echo "demo: the local game host did not start" >&2; cat "$log" >&2; exit 1; }

cat <<TXT
Local game host on 127.0.0.1:$port, serving $demo/host.
Sign in with   User Name: demo   Password: star1   Game Code: 1
and click "Sign In" to fetch the turn. (Other players of the sample game: $demo/players.txt)
TXT
./build/corvane --host 127.0.0.1 --port "$port" --data-root "$demo/client" \
  --update-keys "$demo/update.key.pub" "$@"
