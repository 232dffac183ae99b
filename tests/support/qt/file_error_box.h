// The one box a file that could not be saved or read leaves: its text, title " Error", OK and the
// exclamation icon.
#pragma once

#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <string>

inline void ExpectOneFileErrorBox(const ScriptedServices& services, const std::string& text)
{
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, text);
    EXPECT_EQ(services.messages[0].title, " Error");
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
}
