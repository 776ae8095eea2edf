#pragma once

#include <memory>
#include <string>

#include "storage/Storage.h"

namespace brimvale::server {

// The storage a --db value names: "sqlite:FILE" or a PostgreSQL URI ("postgresql://..." or
// "postgres://..."). Throws std::invalid_argument for any other form, StorageUnavailable when
// the database cannot be opened.
std::unique_ptr<Storage> OpenStorage(const std::string& address);

} // namespace brimvale::server
