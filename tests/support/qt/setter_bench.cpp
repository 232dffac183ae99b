/*
 * Builds the bench in order: graph geometry at 1.0, the offline panel in the temporary folder,
 * then the link. The log is cleared so TakeRequests starts empty.
 */
#include "support/qt/setter_bench.h"

#include "app/graph_geometry.h"

SetterBench::SetterBench(double timeoutScale)
{
    ComputeGraphGeometry(1.0);
    panel_ = OpenOfflinePanel(folder_.Path());
    ready_ = panel_ != nullptr && linked.Start(timeoutScale);
    linked.unit.ClearLog();
}

SetterBench::~SetterBench() { panel_.reset(); }

std::vector<DeviceFrame> SetterBench::TakeRequests()
{
    std::vector<DeviceFrame> requests = linked.Requests();
    linked.unit.ClearLog();
    return requests;
}
