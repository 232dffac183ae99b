/*
 * Maps a port name "COM<n>" to a device path. ComPortIndex extracts n. ResolveComPort first looks
 * for an entry of that name in the application folder and resolves it with
 * std::filesystem::canonical; only when no entry exists does it call the lister and take the n-th
 * machine port. SortSerialPorts puts USB entries first and orders the rest with NaturalLess, which
 * compares runs of digits by numeric value.
 */
#include "link/ComPortPath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    // The cast to unsigned char is needed because std::isdigit on a negative char value is
    // undefined behaviour.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Name order with runs of digits compared by value.
bool NaturalLess(const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Two digit runs lose their leading zeros, then the shorter run is the smaller number;
        // runs of equal length compare as strings, which for digits is numeric order. For "ttyS2"
        // against "ttyS10" the runs "2" and "10" differ in length, so "ttyS2" sorts first.
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && IsDigit(a[ei])) ++ei;
            while (ej < b.size() && IsDigit(b[ej])) ++ej;
            std::string da = a.substr(i, ei - i), db = b.substr(j, ej - j);
            // find_first_not_of gives npos for an all-zero run, and the min with size then erases
            // the whole run, so "00" and "0" both become "" and compare equal.
            da.erase(0, std::min(da.find_first_not_of('0'), da.size()));
            db.erase(0, std::min(db.find_first_not_of('0'), db.size()));
            if (da.size() != db.size())
                return da.size() < db.size();
            if (da != db)
                return da < db;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // The loop stopped when one name ran out, so the name with fewer characters left sorts first.
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;  // same by value ("ttyS01" and "ttyS1"): keep a fixed order
}

}  // namespace

int ComPortIndex(const std::string& portName)
{
    // The length must be 4..8, so there are one to five digits after "COM" and n cannot overflow
    // int. "COM0" also yields 0, the same as an invalid name.
    if (portName.size() < 4 || portName.size() > 8 || portName.compare(0, 3, "COM") != 0)
        return 0;
    int n = 0;
    for (std::size_t i = 3; i < portName.size(); ++i) {
        if (!IsDigit(portName[i]))
            return 0;
        n = n * 10 + (portName[i] - '0');
    }
    return n;
}

void SortSerialPorts(std::vector<SerialPortEntry>& ports)
{
    std::sort(ports.begin(), ports.end(), [](const SerialPortEntry& a, const SerialPortEntry& b) {
        // True only when a is USB and b is not, which moves USB adaptors ahead.
        if (a.Usb != b.Usb)
            return a.Usb;
        return NaturalLess(a.Name, b.Name);
    });
}

std::string ResolveComPort(const std::string& portName, const std::string& appFolder,
                           const SerialPortLister& machinePorts)
{
    namespace fs = std::filesystem;
    const int n = ComPortIndex(portName);
    if (n == 0)
        return {};
    std::error_code ec;
    const fs::path entry = fs::path(appFolder) / portName;
    // symlink_status does not follow the link, so a dangling link still counts as present.
    // canonical then fails and "" is returned, without falling back to the machine ports.
    if (fs::symlink_status(entry, ec).type() != fs::file_type::not_found && !ec) {
        const fs::path device = fs::canonical(entry, ec);
        return ec ? std::string() : device.string();
    }
    const std::vector<SerialPortEntry> ports = machinePorts();
    // n is 1-based; an n beyond the list gives "".
    if (static_cast<std::size_t>(n) <= ports.size())
        return ports[static_cast<std::size_t>(n) - 1].Path;
    return {};
}
