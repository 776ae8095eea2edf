// The configuration folder with one of its eleven files replaced by the input (its first byte
// picks which); the rest stay as shipped, so the checks across files run too.
#include <array>
#include <string_view>

#include "FuzzFile.h"
#include "game/shell/config/ConfigAssets.h"
#include "game/shell/config/ConfigError.h"

namespace {

namespace files = brimvale::game::config_files;
// The order gives the first byte of an input its meaning, so moving an entry makes saved inputs
// test another file.
constexpr std::array<std::string_view, 11> Names{files::Game,    files::Sound,       files::Target,  files::Hero,
                                                 files::Princess, files::Universe,   files::DailyReward,
                                                 files::Library,  files::Country,    files::Achievement,
                                                 files::DailyQuest};

const std::filesystem::path& Folder()
{
    // The copy is made once per process, on the first call.
    static const std::filesystem::path folder = [] {
        const auto copy = brimvale::fuzz::ScratchFolder() / "config";
        std::filesystem::copy(std::filesystem::path(BRIMVALE_ASSET_DIR) / "config", copy,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
        return copy;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // With eleven names, a first byte of 13 picks index 2, the target file.
    const std::string_view name = Names[data[0] % Names.size()];
    const auto shipped = std::filesystem::path(BRIMVALE_ASSET_DIR) / "config" / name;
    // Folder() must run before WriteScratch, which creates no folders: on the first input this
    // call makes the one it writes into.
    std::filesystem::copy_file(shipped, Folder() / name, std::filesystem::copy_options::overwrite_existing);
    brimvale::fuzz::WriteScratch("config/" + std::string(name), brimvale::fuzz::AsText(data + 1, size - 1));
    // A ConfigError is a proper refusal; any other exception leaves the function and ends the run.
    try {
        (void)brimvale::game::LoadConfigAssets(Folder());
    } catch (const brimvale::game::ConfigError&) {
    }
    // The shipped file goes back, so the next input again meets ten untouched files.
    std::filesystem::copy_file(shipped, Folder() / name, std::filesystem::copy_options::overwrite_existing);
    return 0;
}
