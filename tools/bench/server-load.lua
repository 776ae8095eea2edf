-- wrk script for brimvale-server (run through server-load.sh). Each wrk thread logs in once as a
-- player of its own, then sends a game's mix: mostly leaderboard pages from the top or a random
-- start (DEEP percent of the pages, default 50), one statistic post in ten.

local title = os.getenv("TITLE") or "LOADTEST"
local seeded = tonumber(os.getenv("PLAYERS") or "0")
local deep = tonumber(os.getenv("DEEP") or "50")
local counter = 0
local ticket = nil
local threads = 0

function setup(thread)
    threads = threads + 1
    thread:set("name", tostring(threads))
end

local function json_headers()
    local headers = { ["Content-Type"] = "application/json" }
    if ticket then
        headers["Authorization"] = "Bearer " .. ticket
    end
    return headers
end

function request()
    if not ticket then
        return wrk.format("POST", "/v1/login", json_headers(),
            '{"titleId":"' .. title .. '","customId":"load-' .. name .. '","createAccount":true}')
    end
    counter = counter + 1
    if counter % 10 == 0 then
        return wrk.format("POST", "/v1/statistic", json_headers(),
            '{"statistic":"WORLD","value":' .. (counter % 300) .. '}')
    end
    local start = 0
    if math.random(1, 100) <= deep and seeded > 100 then
        start = math.random(0, seeded - 100)
    end
    return wrk.format("POST", "/v1/leaderboard", json_headers(),
        '{"statistic":"WORLD","startPosition":' .. start .. '}')
end

function response(status, headers, body)
    if not ticket and status == 200 then
        ticket = body:match('"sessionTicket":"(%x+)"')
    end
end
