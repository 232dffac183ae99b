// The simulated unit served on a pseudo-terminal: short and silent replies
// reach the port as the unit's faults shape them.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include "link/commands.h"
#include "sim/sim_pty_link.h"
#include "support/sim_request.h"

namespace {

using namespace std::chrono_literals;

// SetUp starts the link and opens its slave side nonblocking, without making it the controlling
// terminal. TearDown closes the port before stopping the link.
class SimPtyLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(link.Start());
        port = open(link.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(port, 0);
    }
    void TearDown() override
    {
        if (port >= 0)
            close(port);
        link.Stop();
    }

    // A request frame is 13 bytes and must be written whole.
    void Send(const SimFrame& request) { ASSERT_EQ(write(port, request.data(), 13), 13); }

    // Everything the port holds once the server has written its replies.
    std::vector<uint8_t> Received()
    {
        std::vector<uint8_t> bytes;
        uint8_t buffer[64];
        for (;;) {
            pollfd p{port, POLLIN, 0};
            // A zero timeout makes poll return as soon as nothing is waiting. Callers must first
            // wait for the server's replies, or bytes still on their way are missed.
            if (poll(&p, 1, 0) <= 0)
                return bytes;
            const ssize_t n = read(port, buffer, sizeof buffer);
            if (n <= 0)
                return bytes;
            bytes.insert(bytes.end(), buffer, buffer + n);
        }
    }

    SimUnit unit;
    SimPtyLink link{unit};
    int port = -1;
};

TEST_F(SimPtyLinkTest, ShortReplyIsCutAndTheNextReplyIsWhole)
{
    // The read reply is cut to its first 5 bytes. The status reply after it must still arrive as a
    // whole 13-byte frame.
    unit.AddFault(ShortFor(CmdReadByte, 5));
    Send(SimRequest(CmdReadByte, SimAddressed(58)));
    Send(SimRequest(CmdReadStatus));
    ASSERT_TRUE(link.Server().WaitForReplies(2, 5s));

    const std::vector<uint8_t> bytes = Received();
    // The frames run on with no gap, so the second reply starts at byte 5.
    ASSERT_EQ(bytes.size(), 5u + 13u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5),
              (std::vector<uint8_t>{0xF0, 0x13, 0, CmdReadByte, 0}));
    EXPECT_EQ(bytes[5 + 3], CmdReadStatus);
    EXPECT_EQ(bytes[5 + 12], 0xF7);
}

TEST_F(SimPtyLinkTest, SilentRequestSendsNothing)
{
    unit.AddFault(SilentFor(CmdKeyLock));
    Send(SimRequest(CmdKeyLock));
    Send(BuildProbeFrame({}));
    // Waiting for both requests makes sure the silent one was handled before the single reply is
    // counted.
    ASSERT_TRUE(link.Server().WaitForRequests(2, 5s));
    ASSERT_TRUE(link.Server().WaitForReplies(1, 5s));

    const std::vector<uint8_t> bytes = Received();
    ASSERT_EQ(bytes.size(), 13u);
    EXPECT_EQ(bytes[4], 0x13);
    // The silent request is still logged, even though nothing was sent for it.
    EXPECT_EQ(unit.LoggedCommands(), (std::vector<uint8_t>{CmdKeyLock, CmdProbe}));
}

} // namespace
