// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// StandardOutput: standard output with every write checked.

#include <string>
#include <string_view>

namespace zavrelo {

// Standard output with every write checked. After the first failure nothing more is written, and
// finish() names its reason.
class StandardOutput {
public:
    explicit StandardOutput(std::string program) : m_program(std::move(program)) {}

    // False once a write has failed.
    bool write(std::string_view bytes);
    // Flushes and closes standard output. 0 when everything reached it; otherwise 1, after one
    // line on standard error with the reason ("No space left on device").
    int finish();

private:
    std::string m_program;
    int m_error = 0;
};

} // namespace zavrelo
