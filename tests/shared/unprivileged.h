#pragma once
// Permissions do not bind root, and the tests run as root on CI: a guard
// that drops to "nobody" for as long as it lives makes them bind.

#include <sys/types.h>

#include <vector>

// While it lives, the process acts as the user "nobody" when it runs as
// root, so that file permissions are enforced; a no-op otherwise.
class Unprivileged {
public:
    Unprivileged();
    ~Unprivileged();
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool switched_ = false;
    std::vector<gid_t> groups_;
};
