/*
 * Plain arithmetic on frequencies in hertz; nothing is sent here, and the caller sends each
 * returned step.
 */
#include "panel/crossover_ramp.h"

bool CrossoverSlopeRamps(int slope) { return slope != 0 && slope != 1 && slope != 3; }

std::vector<int> CrossoverRamp(int oldHz, int newHz, int slope)
{
    std::vector<int> steps;
    if (!CrossoverSlopeRamps(slope) || newHz > CrossoverRampTopHz)
        return steps;
    if (oldHz > CrossoverRampTopHz) {
        for (int v = CrossoverRampTopHz; v >= newHz; v -= CrossoverRampStepHz)
            steps.push_back(v);
    } else if (oldHz > newHz) {
        // The last step kept is the last one not below newHz: 145 to 122 gives 145, 135, 125.
        for (int v = oldHz; v >= newHz; v -= CrossoverRampStepHz)
            steps.push_back(v);
    } else {
        // Equal frequencies land here and give oldHz alone.
        for (int v = oldHz; v <= newHz; v += CrossoverRampStepHz)
            steps.push_back(v);
    }
    return steps;
}
