#include "analyser/qt/wizard_result.h"

void ApplyWizardResult(FrmRTAWizard&) {}
