// Fixture for the response-model tests: graph geometry at scale 1, every
// store and the quadrant counters back at 0, the shared state reset.
#pragma once

#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/phase.h"

class CurveModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ComputeGraphGeometry(1.0);
    }
    void TearDown() override { ComputeGraphGeometry(1.0); }
};
