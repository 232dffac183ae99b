// The user's language identifier as the start-up needs it: four lowercase
// hexadecimal digits of the Windows language identifier of the system locale.
#pragma once

#include <string>

std::string UserLanguageId();
