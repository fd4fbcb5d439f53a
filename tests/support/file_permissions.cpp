#include "support/file_permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

void holdToFilePermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return; // an ordinary user is held to them already
    constexpr unsigned Overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (((data[0].effective | data[0].permitted) & Overrides) == 0)
        return;
    // Permitted too: access() and a replacing write check it.
    data[0].effective &= ~Overrides;
    data[0].permitted &= ~Overrides;
    if (syscall(SYS_capset, &header, data) != 0) {
        std::perror("holdToFilePermissions: capset");
        std::exit(2);
    }
}
