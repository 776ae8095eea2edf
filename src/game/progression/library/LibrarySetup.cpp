/*
 * Registers the library with the install: the book as a manager component, a hook that sorts it
 * again from the configuration, and a state report with its counts.
 */
#include "game/progression/library/LibrarySetup.h"

#include "game/progression/library/LibraryBook.h"
#include "game/shell/Services.h"

namespace brimvale::game {

void InstallLibrary(SubsystemInstall& install)
{
    install.AddManager([](engine::Object& managers) { managers.AddComponent<LibraryBook>(); });
    install.Hooks().ResetLibrary = [] {
        if (LibraryBook* book = LibraryBook::Instance()) {
            book->Reset();
        }
    };
    install.AddState("library", []() -> nlohmann::json {
        const LibraryBook* book = LibraryBook::Instance();
        // Null tells a missing book apart from an empty one, which reports zero entries.
        if (book == nullptr) {
            return nullptr;
        }
        return {{"entries", book->LibraryDatas().size()}, {"unlocked", book->UnlockedCount()}};
    });
}

} // namespace brimvale::game
