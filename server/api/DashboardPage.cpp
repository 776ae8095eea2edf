/*
 * Keeps the operators' dashboard as two compile-time strings, an HTML page and the script it
 * loads, and hands out views of them. The page is an empty frame: a token form, a hidden main part
 * and tables with headings but no rows. In the browser the script takes the operator's token,
 * sends it with each JSON query under /admin/api, and fills the tables and charts from the
 * answers. The two texts are tied together by element ids, class names and column order, so a
 * change to one usually needs a matching change in the other. Nothing here is written at run time.
 */
#include "api/DashboardPage.h"

namespace brimvale::server {

namespace {

// The script finds elements by id, so renaming one here breaks its lookup there. Column order is
// shared too: loadFunnel writes the level, then started, completed, failed, skipped, players and
// stopped, matching the seven headings. The chart code uses field names as class names, so a bar
// for "failed" gets its colour from rect.failed; the legend squares are spans, which need
// background where SVG needs fill. The script tags stand last, d3 before dashboard.js, because the
// script looks up its elements and may draw as soon as it runs. The text must not contain the
// closing delimiter of this raw string.
constexpr std::string_view Page = R"HTML(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Brimvale operators</title>
<style>
  body { font-family: "DejaVu Sans", sans-serif; margin: 0; background: #f4f1ea; color: #2b2620; }
  header { background: #5b3a1e; color: #fff; padding: 10px 16px; display: flex; flex-wrap: wrap;
           align-items: center; gap: 12px; }
  header h1 { font-size: 18px; margin: 0; flex: 1 1 auto; }
  nav a { color: #ffe2a8; margin-right: 10px; text-decoration: none; font-size: 14px; }
  main { padding: 12px 16px; max-width: 1100px; margin: 0 auto; }
  section { background: #fff; border-radius: 8px; padding: 12px; margin-bottom: 16px;
            box-shadow: 0 1px 3px rgba(0,0,0,.15); overflow-x: auto; }
  h2 { font-size: 16px; margin: 0 0 8px; }
  table { border-collapse: collapse; font-size: 13px; min-width: 100%; }
  th, td { padding: 4px 8px; border-bottom: 1px solid #e4ddd0; text-align: right; white-space: nowrap; }
  th:first-child, td:first-child { text-align: left; }
  td.name { text-align: left; }
  tr.hidden td { color: #999; text-decoration: line-through; }
  .note { font-size: 12px; color: #6d6357; margin: 4px 0 8px; }
  .error { color: #b00020; font-size: 13px; white-space: pre-wrap; }
  .ok { color: #1b6e20; font-size: 13px; }
  button { background: #8a5a2b; color: #fff; border: 0; border-radius: 4px; padding: 4px 10px; cursor: pointer; }
  button.quiet { background: #d8cbb6; color: #2b2620; }
  input, select, textarea { font: inherit; font-size: 13px; }
  textarea { width: 100%; box-sizing: border-box; font-family: "DejaVu Sans Mono", monospace; }
  #login { max-width: 360px; margin: 60px auto; }
  #login input { width: 100%; box-sizing: border-box; margin: 8px 0; padding: 6px; }
  svg text { font-size: 11px; fill: #2b2620; }
  .legend span { display: inline-block; width: 10px; height: 10px; margin: 0 4px 0 10px; }
  rect.started, .legend .started { fill: #8a5a2b; background: #8a5a2b; }
  rect.completed, .legend .completed { fill: #4f8a3a; background: #4f8a3a; }
  rect.failed, .legend .failed { fill: #c0392b; background: #c0392b; }
  rect.revenue, .legend .revenue { fill: #2c6fa8; background: #2c6fa8; }
  table + table { margin-top: 12px; }
  @media (max-width: 600px) {
    main { padding: 8px; } section { padding: 8px; }
    th, td { padding: 3px 4px; } td:first-child { white-space: normal; word-break: break-all; }
  }
</style>
</head>
<body>
<header><h1>Brimvale operators</h1>
  <nav id="menu" hidden><a href="#funnel-view">Funnel</a><a href="#retention-view">Retention</a><a href="#ads-view">Ads</a>
  <a href="#economy-view">Economy</a><a href="#boards-view">Leaderboards</a><a href="#config-view">Remote configuration</a>
  <button class="quiet" id="leave" type="button">Forget token</button></nav>
</header>
<section id="login">
  <h2>Operator token</h2>
  <form id="token-form">
    <label for="token">The server's BRIMVALE_OPERATOR_TOKEN</label>
    <input id="token" type="password" autocomplete="off" required>
    <button id="enter" type="submit">Open the dashboard</button>
    <p class="error" id="login-error"></p>
  </form>
</section>
<main id="dashboard" hidden>
  <p class="error" id="dashboard-error"></p>
  <section id="funnel-view"><h2>Level funnel</h2>
    <p class="note">Per level (1 is the first): levels started, completed, failed and skipped, players who started
      it, and players whose last level started is this one (where they stopped).</p>
    <div class="legend"><span class="started"></span>started<span class="completed"></span>completed<span class="failed"></span>failed</div>
    <div id="funnel-chart"></div>
    <table id="funnel"><thead><tr><th>Level</th><th>Started</th><th>Completed</th><th>Failed</th><th>Skipped</th>
      <th>Players</th><th>Stopped here</th></tr></thead><tbody></tbody></table>
  </section>
  <section id="retention-view"><h2>Retention by install day</h2>
    <table id="retention"><thead><tr><th>Install day</th><th>Devices</th><th>Day 1</th><th>Day 7</th></tr></thead><tbody></tbody></table>
  </section>
  <section id="ads-view"><h2>Ads</h2>
    <p class="note">Per day: interstitials and rewarded videos shown, and the revenue of the paid impressions.</p>
    <div class="legend"><span class="revenue"></span>revenue per day (all currencies)</div>
    <div id="ads-chart"></div>
    <table id="ads"><thead><tr><th>Day</th><th>Interstitials</th><th>Rewarded</th><th>Paid impressions</th><th>Revenue</th></tr></thead><tbody></tbody></table>
  </section>
  <section id="economy-view"><h2>Economy</h2>
    <p class="note">Coin payments by what they bought (one payment per castle stage or skin), and skins unlocked otherwise.</p>
    <table id="economy-totals"><thead><tr><th>Source</th><th>Payments</th></tr></thead><tbody></tbody></table>
    <table id="economy"><thead><tr><th>Day</th><th>Castle stages</th><th>Skins for coins</th><th>Skins by video</th><th>Skins by share</th></tr></thead><tbody></tbody></table>
  </section>
  <section id="boards-view"><h2>Leaderboards</h2>
    <label>Board <input id="board-name" value="WORLD" size="14"></label> <button id="board-load" type="button">Show</button>
    <p class="note">Rename or hide an abusive display name; a hidden player is left out of the game's boards.</p>
    <p id="board-message"></p>
    <table id="board"><thead><tr><th>#</th><th>Display name</th><th>Level</th><th>Player</th><th></th></tr></thead><tbody></tbody></table>
  </section>
  <section id="config-view"><h2>Remote configuration</h2>
    <p class="note" id="config-version"></p>
    <table id="config-keys"><thead><tr><th>Key</th><th>Kind</th><th>Value</th></tr></thead><tbody></tbody></table>
    <label>Cache seconds <input id="config-cache" type="number" min="0" max="604800" value="0"></label>
    <button id="config-save" type="button">Save as a new version</button>
    <p id="config-message"></p>
    <h2>Versions</h2>
    <table id="config-history"><thead><tr><th>Version</th><th>Saved</th><th>Cache</th><th>Restored from</th><th></th></tr></thead><tbody></tbody></table>
  </section>
</main>
<script src="/admin/lib/d3.min.js"></script>
<script src="/admin/dashboard.js"></script>
</body>
</html>
)HTML";

// A raw string keeps backslashes as typed, which the pattern in typed() needs. ask() carries all
// server traffic: a 401 drops the stored token, shows the login form and throws 'refused', which
// showDashboard leaves unprinted because the form already explains it. Blank configuration inputs
// are left out of a save; the others go through typed(): for a wholeNumber key "12" becomes the
// number 12, "1.5" passes through JSON.parse as 1.5, and "abc" stays text for the server to
// refuse. The charts use the d3 version 3 interface (d3.scale.ordinal, rangeRoundBands), which
// version 4 removed, so the library served must be version 3.
constexpr std::string_view Script = R"JS('use strict';
(function () {
  var tokenKey = 'brimvaleOperatorToken';
  function $(id) { return document.getElementById(id); }
  function token() { return sessionStorage.getItem(tokenKey); }

  function ask(method, path, body) {
    var options = { method: method, headers: { 'Authorization': 'Bearer ' + token() }, cache: 'no-store' };
    if (body !== undefined) {
      options.headers['Content-Type'] = 'application/json';
      options.body = JSON.stringify(body);
    }
    return fetch(path, options).then(function (response) {
      return response.json().catch(function () { return {}; }).then(function (json) {
        if (response.status === 401) {
          sessionStorage.removeItem(tokenKey);
          showLogin('The server refused this token.');
          throw new Error('refused');
        }
        if (!response.ok) {
          var message = json.error ? json.error.message : 'status ' + response.status;
          throw new Error(message);
        }
        return json;
      });
    });
  }

  function cell(row, text, className) {
    var td = document.createElement('td');
    td.textContent = text;
    if (className) { td.className = className; }
    row.appendChild(td);
    return td;
  }
  function rows(tableId, list, fill) {
    var body = $(tableId).querySelector('tbody');
    body.textContent = '';
    list.forEach(function (item, i) {
      var tr = document.createElement('tr');
      fill(tr, item, i);
      body.appendChild(tr);
    });
  }
  function money(micros) {
    return Object.keys(micros).map(function (currency) {
      return (micros[currency] / 1e6).toFixed(2) + ' ' + currency;
    }).join(', ');
  }

  // Grouped bars, one group per label; `series` names the fields and their colour classes.
  function bars(targetId, data, label, series, format) {
    var target = d3.select('#' + targetId);
    target.selectAll('*').remove();
    if (!data.length || typeof d3 === 'undefined') { return; }
    var width = Math.max(260, Math.min(1060, target.node().clientWidth || 600)), height = 180;
    var margin = { top: 8, right: 8, bottom: 24, left: 40 };
    var x = d3.scale.ordinal().domain(data.map(label)).rangeRoundBands([0, width - margin.left - margin.right], 0.2);
    var inner = d3.scale.ordinal().domain(series).rangeRoundBands([0, x.rangeBand()], 0.05);
    var top = d3.max(data, function (d) { return d3.max(series, function (s) { return d[s]; }); }) || 1;
    var y = d3.scale.linear().domain([0, top]).nice().range([height - margin.top - margin.bottom, 0]);
    var svg = target.append('svg').attr('width', width).attr('height', height)
      .append('g').attr('transform', 'translate(' + margin.left + ',' + margin.top + ')');
    svg.append('g').attr('transform', 'translate(0,' + y(0) + ')')
      .call(d3.svg.axis().scale(x).orient('bottom'));
    svg.append('g').call(d3.svg.axis().scale(y).orient('left').ticks(4).tickFormat(d3.format(format || 'd')));
    var group = svg.selectAll('g.bar').data(data).enter().append('g').attr('class', 'bar')
      .attr('transform', function (d) { return 'translate(' + x(label(d)) + ',0)'; });
    series.forEach(function (s) {
      group.append('rect').attr('class', s).attr('x', inner(s)).attr('width', inner.rangeBand())
        .attr('y', function (d) { return y(d[s]); })
        .attr('height', function (d) { return y(0) - y(d[s]); });
    });
    svg.selectAll('path, line').style({ fill: 'none', stroke: '#6d6357' });
  }

  function loadFunnel() {
    return ask('GET', '/admin/api/funnel').then(function (funnel) {
      rows('funnel', funnel.levels, function (tr, level) {
        tr.setAttribute('data-level', level.index + 1);
        cell(tr, String(level.index + 1), 'level');
        ['started', 'completed', 'failed', 'skipped', 'players', 'stopped'].forEach(function (field) {
          cell(tr, String(level[field]), field);
        });
      });
      bars('funnel-chart', funnel.levels, function (d) { return String(d.index + 1); },
           ['started', 'completed', 'failed']);
    });
  }
  function loadRetention() {
    return ask('GET', '/admin/api/retention').then(function (retention) {
      rows('retention', retention.days, function (tr, day) {
        cell(tr, day.day); cell(tr, String(day.installs));
        cell(tr, day.day1 + ' (' + Math.round(100 * day.day1 / day.installs) + '%)');
        cell(tr, day.day7 + ' (' + Math.round(100 * day.day7 / day.installs) + '%)');
      });
    });
  }
  function loadAds() {
    return ask('GET', '/admin/api/ads').then(function (ads) {
      rows('ads', ads.days, function (tr, day) {
        cell(tr, day.day); cell(tr, String(day.interstitials), 'interstitials');
        cell(tr, String(day.rewarded), 'rewarded'); cell(tr, String(day.paidImpressions), 'paid');
        cell(tr, money(day.revenueMicros), 'revenue');
      });
      bars('ads-chart', ads.days.map(function (day) {
        var micros = 0;
        Object.keys(day.revenueMicros).forEach(function (c) { micros += day.revenueMicros[c]; });
        return { day: day.day.slice(5), revenue: micros / 1e6 };
      }), function (d) { return d.day; }, ['revenue'], '.2f');
    });
  }
  function loadEconomy() {
    return ask('GET', '/admin/api/economy').then(function (economy) {
      var names = { castleStages: 'Castle stages', skins: 'Skins' };
      rows('economy-totals', economy.coinPayments, function (tr, paid) {
        cell(tr, names[paid.source] || paid.source); cell(tr, String(paid.payments));
      });
      rows('economy', economy.days, function (tr, day) {
        cell(tr, day.day); cell(tr, String(day.castleStages)); cell(tr, String(day.skins));
        cell(tr, String(day.skinsByVideo)); cell(tr, String(day.skinsByShare));
      });
    });
  }

  function boardMessage(text, ok) {
    $('board-message').textContent = text;
    $('board-message').className = ok ? 'ok' : 'error';
  }
  function loadBoard() {
    var name = $('board-name').value.trim();
    return ask('GET', '/admin/api/leaderboard?statistic=' + encodeURIComponent(name)).then(function (board) {
      rows('board', board.entries, function (tr, entry) {
        if (entry.hidden) { tr.className = 'hidden'; }
        cell(tr, String(entry.row + 1)); cell(tr, entry.displayName, 'name');
        cell(tr, String(entry.value)); cell(tr, entry.playerId);
        var actions = cell(tr, '');
        var rename = document.createElement('button');
        rename.type = 'button'; rename.textContent = 'Rename';
        rename.onclick = function () {
          var next = prompt('New display name for ' + entry.playerId, entry.displayName);
          if (next === null) { return; }
          ask('POST', '/admin/api/players/display-name', { playerId: entry.playerId, displayName: next })
            .then(function () { boardMessage('Renamed.', true); return loadBoard(); })
            .catch(function (e) { boardMessage(e.message, false); });
        };
        var hide = document.createElement('button');
        hide.type = 'button'; hide.className = 'quiet'; hide.textContent = entry.hidden ? 'Show' : 'Hide';
        hide.onclick = function () {
          ask('POST', '/admin/api/players/hidden', { playerId: entry.playerId, hidden: !entry.hidden })
            .then(function () { boardMessage(entry.hidden ? 'Shown again.' : 'Hidden from the boards.', true); return loadBoard(); })
            .catch(function (e) { boardMessage(e.message, false); });
        };
        actions.appendChild(rename); actions.appendChild(document.createTextNode(' ')); actions.appendChild(hide);
      });
    }).catch(function (e) { boardMessage(e.message, false); });
  }

  var configKeys = [];
  function configMessage(text, ok) {
    $('config-message').textContent = text;
    $('config-message').className = ok ? 'ok' : 'error';
  }
  // What the operator typed, in the key's kind where it reads as one; anything else is sent as
  // typed so the server names the key and the kind it expected.
  function typed(kind, text) {
    if (kind === 'wholeNumber' && /^-?\d+$/.test(text)) { return Number(text); }
    if (kind === 'flag' && (text === 'true' || text === 'false')) { return text === 'true'; }
    if (kind === 'text') { return text; }
    try { return JSON.parse(text); } catch (e) { return text; }
  }
  function loadConfig() {
    return ask('GET', '/admin/api/remote-config').then(function (config) {
      configKeys = config.keys;
      $('config-version').textContent = config.version ? 'Served: version ' + config.version
        : 'No version saved yet: the game keeps its shipped values.';
      $('config-cache').value = config.cacheSeconds;
      rows('config-keys', config.keys, function (tr, key) {
        cell(tr, key.key); cell(tr, key.kind);
        var input = document.createElement('input');
        input.id = 'config-' + key.key; input.size = 18;
        input.placeholder = 'game default';
        if (key.key in config.values) {
          var value = config.values[key.key];
          input.value = typeof value === 'string' ? value : JSON.stringify(value);
        }
        cell(tr, '').appendChild(input);
      });
      rows('config-history', config.history, function (tr, version) {
        cell(tr, String(version.version)); cell(tr, new Date(version.createdAt).toISOString().replace('T', ' ').slice(0, 19));
        cell(tr, String(version.cacheSeconds)); cell(tr, version.restoredFrom ? String(version.restoredFrom) : '');
        var actions = cell(tr, '');
        if (version.version !== config.version) {
          var restore = document.createElement('button');
          restore.type = 'button'; restore.textContent = 'Restore';
          restore.onclick = function () {
            ask('POST', '/admin/api/remote-config/restore', { version: version.version })
              .then(function (answer) { configMessage('Restored version ' + answer.restoredFrom + ' as version ' + answer.version + '.', true); return loadConfig(); })
              .catch(function (e) { configMessage(e.message, false); });
          };
          actions.appendChild(restore);
        }
      });
    });
  }
  function saveConfig() {
    var values = {};
    configKeys.forEach(function (key) {
      var text = $('config-' + key.key).value;
      if (text !== '') { values[key.key] = typed(key.kind, text); }
    });
    var cache = Number($('config-cache').value || 0);
    ask('POST', '/admin/api/remote-config', { values: values, cacheSeconds: cache })
      .then(function (answer) { configMessage('Saved as version ' + answer.version + '.', true); return loadConfig(); })
      .catch(function (e) { configMessage(e.message, false); });
  }

  function showLogin(message) {
    $('dashboard').hidden = true; $('menu').hidden = true; $('login').hidden = false;
    $('login-error').textContent = message || '';
  }
  function showDashboard() {
    $('login').hidden = true; $('dashboard').hidden = false; $('menu').hidden = false;
    $('dashboard-error').textContent = '';
    Promise.all([loadFunnel(), loadRetention(), loadAds(), loadEconomy(), loadBoard(), loadConfig()])
      .then(function () { document.body.setAttribute('data-loaded', 'yes'); })
      .catch(function (e) {
        if (e.message !== 'refused') { $('dashboard-error').textContent = e.message; }
      });
  }

  $('token-form').addEventListener('submit', function (event) {
    event.preventDefault();
    sessionStorage.setItem(tokenKey, $('token').value);
    $('token').value = '';
    showDashboard();
  });
  $('leave').addEventListener('click', function () { sessionStorage.removeItem(tokenKey); showLogin(''); });
  $('board-load').addEventListener('click', loadBoard);
  $('config-save').addEventListener('click', saveConfig);
  if (token()) { showDashboard(); } else { showLogin(''); }
})();
)JS";

} // namespace

// The text begins directly after the opening delimiter, so the doctype is the first thing the
// browser reads; a line break put there would become part of the page. The page holds no figures
// and no token, only the frame, so the same bytes suit every operator and whatever differs arrives
// later through the script's queries. It names two absolute paths, /admin/lib/d3.min.js and
// /admin/dashboard.js, and the server must answer on both, or the login form appears with nothing
// behind it to handle a submit or draw a chart.
std::string_view DashboardPageHtml() {
    // The view points at a string literal, which lives as long as the program, so callers may keep
    // it without copying and several worker threads may read it at once. Its length was counted up
    // to the first null character when the constant was built, so a null byte placed inside the
    // text would cut the page short there.
    return Page;
}

// On load the script goes straight to the dashboard if sessionStorage, which lasts as long as the
// browser tab, still has a token; otherwise it shows the form. showDashboard starts six loads
// together and sets data-loaded on the body once all have settled without an error reaching it;
// loadBoard reports its own failures beside the board instead. After a successful rename, hide,
// save or restore the matching loader runs again, so the tables show what the server now holds
// rather than what was typed. Cancelling the rename prompt gives null and sends nothing. Server
// text is placed through textContent, so markup in a display name appears as plain characters.
std::string_view DashboardScript() {
    // Like the page, this is a view of a literal that outlives every request. Numbers are turned
    // into display form in this script, not by the server: level index 0 is shown as 1, and
    // 2500000 micros of EUR as "2.50 EUR". Chart width follows the page between 260 and 1060
    // pixels: a 1400-pixel container gives 1060, of which 1012 remain for bars after the side
    // margins of 40 and 8. If all values are zero the scale's top falls back to 1, so the axis
    // still has a range to draw.
    return Script;
}

} // namespace brimvale::server
