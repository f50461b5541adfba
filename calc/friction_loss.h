#pragma once
// Friction loss of one circular pipe.
//
//   u  = V / 3600 / ((D/2)² · 3.14)                      mean velocity, m/s
//   Re = D · u · ρ / μ
//   Re ≤ 2300 (laminar, Hagen–Poiseuille):  E = 32 · u · L · μ / (D² · ρ)
//   Re > 2300 (turbulent, Colebrook for the Fanning factor f, g = 1/√f):
//        g = −4 · log10(e/D/3.71 + 1.26 · g/Re),  E = 2 · f · u² · L / D
//
// Units: V m³/h, D m, ρ kg/m³, μ Pa·s, e m, L m; E in J/kg. The circle
// constant is 3.14 on purpose: every figure the program reports uses it.
// Each stored quantity is a 32-bit float, each right-hand side is evaluated
// in double precision.
//
// Worked example: V = 2, D = 0.0276, ρ = 1000, μ = 0.001, e = 1e-6, L = 10
// gives u ≈ 0.929051, Re ≈ 25641.8, 15 updates, f ≈ 0.0061215, E ≈ 3.82878.

namespace calc {

// The largest Reynolds number that is still laminar flow; the boundary itself is laminar.
inline constexpr float LaminarReynoldsLimit = 2300.0f;

struct FrictionLossOutcome {
    // False when the iteration meets a logarithm of a non-positive number or
    // a value leaves the finite 32-bit range; E, f and the counts are then
    // meaningless and must not be reported.
    bool completed = true;
    int updates = 0;  // turbulent iteration updates; 0 for laminar flow
    bool laminar = false;  // the Hagen–Poiseuille branch was taken
};

// Arguments in this order: V, D, ρ, μ, e, out Re, out u, L, out f.
// D, ρ and μ must not be zero (the input check refuses them). In laminar
// flow f keeps the value the caller passed in.
float FrictionLoss(float V, float D, float rho, float mu, float e, float& Re, float& u, float L, float& f,
                   FrictionLossOutcome* outcome = nullptr);

}  // namespace calc
