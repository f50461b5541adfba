#include "shared/unprivileged.h"

#include <cstdlib>
#include <grp.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NobodyGroup = 65534;

}  // namespace

// The real ids change too, since access(2) checks them; the saved ids stay
// root so that the destructor can switch back. Root's group and
// supplementary groups would still grant access through the group bits, so
// they are dropped as well and restored afterwards.
Unprivileged::Unprivileged()
{
    if (geteuid() != 0)
        return;
    const int count = getgroups(0, nullptr);
    groups_.resize(count > 0 ? count : 0);
    if (count > 0 && getgroups(count, groups_.data()) != count)
        std::abort();
    if (setgroups(0, nullptr) != 0 || setresgid(NobodyGroup, NobodyGroup, 0) != 0 || setresuid(Nobody, Nobody, 0) != 0)
        std::abort();
    switched_ = true;
}

Unprivileged::~Unprivileged()
{
    if (!switched_)
        return;
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(groups_.size(), groups_.data()) != 0)
        std::abort();
}
