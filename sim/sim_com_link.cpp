#include "sim/sim_com_link.h"

#include <filesystem>
#include <system_error>

#include "sim/pty/PtyServer.h"
#include "sim/sim_options.h"

namespace fs = std::filesystem;

namespace {

bool IsTerminalPath(const fs::path& target)
{
    const std::string text = target.string();
    const std::string prefix = "/dev/pts/";
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0)
        return false;
    return text.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// No entry of that name, or only what a killed run left behind.
bool Usable(const std::string& entry)
{
    std::error_code ec;
    return !fs::exists(fs::symlink_status(entry, ec)) || IsStaleTerminalLink(entry);
}

}  // namespace

std::string ComLinkPath(const std::string& folder, int number)
{
    return (fs::path(folder) / ("COM" + std::to_string(number))).string();
}

bool IsStaleTerminalLink(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return false;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec || !IsTerminalPath(target))
        return false;
    return fs::symlink_status(target, ec).type() == fs::file_type::not_found;
}

ComLinkResult PublishComLink(const std::string& folder, int number, const std::string& target)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        return ComLinkResult::NoFolder;
    if (!Usable(ComLinkPath(folder, number)))
        return ComLinkResult::Taken;
    return MakeComLink(folder, number, target) ? ComLinkResult::Made : ComLinkResult::Failed;
}

int FreeComNumber(const std::string& folder)
{
    for (int number = SimOptionFirstCom; number <= SimOptionLastCom; ++number)
        if (Usable(ComLinkPath(folder, number)))
            return number;
    return 0;
}

bool RemoveComLink(const std::string& folder, int number, const std::string& target)
{
    const fs::path link = ComLinkPath(folder, number);
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(link, ec)) || fs::read_symlink(link, ec) != target || ec)
        return false;
    return fs::remove(link, ec);
}
