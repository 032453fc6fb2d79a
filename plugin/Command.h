#pragma once

#include "ProToolkit.h"

// Presents Creo's current model to the VUQ dialog, and returns 0 once that has run; without a
// readable model, at once. An exception passes on to Creo, with nothing left behind but a baker
// whose removal threw. Only a removal that throws while another exception passes ends the process.
int CommandAction(ProCommand command);
