// Which device a port name "COM<n>" stands for on this machine.
//
// An entry named "COM<n>" in the application folder (normally a symbolic link
// to a device, made by the user or a test) wins. Otherwise "COM<n>" is the
// n-th serial port of the machine, USB adaptors first, then by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct SerialPortEntry {
    std::string Name;  // e.g. "ttyUSB0"
    std::string Path;  // e.g. "/dev/ttyUSB0"
    bool Usb = false;
};

// n of a name "COM<n>" (n >= 1, decimal, no blanks); 0 for any other name.
int ComPortIndex(const std::string& portName);

// The machine's ports in the order "COM1", "COM2", ... take them: USB adaptors
// first, then by name, numbers within a name compared by value
// ("ttyS2" before "ttyS10").
void SortSerialPorts(std::vector<SerialPortEntry>& ports);

// The machine's serial ports, sorted; asked for only when no link decides.
using SerialPortLister = std::function<std::vector<SerialPortEntry>()>;

// The absolute path to open for `portName`, or "" when there is none:
// - the device that the entry in `appFolder` (empty: the current folder)
//   leads to, every link followed ("/dev/pts/3"): a port is locked by the
//   name it is opened by, so two folders' links to one device take the same
//   lock and the second program finds the port in use. A pseudo-terminal's
//   number, handed out again as soon as it is freed, stays taken while a
//   port holds it and until its lock is gone (link/qt/SerialLib.cpp);
// - "" when that entry leads nowhere;
// - else the n-th machine port.
std::string ResolveComPort(const std::string& portName, const std::string& appFolder,
                           const SerialPortLister& machinePorts);
