#!/bin/sh
# Load run of the backend server with wrk (apt-get install wrk): seeds a fresh database with
# PLAYERS generated players, starts brimvale-server on loopback, runs wrk against it and stops
# the server with SIGTERM. Settings (environment):
#   BUILD=build PLAYERS=100000 DURATION=20s THREADS=4 CONNECTIONS=16 PORT=18080 TITLE=LOADTEST
#   DEEP=50      percent of the leaderboard pages read from a random depth instead of the top
#   DB=postgresql://...   use that (empty) PostgreSQL database instead of a temporary SQLite file
# Run from the repository's root: tools/bench/server-load.sh
set -eu

BUILD=${BUILD:-build}
PLAYERS=${PLAYERS:-100000}
DURATION=${DURATION:-20s}
THREADS=${THREADS:-4}
CONNECTIONS=${CONNECTIONS:-16}
PORT=${PORT:-18080}
TITLE=${TITLE:-LOADTEST}
DEEP=${DEEP:-50}
export TITLE PLAYERS DEEP

command -v wrk >/dev/null || { echo "wrk is not installed: apt-get install wrk" >&2; exit 1; }
cmake --build "$BUILD" --target brimvale-server >/dev/null
SERVER="$BUILD/brimvale-server"

WORK=$(mktemp -d)
SERVER_PID=""
cleanup() {
    [ -n "$SERVER_PID" ] && kill -TERM "$SERVER_PID" 2>/dev/null && wait "$SERVER_PID" || true
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM
DB=${DB:-sqlite:$WORK/load.db}

echo "seeding $PLAYERS players"
"$SERVER" --db "$DB" --title "$TITLE" --seed-players "$PLAYERS" >"$WORK/seed.log"

"$SERVER" --db "$DB" --listen "127.0.0.1:$PORT" --title "$TITLE" >"$WORK/server.log" 2>&1 &
SERVER_PID=$!
until grep -q "serving title" "$WORK/server.log"; do
    kill -0 "$SERVER_PID" 2>/dev/null || { cat "$WORK/server.log" >&2; exit 1; }
    sleep 0.1
done

wrk -t "$THREADS" -c "$CONNECTIONS" -d "$DURATION" --latency \
    -s "$(dirname "$0")/server-load.lua" "http://127.0.0.1:$PORT"

kill -TERM "$SERVER_PID"
wait "$SERVER_PID"
SERVER_PID=""
echo "requests answered, by status:"
grep -o "status=[0-9]*" "$WORK/server.log" | sort | uniq -c
