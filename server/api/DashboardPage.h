#pragma once

#include <string_view>

namespace brimvale::server {

// The operators' dashboard at /admin: one page and its script. They carry no data; the script
// asks for the operator token, keeps it in the tab's sessionStorage (gone when the tab closes,
// never in a URL or a cookie) and sends it as "Authorization: Bearer" with every /admin/api
// query. Text from players (display names) is put on the page as text, never as markup.
std::string_view DashboardPageHtml();
std::string_view DashboardScript();

} // namespace brimvale::server
