#include "sim/sim_com_link.h"

#include <filesystem>
#include <system_error>

#include "sim/pty/PtyServer.h"

namespace fs = std::filesystem;

std::string ComLinkPath(const std::string& folder, int number)
{
    return (fs::path(folder) / ("COM" + std::to_string(number))).string();
}

ComLinkResult PublishComLink(const std::string& folder, int number, const std::string& target)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return ComLinkResult::NoFolder;
    const fs::file_status entry = fs::symlink_status(ComLinkPath(folder, number), ec);
    if (fs::exists(entry) && !fs::is_symlink(entry))
        return ComLinkResult::NotALink;
    return MakeComLink(folder, number, target) ? ComLinkResult::Made : ComLinkResult::Failed;
}

bool RemoveComLink(const std::string& folder, int number, const std::string& target)
{
    const fs::path link = ComLinkPath(folder, number);
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(link, ec)) || fs::read_symlink(link, ec) != target || ec)
        return false;
    return fs::remove(link, ec);
}
