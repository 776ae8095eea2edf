#!/bin/sh
# Load run of the backend server with wrk (apt-get install wrk): seeds a fresh database with
# PLAYERS generated players, starts PROCESSES brimvale-server processes on consecutive loopback
# ports, each pinned to two cores of its own, and runs wrk (pinned to other cores, its threads
# spread over the processes) once per entry of RUNS, then stops everything. Settings (environment):
#   BUILD=build PLAYERS=100000 DURATION=15 (seconds per run) TITLE=LOADTEST PORT=18080
#   PROCESSES=1         server processes; process i (from 0) runs on cores 2i and 2i+1
#   SERVER_THREADS=16   request threads per process (each holds one PostgreSQL connection)
#   THREADS=4 CONNECTIONS=32 WRK_CORES=10-14   wrk, over all processes together
#   RUNS="pages-top pages-deep updates"   leaderboard pages from the top, pages of which half
#                       start at a random depth, WORLD statistic posts; "events": analytics
#                       batches of BATCH=50 events from DEVICES=1000 simulated devices per wrk
#                       thread (the intake; PLAYERS=0 skips most of the seeding)
#   DB=postgresql://... use that (empty) PostgreSQL database
#   DB=postgresql       start a throwaway PostgreSQL 15 cluster (as user nobody, Unix socket only,
#                       in a temporary folder) on cores POSTGRES_CORES=4-9, and stop it at the end
#   (no DB)             a temporary SQLite file; SQLite serves one process only
# Halfway through each run it prints the load and the server's and PostgreSQL's processes from `top`.
# Run from the repository's root: tools/bench/server-load.sh
set -eu

BUILD=${BUILD:-build}
PLAYERS=${PLAYERS:-100000}
DURATION=${DURATION:-15}
PROCESSES=${PROCESSES:-1}
SERVER_THREADS=${SERVER_THREADS:-16}
THREADS=${THREADS:-4}
CONNECTIONS=${CONNECTIONS:-32}
WRK_CORES=${WRK_CORES:-10-14}
POSTGRES_CORES=${POSTGRES_CORES:-4-9}
PORT=${PORT:-18080}
TITLE=${TITLE:-LOADTEST}
RUNS=${RUNS:-pages-top pages-deep updates}
PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
export TITLE PLAYERS
export BATCH=${BATCH:-50} DEVICES=${DEVICES:-1000}

command -v wrk >/dev/null || { echo "wrk is not installed: apt-get install wrk" >&2; exit 1; }
cmake --build "$BUILD" --target brimvale-server >/dev/null
SERVER="$BUILD/brimvale-server"
LUA="$(cd "$(dirname "$0")" && pwd)/server-load.lua"

WORK=$(mktemp -d)
SERVER_PIDS=""
PG_DATA=""
stop_servers() {
    for pid in $SERVER_PIDS; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in $SERVER_PIDS; do wait "$pid" 2>/dev/null || true; done
    SERVER_PIDS=""
}
cleanup() {
    stop_servers
    if [ -n "$PG_DATA" ]; then
        runuser -u nobody -- "$PG_BIN/pg_ctl" -D "$PG_DATA" -m fast -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

DB=${DB:-sqlite:$WORK/load.db}
if [ "$DB" = postgresql ]; then
    # A cluster of our own: nothing of the machine's PostgreSQL is touched. It refuses to run as
    # root, hence nobody; it listens on a socket in the temporary folder only.
    chmod 755 "$WORK"
    mkdir "$WORK/pg"
    chown nobody "$WORK/pg"
    PG_DATA="$WORK/pg/data"
    runuser -u nobody -- "$PG_BIN/initdb" -D "$PG_DATA" -U nobody --auth=trust >"$WORK/initdb.log"
    runuser -u nobody -- taskset -c "$POSTGRES_CORES" "$PG_BIN/pg_ctl" -D "$PG_DATA" -w -l "$WORK/pg/log" \
        -o "-c listen_addresses='' -c unix_socket_directories=$WORK/pg -c shared_buffers=1GB -c max_connections=200" \
        start >/dev/null
    runuser -u nobody -- "$PG_BIN/createdb" -h "$WORK/pg" -U nobody brimvale
    DB="postgresql://nobody@/brimvale?host=$WORK/pg"
fi
case "$DB" in
    sqlite:*) [ "$PROCESSES" -eq 1 ] || { echo "SQLite serves one process only: PROCESSES=1" >&2; exit 1; } ;;
esac

echo "seeding $PLAYERS players"
start=$(date +%s)
"$SERVER" --db "$DB" --title "$TITLE" --seed-players "$PLAYERS" >"$WORK/seed.log"
echo "seeded in $(($(date +%s) - start)) s"

PORTS=""
i=0
while [ "$i" -lt "$PROCESSES" ]; do
    port=$((PORT + i))
    taskset -c "$((2 * i)),$((2 * i + 1))" "$SERVER" --db "$DB" --listen "127.0.0.1:$port" --title "$TITLE" \
        --threads "$SERVER_THREADS" >"$WORK/server-$i.log" 2>&1 &
    SERVER_PIDS="$SERVER_PIDS $!"
    until grep -q "serving title" "$WORK/server-$i.log"; do
        kill -0 "$!" 2>/dev/null || { cat "$WORK/server-$i.log" >&2; exit 1; }
        sleep 0.1
    done
    echo "server $i on 127.0.0.1:$port, cores $((2 * i)),$((2 * i + 1))"
    PORTS="$PORTS $port"
    i=$((i + 1))
done
export PORTS

for run in $RUNS; do
    case "$run" in
        pages-top) MIX=pages DEEP=0 ;;
        pages-deep) MIX=pages DEEP=50 ;;
        updates) MIX=updates DEEP=0 ;;
        events) MIX=events DEEP=0 ;;
        *) echo "unknown run $run (pages-top, pages-deep, updates, events)" >&2; exit 1 ;;
    esac
    export MIX DEEP
    echo "== $run: wrk -t $THREADS -c $CONNECTIONS -d ${DURATION}s on cores $WRK_CORES"
    (sleep $((DURATION / 2)) && top -b -n1 -w 160 | awk '
        NR == 1 { print }
        $12 == "brimvale-server" { printf "  brimvale-server %s: %s%% CPU\n", $1, $9 }
        $12 == "postgres" { pg += $9; n++ }
        END { if (n) printf "  postgres: %d processes, %.0f%% CPU together\n", n, pg }') >"$WORK/top" &
    TOP_PID=$!
    taskset -c "$WRK_CORES" wrk -t "$THREADS" -c "$CONNECTIONS" -d "${DURATION}s" --latency -s "$LUA" \
        "http://127.0.0.1:$PORT" >"$WORK/wrk"
    wait "$TOP_PID"
    grep -E "Requests/sec|Non-2xx|Socket errors|^ +(50|99)%" "$WORK/wrk"
    if [ "$run" = events ]; then
        awk -v batch="${BATCH:-50}" '/Requests\/sec/ { printf "Events/sec: %.0f (batches of %d)\n", $2 * batch, batch }' "$WORK/wrk"
    fi
    echo "top, halfway:"
    cat "$WORK/top"
done

stop_servers
echo "requests answered, by status:"
cat "$WORK"/server-*.log | grep -o "status=[0-9]*" | sort | uniq -c
