-- wrk script for brimvale-server (run through server-load.sh). Thread n talks to the n-th of the
-- server processes listed in PORTS (round robin), logs in as PLAYERS_PER_THREAD players of its
-- own and then sends one kind of request, MIX:
--   pages    leaderboard pages of 100, DEEP percent of them from a random depth, the rest from the top
--   updates  WORLD statistic posts, each from the next of the thread's players
--   events   analytics batches of BATCH events (no login), each from the next of the thread's
--            DEVICES simulated devices, as the game's report poster sends them
-- The logins are counted by wrk too (a few per thread, against tens of thousands of requests).

local title = os.getenv("TITLE") or "LOADTEST"
local seeded = tonumber(os.getenv("PLAYERS") or "0")
local deep = tonumber(os.getenv("DEEP") or "0")
local mix = os.getenv("MIX") or "pages"
local logins = tonumber(os.getenv("PLAYERS_PER_THREAD") or "16")
local counter = 0
local sent_logins = 0
local tickets = {}
local threads = 0
local batch_size = tonumber(os.getenv("BATCH") or "50")
local devices = tonumber(os.getenv("DEVICES") or "1000")
local event_names = { "LEVEL_STARTED", "LEVEL_COMPLETED", "LEVEL_STARTED", "LEVEL_FAILED" }

function setup(thread)
    local ports = {}
    for port in string.gmatch(os.getenv("PORTS") or "18080", "%d+") do
        ports[#ports + 1] = port
    end
    local port = ports[threads % #ports + 1]
    threads = threads + 1
    thread.addr = wrk.lookup("127.0.0.1", port)[1]
    thread:set("name", tostring(threads))
end

local function json_headers(ticket)
    local headers = { ["Content-Type"] = "application/json" }
    if ticket then
        headers["Authorization"] = "Bearer " .. ticket
    end
    return headers
end

-- One batch of the poster: a fresh batch id, the device's events a second apart, ending now.
local function event_batch()
    counter = counter + 1
    local device = counter % devices
    local now = os.time() * 1000
    local events = {}
    for i = 1, batch_size do
        local level = (counter + i) % 30
        events[i] = '{"at":' .. (now - (batch_size - i) * 1000) .. ',"name":"' .. event_names[i % 4 + 1] ..
            '","parameters":[["LEVEL_INDEX_NAME","Level_index-' .. level .. '_name-level' .. level .. '"]]}'
    end
    return wrk.format("POST", "/v1/analytics", json_headers(nil),
        '{"batchId":"load-' .. name .. '-' .. string.format("%012d", counter) .. '","deviceId":"load-device-' ..
        name .. '-' .. device .. '","events":[' .. table.concat(events, ",") .. ']}')
end

function request()
    if mix == "events" then
        return event_batch()
    end
    if #tickets < logins then
        -- Until every login has answered, each connection asks again for one of the players.
        sent_logins = sent_logins + 1
        return wrk.format("POST", "/v1/login", json_headers(nil),
            '{"titleId":"' .. title .. '","customId":"load-' .. name .. '-' .. (sent_logins % logins) ..
            '","createAccount":true}')
    end
    counter = counter + 1
    local ticket = tickets[counter % #tickets + 1]
    if mix == "updates" then
        return wrk.format("POST", "/v1/statistic", json_headers(ticket),
            '{"statistic":"WORLD","value":' .. (counter % 300) .. '}')
    end
    local start = 0
    if math.random(1, 100) <= deep and seeded > 100 then
        start = math.random(0, seeded - 100)
    end
    return wrk.format("POST", "/v1/leaderboard", json_headers(ticket),
        '{"statistic":"WORLD","startPosition":' .. start .. '}')
end

function response(status, headers, body)
    if #tickets < logins and status == 200 then
        local ticket = body:match('"sessionTicket":"(%x+)"')
        if ticket then
            tickets[#tickets + 1] = ticket
        end
    end
end
