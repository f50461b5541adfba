#pragma once
// Refuses a calculation in which a main input is exactly zero. Only zero is
// refused: negative values pass, and H is not checked at all.

#include "calc/calculation_run.h"

#include <cstdint>
#include <optional>

namespace calc {

struct ConvertedInputs {
    float e = 0, D = 0, L = 0, rho = 0, mu = 0, V = 0;  // m, m, m, kg/m³, Pa·s, m³/h
    std::int16_t N = 0;
    bool multi = false;
};

// The first failing test in the order e, D, L, ρ, μ, V, N (N only when multi).
std::optional<Refusal> CheckInputs(const ConvertedInputs& inputs);

}  // namespace calc
