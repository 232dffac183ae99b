#include "sim/sim_pty_link.h"

#include <algorithm>

SimPtyLink::SimPtyLink(SimUnit& unit)
    : unit_(unit), server_([this](const PtyServer::Frame& request) { return Answer(request); })
{
}

// The server takes the reply length and delay after the handler has
// returned, so setting them here shapes this very reply.
std::optional<PtyServer::Frame> SimPtyLink::Answer(const PtyServer::Frame& request)
{
    std::optional<SimReply> reply = unit_.Handle(request);
    if (!reply)
        return std::nullopt;
    PtyServer::Frame frame{};
    std::copy_n(reply->Bytes.begin(), std::min(reply->Bytes.size(), frame.size()), frame.begin());
    server_.SetReplyLength(reply->Bytes.size());
    server_.SetReplyDelay(reply->Delay);
    return frame;
}
