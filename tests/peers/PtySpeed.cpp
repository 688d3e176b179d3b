// The output speed of a terminal set to a baud without a Bnnn constant (11520, 14400, ...), as
// the system keeps it in termios2. Apart from PtyTransport.cpp: the kernel's termios2 header
// cannot be included beside <termios.h>.

#include <asm/termbits.h>
#include <sys/ioctl.h>

int ptyOutputSpeed(int fd)
{
    struct termios2 t {};
    if (fd < 0 || ::ioctl(fd, TCGETS2, &t) != 0)
        return 0;
    return static_cast<int>(t.c_ospeed);
}
