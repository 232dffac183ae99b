// ScriptedServices that also run a test's code while a message box is up: what the program had
// done by the time its box showed, and what a timer or a click inside the box's event loop
// would meet.
//
//   WatchedServices services;
//   services.whileMessageShows = [&](const std::string& text) { offlineAtBox = Offline; };
#pragma once

#include "support/qt/scripted_services.h"

#include <functional>
#include <string>

class WatchedServices : public ScriptedServices {
public:
    std::function<void(const std::string& text)> whileMessageShows;

    int16_t ShowMessage(const std::string& text, int32_t buttons, const std::string& title) override
    {
        if (whileMessageShows) {
            const auto run = whileMessageShows;
            run(text);
        }
        return ScriptedServices::ShowMessage(text, buttons, title);
    }
};
