/*
 * Writes the master level in whole dB: code 80 gives "-10".
 */
#include "setters/master_level_code.h"

#include "app/numtext.h"

std::string MasterLevelText(int code) { return WholeText(MasterLevelDb(code)); }
