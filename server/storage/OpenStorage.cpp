/*
 * Picks the storage implementation by the prefix of the --db value and hands its ownership to the
 * caller.
 */
#include "storage/OpenStorage.h"

#include <stdexcept>
#include <string_view>

#include "storage/PostgresStorage.h"
#include "storage/SqliteStorage.h"

namespace brimvale::server {

std::unique_ptr<Storage> OpenStorage(const std::string& address) {
    const std::string_view text = address;
    if (text.starts_with("sqlite:")) {
        // Drops the seven characters of "sqlite:", so "sqlite:data/a.db" opens "data/a.db".
        const std::string file(text.substr(7));
        if (file.empty()) {
            throw std::invalid_argument("--db sqlite: needs a file name, e.g. sqlite:brimvale-server.db");
        }
        return std::make_unique<SqliteStorage>(file);
    }
    if (text.starts_with("postgresql://") || text.starts_with("postgres://")) {
        // The whole address is passed on, scheme included, because the PostgreSQL client library
        // reads the URI itself.
        return std::make_unique<PostgresStorage>(address);
    }
    throw std::invalid_argument("--db must be sqlite:FILE or postgresql://..., not \"" + address + "\"");
}

} // namespace brimvale::server
